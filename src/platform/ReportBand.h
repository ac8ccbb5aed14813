#pragma once
// One band of a report: a strip of the page as wide as the printable area, holding labels,
// lines, frames, pictures and charts. A band handler (`vorDemDruck`) runs every time the band
// is about to print; it fills the elements, may change the band's height or leave this print
// of the band out.

#include <QFont>
#include <deque>
#include <functional>
#include <variant>

#include "platform/ReportElemente.h"

namespace report {

class Band {
public:
    enum class Art {
        Seitenkopf,  // at the top of every page
        Einmal,      // printed once, in the order of the report's bands
        Zeilen,      // printed once per row 1..zeilen
        Seitenfuss,  // at the bottom of every page
    };
    using Element = std::variant<Label, Linie, Rahmen, Bild, Grafik>;

    Band(Art art, double hoehe, double breite, const QFont& schrift);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    Art art() const { return art_; }
    // The width of the printable area, in the report's unit.
    double breite() const { return breite_; }

    // Elements. The references stay valid as long as the band lives.
    Label& label(double x, double y, const QString& text = {});
    Label& label(const QRectF& rahmen, const QString& text, Qt::Alignment ausrichtung);
    // A text right-aligned so that it ends at `rechts`.
    Label& labelRechts(double links, double rechts, double y, const QString& text = {});
    // A text centred between `links` and `rechts`.
    Label& labelZentriert(double links, double rechts, double y, const QString& text = {});
    // `vorText` followed by the number of the page the band prints on ("Seite 3").
    Label& seitenzahl(double x, double y, const QString& vorText = QStringLiteral("Seite "));
    Linie& linie(double x1, double y1, double x2, double y2, double staerke = 1);
    // A horizontal rule across the whole band.
    Linie& strich(double y, double staerke = 1);
    Rahmen& rahmen(const QRectF& r, double staerke = 1);
    Bild& bild(const QRectF& r, BildModus modus = BildModus::Natuerlich);
    Grafik& grafik(const QRectF& r);

    const std::deque<Element>& elemente() const { return elemente_; }

    // The font new labels get.
    QFont schrift;
    // The band's height in the design; it prints higher where the lines of its texts need more
    // in their fonts (ReportBandLage.h).
    double hoehe;
    // Rows of a row band; set before the report prints.
    int zeilen = 0;
    // Start this band on a new page unless the page has no band below its header yet.
    bool neueSeite = false;
    // For a row band: the band of its column heads (printed once before the rows), printed again
    // at the top of every further page the rows continue on. A head is never left alone at the
    // foot of a page: it moves with the first row.
    Band* kopfzeile = nullptr;
    // Set to true before every call of `vorDemDruck`; the handler sets it to false to leave
    // this print of the band out.
    bool drucken = true;
    std::function<void(Band&, const DruckKontext&)> vorDemDruck;

private:
    Art art_;
    double breite_;
    std::deque<Element> elemente_;
};

}  // namespace report
