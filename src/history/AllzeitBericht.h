#pragma once
// The foot the printouts of the all-time player lists share: on a page that lists a player who
// still plays, the white ball and "Spieler ist noch aktiv." (AktivText); a rule and "Seite n" on
// every page.

#include <QImage>
#include <functional>

namespace report {
class Report;
}

// The foot of the pages of `zeilen` rows, `jeSeite` to a page; `aktiv(k)` tells whether row k's
// player still plays, `ball` is the picture his rows show.
void AktivFuss(report::Report& bericht, const QImage& ball, int jeSeite, int zeilen, std::function<bool(int k)> aktiv);
