#pragma once
// The pitch picture as the match windows draw it upright into a rectangle (the home goal at the
// top): where its playing area and the lines of its penalty boxes stand, measured from the
// picture itself (300 pixels long, 200 across, each line two pixels wide).

#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace spielfeldbild {

// The playing area: the touch lines stand at 2.5 % of the width from either edge, the goal lines
// at 1.7 % of the height.
inline QRect Spielflaeche(const QRect& r) {
    const int quer = static_cast<int>(std::ceil(r.width() * 0.025));
    const int laengs = static_cast<int>(std::ceil(r.height() * 0.017));
    return r.adjusted(quer, laengs, -quer, -laengs);
}

// The lines of both penalty boxes: the sides of a box at 59 and 139 across, from its goal line
// to its front at 40 along (258 for the box at the other end).
inline std::vector<QRectF> Strafraumlinien(const QRect& r) {
    const double laenge = r.height() / 300.0;
    const double quer = r.width() / 200.0;
    std::vector<QRectF> linien;
    for (const double vorn : {40.0, 258.0}) {
        const double torlinie = vorn < 150 ? 0.0 : 300.0;
        const double von = std::min(torlinie, vorn);
        const double bis = std::max(torlinie, vorn + 2);
        for (const double seite : {59.0, 139.0})
            linien.emplace_back(r.left() + seite * quer, r.top() + von * laenge, 2 * quer, (bis - von) * laenge);
        linien.emplace_back(r.left() + 59 * quer, r.top() + vorn * laenge, 82 * quer, 2 * laenge);
    }
    return linien;
}

}  // namespace spielfeldbild
