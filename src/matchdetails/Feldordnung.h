#pragma once
// Where the captions of the line-ups stand on the pitch picture, for the match view and the
// match-detail editor alike. The picture is drawn upright: the home half at the top with its
// goal line at the upper edge, the away half mirrored below. Each half has twelve rows of
// positions from its goal line; the 24 rows share the playing area (inside the picture's lines)
// in equal bands. A row's captions are laid out from their font: each stands at its place and
// takes the width of its whole caption, moving aside where a neighbour needs the room; a row
// too full for that takes its captions on two lines (broken at a blank) or a smaller font,
// down to the smallest readable one, before a caption has to be shortened. No caption runs into
// the lines of a penalty box: where the sides of a box cross a row, its captions share out over
// the room beside and between them; where a box's front crosses a part of a row's band, they
// stand in the rest of it.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <vector>

// A row of pitch positions of the home half, counted from the goal line, and where its places
// stand across the pitch (their centres, in fifths of its width). An away position is the home
// one's tag plus 100.
struct Feldreihe {
    std::vector<int> tags;
    std::vector<double> mitten;
};
const std::vector<Feldreihe>& Feldreihen();

// The part of a widget's rectangle `bild` that lies inside the touch and goal lines of the pitch
// picture drawn upright into it.
QRect Spielflaeche(const QRect& bild);

// How one caption stands on the pitch.
struct Feldplatz {
    QRect rect;
    QFont schrift;
    QString zeilen;      // the caption as shown: with a line break where it takes two lines
    bool ganz = true;    // false: the row is too full even at the smallest font
};

// The smallest size a caption on the pitch takes before it is shortened: still readable.
inline constexpr double KleinsteFeldschrift = 6.5;

struct Feldmass {
    QFont schrift;  // the captions' font at its largest
    // The size a label needs to show `zeilen` (one or two lines) in `schrift`; an empty
    // caption is a place without a player.
    std::function<QSize(const QFont& schrift, const QString& zeilen)> groesse;
};

// Lays out the captions `texte` (by tag; an empty text keeps its place) on the playing area of
// the pitch picture drawn upright into `bild`. Tags that have no row are left out.
std::map<int, Feldplatz> OrdneFeld(const QRect& bild, const std::map<int, QString>& texte, const Feldmass& mass);

// `text` on two lines, broken at the blank that gives the narrower lines in `schrift`; the text
// itself when it has no blank.
QString ZweiZeilen(const QString& text, const QFont& schrift);
