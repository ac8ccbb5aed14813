#include "platform/Symbolbilder.h"

#include <QBitmap>
#include <QColor>
#include <QImage>

QPixmap LadeBitmap(const QString& name) {
    if (name.isEmpty()) return {};
    return QPixmap(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".png"));
}

QPixmap LadeBitmapTransparent(const QString& name) {
    QPixmap bild = LadeBitmap(name);
    if (bild.isNull()) return bild;
    const QColor ecke = bild.toImage().pixelColor(0, 0);
    bild.setMask(bild.createMaskFromColor(ecke, Qt::MaskInColor));
    return bild;
}
