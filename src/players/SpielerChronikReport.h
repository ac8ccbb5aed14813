#pragma once
// The printout of the club player chronicle, A4 portrait: the club, the league and the filter,
// the column heads of the league and of all leagues, the sort text, one line per row shown (the
// league columns only for a row with seasons in the open family), "Seite n" at the foot.

#include <QString>

class SpielerChronik;

namespace report {
class Report;
}

// Builds the report into `bericht` (a portrait report in pixels of the 96-dpi page) from the rows
// the chronicle shows, for the club of the list text `vereinsText`; the report reads them while it prints, so `chronik` must outlive it.
void BaueSpielerChronikReport(report::Report& bericht, const SpielerChronik& chronik, const QString& vereinsText,
                              const QString& ligaName);
