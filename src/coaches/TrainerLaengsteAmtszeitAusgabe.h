#pragma once
// The text export of the longest terms in office.

#include <QString>
#include <vector>

#include "coaches/TrainerLaengsteAmtszeit.h"

// Fills AusgabeZeilen with the shown terms `gezeigt`: "Die längsten Trainer Amtszeiten", for
// `modus` 1 the line of the open league `ligaName`, the column heads, then one line per term
// (rank, name, nationality, club, function, period, the duration centred in 20 columns from
// column 114), 37 terms a page closed by the rule and "Seite n" at column 126; every line cut
// to 132 characters. Returns the number of lines to write.
int TrainerLaengsteAmtszeitExport(const std::vector<TAmtszeitEintrag>& gezeigt, int modus, const QString& ligaName);
