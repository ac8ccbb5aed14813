#pragma once
// The printout of the referee appearances of a club (A4 portrait): the heading and the sort
// line on every page, the club line on the first page only, the column box, one band per shown
// row (running number and label only where the label changes) and the page number.

#include <QString>

#include "referees/SchiedsrichterVereinEinsatz.h"

namespace report {
class Report;
}

void BaueSchiedsrichterEinsatzVereinReport(report::Report& bericht, const SchiedsrichterVereinEinsatz& einsaetze,
                                           bool alleLigen, VereinEinsatzSortierung sortierung,
                                           const QString& vereinsText);
