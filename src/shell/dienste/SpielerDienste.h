#pragma once
// The parameters and answers of the player windows' services: plain values, no window.

#include <cstdint>
#include <vector>

#include "core/TSpieler.h"
#include "core/TTrainer.h"

// What the squad tool window answers: whether it added players, so that the caller reads the
// squad again.
struct SpielerkaderErweiternAntwort {
    bool KaderGeaendert = false;
};

// A window about one player: his record (it goes into SpielerPuffer) and, for the season
// information, the club whose season is shown. The season information may load other players
// into SaisonSpieler: the caller saves it before and restores it afterwards.
struct SpielerAufruf {
    TSpieler Spieler{};
    std::uint16_t VereinsNummer = 0;
};

// The duplicate dialog over coaches (its coach mode): the coach records found, in file order.
struct TrainerDuplikatAufruf {
    std::vector<TTrainer> Kandidaten;
};

// Its decision: 1 the typed coach is saved; 4 (also when the dialog was closed otherwise)
// nothing is saved.
struct TrainerDuplikatAntwort {
    std::uint8_t Ergebnis = 4;
};
