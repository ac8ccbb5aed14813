#pragma once
// The printout of the highest wins (TLigaSiegeNiederlagenReport), A4 portrait, shared by both
// windows: league mode with "Die höchsten Siege" under the league; club mode with the club's
// name and "Die höchsten Siege" or "Die höchsten Niederlagen" instead. On every page the framed
// captions "Saison", "Spielpaarung", "Ergebnis"; one band per row with the three grid cells;
// the foot holds a rule, the pages carry no number.

#include "history/LigaHoechstenSiege.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm) for `zeilen` rows of the
// source, which must outlive the report.
void BaueLigaSiegeNiederlagenReport(report::Report& bericht, const LigaHoechstenSiege& quelle, int zeilen);
