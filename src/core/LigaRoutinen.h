#pragma once
// Summaries that views and dialogs ask of the open season, of other seasons of the league
// family and of the one loaded match.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/PString.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/TTabellenSaetze.h"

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
    std::uint16_t Verein = 0;  // the club's number in that season
};

// The seasons of the league family in which the club is one of the season's clubs, under the
// number it had in each season (its name changes followed through Mannschaften), between
// the dates of a coach station (each "JJJJ", "JJJJMM" or "JJJJMMTT"; an empty `bis` leaves
// the station open), oldest first; promotion and relegation rounds are left out. While a
// two-year season is open, a date from July on belongs to the season beginning in its year.
// Leaves the last season record loaded in SaisonDaten; callers restore the open one.
std::vector<TVereinsSaison> SaisonsDesVereins(const QString& von, const QString& bis, std::uint16_t verein);

// The same for many stations in a league family looked into without an open season (a coach's
// career): the family's season files are listed once when it is made (for the league family
// of LigaControl), each season record is read once, when a station first reaches its season,
// and whether the seasons span two years is told by the family's first season. Leaves the
// last season record read in SaisonDaten; callers restore the open one.
class VereinsSaisons {
public:
    VereinsSaisons();
    std::vector<TVereinsSaison> SaisonsDesVereins(const QString& von, const QString& bis, std::uint16_t verein);
    bool ZweiJahresSaisons() const { return zweiJahre_; }

private:
    struct Saison {
        TLigaSaisonEintrag eintrag;
        bool gelesen = false;
        std::vector<std::uint16_t> vereine;  // the club slots in use
    };
    std::vector<Saison> saisons_;
    bool zweiJahre_ = false;
};

// The most frequent kick-off of the matches 1 to `anzahl` of `spiele` that lie on the date of
// matchday `spieltag` (kick-offs from SpielplanZusatz, "hh:mm"; a match without one counts as
// an empty time), followed by " Uhr"; among equal counts the time met first. Empty when no
// match lies on that date.
QString HaeufigsteAnstosszeit(int spieltag, const TSpieltagsSpiele& spiele, int anzahl);

// The outcome of a match for a club: 'S' won, 'U' drawn, 'N' lost, from the counted goals of
// a played match or from the marks of a points ruling; ' ' when the match is neither or the
// club did not play in it.
char SpielErgebnisBuchstabe(const TTabellenSpiel& spiel, std::uint16_t verein);

// The main records of the open season's relegation file, in file order; none without the file.
std::vector<TRelegationsHauptsatz> RelegationsHauptsaetze();

// The decider within the league of relegation pairing `paarung` (1: matches 1001 to 1003,
// 2: 1004 to 1006) of SaisonDaten, evaluated once over all its matches: the club at the
// pairing's own place and the club at its other place must be the two clubs of the matches
// (both of one league). The goals of the first match decided after extra time or on penalties
// decide, else the goals summed over the matches. When the club at the own place scored fewer,
// the two rows change places and the answer is true; the rank marks of the places around them
// are set again for their new neighbours, and the two clubs of the decider never share a rank.
bool RelegationsBilanz(int paarung, std::span<const TRelegationsHauptsatz> hauptsaetze,
                       std::span<TTabellenZeile> zeilen);

// Evaluates, with RelegationsBilanz, every relegation pairing of SaisonDaten whose other
// league is the current league, over the relegation file of the open season; `zeilen` are the
// rows of a table of the season (row 0 unused).
void ZaehleRelegationsspiele(std::span<TTabellenZeile> zeilen);
