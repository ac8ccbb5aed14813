/*
 * Swallows key presses whose single printable character erlaubt_ refuses, for each field given to
 * the constructor.
 */
#include "platform/Zeichenfilter.h"

#include <QKeyEvent>
#include <QWidget>

Zeichenfilter::Zeichenfilter(QObject* eltern, std::initializer_list<QWidget*> felder,
                             std::function<bool(QChar)> erlaubt)
    : QObject(eltern), erlaubt_(std::move(erlaubt)) {
    for (QWidget* feld : felder) feld->installEventFilter(this);
}

bool Zeichenfilter::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(ereignis)->text();
        // Backspace gives the unprintable U+0008 and cursor keys give no text, so they fall
        // through to the field.
        if (text.size() == 1 && text[0].isPrint()) return !erlaubt_(text[0]);
    }
    return QObject::eventFilter(objekt, ereignis);
}
