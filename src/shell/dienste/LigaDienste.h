#pragma once
// The parameters and answers of the shell's window services: plain values, no window.

#include <QString>
#include <array>
#include <cstdint>

// The fixture extras of a match (kick-off, official match number, venue) and its date, either of
// one match the caller gives, whose date the caller stores, or of any match of a whole matchday,
// whose dates the dialog writes into the matchday itself. Matchday 0 is a relegation match.
inline constexpr std::uint8_t ZusatzModusEinzelspiel = 1;
inline constexpr std::uint8_t ZusatzModusSpieltag = 2;
struct SpielplanZusatzAufruf {
    std::uint8_t Modus = ZusatzModusSpieltag;
    std::uint8_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;  // single match
    QString HeimName;               // single match: the clubs (the dialog keeps 30 characters)
    QString GastName;
    QString Datum;                  // single match: "TTMMJJJJ" or empty
    // A single relegation or decider match, whose clubs may be of another league: each club's
    // number in its league's club file and that league's extension. Without the extensions the
    // clubs are found by their names in the open league's club file.
    std::array<std::uint16_t, 2> Vereine{};
    std::array<QString, 2> VereinsLigen;
};
struct SpielplanZusatzAntwort {
    bool Gespeichert = false;  // single match: closed by "&Speichern"
    QString Datum;             // single match, when saved: the chosen date "TTMMJJJJ", empty for none
};
