#pragma once
// The parameters and answers of the match-detail windows' services: plain values, no window.
// What a caller hands the match-detail editor and what it reads back once the editor has
// closed travel through the registry's service SpielDetailEditor, and the editor's own logic
// takes them over.

#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "core/PString.h"

// The editor's two modes (its `Spielmodus`).
inline constexpr std::uint8_t SpielmodusLiga = 1;        // a match of the open season
inline constexpr std::uint8_t SpielmodusRelegation = 2;  // a relegation or decider match

// A relegation or decider match, described completely by the caller: the two clubs may belong
// to different leagues and may even carry the same club number.
struct TRelegationsspielDaten {
    std::uint16_t SpielNummer;  // 1001 to 1006
    std::uint16_t HeimVerein;
    std::uint16_t GastVerein;
    PString<30> HeimName;
    PString<30> GastName;
    PString<20> HeimLiga;  // carried along; the editor does not use the league names
    PString<20> GastLiga;
    PString<3> HeimLigaExtension;
    PString<3> GastLigaExtension;
    std::uint8_t HeimTore;  // 255: not played
    std::uint8_t GastTore;
    PString<8> Datum;                    // "TTMMJJJJ"
    std::uint8_t NachVerlaengerung;      // 1: decided after extra time
    std::uint8_t NachElfmeterschiessen;  // 1: decided by a penalty shoot-out
};
static_assert(std::is_trivially_copyable_v<TRelegationsspielDaten>);

// The editor's inputs. A league match is found by matchday and match number in the open
// season; a relegation match is described by `RelegationsSpiel`.
struct SpielDetailAufruf {
    std::uint8_t Spielmodus = SpielmodusLiga;
    std::uint16_t Spieltag = 0;     // league mode
    std::uint16_t SpielNummer = 0;  // league mode
    QString Datum;                  // "TT.MM.JJJJ"; empty: the fixture's date (the editor keeps 10 characters)
    QString HeimTore;               // the caller's typed goals, may be empty (the editor keeps 2 characters)
    QString GastTore;
    std::optional<TRelegationsspielDaten> RelegationsSpiel;  // relegation mode
};

// How the editor was closed (its `Abschluss`).
inline constexpr std::int32_t AbschlussGespeichert = 1;
inline constexpr std::int32_t AbschlussAbgebrochen = 3;

// What the editor answers when it has closed.
struct SpielDetailAntwort {
    std::int32_t Abschluss = 0;  // AbschlussGespeichert or AbschlussAbgebrochen
    QString Datum;               // the date as the editor holds it, "TT.MM.JJJJ" or empty
    bool ToreErfasst = false;    // the goals grid is in use: the details hold at least one goal
    QString HeimTore;            // the goal texts per side as the editor holds them
    QString GastTore;
};

// The read-only view of one match of the open season; for a relegation or decider match
// `Spielmodus` is SpielmodusRelegation and the match number 1001 to 1006. The view may change
// SpielerPuffer; the registry gives the caller's back when it closes.
struct SpielAnsichtAufruf {
    std::uint8_t Spielmodus = SpielmodusLiga;
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
};
