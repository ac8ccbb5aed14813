#pragma once
// The pictures compiled into the program, found by the names of BitmapNamen.

#include <QPixmap>
#include <QString>

#include "core/BitmapNamen.h"

// The picture of that name; a null pixmap for an empty or unknown name.
QPixmap LadeBitmap(const QString& name);
QPixmap LadeBitmap(BitmapNr nr);
