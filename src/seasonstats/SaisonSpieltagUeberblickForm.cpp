/*
 * Builds the statistics windows that show one row per matchday beside a column of totals, with
 * cards, penalties and goals as variants of one base class. Each variant's constructor passes in a
 * description of its columns, totals and sort choices, plus the statistics object that does the
 * computing; the base class works from that description alone. BerechneStatistik lets the object
 * compute, and FuelleTabelle then copies its results into the labels and the grid. A new sort
 * choice re-orders the computed rows and fills the grid again, while the report is built on the
 * same object through NeuerReport.
 */
#include "seasonstats/SaisonSpieltagUeberblickForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/LigaElfmeterHistoryReport.h"
#include "seasonstats/LigaKartenHistoryReport.h"
#include "seasonstats/LigaToreHistoryReport.h"
#include "seasonstats/RundenHinweisBox.h"
#include "seasonstats/SaisonZuschauerUeberblick.h"
#include "shell/BefehlsRegister.h"

namespace {

QStringList Titel(const std::vector<TSaisonSpieltagUeberblick::Spalte>& spalten) {
    QStringList titel;
    for (const auto& s : spalten) titel << s.titel;
    return titel;
}

// The three card pictures in the caption cells of grid columns 1 to 3, each centred.
void ZeichneKartenKopf(TMyStringGrid* grid) {
    // The pictures are loaded once here and captured by value, so the handler keeps its own copies
    // after this function returns and does not load them again on each repaint.
    const QPixmap karten[3] = {LadeBitmap(QStringLiteral("GKARTE")), LadeBitmap(QStringLiteral("GRKARTE")),
                               LadeBitmap(QStringLiteral("RKARTE"))};
    grid->OnDrawCell = [karten](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& rechteck) {
        // Column 0 holds the matchday and has no picture. Columns 1 to 3 map to the array indexes
        // 0 to 2, so this test also keeps the index below in range.
        if (zeile != 0 || spalte < 1 || spalte > 3) return;
        const QPixmap& bild = karten[spalte - 1];
        // A picture is only ever shrunk, never enlarged. The 2 subtracted leaves a pixel free
        // above and below: in a cell 20 high, a picture 24 high is scaled to 18, while one 16 high
        // keeps its size.
        const QPixmap passend = bild.height() > rechteck.height() - 2
                                    ? bild.scaledToHeight(rechteck.height() - 2, Qt::SmoothTransformation)
                                    : bild;
        maler.drawPixmap(rechteck.center() - QPoint(passend.width() / 2, passend.height() / 2), passend);
    };
}

}  // namespace

// Puts the totals box, the sort choice and the round note into a column to the right of the grid.
// The object takes over `statistik`, and FuelleTabelle, the sorting and the report all read it
// later, so it must not be null.
TSaisonSpieltagUeberblick::TSaisonSpieltagUeberblick(Aufbau aufbau, Art art,
                                                     std::unique_ptr<SaisonSpieltagUeberblick> statistik,
                                                     QWidget* eltern)
    : TStatistikAnsicht(std::move(aufbau), eltern), art_(std::move(art)), statistik_(std::move(statistik)) {
    auto* gesamt = new QGroupBox(QStringLiteral("Gesamt ..."), this);
    gesamt->setObjectName(QStringLiteral("GroupBox1"));
    auto* gesamtLayout = new QGridLayout(gesamt);
    int zeile = 0;
    // Each total takes one row of the box: the picture or caption in column 0, the number in
    // column 1. The number stays "0" until FuelleTabelle runs.
    for (const Summe& s : art_.summen) {
        auto* label = new QLabel(QStringLiteral("0"), gesamt);
        label->setObjectName(s.objektName);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(schriftmass::zeichen(this, 5));
        // The labels are kept in the order of `art_.summen`, because FuelleTabelle assigns the
        // texts by position and not by object name.
        summen_.push_back(label);
        // An empty picture name selects the caption. `titel` is not shown for a total with a
        // picture, which is why the cards leave it empty and give a tooltip instead.
        if (!s.bild.isEmpty()) {
            auto* bild = new QLabel(gesamt);
            bild->setObjectName(s.bildName);
            bild->setPixmap(LadeBitmap(s.bild));
            bild->setToolTip(s.hinweis);
            gesamtLayout->addWidget(bild, zeile, 0);
        } else {
            gesamtLayout->addWidget(new QLabel(s.titel, gesamt), zeile, 0);
        }
        gesamtLayout->addWidget(label, zeile, 1);
        ++zeile;
    }

    runden_ = new RundenHinweisBox(this);

    // The sort choice stands beside the grid, below the totals, so that the window stays low.
    layout()->removeWidget(Sortierung());
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(gesamt);
    rechts->addWidget(Sortierung());
    rechts->addWidget(runden_);
    // The stretch takes up the spare height, so the three parts stay together at the top when the
    // window grows.
    rechts->addStretch(1);
    Koerper()->addLayout(rechts, 1);

    // The handler paints over the caption cells, so a kind that sets `kartenKopf` should leave the
    // captions of columns 1 to 3 empty, as the cards do.
    if (art_.kartenKopf) ZeichneKartenKopf(Grid());
}

QString TSaisonSpieltagUeberblick::Kopfzeile() const {
    return LigaMitSaison(SaisonZuschauerUeberblick::KopfLiga(), LigaControl.Saison.q());
}

// Sets up the columns from `art_.spalten`. Captions and widths are taken from the same list in the
// same order, so index i means the same column in both, and also in the alignment loop that
// follows.
void TSaisonSpieltagUeberblick::InitTabelle() {
    Grid()->hide();
    QList<double> zeichen;
    for (const Spalte& s : art_.spalten) zeichen << s.zeichen;
    SetzeSpalten(Titel(art_.spalten), zeichen);
    for (int i = 0; i < static_cast<int>(art_.spalten.size()); ++i)
        Grid()->SetSpaltenAusrichtung(i, Qt::AlignRight | Qt::AlignVCenter);
}

void TSaisonSpieltagUeberblick::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_->BerechneStatistik(fortschritt);
}

// The index of the choice goes to Sortiere unchanged, so the order of `sortierung` in a
// constructor has to match the sort keys of its statistics object. It is not a column number: for
// goals, index 3 is the own goals, which stand in grid column 5.
void TSaisonSpieltagUeberblick::RadioGroup1Click() {
    statistik_->Sortiere(Sortierung()->ItemIndex());
    FuelleTabelle();
}

void TSaisonSpieltagUeberblick::FuelleTabelle() {
    const QStringList summen = statistik_->Summen();
    // `value` yields an empty text past the end of the list, so a total for which the statistics
    // deliver nothing becomes blank instead of reading out of range.
    for (std::size_t i = 0; i < summen_.size(); ++i) summen_[i]->setText(summen.value(static_cast<qsizetype>(i)));
    runden_->Zeige(statistik_->Hinweis());
    // The totals and the note are already updated at this point, so they do not keep the values of
    // an earlier run when there are no rows to show.
    if (!statistik_->Gefunden()) {
        ZeigeKeineDaten(statistik_->KeineDatenText());
        return;
    }
    std::vector<QStringList> zellen;
    // The rows of the statistics are numbered from 1, while `zellen` starts at 0, so row k ends up
    // at index k - 1.
    for (int k = 1; k <= statistik_->Zeilenanzahl(); ++k) zellen.push_back(statistik_->ZeilenZellen(k));
    ZeigeZeilen(zellen);
}

// Mode and row count are set before Erstelle builds the pages. The HistoryReport is destroyed when
// this method returns, whereas the finished report passes to the caller.
std::unique_ptr<report::Report> TSaisonSpieltagUeberblick::ErstelleReport() {
    const std::unique_ptr<HistoryReport> bericht = NeuerReport(*statistik_);
    bericht->SetzeModus(HistoryReport::ModusSaison);
    bericht->SetzeZeilenanzahl(statistik_->Zeilenanzahl());
    return bericht->Erstelle();
}

void TSaisonSpieltagUeberblick::DruckeReport(report::Report& bericht, const report::DruckAuftrag& auftrag) {
    // Only the number of copies is handed on. The other fields of the order keep their default
    // values, which drops a page range chosen in the dialog.
    TStatistikAnsicht::DruckeReport(bericht, {.kopien = auftrag.kopien});
}

bool TSaisonSpieltagUeberblick::GrafikVerfuegbar() const { return Befehlsregister().hatSpieltagStatistikGrafik(); }

void TSaisonSpieltagUeberblick::GrafikButtonClick() {
    // The chart is opened through the command register, so this code needs no header of the chart
    // window. `art_.grafik` tells it which kind of chart to show.
    Befehlsregister().oeffneSpieltagStatistikGrafik(this, {art_.grafik});
}

// The three totals carry pictures and tooltips instead of captions, and the value columns have
// empty captions for the card pictures. Karten() casts the statistics object without a check, so
// the object created here must remain a SaisonKartenUeberblick.
TSaisonKartenUeberblick::TSaisonKartenUeberblick(QWidget* eltern)
    : TSaisonSpieltagUeberblick(
          {.objektName = QStringLiteral("SaisonKartenUeberblick"),
           .titel = QStringLiteral("Saison Karten Überblick pro Spieltag"),
           .ausgabeTitel = QStringLiteral("Saison Karten Überblick ausgeben"),
           .hilfe = 6270,
           .zeitplan = Zeitplan::BeiAktivierung,
           .kontext = true,
           .sichtbareZeilen = 16,
           .grafik = true,
           .sortierung = {QStringLiteral("Spieltag"), QStringLiteral("Gelbe Karten"), QStringLiteral("Gelb-Rote Karten"),
                          QStringLiteral("Rote Karten")}},
          {.spalten = {{QStringLiteral("Spieltag"), 10}, {QString(), 6}, {QString(), 6}, {QString(), 6}},
           .summen = {{QStringLiteral("LabelGelbGesamt"), QString(), QStringLiteral("GKARTE"),
                       QStringLiteral("ImageGelbeKarte"), QStringLiteral("Gelbe Karte")},
                      {QStringLiteral("LabelGelbRotGesamt"), QString(), QStringLiteral("GRKARTE"),
                       QStringLiteral("ImageGelbRoteKarte"), QStringLiteral("Gelb-Rote Karte")},
                      {QStringLiteral("LabelRotGesamt"), QString(), QStringLiteral("RKARTE"),
                       QStringLiteral("ImageRoteKarte"), QStringLiteral("Rote Karte")}},
           .grafik = StatistikGrafikArt::Karten,
           .kartenKopf = true},
          std::make_unique<SaisonKartenUeberblick>(), eltern) {}

std::unique_ptr<HistoryReport> TSaisonKartenUeberblick::NeuerReport(const HistoryReportQuelle& quelle) const {
    return std::make_unique<TLigaKartenHistoryReport>(quelle);
}

// Without pictures, columns and totals both use text captions, in the same order: all penalties,
// converted, missed. Elfmeter() casts without a check and relies on the type created here.
TSaisonElfmeterUeberblick::TSaisonElfmeterUeberblick(QWidget* eltern)
    : TSaisonSpieltagUeberblick(
          {.objektName = QStringLiteral("SaisonElfmeterUeberblick"),
           .titel = QStringLiteral("Saison Elfmeter Überblick pro Spieltag"),
           .ausgabeTitel = QStringLiteral("Saison Elfmeter Überblick ausgeben"),
           .hilfe = 6200,
           .zeitplan = Zeitplan::BeiAktivierung,
           .kontext = true,
           .sichtbareZeilen = 20,
           .grafik = true,
           .sortierung = {QStringLiteral("Spieltag"), QStringLiteral("Gesamt Elfmeter"),
                          QStringLiteral("Verwandelte Elfmeter"), QStringLiteral("Verschossene Elfmeter")}},
          {.spalten = {{QStringLiteral("Spieltag"), 10},
                       {QStringLiteral("Gesamt Elfmeter"), 18},
                       {QStringLiteral("Verwandelte Elfmeter"), 22},
                       {QStringLiteral("Verschossene Elfmeter"), 23}},
           .summen = {{QStringLiteral("LabelElfmeterGesamt"), QStringLiteral("Gesamt Elfmeter")},
                      {QStringLiteral("LabelVerwElfmeterGesamt"), QStringLiteral("Verwandelte Elfmeter")},
                      {QStringLiteral("LabelVersElfmeterGesamt"), QStringLiteral("Verschossene Elfmeter")}},
           .grafik = StatistikGrafikArt::VerschosseneElfmeter},
          std::make_unique<SaisonElfmeterUeberblick>(), eltern) {}

std::unique_ptr<HistoryReport> TSaisonElfmeterUeberblick::NeuerReport(const HistoryReportQuelle& quelle) const {
    return std::make_unique<TLigaElfmeterHistoryReport>(quelle);
}

// There are five value columns and five totals but only three values to sort by, so free-kick and
// header goals have no sort choice. Tore() relies on the type of the statistics object created
// here.
TSaisonToreUeberblick::TSaisonToreUeberblick(QWidget* eltern)
    : TSaisonSpieltagUeberblick(
          {.objektName = QStringLiteral("SaisonToreUeberblick"),
           .titel = QStringLiteral("Saison Tore Überblick pro Spieltag"),
           .ausgabeTitel = QStringLiteral("Saison Tore Überblick ausgeben"),
           .hilfe = 6300,
           .zeitplan = Zeitplan::BeiErstellung,
           .kontext = true,
           .sichtbareZeilen = 20,
           .grafik = true,
           .sortierung = {QStringLiteral("Spieltag"), QStringLiteral("Tore Gesamt"), QStringLiteral("Elfmetertore"),
                          QStringLiteral("Eigentore")}},
          {.spalten = {{QStringLiteral("Spieltag"), 10},
                       {QStringLiteral("Tore Gesamt"), 14},
                       {QStringLiteral("Elfmetertore"), 14},
                       {QStringLiteral("Freistoßtore"), 14},
                       {QStringLiteral("Kopfballtore"), 14},
                       {QStringLiteral("Eigentore"), 11}},
           .summen = {{QStringLiteral("LabelToreGesamt"), QStringLiteral("Tore Gesamt")},
                      {QStringLiteral("LabelElfmeterTore"), QStringLiteral("Elfmetertore")},
                      {QStringLiteral("LabelFreistosstore"), QStringLiteral("Freistoßtore")},
                      {QStringLiteral("LabelKopfballtore"), QStringLiteral("Kopfballtore")},
                      {QStringLiteral("LabelEigentore"), QStringLiteral("Eigentore")}},
           .grafik = StatistikGrafikArt::Tore},
          std::make_unique<SaisonToreUeberblick>(), eltern) {}

std::unique_ptr<HistoryReport> TSaisonToreUeberblick::NeuerReport(const HistoryReportQuelle& quelle) const {
    return std::make_unique<TLigaToreHistoryReport>(quelle);
}
