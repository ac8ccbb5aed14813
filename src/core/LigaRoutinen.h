#pragma once
// Summaries that views and dialogs ask of the open season, of other seasons of the league
// family and of the one loaded match.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "core/TSpielDetails.h"

// True when the matchday LetzterSpielplanSpieltag of LigaControl has a match with both clubs
// set that is still open.
bool SpieltagHatOffeneSpiele();

// True when one of matchdays 1 to `spieltag` has a match with both clubs set that is still
// open and has no sports-court ruling.
bool OffeneSpieleBisSpieltag(int spieltag);

// The date ("TTMMJJJJ") of the first match of the matchday in which the club plays at home or
// away; empty when it plays none.
QString SpielDatumVonVerein(int spieltag, std::uint16_t verein);

// The date ("JJJJMMTT") of the last matchday of the first season of the league family that
// begins in the first year of `saison`; empty when there is none. Loads that season into the
// season data and gives the open season back afterwards (context pushed and popped).
QString LetztesSpieltagsDatum(const QString& saison);

// The detail counts of the loaded match: [0] line-ups with a club, [1] substitution,
// [2] goal and caution, [3] remark records in use, [4] missed penalties (0 or 1), [5] referee
// team (0 or 1), [7] coaches (0 or 1), [8] the records to write; [6] and [9] stay as they are.
void ZaehleSpielDetails(DetailAnzahlen& anzahlen);

struct TKartenUndElfmeter {
    int Gelb;
    int GelbRot;
    int Rot;
    int Elfmeter;  // penalty goals and missed penalties
};

// The cards and penalties of the loaded match.
TKartenUndElfmeter ZaehleKartenUndElfmeter();

// The outcome of the loaded match for the clubs recorded with its two coaches, from the goals
// of its details: "G" won, "U" drawn, "V" lost, for the first and the second coach's club
// ("UU" for a draw); two blanks when the coaches' clubs do not tell.
QString SpielBilanzKennung(std::uint16_t heimVerein, std::uint16_t gastVerein);

struct TVerwarnungsSummen {
    std::uint8_t Gelb;
    std::uint8_t GelbRot;
    std::uint8_t Rot;
};

// The cards booked against both clubs of a match of the open season (the first club-caution
// record of the match); all 0 when the season has no club-caution file or the match no record.
TVerwarnungsSummen VerwarnungenVereinSummen(std::uint16_t spielNummer);

struct TVereinsSaison {
    PString<7> Saison{};
    PString<44> LigaName{};
    PString<3> LigaExt{};
};

// The seasons of the league family in which the club is one of the season's clubs, between
// the dates of a coach station (each "JJJJ", "JJJJMM" or "JJJJMMTT"; an empty `bis` leaves
// the station open), oldest first; promotion and relegation rounds are left out. While a
// two-year season is open, a date from July on belongs to the season beginning in its year.
// Leaves the last season record loaded in SaisonDaten; callers restore the open one.
std::vector<TVereinsSaison> SaisonsDesVereins(const QString& von, const QString& bis, std::uint16_t verein);
