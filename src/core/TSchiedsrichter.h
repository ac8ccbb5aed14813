#pragma once
// A record of the referee file "Schiedsrichter." + StammExt: a referee's head record or one of
// its continuation records (same layout, same referee number, a further home town, association
// and club), chained through Folgesatz, each continuation pointing back through Hauptsatz.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/NullText.h"
#include "core/PString.h"

#pragma pack(push, 1)
struct TSchiedsrichter {
    std::uint16_t Satznummer;             // the record's position + 1
    char SchiedsrichterStatus;            // "A" active, "I" inactive, "D" deleted
    char SchiedsrichterFunktion;          // "S" referee, "L" assistant referee, "B" both
    std::uint16_t SchiedsrichterNummer;   // record number of the referee's head record
    std::uint8_t DoktorTitel;             // 1: "Dr." before the name
    PString<25> Name;
    PString<15> Vorname;
    PString<8> Geburtsdatum;              // "TTMMJJJJ" or empty
    PString<25> NeuerName;
    PString<8> NeuerNameAb;               // "JJJJMMTT"
    PString<40> Wohnort;
    PString<25> Verband;
    PString<25> Verein;
    PString<25> Bild;                     // picture base name or "NONE"
    NullText<202> Bemerkung;
    std::uint16_t EinsaetzeSchiedsrichter;
    std::uint16_t GelbeKarten;
    std::uint16_t GelbRoteKarten;
    std::uint16_t RoteKarten;
    std::uint16_t Elfmeter;
    PString<7> ErsteSaisonSchiedsrichter;
    PString<7> LetzteSaisonSchiedsrichter;
    std::uint16_t EinsaetzeAssistent;
    PString<7> ErsteSaisonAssistent;
    PString<7> LetzteSaisonAssistent;
    std::uint16_t EinsaetzeVierterOffizieller;
    std::uint8_t Reserviert1[8];
    std::uint16_t Hauptsatz;              // continuation: record number of the head record; 0 in a head record
    std::uint16_t Folgesatz;              // record number of the next continuation record; 0 = none
    std::uint8_t Reserviert2[28];
};
#pragma pack(pop)

static_assert(sizeof(TSchiedsrichter) == 500);
static_assert(offsetof(TSchiedsrichter, Bemerkung) == 212);
static_assert(offsetof(TSchiedsrichter, EinsaetzeVierterOffizieller) == 458);
static_assert(offsetof(TSchiedsrichter, Hauptsatz) == 468);

// Every byte of every element 0 (pass a sub-span to clear only some elements).
void ClearSchiedsrichterListe(std::span<TSchiedsrichter> liste);
