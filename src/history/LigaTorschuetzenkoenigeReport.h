#pragma once
// The printout of the top scorers per season (TLigaTorschuetzenkoenigeReport), A4 portrait: on
// every page the league, "Die Torschützenkönige " with a rule and the column captions; one line
// per row: the season (only where it changes), the flag of the first nationality (its GIF from
// the flag directory), the name, the goals and the club; at the foot a rule and "Seite n". A
// page holds 43 rows.

#include "history/LigaTorschuetzenkoenige.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from
// `quelle` while the report is laid out, so it must outlive the report.
void BaueLigaTorschuetzenkoenigeReport(report::Report& bericht, const StatistikQuelle<TTorschuetzenkoenigZeile>& quelle);
