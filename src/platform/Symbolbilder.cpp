/*
 * Builds resource paths for PNG pictures and masks out one corner's colour; a null pixmap comes
 * back unchanged.
 */
#include "platform/Symbolbilder.h"

#include <QBitmap>
#include <QColor>
#include <QImage>

QPixmap LadeBitmap(const QString& name) {
    if (name.isEmpty()) return {};
    return QPixmap(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".png"));
}

QPixmap LadeBitmapTransparent(const QString& name, TransparenzEcke ecke) {
    QPixmap bild = LadeBitmap(name);
    if (bild.isNull()) return bild;
    const QImage daten = bild.toImage();
    const QColor farbe = daten.pixelColor(0, ecke == TransparenzEcke::ObenLinks ? 0 : daten.height() - 1);
    // Masks each pixel of exactly this colour, also those inside the picture and not just its
    // surroundings.
    bild.setMask(bild.createMaskFromColor(farbe, Qt::MaskInColor));
    return bild;
}
