#pragma once
// The printouts of the fixture views: a club's fixtures in portrait
// (TMaSpielplanHochformatReport) or landscape (TMaSpielplanQuerformatReport), the fixtures of a
// range of matchdays two side by side (TSpielplanReport) and the remaining programme of up to
// eight clubs (TSaisonRestprogrammReport). Each fills a report with its bands; the rows are
// read while the report prints, so the data passed in must live until it is done.

#include <QString>
#include <vector>

#include "results/MannschaftSpielplan.h"
#include "results/Restprogramm.h"

namespace report {
class Report;
}

// A4 portrait or landscape (as the report was made).
void BaueMaSpielplanReport(report::Report& bericht, const std::vector<TSpielInfo>& zeilen, const TSpielplanKopf& kopf);

// A4 portrait: matchdays `von` to `bis`, two to a row.
void BaueSpielplanReport(report::Report& bericht, const QString& ligaText, int von, int bis);

// A4 landscape.
void BaueRestprogrammReport(report::Report& bericht, const QString& ligaText, const TRestprogrammSlots& plaetze);
