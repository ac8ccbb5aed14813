#pragma once
// The pictures compiled into the program, found by name (core/BitmapNamen.h names them and
// loads them by number).

#include <QPixmap>
#include <QString>

// The picture of that name; a null pixmap for an empty or unknown name.
QPixmap LadeBitmap(const QString& name);

// Which corner pixel gives the colour that becomes transparent.
enum class TransparenzEcke { ObenLinks, UntenLinks };

// The same picture, transparent wherever it has the colour of its top-left pixel (or of its
// bottom-left one): the icons drawn on grids and beside labels.
QPixmap LadeBitmapTransparent(const QString& name, TransparenzEcke ecke = TransparenzEcke::ObenLinks);
