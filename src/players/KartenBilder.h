#pragma once
// The pictures of the yellow, yellow-red and red card in the column headers of the player
// views and their printouts: the compiled-in card bitmaps, the colour of each one's top left
// pixel transparent.

#include <QPixmap>
#include <array>

// Yellow, yellow-red, red.
std::array<QPixmap, 3> KartenBilder();
