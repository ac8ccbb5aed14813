#pragma once
// The records of the matchday statistics (letter S), scorer (letter X), relegation (letter R)
// and start-table (letter Z) files of a season.

#include <cstdint>
#include <span>

#include "core/Arr1.h"
#include "core/PString.h"

#pragma pack(push, 1)
// The totals of one matchday.
struct alignas(4) TSpieltagStatistik {
    char StatistikStatus;               // 0: "A" written by the upkeep, blank cleared
    std::uint8_t Spieltag;              // 1: the key
    std::uint8_t Reserviert2[2];        // 2
    std::int32_t Zuschauer;             // 4
    std::uint16_t GelbeKarten;          // 8
    std::uint8_t GelbRoteKarten;        // 10
    std::uint8_t RoteKarten;            // 11
    std::uint8_t Elfmetertore;          // 12
    std::uint8_t VerschosseneElfmeter;  // 13
    std::uint8_t Eigentore;             // 14
    std::uint8_t Kopfballtore;          // 15
    std::uint8_t Freistosstore;         // 16
    std::uint8_t Reserviert17[7];       // 17
};

// The goals of one player in one match.
struct alignas(2) TTorschuetzenEintrag {
    char EintragStatus;                 // 0: "A" valid, "D" deleted, blank cleared
    std::uint8_t Spieltag;              // 1: 0 when deleted
    std::uint16_t Spielnummer;          // 2
    std::uint16_t SpielerNummer;        // 4
    std::uint16_t VereinsNummer;        // 6
    std::uint8_t Tore;                  // 8: 0 when deleted
    std::uint8_t Reserviert9;           // 9
};

// The main record ("P") of a relegation or decider match in the relegation file; the file
// also holds the match's detail records (TDetailDatensatz) and free records ("D").
struct alignas(2) TRelegationsHauptsatz {
    char Satzart;                       // 0: "P"
    std::uint8_t Reserviert1;           // 1
    std::uint16_t Spielnummer;          // 2: 1001 to 1006
    PString<8> Datum;                   // 4: "TTMMJJJJ"
    PString<5> Zuschauer;               // 13: the spectators, as text
    std::uint8_t HeimTore;              // 19
    std::uint8_t GastTore;              // 20
    std::uint8_t Reserviert21;          // 21
    std::uint16_t HeimVerein;           // 22
    std::uint16_t GastVerein;           // 24
    PString<3> HeimLigaExt;             // 26
    PString<3> GastLigaExt;             // 30
    std::uint8_t ErgebnisKennung;       // 34
    std::uint8_t Verlaengerung;         // 35: first mark byte
    std::uint8_t Elfmeterschiessen;     // 36: second mark byte
    std::uint8_t Byte37;                // 37: written as 0
    std::uint8_t Reserviert38[14];      // 38
    std::uint16_t ErsterDetailsatz;     // 52: first detail record, 0 = none
};

// One row of start values for the table.
struct alignas(2) TStarttabellenEintrag {
    std::uint16_t VereinsNummer;
    std::uint16_t Spiele;
    std::uint16_t Siege;
    std::uint16_t Unentschieden;
    std::uint16_t Niederlagen;
    std::uint16_t Tore;
    std::uint16_t Gegentore;
};
#pragma pack(pop)
static_assert(sizeof(TSpieltagStatistik) == 24);
static_assert(sizeof(TTorschuetzenEintrag) == 10);
static_assert(sizeof(TRelegationsHauptsatz) == 54);
static_assert(sizeof(TStarttabellenEintrag) == 14);

constexpr std::size_t StarttabellenZeilen = 6;

extern TSpieltagStatistik SpieltagStatistik;
extern Arr1<TStarttabellenEintrag, StarttabellenZeilen> Starttabelle;

// Status blank; matchday, spectators and the counters (bytes 8 to 16) 0.
void ClearSpieltagStatistik();
// All six rows: every word 0.
void ClearStarttabelle();
// Every element of a caller's list: status blank; matchday, numbers and goals 0.
void ClearTorschuetzenListe(std::span<TTorschuetzenEintrag> liste);
