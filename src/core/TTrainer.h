#pragma once
// The records of the coach file "Trainer." + StammExt: 1200 bytes each, the kind told by the
// first byte (Datensatzart): "T" coach, "S" the coach's stations, "E" his successes, "D" free.
// Records are addressed by their 0-based position; a coach record names its stations record,
// the stations record its successes record. Also the compact entries of TrainerKurzAbfrage.

#include <cstddef>
#include <cstdint>

#include "core/Arr1.h"
#include "core/NullText.h"
#include "core/PString.h"

#pragma pack(push, 1)

struct TTrainer {
    char Datensatzart;                 // "T"
    std::uint8_t Reserviert1;
    std::uint16_t Satznummer;          // position of this record
    char TrainerStatus;                // "A" active, "I" inactive
    std::uint8_t Reserviert2;
    std::uint16_t TrainerNummer;
    PString<25> Nachname;
    PString<15> Vorname;
    PString<8> Geburtsdatum;           // "TTMMJJJJ" or empty
    PString<20> Bild;                  // picture base name or "NONE"
    NullText<1000> Bemerkung;
    std::uint16_t Spiele;              // matches recorded for the coach
    PString<15> Spitzname;
    PString<3> Nationalitaet;          // country code or empty
    std::uint8_t Reserviert3[96];
    std::uint16_t StationenSatz;       // position of the coach's stations record
};

struct TTrainerStation {
    PString<8> Beginn;                 // "JJJJMMTT", "JJJJMM" or "JJJJ"
    PString<8> Ende;                   // same forms; empty = still in office
    std::uint16_t VereinsNummer;       // 0 = slot not used
    std::uint8_t Trainerfunktion;      // 1 to 10 or 99
    std::uint8_t Trainerabgang;        // 0 none, 1 to 7
    std::uint16_t Siege;
    std::uint16_t Unentschieden;
    std::uint16_t Niederlagen;
    std::uint8_t Reserviert[6];
};

struct TTrainerStationen {
    char Datensatzart;                 // "S"
    std::uint8_t Reserviert1;
    std::uint16_t Satznummer;
    std::uint16_t TrainerNummer;
    Arr1<TTrainerStation, 35> Stationen;
    std::uint8_t Reserviert2[2];
    std::uint16_t ErfolgeSatz;         // position of the successes record; 0 = none
};

struct TTrainerErfolg {
    PString<8> Jahr;
    std::uint8_t Reserviert1;
    std::uint16_t VereinsNummer;       // 0 = slot not used
    std::uint8_t Ausland;
    std::uint8_t Titel[16];            // one flag per title kind, in the coach editor's order
    std::uint8_t Reserviert2[5];
};

struct TTrainerErfolge {
    char Datensatzart;                 // "E"
    std::uint8_t Reserviert1;
    std::uint16_t Satznummer;
    std::uint16_t TrainerNummer;
    Arr1<TTrainerErfolg, 30> Erfolge;
    std::uint8_t Reserviert2[174];
};

// A free record: "D" followed by 1199 blanks.
struct TTrainerFreierSatz {
    char Datensatzart;
    char Leer[1199];
};

struct TTrainerKurz {
    std::uint16_t TrainerNummer;
    PString<25> Nachname;
    PString<15> Vorname;
    PString<15> Spitzname;
    PString<8> Geburtsdatum;
    PString<20> Bild;
    PString<3> Nationalitaet;
};

struct TTrainerStationKurz {
    std::uint16_t TrainerNummer;
    PString<8> Beginn;
    PString<8> Ende;
    std::uint16_t VereinsNummer;
    std::uint8_t Trainerfunktion;
    std::uint8_t Trainerabgang;
};

#pragma pack(pop)

static_assert(sizeof(TTrainer) == 1200);
static_assert(offsetof(TTrainer, Bemerkung) == 80);
static_assert(offsetof(TTrainer, Spiele) == 1080);
static_assert(offsetof(TTrainer, StationenSatz) == 1198);
static_assert(sizeof(TTrainerStation) == 34);
static_assert(sizeof(TTrainerStationen) == 1200);
static_assert(offsetof(TTrainerStationen, ErfolgeSatz) == 1198);
static_assert(sizeof(TTrainerErfolg) == 34);
static_assert(sizeof(TTrainerErfolge) == 1200);
static_assert(sizeof(TTrainerFreierSatz) == 1200);
static_assert(sizeof(TTrainerKurz) == 94);
static_assert(sizeof(TTrainerStationKurz) == 24);

// The free record that marks a deleted coach's records for reuse.
TTrainerFreierSatz FreierTrainerSatz();
