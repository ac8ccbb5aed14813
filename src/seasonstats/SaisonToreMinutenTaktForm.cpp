/*
 * Window that shows when in a match one club scores or concedes. The constructor builds the club
 * list, the six total labels, the match button and the painter for the ball pictures; results are
 * held in statistik_. A computation goes through BerechneStatistik, which reads the matches again,
 * and FuelleTabelle, which copies totals and cells to the screen. Switching between goals scored
 * and conceded only changes the mode of statistik_ and refills, with no file read again.
 */
#include "seasonstats/SaisonToreMinutenTaktForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/MinutenTaktReport.h"
#include "seasonstats/SaisonLigen.h"
#include "shell/BefehlsRegister.h"

TSaisonToreMinutenTaktMannschaft::TSaisonToreMinutenTaktMannschaft(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("SaisonToreMinutenTaktMannschaft"),
                            .titel = SaisonToreMinutenTakt::Fenstertitel(),
                            .ausgabeTitel = SaisonToreMinutenTakt::Ausgabetitel(),
                            .hilfe = 6290,
                            .zeitplan = Zeitplan::BeiErstellung,
                            .kontext = true,
                            .sichtbareZeilen = 14,
                            .sortierung = {QStringLiteral("Geschossene Tore"), QStringLiteral("Gegentore")}},
                           eltern) {
    Sortierung()->setTitle(QString());
    // The order must match the index chosen in the draw handler: 0 for Ball, 1 for Ball2, 2 for
    // BallX.
    baelle_ = {LadeBitmapTransparent(QStringLiteral("BALL")), LadeBitmapTransparent(QStringLiteral("BALL2")),
               LadeBitmapTransparent(QStringLiteral("BALLX"))};

    auto* gruppe = VereinsGruppe({.vereine = [] { return SaisonVereinsliste(40); },
                                  .nummer = [](const QString& text) { return VereinsNummerVonName(text); },
                                  .keinVerein = SaisonToreMinutenTakt::KeinVereinText()});

    auto* gesamt = new QGroupBox(QStringLiteral("Gesamtstatistik"), this);
    gesamt->setObjectName(QStringLiteral("GroupBox2"));
    auto* gesamtLayout = new QGridLayout(gesamt);
    const char* const kasten[] = {"1. - 15. min",  "16. - 30. min", "31. - 45. min",
                                  "46. - 60. min", "61. - 75. min", "76. - 90. min"};
    // Label i stands for band i + 1, and FuelleTabelle writes total i into summen_[i], so the
    // captions, the labels and the totals must keep the same order.
    for (int i = 0; i < 6; ++i) {
        auto* titel = new QLabel(QString::fromLatin1(kasten[i]), gesamt);
        titel->setAlignment(Qt::AlignCenter);
        auto* wert = new QLabel(QStringLiteral("0"), gesamt);
        wert->setObjectName(QStringLiteral("LabelSumme%1").arg(i + 1));
        wert->setAlignment(Qt::AlignCenter);
        gesamtLayout->addWidget(titel, 0, i);
        gesamtLayout->addWidget(wert, 1, i);
        summen_[static_cast<std::size_t>(i)] = wert;
    }

    UeberGrid(gruppe);
    UeberGrid(gesamt);

    // InitTabelle and FuelleTabelle use this pointer, which has no initial value, so neither may
    // run before this assignment.
    spielInfo_ = ZeilenKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"),
                             [this] { SpielInfoButtonClick(); });
    // The ball pictures of the band cells.
    Grid()->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        // Row 0 holds the captions and columns 0 and 1 the matchday and the opponent. The upper
        // row limit keeps the handler from drawing balls where the grid has a row but the
        // statistics have none, as in an empty result.
        if (zeile < 1 || spalte < 2 || spalte > 7 || zeile > statistik_.Zeilenanzahl()) return;
        // Grid columns 2 to 7 become band indexes 0 to 5: column 4 reads index 2, the minutes 31
        // to 45.
        const int anzahl = statistik_.Baender(zeile)[static_cast<std::size_t>(spalte - 2)];
        // Pixels from the left edge of the cell for each picture: Ball starts 14 to the right,
        // Ball2 7, BallX at the edge.
        static const int versatz[] = {14, 7, 0};
        int art = -1;
        switch (SaisonToreMinutenTakt::BandBild(anzahl)) {
            // A band without a picture leaves here, so art is 0, 1 or 2 when it is used as an
            // index below.
            case SaisonToreMinutenTakt::Ball::Keiner: return;
            case SaisonToreMinutenTakt::Ball::Ball: art = 0; break;
            case SaisonToreMinutenTakt::Ball::Ball2: art = 1; break;
            case SaisonToreMinutenTakt::Ball::BallX: art = 2; break;
        }
        const QPixmap& bild = baelle_[static_cast<std::size_t>(art)];
        if (!bild.isNull()) maler.drawPixmap(zelle.topLeft() + QPoint(versatz[art], 0), bild);
    };
}

void TSaisonToreMinutenTaktMannschaft::InitTabelle() {
    SetzeSpalten(SaisonToreMinutenTakt::Spaltentitel(), {5, 36, 9, 9, 9, 9, 9, 9});
    Grid()->SetSpaltenAusrichtung(0, Qt::AlignLeft | Qt::AlignVCenter);
    // The band captions take two lines.
    ZweizeiligeKoepfe(2, 7);
    spielInfo_->setEnabled(false);
}

void TSaisonToreMinutenTaktMannschaft::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeKopf(TStatistikAnsicht::Kopfzeile(), VereinsText());
    statistik_.Berechne(verein_, fortschritt);
    // A new club starts with its goals scored.
    statistik_.SetzeModus(SaisonToreMinutenTakt::GeschosseneTore);
    // The radio button is set back to match the mode just set. With signals blocked this raises no
    // click, which would otherwise refill the table in the middle of the computation.
    Sortierung()->blockSignals(true);
    Sortierung()->SetItemIndex(0);
    Sortierung()->blockSignals(false);
}

void TSaisonToreMinutenTaktMannschaft::FuelleTabelle() {
    const std::array<int, 6> summen = statistik_.Summen();
    for (std::size_t i = 0; i < 6; ++i) summen_[i]->setText(QString::number(summen[i]));
    ZeigeVereinsZeilen(ZellenVon(statistik_), SaisonToreMinutenTakt::KeineZeilenText(), spielInfo_,
                       Befehlsregister().hatSpielAnsicht());
}

void TSaisonToreMinutenTaktMannschaft::RadioGroup1Click() {
    // The item index is used directly as the mode: 0 is goals scored, 1 goals conceded. The order
    // of the captions given to the constructor therefore has to follow the enum Modus.
    statistik_.SetzeModus(Sortierung()->ItemIndex());
    FuelleTabelle();
}

std::unique_ptr<report::Report> TSaisonToreMinutenTaktMannschaft::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::Pixel96, BaueMinutenTaktReport, statistik_);
}

// Grid rows count from 1, so 0 means that no match is selected. For a round's match the added 22
// is taken off again: a row showing matchday 25 opens matchday 3 of the round's league.
void TSaisonToreMinutenTaktMannschaft::SpielInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) return;
    const TMinutenTaktZeile& z = statistik_.HoleZeile(zeile);
    // Each row opens its match in the league it was read from, a round's match at the round's
    // own matchday.
    OeffneGelistetesSpiel(this, z.LigaExt, LigaControl.Saison.q(),
                          static_cast<std::uint16_t>(z.Runde ? z.Spieltag - 22 : z.Spieltag), z.SpielNummer);
}
