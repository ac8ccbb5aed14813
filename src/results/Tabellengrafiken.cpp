/*
 * Turns chart data into Qt series on two shared axes. The horizontal position of a value is its
 * index in the data, the height is the mirrored place, and values of 0 keep their label but draw
 * nothing. Both fill functions first reset the chart, then create the axes, then add and attach
 * the series. Alternative displays are all filled, and visibility alone decides which is seen.
 */
#include "results/Tabellengrafiken.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <array>
#include <vector>

#include "platform/GrafikAnsicht.h"
#include "platform/LesbareAchse.h"

#include "results/TabellenVergleich.h"

namespace {

// A point in another colour would still shape the area, but would get neither bar nor marker.
constexpr std::array<Grafikfarbe, 3> PunktFarben = {Grafikfarbe::Blau, Grafikfarbe::Rot, Grafikfarbe::Gruen};

// The bottom axis: one mark per step, at the step's index; where the labels do not all fit,
// every second, fifth, ... step is labelled.
QCategoryAxis* spieltagsAchse(QChart& chart, const QStringList& labels) {
    std::vector<LesbareAchse::Marke> marken;
    for (int i = 0; i < labels.size(); ++i) marken.push_back({double(i), labels[i]});
    // Half a step of room at both ends lets the outer bars fit: 34 labels give the range -0.5 to
    // 33.5. Without labels it is -0.5 to 0.5, so the axis never has zero width.
    const double bis = std::max<double>(labels.size(), 1) - 0.5;
    return LesbareAchse::fuegeHinzu(chart, Qt::AlignBottom, std::move(marken), -0.5, bis, QStringLiteral("Spieltage"));
}

// The left axis from 1 to n: the label at value v reads n - v + 1; position 1 is always labelled,
// then every k-th position below it as the height allows.
QCategoryAxis* platzAchse(QChart& chart, int plaetze) {
    // At least one place, so that data without places, as after a failed computation, still gives
    // an axis with one mark.
    const int n = std::max(plaetze, 1);
    std::vector<LesbareAchse::Marke> marken;
    for (int platz = 1; platz <= n; ++platz) marken.push_back({double(n - platz + 1), QString::number(platz)});
    return LesbareAchse::fuegeHinzu(chart, Qt::AlignLeft, std::move(marken), 1, n, QStringLiteral("Tabellenplatz"));
}

// The series must belong to the chart before an axis can be attached, and the axes must have been
// added already; addSeries also hands the series over to the chart.
void verbinde(QChart& chart, QAbstractSeries* reihe, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(reihe);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
}

void grundeinstellung(QChart& chart) {
    chart.legend()->hide();
    chart.setTitle(QString());
    SetzeGrafikHintergrund(chart, true);
}

}  // namespace

QColor GrafikQFarbe(Grafikfarbe farbe) {
    switch (farbe) {
        case Grafikfarbe::Blau: return QColor(0, 0, 255);
        case Grafikfarbe::Rot: return QColor(255, 0, 0);
        case Grafikfarbe::Gruen: return QColor(0, 128, 0);
        case Grafikfarbe::Teal: return QColor(0, 128, 128);
        case Grafikfarbe::Aqua: return QColor(0, 255, 255);
    }
    // Reached only by a value outside the enumeration.
    return Qt::blue;
}

// FuelleTabellengrafik also builds the names of the bar sets and marker series from these texts,
// so a change here renames them too.
QString LegendenBitmap(Grafikfarbe farbe) {
    switch (farbe) {
        case Grafikfarbe::Blau: return QStringLiteral("LEGENDEBLUE");
        case Grafikfarbe::Rot: return QStringLiteral("LEGENDERED");
        case Grafikfarbe::Gruen: return QStringLiteral("LEGENDEGREEN");
        case Grafikfarbe::Teal: return QStringLiteral("LEGENDETEAL");
        case Grafikfarbe::Aqua: return QStringLiteral("LEGENDEAQUA");
    }
    return {};
}

void FuelleTabellengrafik(QChart& chart, const TabellengrafikDaten& daten) {
    grundeinstellung(chart);
    QStringList labels;
    for (const GrafikPunkt& p : daten.Punkte) labels << p.Label;
    QCategoryAxis* x = spieltagsAchse(chart, labels);
    QCategoryAxis* y = platzAchse(chart, daten.Plaetze);

    // The upper edge of the area. It is not added to the chart itself, only the area series drawn
    // from it.
    auto* flaeche = new QLineSeries(&chart);
    auto* area = new QAreaSeries(flaeche);
    area->setObjectName(QStringLiteral("Series1"));
    area->setColor(GrafikQFarbe(Grafikfarbe::Blau));
    area->setBorderColor(GrafikQFarbe(Grafikfarbe::Blau));

    auto* balken = new QStackedBarSeries(&chart);
    balken->setObjectName(QStringLiteral("Series2"));
    std::array<QBarSet*, PunktFarben.size()> saetze{};
    std::array<QScatterSeries*, PunktFarben.size()> marken{};
    for (std::size_t f = 0; f < PunktFarben.size(); ++f) {
        saetze[f] = new QBarSet(LegendenBitmap(PunktFarben[f]));
        saetze[f]->setColor(GrafikQFarbe(PunktFarben[f]));
        saetze[f]->setBorderColor(GrafikQFarbe(PunktFarben[f]));
        marken[f] = new QScatterSeries(&chart);
        marken[f]->setObjectName(QStringLiteral("Punkte") + LegendenBitmap(PunktFarben[f]));
        marken[f]->setColor(GrafikQFarbe(PunktFarben[f]));
        marken[f]->setBorderColor(GrafikQFarbe(PunktFarben[f]));
        marken[f]->setMarkerSize(7);
    }
    for (std::size_t i = 0; i < daten.Punkte.size(); ++i) {
        const GrafikPunkt& p = daten.Punkte[i];
        for (std::size_t f = 0; f < PunktFarben.size(); ++f) {
            // Each bar set needs an entry for every step, because bars are matched to steps by
            // index. A red point of value 3 puts 3 into the red set and 0 into the blue and green
            // ones, so the stack is 3 high and entirely red.
            const bool hier = p.Wert > 0 && p.Farbe == PunktFarben[f];
            *saetze[f] << (hier ? p.Wert : 0);
            if (hier) marken[f]->append(static_cast<double>(i), p.Wert);
        }
        // Empty points are left out instead of being entered as 0, which would pull the area down
        // to the bottom; it ends at the last charted step.
        if (p.Wert > 0) flaeche->append(static_cast<double>(i), p.Wert);
    }
    for (QBarSet* s : saetze) balken->append(s);

    verbinde(chart, area, x, y);
    verbinde(chart, balken, x, y);
    for (QScatterSeries* m : marken) {
        verbinde(chart, m, x, y);
        // Markers belong to the area display and disappear together with it when bars are shown.
        m->setVisible(!daten.Balken);
    }
    area->setVisible(!daten.Balken);
    balken->setVisible(daten.Balken);
}

void FuelleVergleichsgrafik(QChart& chart, const TabellenVergleichDaten& daten) {
    grundeinstellung(chart);
    QCategoryAxis* x = spieltagsAchse(chart, daten.Labels);
    QCategoryAxis* y = platzAchse(chart, daten.Plaetze);
    // Curves count from 1 in object names and colours, but from 0 in the array.
    for (int k = 1; k <= MaxVergleichsKurven; ++k) {
        const VergleichsKurve& kurve = daten.Kurven[static_cast<std::size_t>(k - 1)];
        auto* linie = new QLineSeries(&chart);
        linie->setObjectName(QStringLiteral("Series") + QString::number(k));
        linie->setName(kurve.Legende);
        QPen stift(GrafikQFarbe(KurvenFarbe(k)));
        stift.setWidth(2);
        linie->setPen(stift);
        for (std::size_t i = 0; i < kurve.Werte.size(); ++i) {
            // A step without a place adds no point, so the line runs straight from the step before
            // to the one after.
            if (kurve.Werte[i] > 0) linie->append(static_cast<double>(i), kurve.Werte[i]);
        }
        verbinde(chart, linie, x, y);
        // Hidden curves are added with all their values too. With Anzahl 2, the third and fourth
        // stay hidden even if marked active; the printout reads this visibility for its legend.
        linie->setVisible(kurve.Aktiv && k <= daten.Anzahl);
    }
}
