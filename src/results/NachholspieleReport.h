#pragma once
// The printouts of the overdue matches: the list of one season (A4 portrait) and the overview
// of every league (A4 landscape, the league name on every line). Each fills a report with its
// bands; the entries are read while the report prints.

#include <vector>

#include "results/Nachholspiele.h"
#include "results/NachholspieleUeberblick.h"

namespace report {
class Report;
}

// TNachholspieleReport: the league name and "Nachholspiele" as title, a framed column head,
// one line per entry, a rule and "Seite n" at the foot of every page.
void BaueNachholspieleReport(report::Report& bericht, const std::vector<TNachholspiel>& liste,
                             const QString& ligaName);

// TLigaNachholspieleUeberblickReport: "Überblick der Nachholspiele" and the season on every
// page with the framed column heads, one line per entry, a rule and "Seite n" at the foot.
void BaueUeberblickReport(report::Report& bericht, const std::vector<TOffenesSpiel>& liste,
                          const QString& saison);
