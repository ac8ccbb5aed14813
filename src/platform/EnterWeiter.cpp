/*
 * Filters the events of the watched fields, turning a Return or Enter press into one focus step
 * within the shared area.
 */
#include "platform/EnterWeiter.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// focusNextChild is the widget's own (protected) step along the tab order.
struct Fokus : QWidget {
    // Named through Fokus, the protected member is accessible, yet the pointer's type belongs to
    // QWidget, so no Fokus object is needed.
    static void weiter(QWidget* bereich) { (bereich->*&Fokus::focusNextChild)(); }
};

}  // namespace

EnterWeiter::EnterWeiter(QWidget* bereich, std::initializer_list<QWidget*> felder)
    : QObject(bereich), bereich_(bereich) {
    for (QWidget* feld : felder) beobachte(feld);
}

void EnterWeiter::beobachte(QWidget* feld) { feld->installEventFilter(this); }

bool EnterWeiter::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Fokus::weiter(bereich_);
            // Consumed here, the press reaches neither the field nor its parent dialog.
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
