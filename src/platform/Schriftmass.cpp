#include "platform/Schriftmass.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/FensterGroesse.h"

namespace schriftmass {

int zeichen(const QWidget* w, double n) { return int(std::ceil(n * w->fontMetrics().averageCharWidth())); }

int zeilen(const QWidget* w, double n) { return int(std::ceil(n * w->fontMetrics().lineSpacing())); }

int titelBreite(const QWidget* fenster) {
    // The window manager draws the title in a bold font of its own, which may be a little larger
    // than the program's: a tenth more. Beside it the title bar holds the window's icon and three
    // buttons (minimize, maximize, close), each about as wide as the bar is high, with gaps between
    // them and the title: about seven lines' worth of width.
    QFont titelSchrift = fenster->font();
    titelSchrift.setBold(true);
    const double titel = QFontMetricsF(titelSchrift).horizontalAdvance(fenster->windowTitle()) * 1.1;
    const int breite = int(std::ceil(titel)) + zeilen(fenster, 7);
    // A title longer than the largest window can give is shortened by the window manager.
    return std::min(breite, GroessterInhalt(fenster).width());
}

QFont grossFett(const QWidget* w, double faktor) {
    QFont schrift = w->font();
    schrift.setBold(true);
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    return schrift;
}

}  // namespace schriftmass
