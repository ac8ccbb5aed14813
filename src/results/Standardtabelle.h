#pragma once
// The total table ("Standardtabelle") of the season in memory, as the views that need a
// season's standing outside the matchday page compute it: the relegation window, a club's
// season overview, the champions from final tables and the all-time table. The caller has made
// the season's league current (LigaControl: its bonus points and start table are read from its
// data directory), loaded the season (SaisonDaten, Spieltage, Mannschaften) and opened its
// rulings (Sportgericht).

#include <optional>
#include <vector>

#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"

struct StandardtabellenWahl {
    int BisSpieltag = 0;                  // the last matchday counted; 0: the season's current matchday
    std::optional<TPunkteregel> Punkte;   // none: the season's own point rule
    bool Entscheidungsspiele = true;      // the deciders within the league exchange rows
    int SortierteZeilen = 0;              // the rows ordered: the first this many; 0: all
};

// Rows 1 to n (row 0 unused) for the season's clubs in slot order with the start values of a
// season that has a start table; matchdays 1 to the last one counted added with the rulings and
// bonus points (matches played in advance of a later matchday do not count); sorted; then, when
// chosen, the decider matches of the relegation pairings within the league applied. Taken from
// the season's kept standard-table history (TTabellenHistorien::DerSaison).
std::vector<TTabellenZeile> Standardtabelle(const StandardtabellenWahl& wahl = {});
// The same from a history on the caller's sources, which it can ask afterwards (whether the
// season has a start table).
std::vector<TTabellenZeile> Standardtabelle(const StandardtabellenWahl& wahl, TabellenQuellen& quellen);
