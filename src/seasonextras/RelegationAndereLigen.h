#pragma once
// Storing the relegation matches of the open season in the other leagues of its pairings: their
// main records under the numbers the other league uses for the pairing, the kick-off and venue
// entries, and the match details with that league's squad and referee statistics.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>
#include <vector>

#include "seasonextras/Relegationsspiele.h"

struct TSaisonDaten;

// How the open league's match numbers map onto the other league's, from that league's season
// record: 1 it has no pairing of its own (numbers stay), 2 its first pairing names the open
// league (1004 to 1006 become 1001 to 1003), 3 its second pairing does (1001 to 1003 become
// 1004 to 1006), 0 its pairings name other leagues only (nothing can be matched).
int Nummernmodus(const TSaisonDaten& andereSaison, std::string_view eigeneExt);
std::uint16_t UmnummerierteSpielnummer(int nummernmodus, std::uint16_t spielnummer);

struct RelegationsUebertragung {
    bool SchiedsrichterFehlen = false;  // a referee team was not carried over completely
    QStringList GespeicherteLigen;      // the leagues the matches were stored in
    QStringList UebersprungeneLigen;    // leagues whose own pairings leave no numbers for the matches
};

// Stores the open season's relegation file (as just saved) in the other league of each pairing
// that names an existing league other than the open one. In each such league the matches between
// the two leagues are replaced: a match gone from the open league is deleted there, its details
// taken off that league's statistics first; a match keeps its record there, and its details
// replace the ones stored before (taken off and added again); a referee is found there by name,
// first name and birth date, else the role stays empty. The open season is the same afterwards.
// A write error ends the run with an IoFehler that names the league and what was stored there.
RelegationsUebertragung SpeichereInAnderenLigen(const std::vector<TRelegationInfo>& paarungen);
