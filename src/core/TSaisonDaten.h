#pragma once
// The season record (file C) and the matchdays with their matches (file E), and the
// in-memory copies of the open season.

#include <cstddef>
#include <cstdint>

#include "core/Arr1.h"
#include "core/PString.h"

// Records holding words are aligned to 2 (their sizes are even), so the words inside are
// never read from an odd address.
#pragma pack(push, 1)
// A relegation or decider pairing of the season record.
struct TRelegationsPaarung {
    std::uint8_t EigenerPlatz;    // own table place
    PString<3> AndereLigaExt;     // the other league's extension
    std::uint8_t AndererPlatz;    // the other league's place
};

struct alignas(2) TSaisonDaten {
    PString<3> LigaExt;
    PString<7> Saison;
    std::uint8_t AnzahlVereine;
    std::uint8_t ZweiteVereinsanzahl;
    std::uint8_t AnzahlAufsteiger;
    std::uint8_t AnzahlAbsteiger;
    std::uint8_t UEFACupPlaetze;
    std::uint8_t ChampionsLeaguePlaetze;
    std::uint8_t CLQualifikationsPlaetze;
    std::uint8_t AnzahlQualifikanten;
    char SaisonendeModus;
    PString<3> Punktesystem;  // "310" or "210"
    char Doppelrunde;         // "J" four times, "N" twice
    std::uint8_t AnzahlSpieltage;
    std::uint8_t AktuellerSpieltag;
    std::uint8_t SpieleProSpieltag;
    std::uint8_t AuswechslungenProSpiel;
    Arr1<TRelegationsPaarung, 2> Relegation;
    std::uint8_t Torquotient;
    std::uint8_t Reserviert43;
    std::uint8_t Reserviert44[21];
    Arr1<char, 24> VereinsStatus;  // per club slot; blank = none
    std::uint8_t Reserviert89;
    Arr1<std::uint16_t, 24> VereinsNummern;  // per club slot; 0 = empty slot
    std::uint8_t Reserviert138;
    std::uint8_t Reserviert139[61];
};

struct alignas(2) TSpielpaarung {
    std::uint16_t Spielnummer;
    std::uint16_t HeimVerein;
    std::uint16_t GastVerein;
    std::uint8_t HeimTore;
    std::uint8_t GastTore;
    PString<8> Datum;  // "TTMMJJJJ"
    std::uint8_t Spielstatus;  // 0 open, 1 played, 2 annulled
};

struct alignas(2) TSpieltag {
    std::uint8_t Spieltagnummer;  // 0: no fixtures entered
    PString<8> Datum;             // "TTMMJJJJ"
    Arr1<TSpielpaarung, 12> Paarungen;
};
#pragma pack(pop)

static_assert(sizeof(TRelegationsPaarung) == 6);
static_assert(sizeof(TSaisonDaten) == 200);
static_assert(offsetof(TSaisonDaten, SaisonendeModus) == 20);
static_assert(offsetof(TSaisonDaten, Doppelrunde) == 25);
static_assert(offsetof(TSaisonDaten, Relegation) == 30);
static_assert(offsetof(TSaisonDaten, Torquotient) == 42);
static_assert(offsetof(TSaisonDaten, VereinsStatus) == 65);
static_assert(offsetof(TSaisonDaten, VereinsNummern) == 90);
static_assert(offsetof(TSaisonDaten, Reserviert138) == 138);
static_assert(sizeof(TSpielpaarung) == 18);
static_assert(offsetof(TSpielpaarung, Spielstatus) == 17);
static_assert(sizeof(TSpieltag) == 226);
static_assert(offsetof(TSpieltag, Paarungen) == 10);

extern TSaisonDaten SaisonDaten;
extern Arr1<TSpieltag, 46> Spieltage;

// Field by field to the start values of an empty season: texts emptied, counts 0, the mode
// and round-robin letters and the 24 club status letters blank, the 24 club numbers 0, the
// bytes at 43 and 138 0. The other reserved bytes keep what they hold.
void ClearSaisonDaten();

// All 46 matchdays: number 0, dates emptied, every match number, club, goal count and
// status 0.
void ClearSpieltage();
