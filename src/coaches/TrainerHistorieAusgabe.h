#pragma once
// The outputs of the coach history: the page count the output dialog offers and the text
// export, built from what the history computed and shows.

#include <QString>
#include <QStringList>
#include <vector>

class TrainerHistorie;

// The pages of a printout of `zeilen` rows when the overview lists `ligaEintraege` leagues
// (linked ones included): 23 rows less one per league on every page, at least one.
int TrainerHistorieSeiten(int zeilen, int ligaEintraege);

// Fills AusgabeZeilen with the text export of the history: `ligaText` (the window's league
// line) and the coach's record as read last at the head, the leagues with matches, then the
// rows `zeilen` (the cells of the history grid, ten a row) in pages of 44 counted lines with
// "Seite n" at column 139, every line cut to 145 characters. Returns the number of lines to
// write.
int TrainerHistorieExport(const TrainerHistorie& historie, const QString& ligaText,
                          const std::vector<QStringList>& zeilen);
