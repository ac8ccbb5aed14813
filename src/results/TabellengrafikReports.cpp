/*
 * Lays out the printed pages of both charts as two bands, a heading and a chart band that takes
 * the rest of the page. The charts are filled by the same functions as on screen, and the print
 * settings are applied afterwards because filling resets background and legend.
 */
#include "results/TabellengrafikReports.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>

#include "platform/GrafikAnsicht.h"
#include "platform/Symbolbilder.h"
#include "results/Tabellengrafiken.h"

namespace {

constexpr double TitelHoehe = 50;
constexpr double ChartTitelHoehe = 30;
constexpr double LegendenHoehe = 24;

void titelband(report::Report& bericht, const QString& kopf) {
    auto& band = bericht.band(TitelHoehe);
    auto& titel = band.label(0, 0, kopf);
    titel.schrift = report::schrift(16, true);
}

}  // namespace

void BaueTabellenGrafikReport(report::Report& bericht, const TabellengrafikDaten& daten) {
    titelband(bericht, daten.Kopf);
    // Together the two bands stay one unit below the page height: for a height of 700 they take 50
    // + 649 = 699.
    auto& band = bericht.band(bericht.hoehe() - TitelHoehe - 1);
    auto& titel = band.labelZentriert(0, band.breite(), 0, daten.Titel);
    titel.schrift = report::schrift(12, true);
    titel.farbe = Qt::blue;
    // Upper edge of what comes next: the chart starts at 30, or at 54 when the legend row lies
    // between.
    double oben = ChartTitelHoehe;
    if (daten.MitLegende) {
        const double mitte = band.breite() / 2;
        const std::pair<Grafikfarbe, QString> eintraege[] = {{Grafikfarbe::Blau, daten.LegendeLiga},
                                                             {Grafikfarbe::Gruen, daten.LegendeRunde}};
        // Two entries of 250 units each, so the first starts 250 left of the middle and the second
        // exactly at it.
        double x = mitte - 250;
        for (const auto& [farbe, text] : eintraege) {
            auto& bild = band.bild(QRectF(x, oben + 4, 16, 12), report::BildModus::Gestreckt);
            bild.bild = LadeBitmap(LegendenBitmap(farbe)).toImage();
            band.label(x + 22, oben, text);
            x += 250;
        }
        oben += LegendenHoehe;
    }
    auto& grafik = band.grafik(QRectF(0, oben, band.breite(), band.hoehe - oben));
    FuelleTabellengrafik(grafik.chart(), daten);
    SetzeGrafikHintergrund(grafik.chart(), false);
}

void BaueTabellenVergleichsGrafikReport(report::Report& bericht, const TabellenVergleichDaten& daten) {
    titelband(bericht, daten.Kopf);
    auto& band = bericht.band(bericht.hoehe() - TitelHoehe - 1);
    auto& titel = band.labelZentriert(0, band.breite(), 0, daten.Titel);
    titel.schrift = report::schrift(12, true);
    titel.farbe = Qt::blue;
    auto& grafik = band.grafik(QRectF(0, ChartTitelHoehe, band.breite(), band.hoehe - ChartTitelHoehe));
    QChart& chart = grafik.chart();
    FuelleVergleichsgrafik(chart, daten);
    // This and the legend settings must follow FuelleVergleichsgrafik, which switches the
    // background on and hides the legend.
    SetzeGrafikHintergrund(chart, false);
    // The legend names the active curves by their texts.
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignBottom);
    const auto reihen = chart.series();
    for (QAbstractSeries* reihe : reihen) {
        const auto marker = chart.legend()->markers(reihe);
        // The chart holds a series for every possible curve, including inactive ones, whose
        // entries are hidden here.
        for (QLegendMarker* m : marker) m->setVisible(reihe->isVisible());
    }
}
