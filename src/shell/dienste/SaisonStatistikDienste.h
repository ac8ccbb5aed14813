#pragma once
// The parameters of the season statistics' window services: plain values, no window.

#include <cstdint>

// The matchday statistics chart of one statistics row of the matchday page.
enum class StatistikGrafikArt : std::uint8_t {
    Zuschauer,
    Tore,
    Elfmetertore,
    Eigentore,
    Freistosstore,
    Kopfballtore,
    VerschosseneElfmeter,
    Karten,
};
struct StatistikGrafikAufruf {
    StatistikGrafikArt Art = StatistikGrafikArt::Zuschauer;
};
