#pragma once
// The printout of the penalty heroes (TSaisonElfmeterheldenReport), A4 portrait: on every page
// the league and season, the matchday and its date and a heavy rule, "Die Elfmeterhelden" and
// the framed column captions; one line per goalkeeper with his name, his saves and his club
// (and second club); at the foot a heavy rule and "Seite n".

#include "seasonstats/SaisonElfmeterhelden.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); the rows are read from the list
// while the report is laid out, so it must outlive the report.
void BaueSaisonElfmeterheldenReport(report::Report& bericht, const SaisonElfmeterhelden& liste);
