#pragma once
// The printout of the longest terms in office, A4 landscape: "Die längste Trainer Amtszeiten",
// for the choice of the open league its line, the framed column heads, one line per shown term
// with its flag, "Seite n" at the foot.

#include <QString>
#include <vector>

#include "coaches/TrainerLaengsteAmtszeit.h"

namespace report {
class Report;
}

// Builds the report into `bericht` (a landscape report in pixels of the 96-dpi page); the report
// reads `gezeigt` while it prints, so it must outlive it.
void BaueTrainerLaengsteAmtszeitReport(report::Report& bericht, const std::vector<TAmtszeitEintrag>& gezeigt,
                                       int modus, const QString& ligaName);
