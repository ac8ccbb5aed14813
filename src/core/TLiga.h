#pragma once
// One league of the league index "LIGA.DAT" and the index as it is held in memory.
// The five directory fields keep the stored form ("Z:\..." for directories below the
// program directory); they are turned into real paths where they are used (ZPfad.h).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/PString.h"

#pragma pack(push, 1)
struct TLiga {
    PString<44> LigaName;  // empty: the league is dropped on the next save
    PString<3> LigaExt;
    PString<3> LandKuerzel;
    char SaisonendeModus;  // "M" champion, "A" promoted, "Q" qualified
    PString<75> DatenPfad;
    PString<3> StammExt;  // extension of the league whose club and person files are used
    PString<75> SpielerBilderPfad;
    PString<75> SchiedsrichterBilderPfad;
    PString<75> TrainerBilderPfad;
    PString<75> ChampionBilderPfad;
    std::uint8_t SaisonOeffnenUnterdruecken;
    std::uint8_t FrauenLiga;
    std::uint8_t JuniorenLiga;
    char JuniorenKlasse;
    PString<20> MeisterpokalBitmap;
    PString<20> NeuerMeisterpokalBitmap;
    PString<4> NeuerMeisterpokalAb;
    PString<20> PokalsiegerpokalBitmap;
    PString<20> NeuerPokalsiegerpokalBitmap;
    PString<4> NeuerPokalsiegerpokalAb;
    std::uint8_t Reserviert[64];
};
#pragma pack(pop)

static_assert(sizeof(TLiga) == 600);
static_assert(offsetof(TLiga, SaisonendeModus) == 53);
static_assert(offsetof(TLiga, DatenPfad) == 54);
static_assert(offsetof(TLiga, StammExt) == 130);
static_assert(offsetof(TLiga, ChampionBilderPfad) == 362);
static_assert(offsetof(TLiga, SaisonOeffnenUnterdruecken) == 438);
static_assert(offsetof(TLiga, MeisterpokalBitmap) == 442);
static_assert(offsetof(TLiga, NeuerPokalsiegerpokalAb) == 531);
static_assert(offsetof(TLiga, Reserviert) == 536);

// The leagues of the index in file order: elements 1 to AnzahlLigen (element 0 unused), so
// the vector always holds AnzahlLigen + 1 elements after a load.
extern std::vector<TLiga> LigaListe;
extern std::uint16_t AnzahlLigen;
// Record 0 of the index, carried byte for byte.
extern TLiga LigaDatKopf;

// The number of leagues LigaListe really holds: AnzahlLigen, bounded by the vector's size.
inline std::size_t LigenInListe() {
    return LigaListe.empty() ? 0 : std::min<std::size_t>(AnzahlLigen, LigaListe.size() - 1);
}
