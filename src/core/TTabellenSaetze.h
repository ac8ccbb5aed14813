#pragma once
// One match of a matchday as the table engine sees it, and one row of a league table. Both
// live in memory only; no file holds them.

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/PString.h"

// A match of a matchday with the sports-court ruling about it applied.
struct TTabellenSpiel {
    std::uint8_t Spieltag;
    std::uint16_t SpielNummer;
    std::uint8_t Spielstatus;  // 0 open, 1 played, 2 annulled (also by an annulment ruling)
    std::uint16_t HeimVerein;  // 0: no match in this slot
    std::uint16_t GastVerein;  // 0 with a home club: a bye
    std::uint8_t HeimTore;     // the ruled goals where a ruling replaces the result
    std::uint8_t GastTore;
    std::int16_t ErzielteHeimTore;  // goals on the pitch when a ruling exists, else -1
    std::int16_t ErzielteGastTore;
    std::uint8_t Urteilsart;  // kind of the ruling about the match, 0 = none
    char Wertung[3];          // points ruling: "X" for the club awarded the win, "0" for the other
    PString<10> Datum;        // the match date "TTMMJJJJ", or empty
    PString<5> Anstoss;       // kick-off "hh:mm", empty when none is recorded
};

// The matches of one matchday: elements 1 to 12; element 0 stays unused.
using TSpieltagsSpiele = std::array<TTabellenSpiel, 13>;

// The trend picture of a table row.
enum class TTrendPfeil : std::uint8_t {
    Keiner,
    Punkt,      // position unchanged ("PUNKT")
    PfeilUp,    // moved up ("PFEILUP")
    PfeilDown,  // moved down ("PFEILDOWN")
};

// The positions of the ruling marks in TTabellenZeile::Markierungen.
namespace Markierung {
inline constexpr int Tabellenkorrektur = 0;
inline constexpr int LizenzentzugOderZwangsabstieg = 1;
inline constexpr int FreiwilligeLizenzrueckgabe = 2;
inline constexpr int NichtAufstieg = 3;
inline constexpr int AbstiegDirekterVergleich = 4;
inline constexpr int Punktabzug = 5;
inline constexpr int Torabzug = 6;
}  // namespace Markierung

// One row of a league table. The counters are plain integers: a deduction can take goals or
// points below zero without wrapping.
struct TTabellenZeile {
    std::uint8_t EigenerRang;  // 1: shows its own rank; 0: shares the rank of the row above
    std::uint16_t VereinsNummer;
    PString<30> Name;
    int Spiele;
    int Siege;
    int Unentschieden;
    int Niederlagen;
    int Tordifferenz;    // kept under the goal-difference setting
    double Torquotient;  // kept under the goal-quotient setting
    int Tore;
    int Gegentore;
    std::int32_t Punkte;
    std::int32_t Minuspunkte;  // shown only under "210"
    TTrendPfeil Pfeil;
    PString<20> WappenName;  // crest file name of the club
    std::array<std::uint8_t, 7> Markierungen;  // ruling marks, see Markierung
    std::uint8_t Zurueckgezogen;  // 1: the club is withdrawn from the season
};

static_assert(std::is_trivially_copyable_v<TTabellenSpiel>);
static_assert(std::is_trivially_copyable_v<TTabellenZeile>);

// Rows 0 to `n` of a caller's table (never beyond its end) become all zero.
void ClearTabellenZeilen(std::span<TTabellenZeile> zeilen, std::size_t n);
