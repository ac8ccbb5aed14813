#pragma once
// The printout of the youngest or oldest players (TLigaSpielerJungAltReport), A4 landscape: on
// every page "Die jüngsten [ältesten] Spieler der " and the league with a rule; before the rows
// once the column captions; two lines a row: name, birth date, club, the age in years and below
// it the months, the appearance and below it the match's clubs, and a white ball for a player
// who still plays; at the foot the ball with "Spieler ist noch aktiv." on the pages that list
// such a player, a rule and "Seite n". A page holds 15 rows.

#include "history/LigaSpielerJungAlt.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made landscape with Einheit::ZehntelMm); the rows are read
// from `quelle` while the report is laid out, so it must outlive the report.
void BaueLigaSpielerJungAltReport(report::Report& bericht, const StatistikQuelle<TJungAltZeile>& quelle,
                                  std::uint8_t modus);
