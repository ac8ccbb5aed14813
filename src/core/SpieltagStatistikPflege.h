#pragma once
// The matchday statistics record and the scorer records of the open season, kept up to date
// for the match whose details are loaded in the detail groups and for the cautions booked
// against clubs.

#include <cstdint>
#include <string_view>

#include "core/TVerwarnungenVereinClass.h"

// Adds ("PLUS") or subtracts (any other text) the loaded match in the statistics record of
// the matchday: the spectators of SpielIndex, red, yellow-red and yellow cards, penalty goals
// (goal kinds 3, 4 and 7), free-kick goals (5 and 14), header goals (6), own goals (99) and
// missed penalties. No counter goes below 0 or wraps. A matchday without a record gets a new
// one (status "A"), which is written in any mode.
void AktualisiereSpieltagStatistik(std::string_view modus, std::uint8_t spieltag);

// Adds ("PLUS") or subtracts ("MINUS") the cards booked against both clubs of the record on
// the three card counters of its matchday's statistics record, which is started (status "A")
// when the matchday has none; any other text changes no counter. The record is written.
void AktualisiereSpieltagStatistikVerwarnung(std::string_view modus, const TVereinsVerwarnung& verwarnung);

// Rewrites the scorer records of the match from the goals of the loaded match ("Insert"), or
// marks them deleted ("Delete"). With `lesen` the match's stored records are reused in place
// (one per player, marked "D" with no goals, matchday, match, player or club when he no
// longer scores); new scorers take the first list places without a player, which are
// appended to the file. Own goals
// and the unknown scorer (player 65535) are not recorded; a match keeps at most 50 scorer
// records. The file is written, and availability flag 0 set, when the match had stored
// records or now has a scorer.
void AktualisiereTorschuetzen(std::uint8_t spieltag, std::uint16_t spielnummer, std::string_view modus, bool lesen);
