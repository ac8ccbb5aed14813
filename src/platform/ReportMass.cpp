/*
 * Measures texts in the report's unit without a printer, and shrinks labels to their frames. The
 * measures go through one helper that sizes the font by the same formula as the page painting; if
 * the two differ, texts no longer print as wide or high as measured here.
 */
#include "platform/ReportMass.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace report {

namespace {

// The font's measures on a page of the resolution of a PDF printer, the font sized for it as the
// page painting sizes it: lengths then come out in the report's unit.
QFontMetricsF gedruckt(const QFont& s, Einheit einheit) {
    constexpr int dpi = 1200;
    // Made on the first call and kept; nothing is drawn on it, only its resolution counts.
    static const QImage seite = [] {
        QImage bild(1, 1, QImage::Format_ARGB32);
        bild.setDotsPerMeterX(qRound(dpi / 0.0254));
        bild.setDotsPerMeterY(qRound(dpi / 0.0254));
        return bild;
    }();
    QFont f(s);
    const double punkte = s.pointSizeF() > 0 ? s.pointSizeF() : s.pixelSize() * 72.0 / 96.0;
    // 10 points in tenths of a millimetre: 10 * 254 / 1200 = 2.117 points, which at 1200 dpi are
    // 35.3 pixels, matching the 3.53 mm that 10 points measure.
    f.setPointSizeF(punkte * einheitenProZoll(einheit) / dpi);
    return QFontMetricsF(f, &seite);
}

}  // namespace

double textBreite(const QString& text, const QFont& s, Einheit einheit) {
    return gedruckt(s, einheit).horizontalAdvance(text);
}

double zeilenHoehe(const QFont& s, Einheit einheit) { return gedruckt(s, einheit).height(); }

double textHoehe(const QString& text, const QFont& s, Einheit einheit, double breite) {
    constexpr double unbegrenzt = 1e9;
    return gedruckt(s, einheit).boundingRect(QRectF(0, 0, breite, unbegrenzt), Qt::TextWordWrap, text).height();
}

double breitesterText(const QStringList& texte, const QFont& schrift, Einheit einheit) {
    double breite = 0;
    for (const QString& t : texte) breite = std::max(breite, textBreite(t, schrift, einheit));
    return breite;
}

void passeEin(Label& label, Einheit einheit, double kleinste) {
    double punkte = label.schrift.pointSizeF() > 0 ? label.schrift.pointSizeF() : label.schrift.pixelSize() * 72.0 / 96.0;
    // The next size is tested before the step, so the loop does not go below kleinste: with 6, a
    // font of 10 can reach 6, one of 10.2 stops at 6.2. The text may still be too wide then.
    while (punkte - 0.5 >= kleinste && textBreite(label.text, label.schrift, einheit) > label.rahmen.width()) {
        punkte -= 0.5;
        label.schrift.setPointSizeF(punkte);
    }
}

Label& spaltenkopf(Band& band, Einheit einheit, double links, double rechts, double y, const QString& text,
                   Qt::Alignment ausrichtung, const QFont& schrift) {
    Label& l = band.label(QRectF(links, y, rechts - links, 0), text, ausrichtung | Qt::AlignTop);
    // Set before fitting: the label comes with the band's font, and passeEin measures the font it
    // finds.
    l.schrift = schrift;
    passeEin(l, einheit);
    return l;
}

}  // namespace report
