#pragma once
// The printout of a referee's season (A4 portrait): on every page the window's title, his card
// with the season's counts and the table heading; a row per match in the window's order.

#include <QString>

class SchiedsrichterSaisonInfo;

namespace report {
class Report;
}

// Builds the bands into `bericht` (portrait, tenths of a millimetre) for the first `zeilen` rows.
void BaueSchiedsrichterSaisonInfoReport(report::Report& bericht, const SchiedsrichterSaisonInfo& info,
                                        const QString& titel, int zeilen);
