#include "platform/ReportElemente.h"

namespace report {

QFont schrift(const QString& familie, double punkte, bool fett) {
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QFont schriftPixel(const QString& familie, double pixel, bool fett) {
    return schrift(familie, pixel * 72.0 / 96.0, fett);
}

Grafik::Grafik(const QRectF& r) : rahmen(r), chart_(std::make_unique<QChart>()) {}

}  // namespace report
