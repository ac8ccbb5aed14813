#pragma once
// A squad entry of a season (squad file, letter N), 70 bytes: one player at one club with
// his counters of the season.

#include <cstdint>
#include <string_view>

#include "core/Arr1.h"
#include "core/PString.h"

#pragma pack(push, 1)
// Ten counters of one kind of match, one byte each.
struct TKaderZaehler {
    std::uint8_t Spiele;
    std::uint8_t Ausgewechselt;
    std::uint8_t Eingewechselt;
    std::uint8_t Tore;
    std::uint8_t Eigentore;
    std::uint8_t Elfmetertore;
    std::uint8_t VerschosseneElfmeter;
    std::uint8_t GelbeKarten;
    std::uint8_t GelbRoteKarten;
    std::uint8_t RoteKarten;
};

struct alignas(2) TKaderEintrag {
    char KaderStatus;                   // 0: "A" "G" "T" "V" "D", blank free
    char KaderKennung;                  // 1: blank, "M" before the season, "R" joined during it
    std::uint16_t VereinsNummer;        // 2
    std::uint16_t SpielerNummer;        // 4
    PString<7> ImVereinSeit;            // 6
    std::uint8_t Trikotnummer;          // 14
    char Spielerposition;               // 15
    std::uint8_t Reserviert16;          // 16
    TKaderZaehler LigaZaehler;          // 17: league matches
    TKaderZaehler RelegationsZaehler;   // 27: relegation and decider matches
    TKaderZaehler DritteZaehler;        // 37: carried, not kept
    std::uint8_t Reserviert47[23];      // 47
};
#pragma pack(pop)
static_assert(sizeof(TKaderZaehler) == 10);
static_assert(sizeof(TKaderEintrag) == 70);

constexpr std::size_t MaxKaderEintraege = 750;

// The squad entries of the open season.
extern Arr1<TKaderEintrag, MaxKaderEintraege> Kader;

// All 750 entries: status and position blank, numbers, shirt number, byte 16 and the three
// counter groups 0, in-club-since emptied; KaderKennung and bytes 47 to 69 stay as they are.
void ClearKader();
// A counter group with every counter 0.
TKaderZaehler ClearKaderZaehler();

// The squad status letters of a player who has left: on loan, transferred, contract ended.
struct TStatusMenge {
    std::string_view zeichen;
    constexpr bool enthaelt(char c) const { return c != '\0' && zeichen.find(c) != std::string_view::npos; }
};
inline constexpr TStatusMenge AbgangStatus{"GTV"};
