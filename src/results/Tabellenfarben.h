#pragma once
// What the matchday page shows beside the numbers of a table: the colour of each table
// position (champion, European and promotion places, relegation, pending relegation round,
// licence withdrawn) and the trend arrow of each row against the table before the last
// matchday.

#include <QColor>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TTabellenSaetze.h"

enum class Tabellenfarbe : std::uint8_t {
    Keine,
    Navy,   // champion
    Blau,   // Champions League and promotion places
    Olive,  // qualifier and UEFA places
    Rot,    // relegation
    Teal,   // relegation-round place while the relegation is pending
    Grau,   // licence withdrawn, forced relegation, licence returned
};

// The font colour of a position; an invalid colour for none (the grid's own colour).
QColor FarbeVon(Tabellenfarbe farbe);

// True while the season's relegation is pending: a pairing names a league (its extension is
// not blank) and the relegation file does not yet hold main records that are all marked
// played.
bool RelegationAnstehend(std::span<const TRelegationsHauptsatz> hauptsaetze);

// The colours of positions 1 to `vereine` (element 0 unused) from the rows' ruling marks and
// the season's places; `urteile` are the season's rulings in the store's order (the first
// "Nicht Aufstieg" ruling can give its promotion place to the next club).
std::vector<Tabellenfarbe> Tabellenfarben(std::span<const TTabellenZeile> zeilen, int vereine,
                                          bool relegationAnstehend, std::span<const TUrteil> urteile);

// The trend arrow of rows 1 to `vereine` of `tabelle`: on matchday 1 every row "PUNKT";
// otherwise against the club's position in `vortabelle`: unchanged "PUNKT", up "PFEILUP",
// down "PFEILDOWN".
void SetzeTrendPfeile(int spieltag, int vereine, std::span<TTabellenZeile> tabelle,
                      std::span<const TTabellenZeile> vortabelle);
