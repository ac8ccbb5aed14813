#pragma once
// The printout of a coach's record against a club, A4 landscape: the title over a thick rule; a
// band with the coach's name, birth date, nationality (with its flag) and the club, which on the
// first page also shows the totals with the hand pictures and on later pages is cut to the
// name lines; the framed column heads; one line per match with the hand picture of its result;
// a thick rule and "Seite n" at the foot.

#include <QString>
#include <functional>

#include "coaches/TrainerGegenVerein.h"

namespace report {
class Report;
}

// Row k (1..zeilen) of the printing window.
using GegenVereinZeilenGeber = std::function<TGegenVereinSpiel(int)>;

// Builds the report into `bericht` (a landscape report in pixels of the 96-dpi page).
void BaueTrainerGegenVereinReport(report::Report& bericht, int zeilen, const QString& verein, const TTrainer& trainer,
                                  const TGegenVereinSummen& summen, GegenVereinZeilenGeber holeZeile);
