#pragma once
// The printout of the most sendings-off (TLigaMeistenPlatzverweiseReport), A4 portrait: on every
// page the league, "Spieler mit den meisten Platzverweisen" and the column captions ("Nr.
// Spielername", "Gesamt", the red and the yellow-red card, "Letzter Verein"); one line per row
// with its rank, name, sendings-off, red and yellow-red cards (blank when none), last club and,
// for a player who still plays, a white ball; at the foot "Seite n", and the ball with "Spieler
// ist noch aktiv." on the pages that list such a player. A page holds 43 rows.

#include "history/AllzeitSpieler.h"
#include "seasonstats/StatistikQuelle.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from the
// source while the report is laid out, so it must outlive the report.
void BaueLigaMeistenPlatzverweiseReport(report::Report& bericht, const StatistikQuelle<TPlatzverweisZeile>& quelle);
