/*
 * Builds the window that lists the matches two chosen clubs played against each other and drives
 * its search. A choice in the two lists unlocks SuchenButtonClick, which fills chronik_; sorting
 * follows, and ZeigeSpielpaarungen then copies the rows into the grid, so that grid row r stands
 * for chronik_.Zeilen[r - 1]. HeimbilanzButtonClick replaces those rows with the home record of
 * one club and takes the same way through sorting to the display. The flag gesucht_ tells a
 * finished search from a mere choice, and a change of the league scope starts work only when it is
 * set.
 */
#include "clubs/MannschaftErgebnisChronikForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "clubs/ChronikWahl.h"
#include "clubs/ErgebnisChronikReport.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSportgerichtClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/Druckausgabe.h"
#include "shell/Vereinswahl.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 8030;

// The entry of the list that stands for club `verein` of the open season: the entry of its name,
// else, for a club under a former name, the entry of the club that was `verein` in that season;
// -1 for none.
int eintragDesVereins(const QComboBox& liste, std::uint16_t verein) {
    const QString name = VereinsName(verein);
    for (int k = 0; k < liste.count(); ++k) {
        if (NameVorKlammer(liste.itemText(k)) == name) return k;
    }
    // This pass starts only after the whole list has failed by name, so an exact name further down
    // wins over an earlier entry that fits merely through its number in the open season. An entry
    // whose name gives number 0 is skipped and can't match.
    for (int k = 0; k < liste.count(); ++k) {
        const std::uint16_t eintrag = VereinsNummerVonName(NameVorKlammer(liste.itemText(k)));
        if (eintrag != 0 && VereinsNummerZurSaison(LigaControl.Saison.sv(), eintrag) == verein) return k;
    }
    return -1;
}

// A letter other than S, U or N gives a null pixmap, which the drawing handler of the grid takes
// as "paint nothing".
QPixmap ergebnisBild(char buchstabe) {
    switch (buchstabe) {
    case 'S': return LadeBitmap(QStringLiteral("HANDSIEG"));
    case 'U': return LadeBitmap(QStringLiteral("HANDUNENTSCHIEDEN"));
    case 'N': return LadeBitmap(QStringLiteral("HANDNIEDERLAGE"));
    default: return {};
    }
}

}  // namespace

TMannschaftErgebnisChronik::TMannschaftErgebnisChronik(QWidget* eltern)
    : KontextFenster(eltern, AnsichtsKontext::Sofort) {
    setObjectName(QStringLiteral("MannschaftErgebnisChronik"));
    setWindowTitle(QStringLiteral("Vereins Ergebnis Chronik"));

    auto* kopf =
        new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett});

    // The present clubs: a club with former names shows them.
    const QStringList liste = AktuelleVereineMitNamenskette();
    auto* vereinsRaster = new QGridLayout;
    // Both clubs get the same set of controls. The arrays count from 0, while the handlers count
    // clubs from 1 and so receive i + 1. In the layout a club takes the columns i * 2 and i * 2 +
    // 1: club 1 has 0 and 1, club 2 has 2 and 3.
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        vereine_[i] = new QComboBox(this);
        vereine_[i]->setObjectName(QStringLiteral("ComboBox") + n);
        vereine_[i]->addItems(liste);
        // Filling an empty combo box makes its first entry current. Index -1 undoes that, so
        // vereinDerListe gives 0 until a club is really chosen.
        vereine_[i]->setCurrentIndex(-1);
        vereine_[i]->setMinimumContentsLength(30);
        wappen_[i] = new QLabel(this);
        wappen_[i]->setObjectName(QStringLiteral("WappenImage") + n);
        wappen_[i]->hide();
        bilanzTitel_[i] = new QLabel(QStringLiteral("Spiele         Ge         Un         Ve         Tore       "), this);
        bilanzTitel_[i]->setObjectName(i == 0 ? QStringLiteral("Label4") : QStringLiteral("Label5"));
        auto* werte = new QHBoxLayout;
        const char* namen[] = {"LabelSpiele", "LabelGe", "LabelUn", "LabelVe", "LabelTore"};
        for (int k = 0; k < 5; ++k) {
            bilanz_[i][k] = new QLabel(this);
            bilanz_[i][k]->setObjectName(QString::fromLatin1(namen[k]) + n);
            bilanz_[i][k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            werte->addWidget(bilanz_[i][k]);
        }
        heimbilanz_[i] = new QPushButton(QStringLiteral("Heimbilanz"), this);
        heimbilanz_[i]->setObjectName(QStringLiteral("Heimbilanz") + n + QStringLiteral("Button"));
        // Push buttons in a QDialog are auto-default unless told otherwise, and this one would
        // then compete with the search button for the Enter key.
        heimbilanz_[i]->setAutoDefault(false);
        heimbilanz_[i]->hide();
        const int spalte = i * 2;
        vereinsRaster->addWidget(vereine_[i], 0, spalte);
        vereinsRaster->addWidget(wappen_[i], 0, spalte + 1, 3, 1);
        vereinsRaster->addWidget(bilanzTitel_[i], 1, spalte);
        vereinsRaster->addLayout(werte, 2, spalte);
        vereinsRaster->addWidget(heimbilanz_[i], 3, spalte);
        // The signal activated comes only from a choice by the user, not from setCurrentIndex.
        // FormActivate therefore has to set the crests and start the search itself. The lambda
        // copies i, because the loop variable is gone when the signal arrives.
        connect(vereine_[i], &QComboBox::activated, this, [this, i] { ComboBoxClick(i + 1); });
        connect(heimbilanz_[i], &QPushButton::clicked, this, [this, i] { HeimbilanzButtonClick(i + 1); });
    }

    const QString stammLiga = LigaControl.LigaExt == LigaControl.StammExt ? LigaControl.LigaName.q()
                                                                          : LigaControl.StammLigaName.q();
    umfang_ = LigenWahl(this, QStringLiteral("Ergebnis Chronik für die ") + stammLiga + QStringLiteral(" anzeigen."),
                        QStringLiteral("Ergebnis Chronik aus allen Ligen anzeigen."));
    sortierung_ = SaisonOrdnung(this);

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->SetFixedRows(1);
    grid_->RichteListeEin();
    // Paints the result picture of a home record; the seventh column, index 6, exists only in that
    // view. The upper bound on the row is needed because RichteGitterEin leaves one row below the
    // heading even when there are no matches, and that row has no entry in chronik_.Zeilen.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& rechteck) {
        if (spalte != 6 || !chronik_.Heimbilanz || zeile < 1 || zeile > static_cast<int>(chronik_.Zeilen.size())) return;
        const QPixmap bild = ergebnisBild(ChronikHeimBuchstabe(chronik_.Zeilen[static_cast<std::size_t>(zeile - 1)]));
        if (bild.isNull()) return;
        // The picture keeps its proportions and is centred horizontally: in a cell 60 wide, a
        // picture scaled to 20 starts (60 - 20) / 2 = 20 from the left edge.
        const QPixmap klein = bild.scaled(rechteck.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        maler.drawPixmap(rechteck.topLeft() + QPoint((rechteck.width() - klein.width()) / 2, 0), klein);
    };
    // Needs grid_ and so can't come earlier. It gives the six columns of the plain list; the
    // seventh is added only by HeimbilanzButtonClick.
    RichteGitterEin(false);
    grid_->hide();
    sportgericht_ = new QLabel(ChronikFussnote, this);
    sportgericht_->setObjectName(QStringLiteral("LabelSportgericht"));
    sportgericht_->hide();
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("LabelInfo"));
    info_->hide();

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    suchen_ = knoepfe->ok(QStringLiteral("&Suchen"), QStringLiteral("SuchenButton"));
    reset_ = knoepfe->knopf(QStringLiteral("&Reset Daten"), QStringLiteral("ResetButton"));
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // The search button waits for two different clubs in ComboBoxClick or for preset ones in
    // FormActivate, the other two for rows in the grid.
    for (QPushButton* k : {suchen_, spielInfo_, drucken_}) k->setEnabled(false);
    reset_->hide();

    connect(suchen_, &QPushButton::clicked, this, &TMannschaftErgebnisChronik::SuchenButtonClick);
    // Reset shares the handler of the search: leaving a home record means searching again, which
    // brings back the six columns and the full list of matches.
    connect(reset_, &QPushButton::clicked, this, &TMannschaftErgebnisChronik::SuchenButtonClick);
    connect(umfang_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup2SortClick(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { StringGrid1SelectCell(zeile); });
    // A double click obeys the state of the button, so a row whose match can't be shown doesn't
    // open by this way either.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
    connect(spielInfo_, &QPushButton::clicked, this, &TMannschaftErgebnisChronik::SpielInfoButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TMannschaftErgebnisChronik::DruckenButtonClick);

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(umfang_, 1);
    wahl->addWidget(sortierung_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(vereinsRaster);
    layout->addLayout(wahl);
    layout->addWidget(info_);
    layout->addWidget(grid_, 1);
    layout->addWidget(sportgericht_);
    layout->addWidget(knoepfe);
    // One preset club alone counts as none: unless both numbers are set, the lists stay free and
    // no search starts by itself.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] {
        if (vorgabe1_ != 0 && vorgabe2_ != 0) FormActivate();
    });
}

TMannschaftErgebnisChronik::~TMannschaftErgebnisChronik() = default;

// Has to be called before the window is first shown, because FormActivate runs only for the first
// showing. The two numbers are also read after each search to decide whether the lists may be
// unlocked; 0 in either one means a free choice.
void TMannschaftErgebnisChronik::SetzeVereine(std::uint16_t heimVerein, std::uint16_t gastVerein) {
    vorgabe1_ = heimVerein;
    vorgabe2_ = gastVerein;
}

void TMannschaftErgebnisChronik::FormActivate() {
    const std::array<std::uint16_t, 2> vorgabe{vorgabe1_, vorgabe2_};
    for (int i = 0; i < 2; ++i) {
        // A preset club without an entry leaves its list unchanged and open. If nothing is chosen
        // there, vereinDerListe gives 0 and the search at the end of this method returns at once.
        if (const int k = eintragDesVereins(*vereine_[i], vorgabe[i]); k >= 0) {
            vereine_[i]->setCurrentIndex(k);
            vereine_[i]->setEnabled(false);
        }
        ZeigeVereinsWappen(wappen_[static_cast<std::size_t>(i)], vereinDerListe(i + 1));
        heimbilanz_[i]->hide();
    }
    spielInfo_->setEnabled(false);
    drucken_->setEnabled(false);
    reset_->hide();
    umfang_->setEnabled(true);
    sortierung_->setEnabled(true);
    suchen_->setEnabled(true);
    SuchenButtonClick();
}

// The parameter is the club's place in the window, 1 or 2, and is not checked. The result 0 stands
// for "nothing chosen"; otherwise the part of the entry before the bracket is looked up, since the
// bracket with former names is not part of the club name.
std::uint16_t TMannschaftErgebnisChronik::vereinDerListe(int tag) const {
    const QComboBox* liste = vereine_[static_cast<std::size_t>(tag - 1)];
    if (liste->currentIndex() < 0) return 0;
    return VereinsNummerVonName(NameVorKlammer(liste->currentText()));
}

// Depends on the order in which the constructor passes the two texts to LigenWahl: own league
// first, all leagues second.
bool TMannschaftErgebnisChronik::AlleLigen() const { return umfang_->ItemIndex() == 1; }

// Takes the display back to the state before a search. The rows in chronik_ stay as they are;
// clearing gesucht_ is what keeps a change of scope from searching for a pair that is no longer
// the chosen one. The search button is shown again because a home record hides it.
void TMannschaftErgebnisChronik::SetzeAnzeigeZurueck() {
    gesucht_ = false;
    sportgericht_->hide();
    grid_->hide();
    info_->hide();
    for (QPushButton* k : heimbilanz_) k->hide();
    spielInfo_->setEnabled(false);
    drucken_->setEnabled(false);
    reset_->hide();
    suchen_->show();
}

void TMannschaftErgebnisChronik::ComboBoxClick(int tag) {
    const bool beide = vereine_[0]->currentIndex() >= 0 && vereine_[1]->currentIndex() >= 0;
    SetzeAnzeigeZurueck();
    ZeigeVereinsWappen(wappen_[static_cast<std::size_t>(tag - 1)], vereinDerListe(tag));
    // The entries are compared as texts, which is enough because both lists were filled from the
    // same strings. While the two are equal the search stays locked, and the next differing choice
    // unlocks it below.
    if (beide && vereine_[0]->currentText() == vereine_[1]->currentText()) {
        suchen_->setEnabled(false);
        meldung::information(QStringLiteral("Auswahl der gleichen Mannschaftsnamen ist nicht erlaubt."));
        return;
    }
    if (beide) {
        suchen_->setEnabled(true);
        umfang_->setEnabled(true);
        sortierung_->setEnabled(true);
    }
}

// Also cuts the grid back to the heading and one row, so the caller must fill it afterwards. The
// widths need one value per column. The pairing column gives up 3 for the picture column, 48
// against 45 + 3, so both forms add up to 114.5.
void TMannschaftErgebnisChronik::RichteGitterEin(bool heimbilanz) {
    grid_->SetColCount(heimbilanz ? 7 : 6);
    grid_->SetRowCount(2);
    grid_->FuelleZeile(0, ChronikSpaltentitel().mid(0, heimbilanz ? 7 : 6));
    grid_->RichteEin(
        {heimbilanz ? QList<double>{30, 9.5, 5, 12, 45, 10, 3} : QList<double>{30, 9.5, 5, 12, 48, 10}, 14});
}

void TMannschaftErgebnisChronik::SuchenButtonClick() {
    const std::uint16_t v1 = vereinDerListe(1);
    const std::uint16_t v2 = vereinDerListe(2);
    if (v1 == 0 || v2 == 0) return;
    // The clubs are locked during the search and unlocked further down, but only if they were not
    // preset.
    for (QComboBox* l : vereine_) l->setEnabled(false);
    RichteGitterEin(false);
    chronik_.SetzeVereine(v1, v2);
    bool gefunden = false;
    try {
        // The wait display lives only inside the try block, so it is gone before an error message
        // or the list appears.
        const WarteAnzeige warten(this, QStringLiteral("Die Spielpaarungen werden gesucht.\rBitte haben Sie einen Moment Geduld!"));
        gefunden = chronik_.Suche(AlleLigen());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (!gefunden) {
        SetzeAnzeigeZurueck();
        // Stays locked until ComboBoxClick sees a new pair of different clubs. With two preset
        // clubs the lists stay locked as well.
        suchen_->setEnabled(false);
        for (int i = 0; i < 2; ++i) vereine_[i]->setEnabled(!(vorgabe1_ != 0 && vorgabe2_ != 0));
        meldung::information(QStringLiteral("Die beiden ausgewählten Mannschaften sind\rdurch eine Namensänderung "
                                            "miteinander verwandt.\r\rEs können keine Spielpaarungen angezeigt werden."));
        return;
    }
    // Set even when the search yields no rows, so that switching to all leagues then starts a new
    // search for the same pair.
    gesucht_ = true;
    reset_->hide();
    suchen_->show();
    suchen_->setEnabled(true);
    if (vorgabe1_ == 0 || vorgabe2_ == 0) {
        for (QComboBox* l : vereine_) l->setEnabled(true);
    }
    // Sorting ends in ZeigeSpielpaarungen, so this one call both orders the new rows and shows
    // them.
    RadioGroup2SortClick();
}

void TMannschaftErgebnisChronik::HeimbilanzButtonClick(int tag) {
    try {
        chronik_.BaueHeimbilanz(tag, AlleLigen());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // The seventh column has to exist before the rows are shown, because ZeigeSpielpaarungen
    // changes only the number of rows, never that of the columns.
    RichteGitterEin(true);
    suchen_->setEnabled(false);
    suchen_->hide();
    reset_->show();
    RadioGroup2SortClick();
}

void TMannschaftErgebnisChronik::RadioGroup1Click() {
    if (!gesucht_) return;
    // The view in use survives a change of scope: a home record is built again for the same club,
    // otherwise the full search runs again.
    if (chronik_.Heimbilanz) {
        HeimbilanzButtonClick(chronik_.HeimbilanzVerein);
    } else {
        SuchenButtonClick();
    }
}

// Sorting moves the entries of chronik_.Zeilen under the grid, so the redraw must follow at once;
// otherwise a selected row would open a different match from the one it shows. The selection
// returns to row 1.
void TMannschaftErgebnisChronik::RadioGroup2SortClick() {
    chronik_.Sortiere(sortierung_->ItemIndex() == 0);
    ZeigeSpielpaarungen();
}

void TMannschaftErgebnisChronik::ZeigeSpielpaarungen() {
    // The balances are emptied before the row count is known, so the early return for an empty
    // result leaves no figures of an earlier pair behind.
    for (auto& werte : bilanz_) {
        for (QLabel* l : werte) {
            l->clear();
            l->hide();
        }
    }
    const int anzahl = static_cast<int>(chronik_.Zeilen.size());
    if (anzahl == 0) {
        grid_->hide();
        sportgericht_->hide();
        for (QPushButton* k : heimbilanz_) k->hide();
        drucken_->setEnabled(false);
        spielInfo_->setEnabled(false);
        meldung::information(QStringLiteral("Es wurden keine Spielpaaarungen gefunden.\rDie ausgewählten Mannschaften "
                                            "haben in \rdieser Liga nie gegeneinander gespielt."));
        return;
    }
    // The matches are counted once, from the side of the first club; the second club's figures are
    // taken from that same balance through Gegner().
    const TChronikBilanz b1 = chronik_.BerechneBilanz();
    const std::array<TChronikBilanz, 2> bilanzen{b1, b1.Gegner()};
    for (std::size_t i = 0; i < 2; ++i) {
        const TChronikBilanz& b = bilanzen[i];
        const QString texte[] = {QString::number(b.Spiele), QString::number(b.Gewonnen), QString::number(b.Unentschieden),
                                 QString::number(b.Verloren), b.ToreText()};
        for (std::size_t k = 0; k < 5; ++k) {
            bilanz_[i][k]->setText(texte[k]);
            bilanz_[i][k]->show();
        }
    }
    const std::vector<QStringList> zellen = ChronikZellen(chronik_.Zeilen);
    // The heading takes row 0: 12 matches need 13 rows, and grid row 12 shows zellen[11].
    grid_->SetRowCount(anzahl + 1);
    for (int r = 1; r <= anzahl; ++r) grid_->FuelleZeile(r, zellen[static_cast<std::size_t>(r - 1)]);
    sportgericht_->setVisible(chronik_.Sportgericht);
    grid_->show();
    // League names and pairings take the room they need, so that the view fits the screen.
    grid_->SpalteNachInhalt(0, 44);
    grid_->SpalteNachInhalt(4, 64);
    grid_->SetRow(1);
    // Called directly, so that aktuelleZeile_ and the match button fit the new first row even if
    // the grid was already on row 1 and reports no change.
    StringGrid1SelectCell(1);
    drucken_->setEnabled(true);
    for (QPushButton* k : heimbilanz_) k->show();
}

void TMannschaftErgebnisChronik::StringGrid1SelectCell(int zeile) {
    // The heading and the blank row of an empty grid are ignored, and the row chosen before stays
    // noted.
    if (zeile < 1 || zeile > static_cast<int>(chronik_.Zeilen.size())) return;
    aktuelleZeile_ = zeile;
    const TChronikZeile& z = chronik_.Zeilen[static_cast<std::size_t>(zeile - 1)];
    // Needs both: a match with status 1 and a match view registered in the program.
    spielInfo_->setEnabled(z.Spiel.Spielstatus == 1 && Befehlsregister().hatSpielAnsicht());
}

void TMannschaftErgebnisChronik::SpielInfoButtonClick() {
    // The noted row can be older than the list, because an empty result doesn't reset it; the
    // check keeps it from reaching past the end of the rows.
    if (aktuelleZeile_ < 1 || aktuelleZeile_ > static_cast<int>(chronik_.Zeilen.size())) return;
    // The selected row itself, so that rows without or with equal dates open their own match.
    const TChronikZeile z = chronik_.Zeilen[static_cast<std::size_t>(aktuelleZeile_ - 1)];
    try {
        OeffneSpiel(this, {.LigaExt = z.LigaExt,
                           .Saison = z.Saison,
                           .Spieltag = z.Spiel.Spieltag,
                           .SpielNummer = z.Spiel.SpielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TMannschaftErgebnisChronik::DruckenButtonClick() {
    // The callbacks below hold this object by reference, so they may run only until
    // DruckeOderSchreibe returns. The balance is counted from the rows now in the window; during a
    // home record, the printout therefore carries that record and not the full one.
    TChronikAusgabe a;
    a.Verein1 = vereine_[0]->currentText();
    a.Verein2 = vereine_[1]->currentText();
    a.Bilanz = chronik_.BerechneBilanz();
    a.Heimbilanz = chronik_.Heimbilanz;
    a.Fussnote = chronik_.Sportgericht;
    DruckeOderSchreibe(
        this,
        {.titel = QStringLiteral("Drucken der Ergebnis Chronik"),
         .seiten = AnzahlSeiten(static_cast<int>(chronik_.Zeilen.size()), ChronikZeilenProSeite, ChronikZeilenProSeite),
         .lage = QPageLayout::Landscape,
         .einheit = report::Einheit::ZehntelMm,
         .bericht = [&](report::Report& bericht) { BaueErgebnisChronikReport(bericht, chronik_.Zeilen, a); },
         .textdatei = [&] { return ChronikTextExport(chronik_.Zeilen, a); }});
}
