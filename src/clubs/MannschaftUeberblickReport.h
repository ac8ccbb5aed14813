#pragma once
// The printout of a club's season overview: A4 landscape, one band per shown row with the
// window grid's cells, the title by the league filter, the chosen club centred, the column
// headings and "Seite n" at the foot of every page.

#include <QString>
#include <QStringList>
#include <vector>

namespace report {
class Report;
}

// `zeilen`: the grid's data rows (ten cells each), in the grid's order.
void BaueMannschaftUeberblickReport(report::Report& bericht, const std::vector<QStringList>& zeilen,
                                    const QString& titel, const QString& vereinsEintrag);
