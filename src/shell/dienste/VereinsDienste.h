#pragma once
// The parameters of the club windows' services: plain values, no window.

#include <QString>
#include <cstdint>

// A club's season overview; with a club name the club is chosen and fixed, else the user chooses.
struct MannschaftSaisonUeberblickAufruf {
    QString VorgabeVerein;
};

// A club's titles overview; with a club name that club is shown.
struct MannschaftErfolgsueberblickAufruf {
    QString Verein;
};

// The head-to-head chronicle of two clubs of the open league, both chosen and fixed.
struct VereinschronikAufruf {
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
};
