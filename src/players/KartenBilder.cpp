#include "players/KartenBilder.h"

#include <QBitmap>
#include <QImage>

#include "core/BitmapNamen.h"

std::array<QPixmap, 3> KartenBilder() {
    std::array<QPixmap, 3> bilder{LadeBitmap(GKarte), LadeBitmap(GRKarte), LadeBitmap(RKarte)};
    for (QPixmap& bild : bilder) {
        if (bild.isNull()) continue;
        const QColor ecke = bild.toImage().pixelColor(0, 0);
        bild.setMask(bild.createMaskFromColor(ecke, Qt::MaskInColor));
    }
    return bilder;
}
