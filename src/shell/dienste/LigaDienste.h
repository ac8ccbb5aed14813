#pragma once
// The parameters and answers of the shell's window services: plain values, no window.

#include <QString>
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
};
struct SpielplanZusatzAntwort {
    bool Gespeichert = false;  // single match: closed by "&Speichern"
    QString Datum;             // single match, when saved: the chosen date "TTMMJJJJ", empty for none
};
