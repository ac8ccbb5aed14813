/*
 * Fills a band with its elements. A call makes one element, appends it to the band's deque and
 * returns a reference, through which the caller sets what the parameters leave out. The text calls
 * end in the overload that takes a frame; it copies the band's current font, so changing that font
 * later does not reach labels already made.
 */
#include "platform/ReportBand.h"

namespace report {

Band::Band(Art art, double h, double breite, const QFont& s) : schrift(s), hoehe(h), art_(art), breite_(breite) {}

Label& Band::label(double x, double y, const QString& text) {
    return label(QRectF(x, y, 0, 0), text, Qt::AlignLeft | Qt::AlignTop);
}

Label& Band::label(const QRectF& r, const QString& text, Qt::Alignment ausrichtung) {
    Label l;
    l.rahmen = r;
    l.text = text;
    l.schrift = schrift;
    l.ausrichtung = ausrichtung;
    // Growing a deque at its end keeps references to its elements valid; a vector here would break
    // the ones handed out earlier.
    return std::get<Label>(elemente_.emplace_back(std::move(l)));
}

Label& Band::labelRechts(double links, double rechts, double y, const QString& text) {
    return label(QRectF(links, y, rechts - links, 0), text, Qt::AlignRight | Qt::AlignTop);
}

Label& Band::labelZentriert(double links, double rechts, double y, const QString& text) {
    return label(QRectF(links, y, rechts - links, 0), text, Qt::AlignHCenter | Qt::AlignTop);
}

Label& Band::seitenzahl(double x, double y, const QString& vorText) {
    Label& l = label(x, y);
    // The label's own text stays empty; drucktMit still lets it print because this function is
    // set. vorText is captured by value, as the argument may be gone when the band prints.
    l.textBeimDruck = [vorText](const DruckKontext& k) { return vorText + QString::number(k.seite); };
    return l;
}

Linie& Band::linie(double x1, double y1, double x2, double y2, double staerke) {
    Linie l;
    l.linie = QLineF(x1, y1, x2, y2);
    l.staerke = staerke;
    return std::get<Linie>(elemente_.emplace_back(l));
}

Linie& Band::strich(double y, double staerke) { return linie(0, y, breite_, y, staerke); }

Rahmen& Band::rahmen(const QRectF& r, double staerke) {
    Rahmen f;
    f.rahmen = r;
    f.staerke = staerke;
    return std::get<Rahmen>(elemente_.emplace_back(f));
}

Bild& Band::bild(const QRectF& r, BildModus modus) {
    Bild b;
    b.rahmen = r;
    b.modus = modus;
    return std::get<Bild>(elemente_.emplace_back(std::move(b)));
}

Grafik& Band::grafik(const QRectF& r) {
    return std::get<Grafik>(elemente_.emplace_back(std::in_place_type<Grafik>, r));
}

}  // namespace report
