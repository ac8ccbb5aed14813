#pragma once
// The things a report band holds: labels, lines, frames, pictures and charts. Positions are
// given in the report's unit (pixels of the 96-dpi page or tenths of a millimetre), relative
// to the top left corner of the band. A report form keeps references to the elements it
// fills and changes their texts, pictures or visibility while the report prints.

#include <QBrush>
#include <QChart>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

namespace report {

// The unit of every position and size of a report.
enum class Einheit {
    Pixel96,    // pixels of the page at 96 dpi (A4 is 794 x 1123)
    ZehntelMm,  // tenths of a millimetre (A4 is 2100 x 2970)
};

constexpr double einheitenProZoll(Einheit e) { return e == Einheit::Pixel96 ? 96.0 : 254.0; }

// Where a band is being printed: the page it lands on and, in a row band, the row (from 1).
struct DruckKontext {
    int seite = 1;
    int zeile = 0;
};

// The printouts' font (platform/Schriften.h) at a size in points, and its narrow face for heads.
QFont schrift(double punkte, bool fett = false);
QFont schmaleSchrift(double punkte, bool fett = false);
// The same with the height given in pixels of the 96-dpi page (as form designs give them).
QFont schriftPixel(double pixel, bool fett = false);
QFont schmaleSchriftPixel(double pixel, bool fett = false);

struct Label {
    // Width 0: a left-aligned text running as far as it needs. Height 0: down to the band's bottom.
    QRectF rahmen;
    QString text;
    QFont schrift;
    QColor farbe = Qt::black;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop;
    bool umbruch = false;  // word wrap inside the frame (the text is then cut at the frame)
    bool sichtbar = true;
    // When set, gives the text at every print of the band (page numbers and the like).
    std::function<QString(const DruckKontext&)> textBeimDruck;
};

struct Linie {
    QLineF linie;
    double staerke = 1;
    QColor farbe = Qt::black;
    bool sichtbar = true;
};

struct Rahmen {
    QRectF rahmen;
    double staerke = 1;
    QColor farbe = Qt::black;
    QBrush fuellung = Qt::NoBrush;
    bool sichtbar = true;
};

enum class BildModus {
    Natuerlich,    // image pixels as pixels of the 96-dpi page, from the top left corner, cut at the frame
    Gestreckt,     // stretched to the frame
    Proportional,  // as large as fits into the frame, centred, keeping its proportions
};

struct Bild {
    QRectF rahmen;
    QImage bild;  // a null image draws nothing
    BildModus modus = BildModus::Natuerlich;
    bool sichtbar = true;
};

// A chart printed as vectors. The chart is drawn as it is when its band prints, so a band
// handler may change series and axes for every page.
class Grafik {
public:
    explicit Grafik(const QRectF& rahmen);
    // The chart to fill; it belongs to the element.
    QChart& chart() const { return *chart_; }

    QRectF rahmen;
    bool sichtbar = true;

private:
    std::unique_ptr<QChart> chart_;
};

}  // namespace report
