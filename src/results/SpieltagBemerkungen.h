#pragma once
// The remark lines under a table of the matchday page: withdrawn clubs, sports-court rulings
// and a decider within the league, with the marks they set on the rows; and the hint above
// the result list when a match of the matchday has a ruling.

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TabellenHistorie.h"
#include "results/TabellenQuellen.h"
#include "results/Tabellenfarben.h"

// The longest remark line and the most lines a table gets.
inline constexpr int MaxBemerkungsLaenge = 85;
inline constexpr int MaxBemerkungsZeilen = 255;

// The remark templates 1 to 21; values are inserted at the gaps of two blanks (template 15 at
// its two "##").
QString Bemerkungsvorlage(int nummer);

struct TBemerkungen {
    std::vector<QString> Zeilen;  // in order, each at most 85 characters
    bool Annulierung = false;     // an annulment line was written
};

// The remark lines of a built table, in this order: the season's withdrawn clubs (every
// kind); the rulings up to the table's last matchday in the store's order (standard table
// only), marking the rows concerned; the decider within the league of each pairing that
// names the open league itself (every kind), evaluated once over all its matches of
// `relegation` (the main records of the season's relegation file); a lost decider exchanges
// the two rows of the current table and adds a line.
TBemerkungen ErstelleBemerkungen(TTabellenStand& stand, std::span<const TRelegationsHauptsatz> relegation,
                                 std::span<const TUrteil> urteile);

// The hint above the result list from the first match of the matchday with a ruling: the
// templates 1, 2 and 3 for result, points and null-points rulings; for another kind the hint
// shown before (`bisheriger`, or "Es ist ein Sportgerichtsurteil vorhanden" when there was
// none); nothing (hidden) when no match has a ruling.
std::optional<QString> Urteilshinweis(const TSpieltagsSpiele& spiele, const QString& bisheriger);

// Everything the matchday page shows of a table of a kind: the table built over its range,
// its remark lines, the trend arrows against the table before the last matchday and the
// colours of the positions.
struct TSeitenTabelle {
    TTabellenStand Stand;
    TBemerkungen Bemerkungen;
    std::vector<Tabellenfarbe> Farben;  // positions 1 to n; element 0 unused
    bool Annulierung = false;           // the last matchday has an annulled match, or an annulment line
};

// Takes the table from the season's history of the kind (TTabellenHistorie::Stand), then builds
// its remark lines, the trend arrows and the colours, in that order; `relegation` are the main
// records of the season's relegation file (RelegationsHauptsaetze).
TSeitenTabelle ErstelleSeitenTabelle(TTabellenHistorien& historien, Tabellenart art, int gewaehlterSpieltag,
                                     std::span<const TRelegationsHauptsatz> relegation);
