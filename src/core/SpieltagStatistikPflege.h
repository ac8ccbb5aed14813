#pragma once
// The matchday statistics record and the scorer records of the open season, kept up to date
// for the match whose details are loaded in the detail groups and for the cautions booked
// against clubs.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/RecordDatei.h"
#include "core/TVerwarnungenVereinClass.h"

// The matchday statistics and scorer files of the open season for many updates in a row, while a
// Dateipuffer holds both (the statistics rebuild works through a season so): each is opened as a
// single update opens it when it is first written, and taken as it is from then on, without being
// looked up by its name for every match. For one season only: its files must stay held while
// these are used.
class SaisonStatistikDateien {
public:
    // The file of kind `art` ('S' or 'X') opened to be written, opened now when it is not yet;
    // nothing when its directory does not exist.
    RecordDatei* zumSchreiben(char art);
    // The file of kind `art` once it was opened to be written; nothing before.
    RecordDatei* geoeffnet(char art);

private:
    std::optional<RecordDatei> spieltage_;     // S
    std::optional<RecordDatei> torschuetzen_;  // X
};

// Adds ("PLUS") or subtracts (any other text) the loaded match in the statistics record of
// the matchday: the spectators of SpielIndex, red, yellow-red and yellow cards, penalty goals
// (goal kinds 3, 4 and 7), free-kick goals (5 and 14), header goals (6), own goals (99) and
// missed penalties. No counter goes below 0 or wraps. A matchday without a record gets a new
// one (status "A"), which is written in any mode.
void AktualisiereSpieltagStatistik(std::string_view modus, std::uint8_t spieltag);
void AktualisiereSpieltagStatistik(std::string_view modus, std::uint8_t spieltag, SaisonStatistikDateien& dateien);

// Adds ("PLUS") or subtracts ("MINUS") the cards booked against both clubs of the record on
// the three card counters of its matchday's statistics record, which is started (status "A")
// when the matchday has none; any other text changes no counter. The record is written.
void AktualisiereSpieltagStatistikVerwarnung(std::string_view modus, const TVereinsVerwarnung& verwarnung);
void AktualisiereSpieltagStatistikVerwarnung(std::string_view modus, const TVereinsVerwarnung& verwarnung,
                                             SaisonStatistikDateien& dateien);

// Rewrites the scorer records of the match from the goals of the loaded match ("Insert"), or
// marks them deleted ("Delete"). With `lesen` the match's stored records are reused in place
// (one per player, marked "D" with no goals, matchday, match, player or club when he no
// longer scores); new scorers take the first list places without a player, which are
// appended to the file. Own goals
// and the unknown scorer (player 65535) are not recorded; a match keeps at most 50 scorer
// records. The file is written, and availability flag 0 set, when the match had stored
// records or now has a scorer.
void AktualisiereTorschuetzen(std::uint8_t spieltag, std::uint16_t spielnummer, std::string_view modus, bool lesen);
void AktualisiereTorschuetzen(std::uint8_t spieltag, std::uint16_t spielnummer, std::string_view modus, bool lesen,
                              SaisonStatistikDateien& dateien);
