/*
 * Keeps the laid-out pages and paints them. A page is a sequence of entries in the report's unit;
 * painting scales the painter from that unit to the device and draws the entries in their order,
 * so later ones cover earlier ones. Font sizes need a correction of their own, because points
 * would otherwise be scaled twice.
 */
#include "platform/ReportDokument.h"

#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <stdexcept>

namespace report {
namespace {

// Font sizes are points; the painter is scaled from the report's unit to device pixels, so
// the size is given back in the scaled coordinates to keep the printed height right.
QFont schriftFuerGeraet(const QFont& f, double einheitenProZoll, int geraetDpi) {
    QFont g(f);
    // pointSizeF() is not positive for a font sized in pixels; its pixels count as 1/96 inch, so
    // 16 become 12 points.
    const double punkte = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
    // 10 points at 96 units per inch on a 1200 dpi device become 0.8; the painter's scale of 12.5
    // makes them 10 again.
    g.setPointSizeF(punkte * einheitenProZoll / geraetDpi);
    return g;
}

}  // namespace

QSizeF papierGroesse(QPageLayout::Orientation ausrichtung, Einheit einheit) {
    // For tenths of a millimetre this is 254 / 25.4 = 10, so 210 mm give 2100. Nothing is rounded:
    // at 96 dpi the width is about 793.7.
    const double proMm = einheitenProZoll(einheit) / 25.4;
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF hoch(mm.width() * proMm, mm.height() * proMm);
    return ausrichtung == QPageLayout::Landscape ? hoch.transposed() : hoch;
}

QStringList ReportSeite::texte() const {
    QStringList t;
    for (const auto& e : eintraege)
        if (const auto* text = std::get_if<TextEintrag>(&e)) t << text->text;
    return t;
}

// Matches a whole text only: "Seite" is not found on a page that just has "Seite 3".
bool ReportSeite::enthaelt(const QString& text) const { return texte().contains(text); }

int ReportSeite::anzahlGrafiken() const {
    int n = 0;
    for (const auto& e : eintraege) n += std::holds_alternative<GrafikEintrag>(e) ? 1 : 0;
    return n;
}

ReportDokument::ReportDokument(QPageLayout::Orientation ausrichtung, Einheit einheit)
    : ausrichtung_(ausrichtung), einheit_(einheit) {}

const ReportSeite& ReportDokument::seite(int nr) const {
    if (nr < 1 || nr > seitenAnzahl()) throw std::out_of_range("report page");
    return seiten_[static_cast<std::size_t>(nr - 1)];
}

// The reference holds only until the next call, because the pages sit in a vector that may move
// them as it grows.
ReportSeite& ReportDokument::neueSeite() { return seiten_.emplace_back(); }

void ReportDokument::zeichneSeite(QPainter& p, int nr) const {
    const ReportSeite& s = seite(nr);
    const double proZoll = einheitenProZoll(einheit_);
    const int dpiX = p.device()->logicalDpiX();
    const int dpiY = p.device()->logicalDpiY();
    p.save();
    p.scale(dpiX / proZoll, dpiY / proZoll);
    for (const auto& e : s.eintraege) {
        if (const auto* t = std::get_if<TextEintrag>(&e)) {
            p.setFont(schriftFuerGeraet(t->schrift, proZoll, dpiY));
            p.setPen(t->farbe);
            p.drawText(t->rahmen, t->flags, t->text);
        } else if (const auto* l = std::get_if<LinienEintrag>(&e)) {
            p.setPen(l->stift);
            p.drawLine(l->linie);
        } else if (const auto* r = std::get_if<RahmenEintrag>(&e)) {
            p.setPen(r->stift);
            p.setBrush(r->fuellung);
            p.drawRect(r->rahmen);
        } else if (const auto* b = std::get_if<BildEintrag>(&e)) {
            p.drawImage(b->ziel, b->bild, b->quelle);
        } else if (const auto* g = std::get_if<GrafikEintrag>(&e)) {
            // A picture replays itself scaled from its own resolution to the device's; the
            // painter's scale already does that, so it is taken back out here.
            p.save();
            p.translate(g->ziel.topLeft());
            // Fits the chart's drawn size to its target: 400 wide into 800 gives 2. groesse is the
            // divisor, so neither side may be 0.
            p.scale(g->ziel.width() / g->groesse.width(), g->ziel.height() / g->groesse.height());
            p.scale(double(g->bild.logicalDpiX()) / dpiX, double(g->bild.logicalDpiY()) / dpiY);
            p.drawPicture(0, 0, g->bild);
            p.restore();
        }
    }
    p.restore();
}

}  // namespace report
