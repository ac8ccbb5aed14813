#pragma once
// The printout of the club coach chronicle, A4 landscape: "Vereins Trainer Chronik" (with
// " Detail" in that mode), the club text, the column heads of the mode with the won, drawn and
// lost pictures, one line per entry with the flag of a row that names its coach, "Seite n" at
// the foot.

#include <QStringList>
#include <vector>

#include "coaches/VereinsTrainerChronik.h"

namespace report {
class Report;
}

// Builds the report into `bericht` (a landscape report in pixels of the 96-dpi page) from the
// entries shown `eintraege` and their grid cells `zellen` in the mode; the report reads both
// while it prints, so they must outlive it.
void BaueVereinsTrainerChronikReport(report::Report& bericht, const QString& vereinsText,
                                     VereinsTrainerChronik::Modus modus,
                                     const std::vector<TTrainerChronikZeile>& eintraege,
                                     const std::vector<QStringList>& zellen);
