#pragma once
// A player of the player file ("Spieler." + the shared extension), 256 bytes. A player's
// number is the position of his record: record k (from 0) holds player k + 1.

#include <cstdint>
#include <span>

#include "core/Arr1.h"
#include "core/PString.h"

#pragma pack(push, 1)
struct alignas(2) TSpieler {
    char SpielerStatus;                 // 0: "A" active, "D" deleted
    char Reserviert1;                   // 1
    std::uint16_t SpielerNummer;        // 2: record position + 1
    char Spielerposition;               // 4: "T" "A" "M" "S", blank none
    char Reserviert5;                   // 5
    PString<25> Nachname;               // 6
    PString<20> Vorname;                // 32
    PString<20> Kuenstlername;          // 53
    PString<20> Bild;                   // 74: picture base name or "NONE"
    PString<8> Geburtsdatum;            // 95: "TTMMJJJJ"
    PString<25> NeuerName;              // 104: later surname
    PString<8> NeuerNameAb;             // 130: "JJJJMMTT"
    PString<3> Nationalitaet1;          // 139
    PString<3> Nationalitaet2;          // 143
    std::uint8_t Reserviert147;         // 147
    std::uint16_t LetzterVerein;        // 148
    PString<7> ImVereinSeit;            // 150
    PString<7> LetzteSaison;            // 158
    std::uint16_t KarriereSpiele;       // 166
    std::uint16_t KarriereTore;         // 168
    std::uint8_t Reserviert170[86];     // 170
};
#pragma pack(pop)
static_assert(sizeof(TSpieler) == 256);

constexpr std::size_t MaxSaisonSpieler = 750;

// Player records fetched from the player file by a view or a search.
extern Arr1<TSpieler, MaxSaisonSpieler> SaisonSpieler;
// The record that SchreibeSpieler writes.
extern TSpieler SpielerPuffer;

// All 750 elements: status, byte 1, position and byte 5 blank; numbers and counters 0;
// every text emptied; byte 170 0.
void ClearSaisonSpieler();
// Elements 1 to n of a caller's array numbered from 0 (element 0 and elements beyond the
// array are left alone): status and position blank; number, last club, career games and
// goals 0; surname, first name, picture, birth date and in-club-since emptied.
void ClearSpielerListe(std::span<TSpieler> liste, std::size_t n);
// Every byte 0.
void ClearSpielerPuffer();

// The order of the position groups in the lists of players: T, A, M, S, then every other letter.
int PositionsGruppe(char position);
