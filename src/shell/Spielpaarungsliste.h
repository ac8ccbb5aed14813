#pragma once
// The pairings of one matchday of the open season as the small season editors offer them.

#include <QString>
#include <cstdint>
#include <vector>

struct TPaarungsEintrag {
    QString Text;  // home name + " - " + away name, each cut to 30 characters
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
};

// For a matchday 1 to AnzahlSpieltage: every match slot 1 to SpieleProSpieltag of that matchday
// of Spieltage whose away club has a name, in slot order. Any other matchday gives nothing.
std::vector<TPaarungsEintrag> SpielpaarungenDesSpieltags(int spieltag);
