/*
 * Paints the page from back to front, so that the shadow stays behind the sheet.
 */
#include "shell/SeitenSymbol.h"

#include <QPainter>

QPixmap SeitenSymbol(bool querformat) {
    const QSize groesse = querformat ? QSize(44, 32) : QSize(32, 44);
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // At width 32 the sheet spans columns 1 to 29 and its shadow 3 to 31, the last one.
    const QRect blatt(1, 1, groesse.width() - 3, groesse.height() - 3);
    p.fillRect(blatt.translated(2, 2), Qt::darkGray);
    p.fillRect(blatt, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(blatt);
    p.setPen(QColor(0, 0, 128));
    for (int y = blatt.top() + 6; y < blatt.bottom() - 3; y += 4)
        p.drawLine(blatt.left() + 5, y, blatt.right() - (y % 8 == 0 ? 9 : 5), y);
    return bild;
}
