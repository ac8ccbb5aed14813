#pragma once
// The printout of the clubs with most goals per season (TLigaMeistenSaisonToreReport), A4
// portrait: on every page the league and the title of the sort order ("Vereine mit den meisten
// Tore, sortiert nach ...") with a rule; once, before the first row, the framed captions
// "Saison     Tab. Platz     Mannschaft" and "Anzahl Tore"; one line per row with the season,
// the place with ".", the club (without its region) and the goals; at the foot a rule and
// "Seite n".

#include "history/LigaMeistenSaisonTore.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made with Einheit::ZehntelMm) for `zeilen` rows; the rows
// are read from the source while the report is laid out, so it must outlive the report.
void BaueLigaMeistenSaisonToreReport(report::Report& bericht, const StatistikQuelle<TMeistenSaisonToreZeile>& quelle,
                                     int zeilen);
