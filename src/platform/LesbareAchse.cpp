#include "platform/LesbareAchse.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <algorithm>
#include <cmath>

namespace {

// What Qt Charts keeps free on either side of an axis label.
constexpr double kLabelRand = 4;
// Room a label needs beyond its text: the margins of the text item and a gap to its neighbour.
constexpr double kLabelLuft = 6;

bool sichtbar(const LesbareAchse::Marke& m) { return !m.text.trimmed().isEmpty(); }

// 1, 2, 5, 10, 20, 50, ...
// `text` in lines of at most `breite` pixels, broken between words (a word longer than a line
// stands alone on its line).
QStringList umbrochen(const QString& text, const QFontMetricsF& mass, double breite) {
    QStringList zeilen;
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!zeilen.isEmpty() && mass.horizontalAdvance(zeilen.back() + u' ' + wort) <= breite) {
            zeilen.back() += u' ' + wort;
        } else {
            zeilen << wort;
        }
    }
    return zeilen;
}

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
    titel_ = achse_.titleText();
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

void LesbareAchse::ordneSofort(QChart& chart) {
    if (chart.layout()) chart.layout()->setGeometry(chart.contentsRect());
}

void LesbareAchse::ordne() {
    // Laying the chart out again reports its new plot area at once.
    if (ordnet_) return;
    ordnet_ = true;
    for (int runde = 0; runde < 3 && passeAn(); ++runde) ordneSofort(chart_);
    ordnet_ = false;
}

bool LesbareAchse::passeAn() {
    const int schrittVorher = schritt_;
    const int winkelVorher = achse_.labelsAngle();
    const QFont titelVorher = achse_.titleFont();
    const QString titelTextVorher = achse_.titleText();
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
            // The marks shown always take their room first; labels that do not fit side by side
            // stand upright, and only those that do not fit upright either are thinned.
            const auto schrittBei = [&](double raum) {
                const double rest = laenge - immer * (raum + 2 * kLabelRand);
                int s = Schritt(regulaer, std::max(rest, 0.0), raum);
                while (s < regulaer && proEinheit * s < raum) s = naechsterSchritt(s);
                return s;
            };
            schritt = schrittBei(bedarf + kLabelLuft);
            const bool aufrecht = schritt > 1;
            if (aufrecht) schritt = schrittBei(mass.height() + kLabelLuft / 2);
            const int winkel = aufrecht ? -90 : 0;
            if (achse_.labelsAngle() != winkel) achse_.setLabelsAngle(winkel);
        } else {
            // A label's text item is higher than its line by its margins; Qt Charts shortens a
            // label that would reach into its neighbour's.
            while (schritt < regulaer && proEinheit * schritt < bedarf + kLabelLuft + 2 * kLabelRand)
                schritt = naechsterSchritt(schritt);
        }
        if (schritt != schritt_) zeigeMarken(schritt);
        passeTitelAn(waagerecht ? flaeche.width() : flaeche.height());
    }
    return schritt_ != schrittVorher || achse_.labelsAngle() != winkelVorher || achse_.titleFont() != titelVorher ||
           achse_.titleText() != titelTextVorher;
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
    if (titel_.isEmpty() || titelPunkte_ <= 0) return;
    QFont schrift = achse_.titleFont();
    // The largest size, down to the smallest readable, at which the title fits on one line or on
    // two; at the smallest it takes as many lines as it needs.
    QStringList zeilen;
    for (double punkte = titelPunkte_;; punkte = std::max(kKleinsteTitelPunkte, punkte - 0.5)) {
        schrift.setPointSizeF(punkte);
        zeilen = umbrochen(titel_, QFontMetricsF(schrift), laenge - kLabelLuft);
        if (zeilen.size() <= 2 || punkte <= kKleinsteTitelPunkte) break;
    }
    if (schrift != achse_.titleFont()) achse_.setTitleFont(schrift);
    QString text = titel_;
    if (zeilen.size() > 1) {
        for (QString& z : zeilen) z = z.toHtmlEscaped();
        text = zeilen.join(QStringLiteral("<br>"));
    }
    if (text != achse_.titleText()) achse_.setTitleText(text);
}
