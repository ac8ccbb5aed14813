#pragma once
// Names of the season files: the season ("1999/00" as "1999-00", a calendar year as it is),
// the kind letter, ".", the league extension.

#include <string>
#include <string_view>

// The kind letters of the season files.
namespace Saisondateiart {
constexpr char Saisondatei = 'C';             // season record
constexpr char Spielplandatei = 'E';          // matchdays
constexpr char Kaderdatei = 'N';              // squad assignments
constexpr char Detailindexdatei = 'I';        // match detail index
constexpr char Detaildatei = 'D';             // match detail chains
constexpr char Spieltagstatistikdatei = 'S';  // matchday statistics
constexpr char Torschuetzendatei = 'X';       // scorers
constexpr char Relegationsdatei = 'R';        // relegation and decider matches
constexpr char Starttabellendatei = 'Z';      // start table
constexpr char Sportgerichtsdatei = 'G';      // sports-court rulings
constexpr char Spielplanzusatzdatei = 'F';    // per-match extra information
constexpr char Verwarnungsdatei = 'V';        // club-related cautions
constexpr char Bonuspunktedatei = 'B';        // bonus points
constexpr char Wettbewerbsdatei = 'U';        // European participations
}  // namespace Saisondateiart

// The name a reader looks for: a seven-character season as "1999-00" (characters 1-4, "-",
// characters 6-7), any other season as given. "1999/00", 'C', "001" -> "1999-00C.001";
// "1999", 'C', "001" -> "1999C.001". Cut to 12 characters. A "/", "\" or NUL that would
// remain in the name becomes "_", so a damaged season can never name another directory.
std::string Saisondateiname(std::string_view saison, char art, std::string_view ext);

// The name a writer uses (season taken from the season record): as above, except that a
// season of other than seven characters contributes only its first four characters.
std::string SaisondateinameZumSchreiben(std::string_view saison, char art, std::string_view ext);

// The temporary file of a whole-file save of that season file: the writer's stem with
// ".TMP" ("2003/04", 'C' -> "2003-04C.TMP").
std::string SaisonTmpName(std::string_view saison, char art);
