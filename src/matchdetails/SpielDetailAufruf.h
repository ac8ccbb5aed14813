#pragma once
// What a caller hands the match-detail editor to open a relegation or decider match: the
// match as the relegation window knows it, with both clubs and their leagues.

#include <QString>
#include <cstdint>
#include <string>

struct TRelegationsspielDaten {
    std::uint16_t SpielNummer = 0;  // 1001 to 1006
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    QString HeimName;          // at most 30 characters
    QString GastName;
    QString HeimLigaName;      // at most 20 characters; carried, not used by the editor
    QString GastLigaName;
    std::string HeimLigaExt;   // 3 characters
    std::string GastLigaExt;
    std::uint8_t HeimTore = 255;  // 255 = not played
    std::uint8_t GastTore = 255;
    QString Datum;                // "TTMMJJJJ", blank or empty = none
    std::uint8_t NachVerlaengerung = 0;  // 1 = after extra time
    std::uint8_t Elfmeterschiessen = 0;  // 1 = decided by a penalty shoot-out
};
