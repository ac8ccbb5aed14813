#include "platform/Schriftmass.h"

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

namespace schriftmass {

int zeichen(const QWidget* w, double n) { return int(std::ceil(n * w->fontMetrics().averageCharWidth())); }

int zeilen(const QWidget* w, double n) { return int(std::ceil(n * w->fontMetrics().lineSpacing())); }

int titelBreite(const QWidget* fenster) {
    // Icon, close box and the gaps between them take about five lines' worth of width.
    QFont titelSchrift = fenster->font();
    titelSchrift.setBold(true);
    return QFontMetrics(titelSchrift).horizontalAdvance(fenster->windowTitle()) + zeilen(fenster, 5);
}

QFont grossFett(const QWidget* w, double faktor) {
    QFont schrift = w->font();
    schrift.setBold(true);
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    return schrift;
}

}  // namespace schriftmass
