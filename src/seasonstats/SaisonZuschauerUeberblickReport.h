#pragma once
// The printout of the spectators per matchday (TSaisonZuschauerUeberblickReport), A4 portrait:
// on every page the league and season with the title and the column captions; on the first
// page the round note of a split season and the boxed total; one line per row (the matchday,
// its spectators); "Seite n" at the foot. A page holds 39 rows.

#include "seasonstats/SaisonZuschauerUeberblick.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from
// `quelle` while the report is laid out, so it must outlive the report.
void BaueSaisonZuschauerUeberblickReport(report::Report& bericht,
                                         const StatistikQuelle<TSpieltagZuschauerZeile>& quelle);
