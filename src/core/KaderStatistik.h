#pragma once
// The per-season counters of the squad entries, kept up to date for the match whose details
// are loaded in the detail groups.

#include <cstdint>
#include <string_view>

// Sorts the used entries of Kader (those whose status is not blank, counted from 1) by club
// number, then adds ("PLUS") or subtracts ("MINUS") the loaded match in counter group
// `gruppe` (1 league matches, 2 relegation and decider matches) of every entry of the two
// clubs: games from the line-ups and from coming on, substituted off and on, goals, own goals,
// penalty goals, missed penalties and the three kinds of card. A club 0, another group or
// another mode text changes no counter. Kader is changed in memory only; the caller writes
// the squad file.
void AktualisiereKaderStatistik(std::string_view modus, int gruppe, std::uint16_t heimVerein, std::uint16_t gastVerein);
