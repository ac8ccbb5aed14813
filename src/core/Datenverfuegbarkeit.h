#pragma once
// Which files exist for the current league and its open season: 20 flag bytes, 0 or 1. The main
// window recomputes them whenever another window of the program becomes the active one; the menu
// update and several views read them, and a few views set single flags themselves.

#include <array>
#include <cstdint>

#include "core/TLigaControl.h"

inline constexpr std::size_t AnzahlVerfuegbarkeitsFlags = 20;
using TDatenVerfuegbarkeit = std::array<std::uint8_t, AnzahlVerfuegbarkeitsFlags>;

extern TDatenVerfuegbarkeit DatenVerfuegbarkeit;

// The meaning of each flag byte.
enum Verfuegbarkeit : std::size_t {
    VerfuegbarTorschuetzen = 0,         // the open season's scorer file (X)
    VerfuegbarSpieltagStatistik = 1,    // the open season's matchday statistics file (S)
    VerfuegbarDetails = 2,              // the open season's match details file (D)
    VerfuegbarKader = 3,                // the open season's squad file (N)
    VerfuegbarRelegation = 4,           // the open season's relegation file (R)
    VerfuegbarBonuspunkte = 5,          // the open season's bonus points file (B)
    VerfuegbarVerwarnungen = 6,         // the open season's club cautions file (V)
    VerfuegbarSpieltageLiga = 7,        // some "*E.*" in the data directory
    VerfuegbarStatistikLiga = 8,        // some "*S.*" in the data directory
    VerfuegbarTorschuetzenLiga = 9,     // some "*X.*" in the data directory
    VerfuegbarKaderLiga = 10,           // some "*N.*" in the data directory
    VerfuegbarSpieler = 11,             // "Spieler." + person extension in the person directory
    VerfuegbarZusatzInfo = 12,          // "ZusatzInfo." + person extension
    VerfuegbarSportgerichtLiga = 13,    // some "*G.*" in the data directory
    VerfuegbarUefaLiga = 14,            // some "*U.*" in the data directory
    VerfuegbarSchiedsrichter = 15,      // "Schiedsrichter." + person extension
    VerfuegbarTrainer = 16,             // "Trainer." + person extension
    VerfuegbarMeisterLigaImLand = 17,   // a league of the same country whose leader becomes champion
    VerfuegbarSpielAnsichtOffen = 19,   // set by the match view while it is open
};

// The flags 0 to 16 for the league context `lc` and flag 17 as given; all 0 when no league is
// current (its name is empty). Flags 18 and 19 are always 0.
TDatenVerfuegbarkeit ErmittleDatenVerfuegbarkeit(const TLigaControl& lc, bool meisterLigaImLand);

// Recomputes DatenVerfuegbarkeit for LigaControl and the league index; the match view's flag
// keeps its value.
void PruefeDatenVerfuegbarkeit();
