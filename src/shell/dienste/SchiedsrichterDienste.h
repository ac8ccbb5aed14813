#pragma once
// The parameters of the referee windows' services: plain values, no window.

#include <cstdint>

// A window about one referee of the current league's referee file.
struct SchiedsrichterAufruf {
    std::uint16_t SchiedsrichterNummer = 0;
};
