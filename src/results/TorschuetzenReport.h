#pragma once
// The printout of a scorer list (TTorschuetzenReport), A4 portrait: on every page the league,
// matchday and date, the list's title and the framed column heads; one line per entry with the
// matchday's figure in brackets; a rule and "Seite n" at the foot. The entries are read from
// the list while the report prints.

#include <QString>

namespace report {
class Report;
}
class Torschuetzenliste;

void BaueTorschuetzenReport(report::Report& bericht, const Torschuetzenliste& liste, const QString& ligaText,
                            const QString& spieltagText, const QString& datumText);
