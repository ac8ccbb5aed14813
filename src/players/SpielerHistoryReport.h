#pragma once
// The printout of a player's history: A4 portrait; on the first page the league, the player
// with birth date, flags and nationalities, a box with up to five league sums and the framed
// column header; then one band per season row as the view's grid shows it, the totals of a stay
// in bold; a rule at the foot of every page.

#include <QString>

namespace report {
class Report;
}
class SpielerHistorie;

// `ligaName` is the title of the first page.
void BaueSpielerHistoryReport(report::Report& bericht, const SpielerHistorie& historie, const QString& ligaName);

// The height of the league-sums box for `summen` sums (five slots at most).
int LigaSummenBoxHoehe(int summen);
