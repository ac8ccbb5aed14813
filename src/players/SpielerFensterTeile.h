#pragma once
// What the player windows show the same way: the player's picture beside the list or the page.

#include <QString>

class QLabel;

// The player's picture `bild` (as the player record names it, blanks around it left out) from
// the open league's player picture directory, `zeilen` lines high, in `label`; the label is
// hidden when there is none (no directory, no name, "NONE", a missing or unreadable file).
void ZeigeSpielerbild(QLabel* label, const QString& bild, double zeilen);
