/*
 * Measures grid columns in average character widths and paints pictures and wrapped headings into
 * header cells, using the grid's own font and colours.
 */
#include "players/SpielerSpalten.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/MyStringGrid.h"

QList<double> SpaltenFuerInhalt(const TMyStringGrid& grid, const QStringList& woerter, double mindestens) {
    const QFontMetrics masse(grid.font());
    const double zeichen = std::max(1, masse.averageCharWidth());
    QList<double> spalten;
    for (int c = 0; c < grid.ColCount(); ++c) {
        int breite = 0;
        for (int r = 0; r < grid.RowCount(); ++r) breite = std::max(breite, masse.horizontalAdvance(grid.Cells(c, r)));
        for (const QString& wort : woerter.value(c).split(u' ', Qt::SkipEmptyParts))
            breite = std::max(breite, masse.horizontalAdvance(wort));
        // Rounded up with half a character to spare: 50 pixels at 7 per character give 8 + 0.5 =
        // 8.5, while an empty column gets `mindestens`.
        spalten << std::max(mindestens, std::ceil(breite / zeichen) + 0.5);
    }
    return spalten;
}

void ZeichneKarte(QPainter& painter, const QRect& rect, const QPixmap& bild) {
    if (bild.isNull()) return;
    // One pixel stays free on each side, and boundedTo prevents enlarging: a 40x60 picture in a
    // 30x22 cell is drawn 13x20.
    const QSize groesse = bild.size().scaled(rect.size() - QSize(2, 2), Qt::KeepAspectRatio).boundedTo(bild.size());
    QRect ziel(QPoint(0, 0), groesse);
    ziel.moveCenter(rect.center());
    painter.drawPixmap(ziel, bild);
}

void ZeichneKopftext(QPainter& painter, const QRect& rect, const TMyStringGrid& grid, const QString& text) {
    painter.setFont(grid.font());
    painter.setPen(grid.palette().color(QPalette::ButtonText));
    painter.drawText(rect.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWordWrap, text);
}
