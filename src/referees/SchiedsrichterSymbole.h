#pragma once
// The pictures of the referee views: whistle, flag, fourth official, the three cards and the
// penalty, compiled into the program, each made transparent where it has the colour of one of
// its corners, and drawn into grid cells.

#include <QPixmap>
#include <QString>
#include <vector>

class QPainter;
class QRect;

namespace schiri {

// The picture `name` ("SCHIRIPFEIFE", "GKARTE" ...), transparent where it has the colour of its
// top left pixel (`eckeOben`) or of its bottom left one; a null picture for an unknown name.
QPixmap Symbol(const QString& name, bool eckeOben);

// The pictures of the counts in the order referee, assistant, fourth official, yellow,
// yellow-red, red, penalty; the flag and the fourth official transparent by their top left
// pixel, as the referee list shows them.
QPixmap EinsatzSymbol(int einsatzart);  // 1 whistle, 2 flag, 3 fourth official; null otherwise
QPixmap KartenSymbol(int kartenart);    // 1 red, 2 yellow-red, 3 yellow; null otherwise
QPixmap ElfmeterSymbol();
// All seven in that order, and the last four of them (yellow, yellow-red, red, penalty).
std::vector<QPixmap> ZaehlerSymbole();
std::vector<QPixmap> KartenZaehlerSymbole();

// Draws the picture centred in the cell (a null picture draws nothing).
void ZeichneSymbol(QPainter& maler, const QRect& zelle, const QPixmap& symbol);

}  // namespace schiri
