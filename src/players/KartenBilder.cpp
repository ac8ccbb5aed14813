/*
 * Fills the array with one loading call for each card bitmap.
 */
#include "players/KartenBilder.h"

#include "core/BitmapNamen.h"

std::array<QPixmap, 3> KartenBilder() {
    return {LadeBitmapTransparent(GKarte), LadeBitmapTransparent(GRKarte), LadeBitmapTransparent(RKarte)};
}
