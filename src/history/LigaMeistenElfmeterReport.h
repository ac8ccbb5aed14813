#pragma once
// The printout of the players with the most converted or missed penalties
// (TLigaMeistenElfmeterReport), A4 portrait: on every page the league, the list's title, the sort
// text and the column captions; one line per player with rank, name, penalties in all, the
// mode's count, the rate, the last club and the ball for a player still playing; at the foot the
// legend of the ball on pages that list such a player, a rule and "Seite n". A page holds 42
// players.

#include "history/LigaMeistenElfmeter.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from the list
// while the report is laid out, so it must outlive the report.
void BaueLigaMeistenElfmeterReport(report::Report& bericht, const LigaMeistenElfmeter& liste);
