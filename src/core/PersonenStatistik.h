#pragma once
// The counters kept in the person files for the match whose details are loaded in the detail
// groups: the career games and goals of players, the appearances, cards and seasons of
// referees, and the matches of coaches with the won, drawn and lost matches of their stations.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TSchiedsrichter.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"

// Adds ("PLUS") or subtracts ("MINUS") one career game for every player of the line-up records
// of the home and the away club and every player who came on in the substitution records whose
// first club is one of them, and one career goal for every scorer of the match (own goals
// excluded, whatever his club). The first record of `spieler` with the player's number takes
// the change and is written to the player file at once; the array keeps the changed values, so
// that several changes to one player add up. `spieler` holds each player once, also one who
// stands in the squads of both clubs (a player who moved between them during the season), so
// that no written record carries an older copy's values. A club number 0 has no line-up. Players
// missing from the array and other mode texts change nothing.
void AktualisiereSpielerStatistik(std::string_view modus, std::uint16_t heimVerein, std::uint16_t gastVerein,
                                 std::span<TSpieler> spieler);

// Among elements 1 to `anzahl` of `liste` (element 0 is not used): the first record of the
// match referee gets ("PLUS") or loses (any other text) one appearance and the match's cards
// and penalties; every record of an assistant one appearance as assistant, every record of the
// fourth official one as fourth official. In both modes the first and last seasons of each
// role are widened to the open season (a season over two years ends in its second year, a
// calendar-year season in its year). With `schreiben` all `anzahl` records are written back.
void AktualisiereSchiedsrichterEinsatz(std::string_view modus, std::span<TSchiedsrichter> liste, std::size_t anzahl,
                                       bool schreiben);

// The same updates, without writing, for many matches in a row while the referees' numbers in
// `liste` stay as they are (the statistics rebuild): the records of the match's referee team are
// found through an index of the numbers built once, and the open season's years are worked out
// once for each season.
class SchiedsrichterEinsatzFolge {
public:
    SchiedsrichterEinsatzFolge(std::span<TSchiedsrichter> liste, std::size_t anzahl);
    void aktualisiere(std::string_view modus);

private:
    // Calls `f` with each record bearing `nummer` (not 0), in the order of the records.
    template <typename F>
    void fuerStellen(std::uint16_t nummer, F f) {
        if (nummer == 0 || nummer >= erster_.size()) return;
        for (std::uint32_t k = erster_[nummer]; k != 0; k = naechster_[k - 1]) f(saetze_[k - 1]);
    }

    std::span<TSchiedsrichter> saetze_;
    // By number: 1 + the place in saetze_ of the first record bearing it, 0 for none; by place:
    // 1 + the place of the next record bearing its number, 0 for none.
    std::vector<std::uint32_t> erster_;
    std::vector<std::uint32_t> naechster_;
    std::string saison_;  // the season the years below are of
    std::string von_;
    std::string bis_;
};

// Every record among elements 1 to `anzahl` of the match referee gets ("PLUS") or loses (any
// other text) the three amounts on its red, yellow-red and yellow counters; then all `anzahl`
// records are written back.
void AktualisiereSchiedsrichterKarten(std::string_view modus, std::span<TSchiedsrichter> liste, std::size_t anzahl,
                                      std::uint16_t rot, std::uint16_t gelbRot, std::uint16_t gelb);

// One match more ("PLUS") or less ("MINUS") for the coach: in his match count and, when a
// station covers `datum` ("TT.MM.JJJJ"), in its won ('G'), drawn ('U') or lost ('V') counter.
// Coach 0, a coach missing from the coach file and one whose stations record cannot be read
// change nothing; otherwise his records are written back.
void AktualisiereTrainerStatistik(std::string_view modus, const QString& datum, char ergebnis, std::uint16_t trainer);

// The first station 1 to 35 with a start whose period covers `datum` ("JJJJMMTT"): a start of
// a year or month begins on its first day, an end of a year or month ends on its last day, an
// empty end is still open. 0 when none does.
int TrainerStationAmDatum(const TTrainerStationen& stationen, const QString& datum);
