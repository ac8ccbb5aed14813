#pragma once
// The printout of the head-to-head chronicle: A4 landscape, 24 rows a page. The page header
// carries the title, the home club in home-record mode, both clubs with their boxed balances and
// the column headings; each row repeats the league only where it changes and on every page's
// first row; the foot carries "Seite n" and the court footnote while the window shows it.

#include <vector>

#include "clubs/ErgebnisChronik.h"

namespace report {
class Report;
}

inline constexpr int ChronikZeilenProSeite = 24;

void BaueErgebnisChronikReport(report::Report& bericht, const std::vector<TChronikZeile>& zeilen,
                               const TChronikAusgabe& ausgabe);
