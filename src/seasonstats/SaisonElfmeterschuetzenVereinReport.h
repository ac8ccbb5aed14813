#pragma once
// The printout of the penalty takers of a club (TSaisonElfmeterschuetzenVereinReport), A4
// portrait: on the first page the league and season with a heavy rule, "Saison
// Elfmeterschützen vom " and the club, and the framed column captions; one line per player with
// his name, penalties in all, converted and missed (zeros printed); at the foot of every page a
// heavy rule.

#include "seasonstats/SaisonElfmeterschuetzenVerein.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from the list
// while the report is laid out, so it must outlive the report.
void BaueSaisonElfmeterschuetzenVereinReport(report::Report& bericht, const SaisonElfmeterschuetzenVerein& liste);
