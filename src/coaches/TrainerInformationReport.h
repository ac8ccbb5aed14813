#pragma once
// The printout of a coach's information page, A4 portrait: the league and "Trainer Information"
// at the head, the coach with his birth date, country and flag, his remark (only when there is
// one), his stations, and his national and international successes side by side.

#include <QString>

class TrainerInformation;

namespace report {
class Report;
}

// Builds the report into `bericht` (portrait, pixels of the 96-dpi page); the report reads
// `info` while it prints, so it must outlive it. `bemerkung` is the remark as the page shows it.
void BaueTrainerInformationReport(report::Report& bericht, const TrainerInformation& info, const QString& ligaName,
                                  const QString& bemerkung);
