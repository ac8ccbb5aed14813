#pragma once
// Parameters that window services of several subsystems share: plain values, no window.

#include <cstdint>

// A window about one club of the open season (a club's fixtures, the squad view, the squad
// tool window).
struct VereinsAufruf {
    std::uint16_t VereinsNummer = 0;
};

// A season view evaluated up to a matchday: the main window passes the current matchday, the
// matchday page the matchday it shows.
struct SpieltagAufruf {
    std::uint16_t Spieltag = 0;
};
