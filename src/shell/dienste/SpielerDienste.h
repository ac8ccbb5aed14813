#pragma once
// The parameters and answers of the player windows' services: plain values, no window.

#include <cstdint>

#include "core/TSpieler.h"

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
