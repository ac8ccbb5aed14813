#pragma once
// The printout of the rulings of all seasons (TLigaSportgerichtsurteileReport), A4 landscape: on
// every page the league, "Überblick der Sportgerichtsurteile", a rule and the framed caption
// box; one band per ruling with the window's grid cells (the narrow columns trimmed and
// centred); at the foot a rule and "Seite n".

#include "history/LigaSportgerichtsurteile.h"

namespace report {
class Report;
}

// Builds the bands into `bericht` (made landscape with Einheit::ZehntelMm) for `zeilen` rows of
// the source, which must outlive the report.
void BaueLigaSportgerichtsurteileReport(report::Report& bericht, const LigaSportgerichtsurteile& quelle, int zeilen);
