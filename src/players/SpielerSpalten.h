#pragma once
// What the windows of the player views share: columns as wide as their texts, the card pictures
// and word-wrapped headings drawn in header cells.

#include <QList>
#include <QPixmap>
#include <QStringList>

class QPainter;
class QRect;
class TMyStringGrid;

// The room for text of each column, in average character widths of the grid's font: the widest
// text of the column (its heading included) and the widest word of its entry in `woerter` (a
// heading the view draws itself, word-wrapped), at least `mindestens` (so that a picture fits).
QList<double> SpaltenFuerInhalt(const TMyStringGrid& grid, const QStringList& woerter = {}, double mindestens = 3);

// Draws `bild` centred in the cell `rect`.
void ZeichneKarte(QPainter& painter, const QRect& rect, const QPixmap& bild);

// Draws a heading word-wrapped and centred in the cell `rect`, in the grid's header colours.
void ZeichneKopftext(QPainter& painter, const QRect& rect, const TMyStringGrid& grid, const QString& text);
