#pragma once
// The printout of a referee's information (A4 landscape): the title, his card with the stored
// totals and the remark, and at the right the table of the first 20 season rows of the scanned
// range (seasons without appearances included, counts of 0 blank).

#include <QString>

class SchiedsrichterInformation;

namespace report {
class Report;
}

// Builds the bands into `bericht` (landscape, tenths of a millimetre) from the information and
// the window's title `titel` (the league name).
void BaueSchiedsrichterInformationReport(report::Report& bericht, const SchiedsrichterInformation& info,
                                         const QString& titel);
