#pragma once
// The printout of a referee's sendings-off (A4 landscape): on every page the league, the sort
// line and a rule, the referee's name (with his yellow-red and red cards on the first page
// only), the framed heading; a row per sending-off in the window's order with its card
// picture, and "Seite n" in the footer.

#include <QString>

#include "referees/SchiedsrichterPlatzverweise.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (landscape, tenths of a millimetre); `liste` must outlive the
// report's printing.
void BaueSchiedsrichterPlatzverweiseReport(report::Report& bericht, const SchiedsrichterPlatzverweise& liste,
                                           const QString& liga, PlatzverweisSortierung sortierung);
