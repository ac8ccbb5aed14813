#pragma once
// The details of one match: its record in the detail index (letter I) and the chain of detail
// records in the detail file (letter D), held in memory as the detail groups of the loaded
// match. The relegation file chains the same detail records.

#include <array>
#include <cstdint>
#include <span>

#include "core/Arr1.h"
#include "core/Bytes.h"
#include "core/PString.h"

#pragma pack(push, 1)
struct alignas(4) TSpielIndex {
    char IndexStatus;                   // 0: "A" written, "D" free slot, blank cleared
    std::uint8_t Reserviert1;           // 1
    std::uint16_t Spielnummer;          // 2: 0 in a free slot
    std::int32_t Zuschauer;             // 4
    std::uint16_t Reserviert8;          // 8
    std::uint16_t ErsterDetailsatz;     // 10: first record of the chain, 0 = none
};

// The data of each detail kind, laid over bytes 1 to 51 of the detail record; the comments
// give the offsets within the 54-byte record.

// "A": the line-up of one side.
struct TAufstellungDaten {
    char Kennzeichen;                       // 1
    std::uint16_t VereinsNummer;            // 2
    Arr1<std::uint16_t, 11> SpielerNummern; // 4
    Arr1<char, 11> SpielerZeichen;          // 26
    std::uint8_t Reserviert37[4];           // 37
    Arr1<std::uint8_t, 11> Positionen;      // 41: pitch positions
};

// "U": the substitutions of one side; entries 1 to the season's substitutions per match.
struct TAuswechslungDaten {
    std::uint8_t Reserviert1;               // 1
    std::uint16_t Wort2;                    // 2: kept when cleared
    Arr1<std::uint16_t, 4> VereinsNummern;  // 4
    Arr1<std::uint16_t, 4> SpielerRaus;     // 12: players going off
    Arr1<std::uint16_t, 4> PositionenRaus;  // 20: pitch or bench tags of the players going off
    Arr1<std::uint16_t, 4> SpielerRein;     // 28: players coming on
    Arr1<std::uint16_t, 4> Banknummern;     // 36
    Arr1<std::uint8_t, 4> Minuten;          // 44
    std::uint8_t Reserviert48[4];           // 48
};

// One goal ("T") or caution ("V") event; an event with player number 0 is empty.
struct TSpielEreignis {
    std::uint16_t VereinsNummer;    // +0
    std::uint8_t HeimTore;          // +2
    std::uint8_t GastTore;          // +3
    std::uint16_t SpielerNummer;    // +4
    std::uint8_t Art;               // +6: Torart in "T", Kartenart in "V"
    std::uint8_t Minute;            // +7
    std::uint8_t LaufendeZahl;      // +8: running count of the club's cautions
    std::uint8_t Kennzeichen;       // +9
};

// "T", "V": five events.
struct TEreignisDaten {
    std::uint8_t Reserviert1;               // 1
    Arr1<TSpielEreignis, 5> Eintrag;        // 2
};

// "B", "X", "Y": one remark line; "D": a text of 50 blanks.
struct TBemerkungDaten {
    PString<50> Text;                       // 1
};

// "E": up to six missed penalties; an entry with taker 0 is unused.
struct TElfmeterDaten {
    std::uint8_t Reserviert1;               // 1
    Arr1<std::uint16_t, 6> VereinsNummern;  // 2
    Arr1<std::uint16_t, 6> Schuetzen;       // 14
    Arr1<std::uint8_t, 6> Minuten;          // 26
    Arr1<std::uint16_t, 6> Torhueter;       // 32
    std::uint8_t Reserviert44[8];           // 44
};

// "S": the referee team.
struct TSchiedsrichterDaten {
    std::uint8_t Reserviert1;               // 1
    std::uint16_t Schiedsrichter;           // 2
    std::uint16_t Assistent1;               // 4
    std::uint16_t Assistent2;               // 6
    std::uint16_t VierterOffizieller;       // 8
    std::uint8_t Reserviert10[42];          // 10
};

// "I": the coaches of both sides.
struct TTrainerDaten {
    std::uint8_t Reserviert1;               // 1
    std::uint16_t HeimTrainer;              // 2
    std::uint16_t GastTrainer;              // 4
    std::uint16_t HeimVerein;               // 6
    std::uint16_t GastVerein;               // 8
    PString<3> HeimLigaExt;                 // 10
    PString<3> GastLigaExt;                 // 14
    std::uint8_t Reserviert18[34];          // 18
};

struct alignas(2) TDetailDatensatz {
    char Detailart;                         // 0
    union {
        std::uint8_t Daten[51];             // 1
        TAufstellungDaten Aufstellung;
        TAuswechslungDaten Auswechslung;
        TEreignisDaten Ereignis;
        TBemerkungDaten Bemerkung;
        TElfmeterDaten Elfmeter;
        TSchiedsrichterDaten Schiedsrichter;
        TTrainerDaten Trainer;
    };
    std::uint16_t NaechsterSatz;            // 52: next record of the chain, 0 ends it
};
#pragma pack(pop)
static_assert(sizeof(TSpielIndex) == 12);
static_assert(sizeof(TSpielEreignis) == 10);
static_assert(sizeof(TAufstellungDaten) == 51);
static_assert(sizeof(TAuswechslungDaten) == 51);
static_assert(sizeof(TEreignisDaten) == 51);
static_assert(sizeof(TBemerkungDaten) == 51);
static_assert(sizeof(TElfmeterDaten) == 51);
static_assert(sizeof(TSchiedsrichterDaten) == 51);
static_assert(sizeof(TTrainerDaten) == 51);
static_assert(sizeof(TDetailDatensatz) == 54);

// The ten detail counts that travel with a chain from loading to saving: [0] line-ups,
// [1] substitutions, [2] goal and caution records, [3] remark lines, [4] missed penalties,
// [5] referee team, [6] spare (main records in the relegation file), [7] coaches,
// [8] records to write, [9] records read from the stored chain.
using DetailAnzahlen = std::array<std::uint8_t, 10>;
// The record numbers of a chain in chain order, 0 = none.
constexpr std::size_t MaxDetailSaetze = 66;
using DetailSatznummern = std::array<std::uint16_t, MaxDetailSaetze>;
static_assert(sizeof(DetailAnzahlen) == 10);

// The loaded match.
extern TSpielIndex SpielIndex;
extern Arr1<TDetailDatensatz, 2> Aufstellungen;      // home, away
extern Arr1<TDetailDatensatz, 2> Auswechslungen;     // home, away
extern Arr1<TDetailDatensatz, 15> Ereignisse;
extern Arr1<TDetailDatensatz, 53> BemerkungsZeilen;
extern TDetailDatensatz VerschosseneElfmeter;
extern TDetailDatensatz SpielSchiedsrichter;
extern TDetailDatensatz SpielTrainer;

// The detail groups of one match as values, in the layout of the global groups: each group
// filled from its first element.
struct TSpielDetailGruppen {
    Arr1<TDetailDatensatz, 2> Aufstellungen;
    Arr1<TDetailDatensatz, 2> Auswechslungen;
    Arr1<TDetailDatensatz, 15> Ereignisse;
    Arr1<TDetailDatensatz, 53> BemerkungsZeilen;
    TDetailDatensatz VerschosseneElfmeter;
    TDetailDatensatz SpielSchiedsrichter;
    TDetailDatensatz SpielTrainer;
};

// A copy of the global detail groups.
TSpielDetailGruppen GeladeneSpielDetails();

// The side (1 home, 2 away) on whose half of the pitch a line-up's players stand (tags 1 to 50
// home, 101 to 150 away), or a substitution record's players going off stood (also the bench
// tags 51 to 54 and 151 to 154); 0 when no player has a place. Where the clubs of two leagues
// carry one number, this tells their records apart.
int SeiteDerPositionen(const TAufstellungDaten& aufstellung);
int SeiteDerPositionen(const TAuswechslungDaten& wechsel);
// The global detail groups become the given ones.
void SetzeSpielDetails(const TSpielDetailGruppen& details);

// Status blank; match number, spectators, the word at 8 and the first record 0.
void ClearSpielIndex();
// All detail groups, in the order of the seven routines below; SpielIndex is not touched.
void ClearSpielDetails();
// The same on a copy of the groups: every record as the clear routine of its group leaves it.
void ClearSpielDetails(TSpielDetailGruppen& details);
void ClearAufstellungen();
void ClearAuswechslungen();
void ClearEreignisse();
void ClearBemerkungsZeilen();
void ClearVerschosseneElfmeter();
void ClearSpielSchiedsrichter();
void ClearSpielTrainer();

// Every element 0.
void ClearWortListe(std::span<std::uint16_t> liste);
void ClearWortListe2(std::span<std::uint16_t> liste);
// Every byte of a 10-byte record 0.
template <typename T>
void ClearZehnBytes(T& satz) {
    static_assert(sizeof(T) == 10);
    nullen(satz);
}
