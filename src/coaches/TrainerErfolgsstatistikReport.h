#pragma once
// The printout of the coach success statistics, A4 landscape: the league name, "Trainer
// Erfolgsstatistik" and the sort text, the framed groups of the title columns with the league's
// trophy pictures (a heading text where a title has none), one line per coach with his name, the
// total, the titles abroad in brackets and each title count, the note on the titles abroad and
// "Seite n" at the foot.

#include <QString>
#include <functional>

#include "coaches/TrainerErfolgsstatistik.h"

namespace report {
class Report;
}

// Row k (1..zeilen) of the printing window.
using TrainerErfolgsZeilenGeber = std::function<TTrainerErfolgsZeile(int)>;

// Builds the report into `bericht` (a landscape report in pixels of the 96-dpi page). The trophy
// pictures are those of InitPokalBitmapNamen for the open league; without titles abroad the
// footer note prints empty.
void BaueTrainerErfolgsstatistikReport(report::Report& bericht, int zeilen, const QString& sortiertext,
                                       bool auslandHinweis, TrainerErfolgsZeilenGeber holeZeile);
