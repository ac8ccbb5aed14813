#pragma once
// The printout of a referee's additional information: one landscape A4 page with the league
// name, six league lines, 22 club lines, the two debut blocks, the four card blocks and the
// four most frequent pairings; a block without data prints its titles blank.

#include <QString>

class SchiedsrichterZusatzInfo;

namespace report {
class Report;
}

// Builds the bands into `bericht` (landscape, tenths of a millimetre) from the computed
// information, the league name `liga` and the referee's name `name` as the window shows them.
void BaueSchiedsrichterZusatzReport(report::Report& bericht, const SchiedsrichterZusatzInfo& info, const QString& liga,
                                    const QString& name);
