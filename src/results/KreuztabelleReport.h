#pragma once
// The printout of the cross table (TKreuztabelleReport), A4 landscape: the league and the title
// "Kreuztabelle", the column numbers, one band per club with its results, the ball on the
// diagonal, the notes on withdrawn clubs, and the sports-court footnote when a printed cell is
// marked. The matrix is centred for its number of columns.

#include <QStringList>

namespace report {
class Report;
}
class Kreuztabelle;

// `hinweise`: the notes on withdrawn clubs in the order they are shown, top first.
void BaueKreuztabelleReport(report::Report& bericht, const Kreuztabelle& matrix, const QString& ligaText,
                            const QStringList& hinweise);
