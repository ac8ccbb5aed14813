#pragma once
// Deleting a club from the league's club file without a window: the checks that refuse a club
// still referred to, and the clearing of its record.

#include <QString>
#include <cstdint>

#include "core/TMannschaft.h"

// Why the club cannot be deleted, as the information box says it; empty when it can. In this
// order: a season of the league family whose club slots name it (the active slots and those of
// clubs withdrawn during the season), a coach station at the club (open or ended), a name-change
// link, a title of the league's champions file. Loads other seasons' records into SaisonDaten: the caller keeps a copy.
QString VereinLoeschenHindernis(std::uint16_t verein);

// Clears the club's number, name, crests, links and seasons in its record of `liste`.
void LoescheVereinsdaten(TMannschaftsListe& liste, std::uint16_t verein);
