#pragma once
// The printout of the match officials of a season (A4 portrait): on every page the league and
// season, the matchday, the framed heading and a rule; a row per official in the window's order,
// counts of 0 blank, and "Seite n" in the footer.

#include <QString>

class SchiedsrichterSaisonEinsaetze;

namespace report {
class Report;
}

// Builds the bands into `bericht` (portrait, tenths of a millimetre); `liste` must outlive the
// report's printing.
void BaueSchiedsrichterSaisonEinsaetzeReport(report::Report& bericht, const SchiedsrichterSaisonEinsaetze& liste,
                                             const QString& liga, const QString& spieltag);
