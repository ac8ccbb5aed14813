#pragma once
// The text export of the matchday page: up to 119 lines of 80 columns in AusgabeZeilen, the
// table section (lines 1 to 57: labels, the results of the standard table, the table and its
// remark lines, "Seite 1") and the statistics section (the matchday and season counts and the
// top 30 scorers, on page 1 alone or on page 2 after the table, "Seite 2").

#include <QString>

#include "results/SpieltagSeite.h"

class Torschuetzenliste;

enum class SeitenInhalt { TabelleUndStatistik, NurTabelle, NurStatistik };

// The lines of the page into AusgabeZeilen for `inhalt`; `torschuetzen` is the scorer list up to
// the page's matchday (goals mode), needed for the statistics section. Returns the last line
// to write.
int SpieltagSeitenExport(const TSpieltagSeitenDaten& seite, SeitenInhalt inhalt, const Torschuetzenliste& torschuetzen);

// The scorer's name with ", " + first name when he has one.
QString TorschuetzenName(const Torschuetzenliste& liste, int i);
