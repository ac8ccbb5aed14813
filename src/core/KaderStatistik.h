#pragma once
// The per-season counters of the squad entries, kept up to date for the match whose details
// are loaded in the detail groups.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Sorts the used entries of Kader (those whose status is not blank, counted from 1) by club
// number, then adds ("PLUS") or subtracts ("MINUS") the loaded match in counter group
// `gruppe` (1 league matches, 2 relegation and decider matches) of every entry of the two
// clubs: games from the line-ups and from coming on, substituted off and on, goals, own goals,
// penalty goals, missed penalties and the three kinds of card. A club 0, another group or
// another mode text changes no counter. Kader is changed in memory only; the caller writes
// the squad file.
void AktualisiereKaderStatistik(std::string_view modus, int gruppe, std::uint16_t heimVerein, std::uint16_t gastVerein);
// The same for the clubs of a relegation or decider match, of which only the sides whose
// `zaehlt` is set (the clubs of the open league) are counted. Where both clubs carry one number
// (clubs of two leagues), a detail counts for the side DetailSeiten finds for it, and for the
// counted side when it finds none.
void AktualisiereKaderStatistik(std::string_view modus, int gruppe, std::uint16_t heimVerein, std::uint16_t gastVerein,
                                const std::array<bool, 2>& zaehlt);

// The same updates for the matches of one season in a row, while nothing else changes Kader (the
// statistics rebuild): the first update sorts the used entries as every update does, and takes
// the places of each club's players then, so that the later ones go straight to them.
class KaderStatistikFolge {
public:
    void aktualisiere(std::string_view modus, int gruppe, std::uint16_t heimVerein, std::uint16_t gastVerein);

private:
    struct Platz {
        std::uint16_t spieler;
        std::uint16_t verein;
        int stelle;  // in Kader, counted from 0
    };
    bool bereit_ = false;
    // The sorted used entries with a player, by player, club and place.
    std::vector<Platz> plaetze_;
    // By player number: 1 + the place in plaetze_ of the player's first entry, 0 for none.
    std::vector<std::uint32_t> erster_;
};
