#pragma once
// One club of a league's club file, and the clubs of the current league in memory.

#include <cstddef>
#include <cstdint>

#include "core/Arr1.h"
#include "core/PString.h"

#pragma pack(push, 1)
// Aligned to 2 (its size is even), so its words are never read from an odd address.
struct alignas(2) TMannschaft {
    std::uint16_t VereinsNummer;
    PString<30> Name;    // empty: a free record
    PString<15> Wappen;  // crest base name or "NONE"
    std::uint8_t Reserviert49;
    std::uint16_t Vorgaenger;  // club under an earlier name, 0 = none
    std::uint16_t Nachfolger;  // club under a later name, 0 = none
    PString<7> NamensaenderungSaison;
    PString<15> AltesWappen;
    PString<7> WappenAbSaison;  // empty: the crest applies always
    std::uint8_t NameZurueck;
    std::uint8_t Reserviert87[33];
};
#pragma pack(pop)

static_assert(sizeof(TMannschaft) == 120);
static_assert(offsetof(TMannschaft, Wappen) == 33);
static_assert(offsetof(TMannschaft, Vorgaenger) == 50);
static_assert(offsetof(TMannschaft, NamensaenderungSaison) == 54);
static_assert(offsetof(TMannschaft, AltesWappen) == 62);
static_assert(offsetof(TMannschaft, WappenAbSaison) == 78);
static_assert(offsetof(TMannschaft, NameZurueck) == 86);

constexpr std::size_t MaxMannschaften = 220;

// A list of clubs as the club file fills it (elements 1 to 220).
using TMannschaftsListe = Arr1<TMannschaft, MaxMannschaften>;

extern TMannschaftsListe Mannschaften;

// Every byte of all 220 clubs 0.
void ClearMannschaften();
// Every byte of every element of a caller's list 0.
void ClearMannschaftsListe(TMannschaftsListe& liste);
