#pragma once
// The small page pictures beside the orientation choices of the print-option dialogs: a
// sheet with lines of text, upright for portrait, lying for landscape.

#include <QPixmap>

QPixmap SeitenSymbol(bool querformat);
