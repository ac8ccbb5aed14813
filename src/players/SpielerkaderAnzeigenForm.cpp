/*
 * Shows a club's squad in a dialog and leads from there to changing, removing, printing and the
 * other player windows. Choosing a club runs ComboBox1Click, which lets kader_ rebuild its data;
 * FuelleTabelle then draws totals, buttons and grid from it, as it does after a new sort order, a
 * change or a removal. The window itself keeps only the selected row, ausgewaehlteZeile_, counted
 * from 1 like the rows of kader_. GewaehlterSpieler turns that row into the player the button
 * handlers work on and also puts him into SpielerPuffer.
 */
#include "players/SpielerkaderAnzeigenForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/NamenVergleich.h"
#include "core/Programmpfade.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/FensterGroesse.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "players/KartenBilder.h"
#include "players/SpielerFensterTeile.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerSpalten.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielerkaderReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

constexpr int ZeilenSichtbar = 12;  // the heading row included

// The label belongs to eltern through Qt's parent link, so the pointers kept in the window are not
// deleted by hand.
QLabel* neuesLabel(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// Builds and connects the controls; the club list and the squad are filled with the first
// showEvent. Without a call of SetzeAufruf the window counts as opened from the menu.
TSpielerkaderAnzeigen::TSpielerkaderAnzeigen(QWidget* eltern)
    : QDialog(eltern), oeffner_(KaderOeffner::Menue), karten_(KartenBilder()) {
    setObjectName(QStringLiteral("SpielerkaderAnzeigen"));
    setWindowTitle(QStringLiteral("Spielerkader anzeigen"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("LabelLiga"),
                                    .flaggenName = QStringLiteral("FlaggenImage")});

    vereine_ = new QComboBox(this);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(30);
    wappen_ = neuesLabel(this, "ImageWappen");
    wappen_->hide();
    info_ = neuesLabel(this, "LabelInfo");
    auto* vereinsZeile = new QHBoxLayout;
    auto* vereinsText = new QLabel(QStringLiteral("&Mannschaft :"), this);
    vereinsText->setBuddy(vereine_);
    vereinsZeile->addWidget(vereinsText);
    vereinsZeile->addWidget(vereine_);
    vereinsZeile->addWidget(wappen_);
    vereinsZeile->addWidget(info_, 1);

    summenBox_ = new QGroupBox(this);
    summenBox_->setObjectName(QStringLiteral("GroupBox3"));
    tore_ = neuesLabel(summenBox_, "LabelTore");
    eigentore_ = neuesLabel(summenBox_, "LabelEigTore");
    elfmetertore_ = neuesLabel(summenBox_, "LabelElfmTore");
    verschossen_ = neuesLabel(summenBox_, "LabelVerElfm");
    alter_ = neuesLabel(summenBox_, "LabelAlter");
    ausland_ = neuesLabel(summenBox_, "LabelAuslSpieler");
    auto* summen = new QGridLayout(summenBox_);
    summen->addWidget(tore_, 0, 0);
    summen->addWidget(eigentore_, 1, 0);
    summen->addWidget(elfmetertore_, 0, 1);
    summen->addWidget(verschossen_, 1, 1);
    // These names, karten_ and the counts in FuelleTabelle share one order: yellow, yellow-red,
    // red. Changing it in one place would put numbers beside the wrong card.
    const std::array<const char*, 3> bildNamen{"ImageGelbeKarte", "ImageGelbRoteKarte", "ImageRoteKarte"};
    const std::array<const char*, 3> zahlNamen{"LabelGelb", "LabelGelbRot", "LabelRot"};
    auto* kartenZeile = new QHBoxLayout;
    for (std::size_t i = 0; i < 3; ++i) {
        kartenBilder_[i] = neuesLabel(summenBox_, bildNamen[i]);
        kartenBilder_[i]->setPixmap(karten_[i]);
        kartenZahlen_[i] = neuesLabel(summenBox_, zahlNamen[i]);
        // Room for four characters keeps the cards in place while the numbers are still empty.
        kartenZahlen_[i]->setMinimumWidth(schriftmass::zeichen(kartenZahlen_[i], 4));
        kartenZeile->addWidget(kartenBilder_[i]);
        kartenZeile->addWidget(kartenZahlen_[i]);
    }
    kartenZeile->addStretch(1);
    summen->addLayout(kartenZeile, 2, 0, 1, 2);
    auto* alterText = new QLabel(QStringLiteral("Durchschnittsalter :"), summenBox_);
    auto* auslandText = new QLabel(QStringLiteral("Ausländeranteil :"), summenBox_);
    summen->addWidget(alterText, 0, 2);
    summen->addWidget(alter_, 0, 3);
    summen->addWidget(auslandText, 1, 2);
    summen->addWidget(ausland_, 1, 3);
    alter_->setMinimumWidth(schriftmass::zeichen(alter_, 18));
    summen->setColumnStretch(3, 1);

    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren nach"), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1Sort"));
    // The order must be that of SpielerkaderAnzeige::Sortierart, because the index of a button
    // goes to WaehleSortierung unchanged and Sortierung() is used as an index in turn.
    const std::array<std::pair<const char*, const char*>, 8> sorten{{{"Rücken-Nr.", "SortRueckennummerRadio"},
                                                                     {"Name", "SortNameRadio"},
                                                                     {"Position", "SortPositionRadio"},
                                                                     {"Spiele", "SortSpieleRadio"},
                                                                     {"Tore", "SortToreRadio"},
                                                                     {"Gelbe Karten", "SortGelbRadio"},
                                                                     {"Gelb-Rote K.", "SortGelbRotRadio"},
                                                                     {"Rote Karten", "SortRotRadio"}}};
    for (const auto& [text, name] : sorten) sortierung_->fuegeHinzu(QString::fromUtf8(text), QString::fromLatin1(name));
    // Two columns of four, so that the group fits beside the totals.
    delete sortierung_->layout();
    // A widget holds one layout only, so the old one had to be deleted before this grid is created
    // on the group.
    auto* sortGitter = new QGridLayout(sortierung_);
    // Fills column by column: button 5 (Gelbe Karten) goes to row 1, column 1.
    for (int i = 0; i < sortierung_->anzahl(); ++i) sortGitter->addWidget(sortierung_->knopf(i), i % 4, i / 4);

    spielerBild_ = neuesLabel(this, "ImageSpieler");
    spielerBild_->hide();

    legende_ = new QGroupBox(this);
    legende_->setObjectName(QStringLiteral("GroupBox5"));
    auto* legendenLayout = new QVBoxLayout(legende_);
    legendenLayout->addWidget(new QLabel(QStringLiteral("T = Transfer, A = Ausgeliehen, V = Vertrag aufgelöst"), legende_));
    legende_->hide();

    gridBox_ = new QGroupBox(this);
    gridBox_->setObjectName(QStringLiteral("GroupBox4"));
    grid_ = new TMyStringGrid(gridBox_);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(SpielerkaderAnzeige::AnzahlSpalten);
    // The heading and one empty row; FuelleTabelle sets the real number before the grid is shown.
    grid_->SetRowCount(2);
    const QStringList titel = SpielerkaderAnzeige::Spaltentitel();
    grid_->FuelleZeile(0, titel);
    for (const int c : {0, 7, 8, 9, 10, 11, 12}) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Draws what the cell texts leave out: cards in the heading of columns 10 to 12, where column
    // 12 gives picture 2, and the flag in column 3 of the player rows.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile == 0) {
            if (spalte >= 10 && spalte <= 12) ZeichneKarte(p, r, karten_[static_cast<std::size_t>(spalte - 10)]);
            return;
        }
        // Laender can be null; the column then stays without flags.
        if (spalte != 3 || !Laender) return;
        // The grid row fits kader_ without conversion, as row 0 is the heading and players start
        // at 1. A row without a record gives an empty code and draws nothing.
        const QString code = kader_.HoleZeile(zeile).Spieler.Nationalitaet1.q().trimmed();
        if (code.isEmpty() || !IstEinfacherDateiname(code)) return;
        const QPixmap flagge = Laender->FlaggenBitmap(code, 23, 15);
        if (!flagge.isNull()) p.drawPixmap(r.left() + 3, r.top() + 3, flagge);
    };
    grid_->hide();
    auto* gridLayout = new QVBoxLayout(gridBox_);
    gridLayout->addWidget(grid_, 1, Qt::AlignHCenter);

    auto* oben = new QHBoxLayout;
    oben->addWidget(summenBox_, 1);
    oben->addWidget(sortierung_);
    oben->addWidget(spielerBild_, 0, Qt::AlignTop);

    auto* knoepfe = new Knopfleiste(this);
    aendern_ = knoepfe->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    neuerSpieler_ = knoepfe->knopf(QStringLiteral("N&euer Spieler"), QStringLiteral("NeuerSpielerButton"));
    spielerInfo_ = knoepfe->knopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("S. &Historie"), QStringLiteral("SpielerHistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(4000, QStringLiteral("Hi&lfe"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {aendern_, loeschen_, neuerSpieler_, spielerInfo_, historie_, drucken_, hilfe, zurueck}) {
        // Buttons in a QDialog are auto-default, so Enter could otherwise press one of them,
        // Löschen included.
        k->setAutoDefault(false);
    }
    SetzeKnoepfe(false);
    // SetzeKnoepfe leaves this button out, since it depends on the club and not on the rows.
    neuerSpieler_->setEnabled(false);

    // activated does not fire for setCurrentIndex, so FormActivate calls ComboBox1Click itself for
    // a preset club.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TSpielerkaderAnzeigen::RadioGroup1SortClick);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { StringGrid1SelectCell(zeile); });
    // A double click does the same as the history button and follows its state, so it does nothing
    // while that is disabled.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (historie_->isEnabled()) SpielerHistorieButtonClick();
    });
    connect(aendern_, &QPushButton::clicked, this, &TSpielerkaderAnzeigen::AendernButtonClick);
    connect(loeschen_, &QPushButton::clicked, this, &TSpielerkaderAnzeigen::LoeschenButtonClick);
    connect(neuerSpieler_, &QPushButton::clicked, this, &TSpielerkaderAnzeigen::NeuerSpielerButtonClick);
    connect(spielerInfo_, &QPushButton::clicked, this, &TSpielerkaderAnzeigen::SpielerInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerkaderAnzeigen::SpielerHistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSpielerkaderAnzeigen::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addLayout(vereinsZeile);
    layout->addLayout(oben);
    layout->addWidget(gridBox_, 1);
    layout->addWidget(legende_);
    layout->addWidget(knoepfe);
}

// Laender outlives this window, so the flags loaded for it are released here; the pointer may be
// null.
TSpielerkaderAnzeigen::~TSpielerkaderAnzeigen() {
    if (Laender) Laender->FlaggenCacheFreigeben();
}

// Must be called before the window is shown, since FormActivate evaluates the preset once. Club 0
// leaves the choice to the user.
void TSpielerkaderAnzeigen::SetzeAufruf(const SpielerkaderAufruf& aufruf) {
    vorgabeVerein_ = aufruf.VereinsNummer;
    oeffner_ = aufruf.Oeffner;
    vorgegeben_ = aufruf.VereinsNummer != 0;
}

void TSpielerkaderAnzeigen::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A window hidden and shown again gets another showEvent; filling it a second time would throw
    // away the chosen club and row.
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TSpielerkaderAnzeigen::FormActivate() {
    LeereAnzeige();
    kopf_->aktualisiere();
    vereine_->clear();
    // Takes the larger of the two club counts, at most 24: 18 and 20 give places 1 to 20. Places
    // without a name are passed over below.
    const int plaetze = std::min<int>(std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl), 24);
    QStringList namen;
    for (int i = 1; i <= plaetze; ++i) {
        const QString name = VereinsName(SaisonDaten.VereinsNummern[static_cast<std::size_t>(i)]).left(30);
        if (!name.trimmed().isEmpty()) namen << name;
    }
    SortiereNamen(namen);
    vereine_->addItems(namen);
    // Qt selects the first item when an empty box is filled; -1 takes that back so that the user
    // has to choose.
    vereine_->setCurrentIndex(-1);
    if (!vorgegeben_) {
        vereine_->setFocus();
        return;
    }
    // Cut to 30 characters like the entries of the list, as findText would not find a longer name.
    const QString name = VereinsName(vorgabeVerein_).left(30);
    // A preset club that is not among the places of the season is added, so that it can be shown
    // all the same.
    if (vereine_->findText(name) < 0) vereine_->addItem(name);
    vereine_->setCurrentIndex(vereine_->findText(name));
    vereine_->setEnabled(false);
    ComboBox1Click();
}

// Clears the totals, titles and pictures but not the grid, the crest or the note beside it;
// callers handle those themselves.
void TSpielerkaderAnzeigen::LeereAnzeige() {
    for (QLabel* l : {tore_, eigentore_, elfmetertore_, verschossen_, alter_, ausland_}) l->clear();
    for (QLabel* l : kartenZahlen_) l->clear();
    for (QLabel* l : kartenBilder_) l->hide();
    summenBox_->setTitle(QString());
    gridBox_->setTitle(QString());
    spielerBild_->hide();
}

void TSpielerkaderAnzeigen::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        grid_->hide();
        return;
    }
    // A preset club is taken by its number, without the way back from the displayed name.
    const std::uint16_t verein = vorgegeben_ ? vorgabeVerein_ : VereinsNummerVonName(vereine_->currentText());
    const QString wappen = WappenDatei(LigaControl.Saison.str(), verein, LigaControl.LigaName.str());
    // Without a crest file, or with one that cannot be read, the pixmap is null and the label is
    // hidden.
    const QPixmap bild = wappen.isEmpty() ? QPixmap() : QPixmap(WappenPfad + wappen);
    wappen_->setPixmap(bild.isNull() ? QPixmap() : bild.scaledToHeight(schriftmass::zeilen(this, 2.5), Qt::SmoothTransformation));
    wappen_->setVisible(!bild.isNull());
    const TRueckzugStatus rueckzug = IstVereinZurueckgezogen(verein);
    info_->setText(!rueckzug.Zurueckgezogen ? QString()
                   : rueckzug.Status == 'I'  ? QStringLiteral("Verein wegen Insolvenz aus der Saison zurückgezogen.")
                                             : QStringLiteral("Verein aus der Saison zurückgezogen."));
    // The old club's numbers and rows go first, so they are no longer on show when a message about
    // the new club appears.
    LeereAnzeige();
    SetzeKnoepfe(false);
    grid_->hide();
    grid_->SetRowCount(2);
    ausgewaehlteZeile_ = 1;
    if (Laender) Laender->FlaggenCacheFreigeben();
    const QString hinweis = kader_.Aktualisiere(verein);
    if (!hinweis.isEmpty()) meldung::information(hinweis);
    // Runs for a club without a squad as well: it then hides the grid and sets the buttons, and
    // the one for a new player can still be enabled.
    FuelleTabelle();
}

void TSpielerkaderAnzeigen::AktualisiereAnzeige() {
    // Number 0 means that no club has been shown yet, so there is nothing to reload.
    if (kader_.VereinsNummer() == 0) return;
    const int zeile = ausgewaehlteZeile_;
    const QString hinweis = kader_.Aktualisiere(kader_.VereinsNummer());
    if (!hinweis.isEmpty()) meldung::information(hinweis);
    // Row 25 becomes 20 when only 20 rows are left. The inner maximum keeps the bounds in order
    // for an empty squad, which gives row 1.
    ausgewaehlteZeile_ = std::clamp(zeile, 1, std::max(1, kader_.Zeilenanzahl()));
    FuelleTabelle();
}

// Draws everything from the present state of kader_ without reloading it, so callers run
// Aktualisiere or WaehleSortierung beforehand. The selected row is read from ausgewaehlteZeile_.
void TSpielerkaderAnzeigen::FuelleTabelle() {
    const int n = kader_.Zeilenanzahl();
    // Opened from LandesChampion, the squad can be viewed, printed and looked up but not altered.
    const bool leseModus = oeffner_ == KaderOeffner::LandesChampion;
    neuerSpieler_->setEnabled(!leseModus && kader_.VereinsNummer() != 0 && Befehlsregister().hatSpielerkaderErweitern());
    LeereAnzeige();
    if (kader_.ErsterEintrag() != 0) {
        const TKaderSummen s = kader_.Summen();
        summenBox_->setTitle(QStringLiteral("Mannschaft Gesamtstatistik"));
        tore_->setText(QStringLiteral("Tore : ") + QString::number(s.Tore));
        eigentore_->setText(QStringLiteral("Eigentore : ") + QString::number(s.Eigentore));
        elfmetertore_->setText(QStringLiteral("Elfmetertore : ") + QString::number(s.Elfmetertore));
        verschossen_->setText(QStringLiteral("Versch. Elfmeter : ") + QString::number(s.VerschosseneElfmeter));
        const std::array<std::uint16_t, 3> karten{s.Gelb, s.GelbRot, s.Rot};
        for (std::size_t i = 0; i < 3; ++i) {
            kartenZahlen_[i]->setText(QString::number(karten[i]));
            kartenBilder_[i]->show();
        }
        ausland_->setText(kader_.AuslaenderText());
        alter_->setText(kader_.Durchschnittsalter());
        gridBox_->setTitle(kader_.Ueberschrift());
    }
    {
        // Without the blocker, setting the button would report a click; RadioGroup1SortClick would
        // then record the automatic order as the user's own choice and call this method again.
        const QSignalBlocker sperre(sortierung_);
        sortierung_->SetItemIndex(kader_.Sortierung());
    }
    // Has to come before the read mode, which takes back two of the buttons enabled here.
    SetzeKnoepfe(n > 0);
    if (leseModus) {
        aendern_->setEnabled(false);
        loeschen_->setEnabled(false);
    }
    sortierung_->setEnabled(n > 0);
    legende_->setVisible(n > 0);
    // Leaves only after titles, buttons and legend have been set for the empty squad.
    if (n == 0) {
        grid_->hide();
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        grid_->FuelleZeile(r, kader_.Zellen(r));
        // The flag cell was made by the row's texts; the table counts its rows below the heading.
        QTableWidgetItem* flagge = grid_->item(r - grid_->FixedRows(), 3 - grid_->FixedCols());
        if (flagge == nullptr) continue;
        const QString code = kader_.HoleZeile(r).Spieler.Nationalitaet1.q().trimmed();
        // The flag has no text, so the tooltip names the country; an empty text removes the one of
        // an earlier player.
        flagge->setToolTip(Laender && !code.isEmpty() ? Laender->NameVonKuerzel(code) : QString());
    }
    QList<double> spalten = SpaltenFuerInhalt(*grid_);
    // Column 3 holds no text to measure, so the width for the flag is set to at least 4.
    spalten[3] = std::max(spalten[3], 4.0);
    grid_->RichteEin({spalten, ZeilenSichtbar});
    grid_->show();
    // AendernButtonClick hands over its old row unchecked, and the squad may have become shorter
    // since.
    ausgewaehlteZeile_ = std::clamp(ausgewaehlteZeile_, 1, n);
    grid_->SetRow(ausgewaehlteZeile_);
    // Must follow show(), because ZeigeSpielerBild leaves the picture hidden while the grid is not
    // visible.
    ZeigeSpielerBild();
    grid_->setFocus();
    WachseMitInhalt(this);
}

// The first line sets all five buttons; the next two then narrow their own. Spieler Info needs its
// command in the register, and the history also needs SpielerHistorieAktiv to be 0.
void TSpielerkaderAnzeigen::SetzeKnoepfe(bool zeilen) {
    for (QPushButton* k : {drucken_, historie_, spielerInfo_, aendern_, loeschen_}) k->setEnabled(zeilen);
    spielerInfo_->setEnabled(zeilen && Befehlsregister().hatSpielerSaisonInfo());
    historie_->setEnabled(zeilen && SpielerHistorieAktiv == 0 && Befehlsregister().hatSpielerHistorie());
}

void TSpielerkaderAnzeigen::ZeigeSpielerBild() {
    spielerBild_->hide();
    const TKaderZeile z = kader_.HoleZeile(ausgewaehlteZeile_);
    // isVisible is false as long as the dialog itself is not on screen; isVisibleTo tells whether
    // the grid would appear together with it.
    if (!grid_->isVisible() && !grid_->isVisibleTo(this)) return;
    if (!z.Gefunden) return;
    ZeigeSpielerbild(spielerBild_, z.Spieler.Bild.q(), 6);
}

void TSpielerkaderAnzeigen::StringGrid1SelectCell(int zeile) {
    // The heading and a missing row do not count as a selection; the last player row stays
    // current.
    if (zeile < 1) return;
    ausgewaehlteZeile_ = zeile;
    ZeigeSpielerBild();
}

// Sorting keeps the row number, not the player: whoever stands in that row afterwards is the
// selected one.
void TSpielerkaderAnzeigen::RadioGroup1SortClick(int index) {
    if (index < 0 || kader_.Zeilenanzahl() == 0) return;
    kader_.WaehleSortierung(index);
    FuelleTabelle();
}

// Fills spieler only when the answer is true. A row without a player record counts as no
// selection, so it can be neither changed nor removed from here.
bool TSpielerkaderAnzeigen::GewaehlterSpieler(TSpieler& spieler) {
    const TKaderZeile z = kader_.HoleZeile(ausgewaehlteZeile_);
    if (!z.Gefunden) {
        meldung::information(QStringLiteral("Bitte wählen Sie einen Spieler aus."));
        return false;
    }
    spieler = z.Spieler;
    SpielerPuffer = spieler;
    return true;
}

void TSpielerkaderAnzeigen::AendernButtonClick() {
    TSpieler spieler{};
    if (!GewaehlterSpieler(spieler)) return;
    const int zeile = ausgewaehlteZeile_;
    TSpielerNeu aendern(this);
    aendern.SetzeVereinsNummer(kader_.VereinsNummer());
    aendern.SetzeAusgewaehlterSpieler(spieler.SpielerNummer);
    aendern.SetzeModus(2);
    // When the dialog is left without accepting, squad and table are not read again.
    if (aendern.exec() != QDialog::Accepted) return;
    // The change may have renamed the player or moved him in the squad: read both again and keep
    // the row the user was on.
    const QString hinweis = kader_.Aktualisiere(kader_.VereinsNummer());
    if (!hinweis.isEmpty()) meldung::information(hinweis);
    ausgewaehlteZeile_ = zeile;
    FuelleTabelle();
}

void TSpielerkaderAnzeigen::LoeschenButtonClick() {
    TSpieler spieler{};
    if (!GewaehlterSpieler(spieler)) return;
    const int zeile = ausgewaehlteZeile_;
    // Column 2 holds the first name and column 1 the surname, so the question names them in that
    // order.
    if (!meldung::frageJaNein(QStringLiteral("Soll der ausgewählt Spieler ") + grid_->Cells(2, zeile) +
                              QStringLiteral(" ") + grid_->Cells(1, zeile) +
                              QStringLiteral("\rwirklich aus dem Spielerkader gelöscht werden ?"))) {
        return;
    }
    // Asked here for the sake of the message, since Loesche returns without a word when an entry
    // may not be removed.
    const QString verbot = kader_.LoeschVerbot(zeile);
    if (!verbot.isEmpty()) {
        meldung::information(verbot);
        return;
    }
    try {
        kader_.Loesche(zeile);
    } catch (const IoFehler& fehler) {
        // Loesche has already rebuilt its rows when the error arrives, so showing it and redrawing
        // is enough.
        meldung::fehler(fehler.meldung());
    }
    // After removing row 25 of 25 the selection moves to row 24; an empty squad gives 1.
    ausgewaehlteZeile_ = std::min(zeile, std::max(1, kader_.Zeilenanzahl()));
    FuelleTabelle();
    spielerBild_->hide();
}

void TSpielerkaderAnzeigen::NeuerSpielerButtonClick() {
    // Without a club there is no number to hand to the tool window.
    if (kader_.VereinsNummer() == 0) return;
    TSpielerkaderErweitern werkzeug(this);
    werkzeug.SetzeVereinsNummer(kader_.VereinsNummer());
    werkzeug.SetzeAnker(spielerInfo_);
    werkzeug.exec();
}

// The argument is not used; either value reloads the club on show and keeps the row as far as
// possible.
void TSpielerkaderAnzeigen::LadeKaderNeu(bool) { AktualisiereAnzeige(); }

void TSpielerkaderAnzeigen::SpielerInfoButtonClick() {
    TSpieler spieler{};
    // The register is asked first, because GewaehlterSpieler shows a message and overwrites
    // SpielerPuffer.
    if (!Befehlsregister().hatSpielerSaisonInfo() || !GewaehlterSpieler(spieler)) return;
    Befehlsregister().oeffneSpielerSaisonInfo(this, {spieler, kader_.VereinsNummer()});
    // Set once more, so that SpielerPuffer holds the selected player again whatever was put there
    // in the meantime.
    SpielerPuffer = spieler;
}

void TSpielerkaderAnzeigen::SpielerHistorieButtonClick() {
    TSpieler spieler{};
    // While a history is open, SpielerHistorieAktiv is not 0 and no second one is started from
    // here.
    if (SpielerHistorieAktiv != 0 || !Befehlsregister().hatSpielerHistorie() || !GewaehlterSpieler(spieler)) return;
    Befehlsregister().oeffneSpielerHistorie(this, {spieler, kader_.VereinsNummer()});
    SpielerPuffer = spieler;
}

void TSpielerkaderAnzeigen::DruckenButtonClick() {
    const int n = kader_.Zeilenanzahl();
    // An empty squad gives nothing to print, so the output dialog does not open at all.
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spielerkader ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(n, 28, 28)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    const QString verein = VereinsName(kader_.VereinsNummer());
    // Target 1 builds the report and prints it, target 2 writes the text export, and other values
    // end without output.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::Pixel96);
        BaueSpielerkaderReport(bericht, kader_, kopf_->text()->text(), verein);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    // The lambda fills AusgabeZeilen and answers the number of lines to write. It refers to local
    // variables and must not be kept beyond this call.
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return kader_.FuelleExport(kopf_->text()->text(), vereine_->currentText());
    });
}
