#pragma once
// The printout of the cards per club (TSaisonMannschaftKartenUeberblickReport), A4 portrait: the
// league and season, the title of the chosen sort and a rule; the note on the promotion and
// relegation round (only when the view shows that note); a box with the three card totals and
// the column captions with the card pictures; one line per club with place, club, yellow,
// yellow-red and red cards, fair-play points and the penalty points in brackets; at the foot
// the note on the penalty points (only when the view shows them), the rule of the fair-play
// points and a line.

#include "seasonstats/SaisonKartenMannschaft.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm); `infoArt` is the view's kind
// of note (its first 16 characters count). The rows are read from the source while the report
// is laid out, so it must outlive the report.
void BaueSaisonKartenMannschaftReport(report::Report& bericht, const StatistikQuelle<TMannschaftKartenZeile>& quelle,
                                      const QString& infoArt);
