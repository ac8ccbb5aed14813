#pragma once
// The printouts of the two table-position charts, A4 landscape: a title band with the league
// (and season) and a band with the chart title and the chart, filled from the same data as the
// window's chart.
//   TTabellenGrafikReport: the legend of the round of 1991/92 below the title when it has one.
//   TTabellenVergleichsGrafikReport: a chart legend naming the active curves.

#include "platform/Report.h"
#include "results/Tabellengrafik.h"
#include "results/TabellenVergleich.h"

void BaueTabellenGrafikReport(report::Report& bericht, const TabellengrafikDaten& daten);
void BaueTabellenVergleichsGrafikReport(report::Report& bericht, const TabellenVergleichDaten& daten);
