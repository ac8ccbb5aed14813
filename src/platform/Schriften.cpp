#include "platform/Schriften.h"

#include <QApplication>

namespace schriften {

void SetzeProgrammschrift() {
    const QFont desktop = QApplication::font();
    QFont schrift(familie());
    if (desktop.pointSizeF() > 0)
        schrift.setPointSizeF(desktop.pointSizeF());
    else if (desktop.pixelSize() > 0)
        schrift.setPixelSize(desktop.pixelSize());
    // Without a class name this also drops the fonts a desktop theme gives menus, message boxes
    // and other kinds of widget.
    QApplication::setFont(schrift);
}

}  // namespace schriften
