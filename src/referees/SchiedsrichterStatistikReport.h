#pragma once
// The printout of the referee list (A4 landscape): on every page the league, the title of the
// view and sort and the framed column headings, then one row per shown referee, and "Seite n"
// in the footer.

#include <QString>

#include "referees/SchiedsrichterDatenbank.h"

namespace report {
class Report;
}

// Builds the report on the shown list of `liste`, which must outlive the report's printing.
void BaueSchiedsrichterStatistikReport(report::Report& bericht, const SchiedsrichterDatenbank& liste,
                                       const QString& liga);
