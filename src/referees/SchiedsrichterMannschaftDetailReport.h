#pragma once
// The printout of a club's matches under one referee (A4 landscape): the heading on every page,
// the referee and the club centred, the column box with the card and penalty pictures, one band
// per shown match and the page number.

#include "referees/SchiedsrichterGepfiffeneSpiele.h"

namespace report {
class Report;
}

void BaueSchiedsrichterMannschaftDetailReport(report::Report& bericht, const SchiedsrichterGepfiffeneSpiele& spiele,
                                              bool alleLigen, bool alleSaisons);
