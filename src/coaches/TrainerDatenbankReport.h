#pragma once
// The printout of the coach database list, A4 landscape: the league, "Trainer Datenbank" and the
// filter and sort at the head of every page, one line per listed coach with his flag, and
// "Seite n" at the foot.

#include <QString>

class TrainerDatenbank;

namespace report {
class Report;
}

// Builds the report into `bericht` (landscape, pixels of the 96-dpi page) with one line per
// entry of the list; the report reads `liste` while it prints, so it must outlive it.
void BaueTrainerDatenbankReport(report::Report& bericht, const TrainerDatenbank& liste, const QString& ligaName,
                                const QString& filterText);
