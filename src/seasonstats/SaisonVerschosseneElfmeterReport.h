#pragma once
// The printout of the converted or missed penalties of a season (TSaisonVerschosseneElfmeterReport),
// A4 landscape: on every page the league, "Verwandelte Elfmeter der Saison " (mode 2) or
// "Verschossene Elfmeter der Saison " (mode 1) with the season, rules and the column captions;
// one line per penalty with the grid's texts (matchday, pairing, player, minute and, for the
// converted ones, the score); at the foot a rule and "Seite n". A page holds 28 penalties.

#include "seasonstats/SaisonElfmeterListe.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm, landscape); the rows are read
// from the list while the report is laid out, so it must outlive the report.
void BaueSaisonVerschosseneElfmeterReport(report::Report& bericht, const SaisonElfmeterListe& liste);
