/*
 * Shows a player's season at one club in a dialog: twelve totals, a second block of twelve for
 * relegation matches, and a grid with one row per match. The constructor only builds the widgets;
 * SetzeAufruf hands in the player and club, and FormActivate runs once after the first showing. It
 * pushes the league context, swaps in the clubs of another league when needed, lets
 * SpielerSaisonInfo compute, and then fills totals, grid and layout in that order. FormClose
 * undoes the changes to the shared memory and is reached from both done and the destructor.
 */
#include "players/SpielerSaisonInfoAnzeigenForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BitmapNamen.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/TLigaControl.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/FensterGroesse.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "players/KartenBilder.h"
#include "players/SpielInfoReport.h"
#include "players/SpielerFensterTeile.h"
#include "players/SpielerSpalten.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int ZeilenSichtbar = 15;  // the heading row included

// The totals in the order of TSaisonSummen: object name after "Label", caption, place in the box.
struct Summenfeld {
    const char* name;
    const char* titel;
    int zeile;
    int spalte;
};
// The index here is the index into the array from werte and into the label arrays, so a new total
// has to be added at the same position in all of them. The place in the box is independent of it:
// entry 10, the header goals, sits in row 2 under the penalty goals. A null caption stands for a
// card picture.
constexpr std::array<Summenfeld, 12> Summenfelder{{{"Spiele", "Anzahl Spiele :", 0, 0},
                                                   {"Ewechsel", "Einwechslungen :", 1, 0},
                                                   {"Awechsel", "Auswechslungen :", 2, 0},
                                                   {"Tore", "Tore :", 0, 1},
                                                   {"ElfmTore", "Elfmetertore :", 1, 1},
                                                   {"EigenTore", "Eigentore :", 1, 2},
                                                   {"VerschElfm", "Versch. Elfmeter :", 2, 2},
                                                   {"Gelb", nullptr, 0, 3},
                                                   {"GelbRot", nullptr, 1, 3},
                                                   {"Rot", nullptr, 2, 3},
                                                   {"KopfTore", "Kopfballtore :", 2, 1},
                                                   {"FreistTore", "Freistoßtore :", 0, 2}}};

// Must list the totals in the order of Summenfelder, because ZeigeSummen pairs number and label by
// index alone; a swapped pair would compile and show the wrong figures.
std::array<int, 12> werte(const TSaisonSummen& s) {
    return {s.Spiele,  s.Eingewechselt,        s.Ausgewechselt, s.Tore,    s.Elfmetertore, s.Eigentore,
            s.VerschosseneElfmeter, s.Gelb, s.GelbRot,       s.Rot,     s.Kopfballtore, s.Freistosstore};
}

// A block of the twelve totals; the labels of the numbers are named "Label" + `praefix` + name.
QWidget* summenBlock(QWidget* eltern, const QString& praefix, const std::array<QPixmap, 3>& karten,
                     std::array<QLabel*, 12>& labels) {
    auto* block = new QWidget(eltern);
    auto* gitter = new QGridLayout(block);
    gitter->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < Summenfelder.size(); ++i) {
        const Summenfeld& f = Summenfelder[i];
        QLabel* titel = new QLabel(block);
        if (f.titel) {
            titel->setText(QString::fromUtf8(f.titel));
        } else {
            // The row of the entry doubles as the picture index: Gelb in row 0 takes karten[0],
            // GelbRot karten[1], Rot karten[2]. Moving a card entry to another row would change
            // its picture.
            titel->setPixmap(karten[static_cast<std::size_t>(f.zeile)]);
            // The prefix keeps the object names of the two blocks apart, for example "ImageGelb"
            // for the league and "ImageRelGelb" for the relegation block.
            titel->setObjectName(QStringLiteral("Image%1%2").arg(praefix, QString::fromLatin1(f.name)));
        }
        labels[i] = new QLabel(QStringLiteral("0"), block);
        labels[i]->setObjectName(QStringLiteral("Label%1%2").arg(praefix, QString::fromLatin1(f.name)));
        labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[i]->setMinimumWidth(schriftmass::zeichen(labels[i], 3));
        // Room between a number and the caption of the next column.
        labels[i]->setContentsMargins(0, 0, schriftmass::zeichen(labels[i], 3), 0);
        // Each total takes two layout columns, caption and number: an entry with spalte 3 puts its
        // caption in column 6 and its number in column 7.
        gitter->addWidget(titel, f.zeile, 2 * f.spalte);
        gitter->addWidget(labels[i], f.zeile, 2 * f.spalte + 1);
    }
    for (int s = 0; s < 4; ++s) gitter->setColumnMinimumWidth(2 * s + 1, schriftmass::zeichen(block, 4));
    return block;
}

}  // namespace

// info_ starts with an empty player and club 0, so that Info() and the button handlers have an
// object to work on before SetzeAufruf replaces it.
TSpielerSaisonInfoAnzeigen::TSpielerSaisonInfoAnzeigen(QWidget* eltern)
    : ErstesZeigen(eltern), info_(std::make_unique<SpielerSaisonInfo>(TSpieler{}, 0)), karten_(KartenBilder()) {
    setObjectName(QStringLiteral("SpielerSaisonInfoAnzeigen"));
    setWindowTitle(QStringLiteral("Spieler Information"));

    kopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison,
                                    .schrift = Ansichtskopf::Schrift::Fett,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("FlaggenPanel")});

    spielerBox_ = new QGroupBox(this);
    spielerBox_->setObjectName(QStringLiteral("GroupBox1"));
    bild_ = new QLabel(spielerBox_);
    bild_->setObjectName(QStringLiteral("ImageSpieler"));
    bild_->hide();
    QWidget* ligaBlock = summenBlock(spielerBox_, QString(), karten_, liga_);
    relegationsBlock_ = new QWidget(spielerBox_);
    relegationsBlock_->setObjectName(QStringLiteral("RelegationsBlock"));
    auto* relLayout = new QVBoxLayout(relegationsBlock_);
    relLayout->setContentsMargins(0, 0, 0, 0);
    auto* relTitel = new QLabel(QStringLiteral("Relegations Statistik"), relegationsBlock_);
    QFont fett = relTitel->font();
    fett.setBold(true);
    relTitel->setFont(fett);
    relLayout->addWidget(relTitel);
    relLayout->addWidget(summenBlock(relegationsBlock_, QStringLiteral("Rel"), karten_, relegation_));
    status_ = new QLabel(spielerBox_);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    status_->hide();
    bankHinweis_ = new QLabel(SpielerSaisonInfo::BankHinweis(), spielerBox_);
    bankHinweis_->setObjectName(QStringLiteral("LabelInfo"));
    bankHinweis_->hide();
    auto* summen = new QVBoxLayout;
    summen->addWidget(ligaBlock);
    summen->addWidget(relegationsBlock_);
    summen->addWidget(bankHinweis_);
    summen->addWidget(status_);
    auto* boxLayout = new QHBoxLayout(spielerBox_);
    boxLayout->addWidget(bild_, 0, Qt::AlignTop);
    boxLayout->addLayout(summen, 1);

    spieleBox_ = new QGroupBox(this);
    spieleBox_->setObjectName(QStringLiteral("GroupBox2"));
    grid_ = new TMyStringGrid(spieleBox_);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->SetFixedRows(1);
    grid_->SetColCount(15);
    grid_->SetRowCount(2);
    const QStringList titel = SpielerSaisonInfo::Spaltentitel();
    // Columns 0, 1 and 4 show their heading on one line; the others are drawn word-wrapped.
    for (const int c : {0, 1, 4}) grid_->SetCells(c, 0, titel[c]);
    grid_->SetSpaltenAusrichtung(0, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 2; c <= 14; ++c) grid_->SetSpaltenAusrichtung(c, Qt::AlignRight | Qt::AlignVCenter);
    // Room for a heading wrapped onto two lines, with a little to spare.
    grid_->SetRowHeights(0, schriftmass::zeilen(grid_, 2.2));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The titles are captured by value because the handler outlives the constructor. It paints in
    // row 0 only: columns 12 to 14 get karten_[0] to karten_[2], columns 0, 1 and 4 already have
    // their text as cell content, and the rest are drawn wrapped.
    grid_->OnDrawCell = [this, titel](TMyStringGrid* g, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile != 0) return;
        if (spalte >= 12) {
            ZeichneKarte(p, r, karten_[static_cast<std::size_t>(spalte - 12)]);
        } else if (spalte != 0 && spalte != 1 && spalte != 4) {
            ZeichneKopftext(p, r, *g, titel[spalte]);
        }
    };
    grid_->hide();
    msg_ = new QLabel(spieleBox_);
    msg_->setObjectName(QStringLiteral("LabelMsg"));
    msg_->hide();
    auto* spieleLayout = new QVBoxLayout(spieleBox_);
    spieleLayout->addWidget(grid_, 1, Qt::AlignHCenter);
    spieleLayout->addWidget(msg_);

    auto* knoepfe = new Knopfleiste(this);
    spielInfo_ = knoepfe->knopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("Spieler &Historie"), QStringLiteral("HistorieButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* hilfe = knoepfe->hilfe(hilfe::SpielerSaisonInfo);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // In a QDialog, buttons are auto-default, so Enter would press one of them; switching this off
    // keeps Enter in the grid from triggering a button.
    for (QPushButton* k : {spielInfo_, historie_, drucken_, hilfe, zurueck}) k->setAutoDefault(false);
    spielInfo_->setEnabled(false);
    historie_->setEnabled(SpielerHistorieAktiv == 0 && Befehlsregister().hatSpielerHistorie());

    connect(spielInfo_, &QPushButton::clicked, this, &TSpielerSaisonInfoAnzeigen::SpielInfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerSaisonInfoAnzeigen::HistorieButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSpielerSaisonInfoAnzeigen::DruckenButtonClick);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { StringGrid1SelectCell(zeile); });
    // A double click follows the state of the button, so it opens nothing while the match view is
    // unavailable. The row comes from gewaehlteZeile_, not from the clicked index.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(spielerBox_);
    layout->addWidget(spieleBox_, 1);
    layout->addWidget(knoepfe);

    // Computing waits for the first showing, which gives the caller time to call SetzeAufruf after
    // construction.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

// Covers a window destroyed without done having run; after done, geschlossen_ turns this second
// call into a no-op.
TSpielerSaisonInfoAnzeigen::~TSpielerSaisonInfoAnzeigen() { FormClose(); }

// Has to come before the first showing: FormActivate computes once, and a later call would replace
// info_ with an object that has not been computed.
void TSpielerSaisonInfoAnzeigen::SetzeAufruf(const SpielerAufruf& aufruf) {
    spieler_ = aufruf.Spieler;
    VereinsNummer = aufruf.VereinsNummer;
    info_ = std::make_unique<SpielerSaisonInfo>(spieler_, VereinsNummer);
}

// The shared memory is given back before the dialog ends, so code after exec() already finds the
// previous context and clubs.
void TSpielerSaisonInfoAnzeigen::done(int ergebnis) {
    FormClose();
    QDialog::done(ergebnis);
}

// Three conditions: there is at least one row, no match view is marked as open, and a match view
// is registered. The check is repeated at the click because the last two can change after the
// button was enabled.
bool TSpielerSaisonInfoAnzeigen::SpielAnsichtMoeglich() const {
    return !info_->Spiele.empty() && DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] == 0 &&
           Befehlsregister().hatSpielAnsicht();
}

void TSpielerSaisonInfoAnzeigen::FormActivate() {
    // The start is queued, so the window may already be closed when it arrives. Pushing the
    // context then would leave it pushed, since FormClose does its work only once.
    if (geschlossen_) return;
    SpielerPuffer = spieler_;
    kontext_.beginne();
    const TLigaControl offen = OffenerKontext();
    // Extension and directory must both agree for the clubs in memory to be the right ones; the
    // same extension in another directory gives 1 and a reload.
    MannschaftenLaden = offen.StammExt == LigaControl.StammExt && offen.StammPfad == LigaControl.StammPfad ? 0 : 1;
    try {
        // Lives only inside the try block, so it is gone before the handler shows an error
        // message.
        const WarteAnzeige warten(this);
        if (MannschaftenLaden == 1) {
            // The copy is made before the clubs are cleared. If LadeMannschaften fails halfway,
            // mannschaften_ is already set and FormClose can still give the old clubs back.
            mannschaften_ = std::make_unique<TMannschaftsListe>(Mannschaften);
            ClearMannschaften();
            LadeMannschaften();
        }
        // Refreshed before Berechne, which loads the files of the season's leagues into the same
        // shared memory.
        kopf_->aktualisiere();
        info_->Berechne();
    } catch (const IoFehler& fehler) {
        // The window stays open after a file error and goes on to show whatever info_ had gathered
        // up to then.
        meldung::fehler(fehler.meldung());
    }
    kopf_->text()->setText(info_->Titel);
    spielerBox_->setTitle(info_->GruppenTitel);
    ZeigeSpielerbild(bild_, spieler_.Bild.q(), 6);
    ZeigeSummen();
    FuelleTabelle();
    PasseLayoutAn();
    berechnet_ = true;
}

void TSpielerSaisonInfoAnzeigen::ZeigeSummen() {
    const std::array<int, 12> liga = werte(info_->LigaSummen());
    for (std::size_t i = 0; i < liga.size(); ++i) liga_[i]->setText(QString::number(liga[i]));
    const std::array<int, 12> relegation = werte(info_->RelegationSummen());
    for (std::size_t i = 0; i < relegation.size(); ++i) {
        // Without relegation matches the labels go to "0"; PasseLayoutAn hides the whole block in
        // that case.
        relegation_[i]->setText(info_->MitRelegation() ? QString::number(relegation[i]) : QStringLiteral("0"));
    }
    status_->setText(info_->StatusText);
    status_->setVisible(!info_->StatusText.isEmpty());
    bankHinweis_->setVisible(info_->BankVerwarnung);
}

// Match i - 1 of info_->Spiele stands in grid row i, because row 0 holds the headings;
// SpielInfoButtonClick reverses this mapping.
void TSpielerSaisonInfoAnzeigen::FuelleTabelle() {
    const QString rueckzug = info_->RueckzugText();
    msg_->setText(rueckzug);
    msg_->setVisible(!rueckzug.isEmpty());
    const int n = static_cast<int>(info_->Spiele.size());
    if (n == 0) {
        grid_->hide();
        spielInfo_->setEnabled(false);
        return;
    }
    grid_->SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) grid_->FuelleZeile(i, info_->Zellen(static_cast<std::size_t>(i - 1)));
    // The withdrawal note under the grid takes the room of one row, so 14 rows are visible instead
    // of 15.
    const int sichtbar = rueckzug.isEmpty() ? ZeilenSichtbar : ZeilenSichtbar - 1;
    grid_->RichteEin({SpaltenFuerInhalt(*grid_, SpielerSaisonInfo::Spaltentitel()), sichtbar});
    grid_->show();
    // Set directly as well as through the grid, so that the choice is right whether or not SetRow
    // reports a selection.
    gewaehlteZeile_ = 1;
    grid_->SetRow(1);
    spielInfo_->setEnabled(SpielAnsichtMoeglich());
    grid_->setFocus();
}

void TSpielerSaisonInfoAnzeigen::PasseLayoutAn() {
    // Shown or hidden before the window grows, so that its size is worked out for the content
    // really visible.
    relegationsBlock_->setVisible(info_->MitRelegation());
    WachseMitInhalt(this);
}

void TSpielerSaisonInfoAnzeigen::StringGrid1SelectCell(int zeile) {
    // A click on the heading row 0 keeps the row chosen before.
    if (zeile >= 1) gewaehlteZeile_ = zeile;
    spielInfo_->setEnabled(SpielAnsichtMoeglich());
}

void TSpielerSaisonInfoAnzeigen::SpielInfoButtonClick() {
    if (!SpielAnsichtMoeglich() || gewaehlteZeile_ < 1 || gewaehlteZeile_ > static_cast<int>(info_->Spiele.size())) {
        return;
    }
    const TSpielEinsatz z = info_->Spiele[static_cast<std::size_t>(gewaehlteZeile_ - 1)];
    // The match view works on shared memory, so the player is kept here and put back after it
    // closes, also when a file error was caught.
    const TSpieler spieler = SpielerPuffer;
    try {
        // The league comes from the row, since the matches of one season can belong to several
        // leagues of the family, while the season is the current one for all rows. For a
        // relegation match, Spieltag is the season's current matchday and the mode tells the view
        // where to look.
        OeffneSpiel(this, {.LigaExt = z.LigaExt,
                           .Saison = LigaControl.Saison.q(),
                           .Spieltag = z.Spieltag,
                           .SpielNummer = z.SpielNummer,
                           .Spielmodus = z.Relegation == 1 ? SpielmodusRelegation : SpielmodusLiga});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    SpielerPuffer = spieler;
}

void TSpielerSaisonInfoAnzeigen::HistorieButtonClick() {
    if (SpielerHistorieAktiv != 0 || !Befehlsregister().hatSpielerHistorie()) return;
    Befehlsregister().oeffneSpielerHistorie(this, {spieler_, VereinsNummer});
    // Asked again after the call, so the button stays off as long as a history is marked as
    // active.
    historie_->setEnabled(SpielerHistorieAktiv == 0);
}

void TSpielerSaisonInfoAnzeigen::DruckenButtonClick() {
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spieler Information ausgeben"));
    ausgabe.SetzeSeitenanzahl(2);
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 builds the landscape report and prints it; any other target writes the text export,
    // whose lines are produced inside the callback.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::Pixel96);
        BaueSpielInfoReport(bericht, *info_);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return SpielerSaisonInfoExport(*info_); });
}

// Runs its work once, guarded by geschlossen_, and also for a window that was never shown;
// mannschaften_ is then empty and the clubs in memory are left alone.
void TSpielerSaisonInfoAnzeigen::FormClose() {
    if (geschlossen_) return;
    geschlossen_ = true;
    kontext_.beende();
    // After the pop, which reads the clubs of the context: the clubs in memory before the window.
    if (mannschaften_) {
        Mannschaften = *mannschaften_;
        mannschaften_.reset();
    }
}
