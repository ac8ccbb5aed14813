#pragma once
// A paint device of a size in pixels at 96 dpi, for a test's own paint engine that notes what
// is drawn on it rather than showing it.

#include <QPaintDevice>
#include <QSize>
#include <climits>

class Zeichenflaeche : public QPaintDevice {
public:
    explicit Zeichenflaeche(const QSize& groesse) : groesse_(groesse) {}

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return groesse_.width();
            case PdmHeight: return groesse_.height();
            case PdmWidthMM: return groesse_.width() * 254 / 960;
            case PdmHeightMM: return groesse_.height() * 254 / 960;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 96;
        }
    }

private:
    QSize groesse_;
};
