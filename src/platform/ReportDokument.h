#pragma once
// A report laid out into pages: for every page the texts, lines, frames, pictures and charts
// at their places on the paper. It is made once by `Report::erstelle` (which runs the band
// handlers) and can then be painted any number of times on any paint device (preview,
// printer, PDF). Tests read the texts of every page from it without painting pixels.

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPen>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <variant>
#include <vector>

#include "platform/ReportElemente.h"

class QPainter;

namespace report {

struct TextEintrag {
    QRectF rahmen;
    QString text;
    QFont schrift;
    QColor farbe;
    int flags;  // Qt::AlignmentFlag and Qt::TextFlag
};

struct LinienEintrag {
    QLineF linie;
    QPen stift;
};

struct RahmenEintrag {
    QRectF rahmen;
    QPen stift;
    QBrush fuellung;
};

struct BildEintrag {
    QRectF ziel;
    QImage bild;
    QRectF quelle;  // part of the image to draw (in image pixels)
};

// A chart recorded as vectors: `bild` holds it drawn at `groesse` pixels, painted into `ziel`.
struct GrafikEintrag {
    QRectF ziel;
    QSizeF groesse;
    QPicture bild;
};

// The A4 sheet in `einheit`.
QSizeF papierGroesse(QPageLayout::Orientation ausrichtung, Einheit einheit);

using Eintrag = std::variant<TextEintrag, LinienEintrag, RahmenEintrag, BildEintrag, GrafikEintrag>;

class ReportSeite {
public:
    std::vector<Eintrag> eintraege;

    // The texts of the page in printing order.
    QStringList texte() const;
    bool enthaelt(const QString& text) const;
    int anzahlGrafiken() const;
};

class ReportDokument {
public:
    ReportDokument(QPageLayout::Orientation ausrichtung, Einheit einheit);

    QPageLayout::Orientation ausrichtung() const { return ausrichtung_; }
    Einheit einheit() const { return einheit_; }
    int seitenAnzahl() const { return static_cast<int>(seiten_.size()); }
    // Page `nr`, counted from 1.
    const ReportSeite& seite(int nr) const;
    ReportSeite& neueSeite();

    // Paints page `nr` (from 1) onto the painter's device, the sheet's top left corner at the
    // device's origin, scaled to the device's resolution.
    void zeichneSeite(QPainter& painter, int nr) const;

private:
    QPageLayout::Orientation ausrichtung_;
    Einheit einheit_;
    std::vector<ReportSeite> seiten_;
};

}  // namespace report
