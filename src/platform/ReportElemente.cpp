/*
 * Makes the printouts' fonts, with sizes always set in points, and gives a chart element its
 * chart.
 */
#include "platform/ReportElemente.h"

#include "platform/Schriften.h"

namespace report {
namespace {

QFont inFamilie(const QString& familie, double punkte, bool fett) {
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

constexpr double punkteJePixel = 72.0 / 96.0;

}  // namespace

QFont schrift(double punkte, bool fett) { return inFamilie(schriften::familie(), punkte, fett); }

QFont schmaleSchrift(double punkte, bool fett) { return inFamilie(schriften::schmaleFamilie(), punkte, fett); }

// 16 pixels come to 16 * 0.75 = 12 points.
QFont schriftPixel(double pixel, bool fett) { return schrift(pixel * punkteJePixel, fett); }

QFont schmaleSchriftPixel(double pixel, bool fett) { return schmaleSchrift(pixel * punkteJePixel, fett); }

// chart() dereferences the pointer without a check, so the chart is made together with the
// element.
Grafik::Grafik(const QRectF& r) : rahmen(r), chart_(std::make_unique<QChart>()) {}

}  // namespace report
