/*
 * Lets QToolButton paint first, then draws the focus frame on top.
 */
#include "platform/WahlKnopf.h"

#include <QPainter>

#include "platform/Tastenwahl.h"

void WahlKnopf::paintEvent(QPaintEvent* ereignis) {
    QToolButton::paintEvent(ereignis);
    QPainter p(this);
    ZeichneFokusRahmen(this, p);
}
