#include "platform/LesbareAchse.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// What Qt Charts keeps free on either side of an axis label.
constexpr double kLabelRand = 4;
// Room a label needs beyond its text: the margins of the text item and a gap to its neighbour.
constexpr double kLabelLuft = 6;

bool sichtbar(const LesbareAchse::Marke& m) { return !m.text.trimmed().isEmpty(); }

// 1, 2, 5, 10, 20, 50, ...
int naechsterSchritt(int schritt) {
    int zehner = 1;
    while (schritt >= 10 * zehner) zehner *= 10;
    const int ziffer = schritt / zehner;
    return (ziffer == 1 ? 2 : ziffer == 2 ? 5 : 10) * zehner;
}

}  // namespace

QCategoryAxis* LesbareAchse::fuegeHinzu(QChart& chart, Qt::Alignment seite, std::vector<Marke> marken, double von,
                                        double bis, const QString& titel) {
    auto* achse = new QCategoryAxis;
    chart.addAxis(achse, seite);
    achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    achse->setLabelsFont(QFont());
    QFont titelSchrift;
    titelSchrift.setBold(true);
    achse->setTitleFont(titelSchrift);
    achse->setTitleText(titel);
    std::erase_if(marken, [](const Marke& m) { return !sichtbar(m); });
    // The start value carries no label; it lies below every mark.
    double start = von;
    for (const Marke& m : marken) start = std::min(start, m.wert - 1);
    achse->setStartValue(start);
    achse->setRange(von, bis);
    new LesbareAchse(chart, *achse, std::move(marken), start, achse);
    return achse;
}

LesbareAchse::LesbareAchse(QChart& chart, QCategoryAxis& achse, std::vector<Marke> marken, double von,
                           QObject* eltern)
    : QObject(eltern), chart_(chart), achse_(achse), marken_(std::move(marken)), von_(von) {
    titelPunkte_ = achse_.titleFont().pointSizeF();
    zeigeMarken(1);
    connect(&chart_, &QChart::plotAreaChanged, this, &LesbareAchse::ordne);
}

int LesbareAchse::Schritt(int anzahl, double laenge, double bedarf) {
    int schritt = 1;
    while (schritt < anzahl) {
        const int gezeigt = (anzahl + schritt - 1) / schritt;
        if (laenge / (gezeigt + 1) - 2 * kLabelRand >= bedarf) break;
        schritt = naechsterSchritt(schritt);
    }
    return schritt;
}

void LesbareAchse::ordne() {
    // Changing the labels lays the chart out again, which may report a new plot area at once.
    if (ordnet_) return;
    ordnet_ = true;
    const QRectF flaeche = chart_.plotArea();
    const bool waagerecht = achse_.orientation() == Qt::Horizontal;
    const double laenge = waagerecht ? flaeche.width() : flaeche.height();
    if (laenge > 0) {
        const QFontMetricsF mass(achse_.labelsFont());
        double bedarf = 0;
        int regulaer = 0;
        int immer = 0;
        for (const Marke& m : marken_) {
            bedarf = std::max(bedarf, waagerecht ? mass.horizontalAdvance(m.text) : mass.height());
            (m.immer ? immer : regulaer) += 1;
        }
        // Marks stand a unit apart: every k-th shown needs its label's room to the next one.
        const double spanne = achse_.max() - achse_.min();
        const double proEinheit = spanne > 0 ? laenge / spanne : laenge;
        int schritt = 1;
        if (waagerecht) {
            bedarf += kLabelLuft;
            // The marks shown always take their room first.
            const double rest = laenge - immer * (bedarf + 2 * kLabelRand);
            schritt = Schritt(regulaer, std::max(rest, 0.0), bedarf);
            while (schritt < regulaer && proEinheit * schritt < bedarf) schritt = naechsterSchritt(schritt);
        } else {
            // A label's text item is higher than its line by its margins; Qt Charts shortens a
            // label that would reach into its neighbour's.
            while (schritt < regulaer && proEinheit * schritt < bedarf + kLabelLuft + 2 * kLabelRand)
                schritt = naechsterSchritt(schritt);
        }
        if (schritt != schritt_) zeigeMarken(schritt);
        passeTitelAn(waagerecht ? flaeche.width() : flaeche.height());
    }
    ordnet_ = false;
}

void LesbareAchse::zeigeMarken(int schritt) {
    schritt_ = schritt;
    for (const QString& label : achse_.categoriesLabels()) achse_.remove(label);
    struct Gezeigt {
        double wert;
        QString text;
    };
    std::vector<Gezeigt> gezeigt;
    int zaehler = 0;
    for (const Marke& m : marken_) {
        if (m.immer) {
            gezeigt.push_back({m.wert, m.text});
            continue;
        }
        if (zaehler++ % schritt == 0) gezeigt.push_back({m.wert, m.text});
    }
    std::stable_sort(gezeigt.begin(), gezeigt.end(), [](const Gezeigt& a, const Gezeigt& b) { return a.wert < b.wert; });
    achse_.setStartValue(von_);
    double letzter = von_;
    QStringList vergeben;
    for (Gezeigt& g : gezeigt) {
        // The axis needs rising values and distinct labels.
        if (g.wert <= letzter) continue;
        while (vergeben.contains(g.text)) g.text += u' ';
        vergeben << g.text;
        achse_.append(g.text, g.wert);
        letzter = g.wert;
    }
}

void LesbareAchse::passeTitelAn(double laenge) {
    const QString titel = achse_.titleText();
    if (titel.isEmpty() || titelPunkte_ <= 0) return;
    QFont schrift = achse_.titleFont();
    double punkte = titelPunkte_;
    schrift.setPointSizeF(punkte);
    while (punkte > kKleinsteTitelPunkte && QFontMetricsF(schrift).horizontalAdvance(titel) + kLabelLuft > laenge) {
        punkte = std::max(kKleinsteTitelPunkte, punkte - 0.5);
        schrift.setPointSizeF(punkte);
    }
    if (schrift != achse_.titleFont()) achse_.setTitleFont(schrift);
}
