#pragma once
// The printout of the all-time table (A4 portrait): the window caption and the kind on every
// page with the framed column heads, one band per table row, "Seite n" and a rule at the foot
// of every page, and below the last row the note of the 1971/72 rule when it was applied.

#include <QString>

#include "results/EwigeTabelle.h"

namespace report {
class Report;
}

// TEwigeTabelleReport; the rows are read while the report prints, so the table outlives it.
void BaueEwigeTabelleReport(report::Report& bericht, const EwigeTabellenStand& tabelle, const QString& titel,
                            const QString& bilanz);
