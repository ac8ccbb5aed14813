#pragma once
// The printout of the champions list: one band per print row, portrait (landscape for all three
// kinds), the column heads by print kind, the double icon and its legend, "Seite n".

#include <QString>
#include <vector>

#include "seasonextras/Champions.h"

namespace report {
class Report;
}

// `ueberschrift` as ChampionUeberschrift gives it; `frauen`: a women's league (no supercup note).
void BaueChampionReport(report::Report& bericht, const std::vector<TChampionDruckzeile>& zeilen, int druckart,
                        const QString& ueberschrift, bool frauen);
