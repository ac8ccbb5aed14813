#pragma once
// The printout of the cards per player (TSaisonSpielerKartenReport), A4 portrait: on every page
// the league and season, the matchday and its date and a line, "Spieler Kartenstatistik" and the
// column captions (the red, yellow-red and yellow card, "Spielername", "Mannschaft"); one line
// per player with his red, yellow-red and yellow cards, each followed by the matchday's count in
// brackets (empty when none), his name at the list's reference date and his club; at the foot a
// line and "Seite n". A page holds 42 players.

#include "seasonstats/SaisonKartenSpieler.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from the list
// while the report is laid out, so it must outlive the report.
void BaueSaisonKartenSpielerReport(report::Report& bericht, const SaisonKartenSpieler& liste);
