#pragma once
// The printout of the coach history, A4 landscape: "Trainer Historie", the coach's name and
// birth date on every page, on the first page the box of his first four leagues and his
// nationality with its flag, then one line per history row and "Seite n" at the foot.

#include <QStringList>
#include <vector>

#include "core/TTrainer.h"

namespace report {
class Report;
}

struct TTrainerHistorieDruck {
    TTrainer Trainer{};
    std::vector<QStringList> Ligen;   // the rows of the league overview as shown; none when it is hidden
    std::vector<QStringList> Zeilen;  // the rows of the history grid as shown, ten cells each
};

// Builds the report into `bericht` (a landscape report in pixels of the 96-dpi page); the report
// reads `daten` while it prints, so they must outlive it.
void BaueTrainerHistorieReport(report::Report& bericht, const TTrainerHistorieDruck& daten);
