#pragma once
// What the views of a referee's appearances share: a season row of a referee and one match of a
// match official, the role of a referee number in the loaded match, the cautions booked against
// the clubs of a season, a relegation match's details, and the walk over the seasons of the
// league family that lie within a referee's years.
//
// The walk loads one season-list entry per call, so that a window can run it from its event
// loop and stay painted and closable meanwhile; the caller holds the league context pushed
// (KontextWache) from before the first entry until it is done with the seasons:
//
//     SchiedsrichterSaisonGang gang(kopf);
//     while (!gang.Fertig()) {
//         const TSchiedsrichterGangSchritt s = gang.Naechster();
//         if (!s.geladen) continue;
//         SaisonDetailLeser details;
//         ...
//     }

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/LigaRoutinen.h"
#include "core/PString.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/TVerwarnungenVereinClass.h"

namespace pfad {
class Vorgang;
}

// A referee's appearances in the three roles and the cards and penalties of the matches he
// refereed.
struct TEinsatzZahlen {
    std::uint16_t Spiele = 0;            // as referee
    std::uint16_t AssistentSpiele = 0;   // as either assistant
    std::uint16_t VierterSpiele = 0;     // as fourth official
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t Elfmeter = 0;

    // Whether he worked at least one match in any role.
    bool HatEinsaetze() const { return Spiele != 0 || AssistentSpiele != 0 || VierterSpiele != 0; }
    // The seven in the order above.
    std::array<int, 7> Werte() const { return {Spiele, AssistentSpiele, VierterSpiele, Gelb, GelbRot, Rot, Elfmeter}; }
};

// The totals the referee record stores.
TEinsatzZahlen EinsatzZahlen(const TSchiedsrichter& s);

// One season of a referee: where it was played and his appearances and the cards and penalties
// of the matches he refereed.
struct TSchiedsrichterSaisonZeile : TEinsatzZahlen {
    PString<7> Saison{};
    PString<44> LigaName{};  // the league of the season's first season-list entry
    PString<3> LigaExt{};
};

// The roles of a match official.
inline constexpr std::uint8_t EinsatzSchiedsrichter = 1;
inline constexpr std::uint8_t EinsatzAssistent = 2;
inline constexpr std::uint8_t EinsatzVierter = 3;

// Relegation and decider matches carry their numbers from 1001 on, the matches of the matchdays
// numbers below.
inline constexpr std::uint16_t ErsteRelegationsNummer = 1001;

// One match of a match official.
struct TSchiedsrichterEinsatz {
    PString<7> Saison{};
    std::uint16_t SchiedsrichterNummer = 0;  // 0 in the list of one referee's information
    std::uint16_t SpielNummer = 0;           // a relegation match: the number of its main record
    std::uint8_t Einsatzart = 0;             // EinsatzSchiedsrichter, EinsatzAssistent, EinsatzVierter
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    PString<8> Datum{};  // a league match "JJJJMMTT"; a relegation match as its main record stores it ("TTMMJJJJ")
    PString<3> LigaExt{};
    QString DatenPfad;  // native, ending in "/"
    // A relegation match: the leagues of its home and away club as its main record names them
    // (two leagues may give their clubs one number); empty for a league match.
    PString<3> HeimLigaExt{};
    PString<3> GastLigaExt{};
};

// The data path `pfad` as the rows of a match list keep it: the same text, its characters kept
// once for the rest of the run, so that copying it into the thousands of rows of a list (and
// dropping them again) counts no references. An empty path is given back as it is.
QString BleibenderDatenPfad(const QString& pfad);

// The role of referee `nummer` in the referee team of the loaded match: EinsatzSchiedsrichter,
// EinsatzAssistent (either assistant) or EinsatzVierter, the first that holds; 0 when he is none
// of them, and for number 0.
std::uint8_t SchiedsrichterRolle(std::uint16_t nummer);
// The same in the referee team `team`.
std::uint8_t SchiedsrichterRolle(const TSchiedsrichterDaten& team, std::uint16_t nummer);

// What the views take from the detail chain of one match (SaisonDetailLeser::LeseKette) without
// loading it into the detail groups: the referee team as SpielSchiedsrichter holds it once the
// chain is loaded (all 0 without a referee record), and the cards and penalties as
// ZaehleKartenUndElfmeter counts them then.
TSchiedsrichterDaten SchiedsrichterTeam(std::span<const TDetailDatensatz* const> kette);
TKartenUndElfmeter KartenUndElfmeter(std::span<const TDetailDatensatz* const> kette);

// The referee's name as his card and the text files show it: "Dr. " for a doctor, the first
// name and a blank, then his newest name (with the birth name after a change of name).
QString SchiedsrichterKartenName(const TSchiedsrichter& s);
// His birth date "TT.MM.JJJJ"; empty without one.
QString SchiedsrichterGeburtsdatum(const TSchiedsrichter& s);

// A count of a grid cell: `null` for 0, otherwise right-aligned by the leading blanks that
// `leerzeichen` lists per number of digits (NachStellenEingerueckt).
QString Zahlfeld(std::int64_t wert, const QString& null, std::initializer_list<int> leerzeichen);

// A "TTMMJJJJ" date as "JJJJMMTT"; empty for an empty date.
QString SortierDatum(const PString<8>& datum);
// Stores SortierDatum(datum) in `ziel`.
void SetzeSortierDatum(PString<8>& ziel, const PString<8>& datum);

// The cautions booked against the clubs in the season of the current league context (Saison,
// LigaExt and DatenPfad of LigaControl), read once with one open of the file, as
// TVerwarnungenVerein reads it (a file of more records than its count can hold is an IoFehler);
// nothing when the season has no such file. A match's first record is found without a search.
class VereinsKartenDerSaison {
public:
    VereinsKartenDerSaison();
    VereinsKartenDerSaison(const VereinsKartenDerSaison&) = delete;
    VereinsKartenDerSaison& operator=(const VereinsKartenDerSaison&) = delete;

    bool Vorhanden() const { return vorhanden_; }
    // The cards of both clubs of the first record of the match, as VerwarnungenVereinSummen
    // gives them; all 0 without one.
    TVerwarnungsSummen Summen(std::uint16_t spielNummer) const;
    // The first record of the match; an all-zero record without one.
    TVereinsVerwarnung ErsterEintrag(std::uint16_t spielNummer) const;

private:
    // The first record of the match in file order; none without one.
    const TVereinsVerwarnung* erster(std::uint16_t spielNummer) const {
        const std::uint32_t satz = spielNummer < ersterSatz_.size() ? ersterSatz_[spielNummer] : 0;
        return satz == 0 ? nullptr : &saetze_[satz - 1];
    }

    bool vorhanden_ = false;
    std::vector<TVereinsVerwarnung> saetze_;  // in file order
    std::vector<std::uint32_t> ersterSatz_;   // by match number: its first record from 1, 0 for none
};

// The main records of the loaded season's relegation file, in file order; none without it.
std::vector<TRelegationsHauptsatz> RelegationsspieleDerSaison();

// Loads the details of relegation match `spielNummer` of the loaded season into the detail
// groups (cleared first), its main record into `haupt` when given; true when they hold a referee
// team.
bool LadeRelegationsspielDetails(std::uint16_t spielNummer, TRelegationsHauptsatz* haupt = nullptr);

// The year bounds of the seasons searched for a referee's appearances, from his first and last
// year (SchiedsrichterEinsatzZeitraum): seasons whose first year lies from `Von` to `Bis`,
// without the two-year seasons that begin in `Bis` when `OhneZweijahresSaisonInBis` (a referee
// whose last season ended in 2004 worked no season 2004/05, but may have worked the calendar
// year 2004). A last year "0000" (none stored) leaves the range open upwards.
struct TSchiedsrichterJahre {
    QString Von;
    QString Bis;
    bool OhneZweijahresSaisonInBis = false;
};
TSchiedsrichterJahre SchiedsrichterJahre(const TSchiedsrichter& kopf);

// One step of the walk: the entry whose season is now loaded, and whether its season record
// could be read.
struct TSchiedsrichterGangSchritt {
    TLigaSaisonEintrag eintrag;
    bool geladen = false;
};

// The seasons of the league family with a detail file ("*D.") within the referee's years, in the
// order of the season list (season, then extension), walked one entry at a time. Made with the
// open league's context current; one operation of the file layer (pfad::Vorgang) spans the walk.
class SchiedsrichterSaisonGang {
public:
    explicit SchiedsrichterSaisonGang(const TSchiedsrichter& kopf);
    ~SchiedsrichterSaisonGang();
    SchiedsrichterSaisonGang(const SchiedsrichterSaisonGang&) = delete;
    SchiedsrichterSaisonGang& operator=(const SchiedsrichterSaisonGang&) = delete;

    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    // The entries walked so far.
    int Erledigt() const { return naechster_; }
    bool Fertig() const { return naechster_ >= Anzahl(); }
    // Entry k (from 1); an empty entry outside the list.
    TLigaSaisonEintrag Eintrag(int k) const;

    // Loads the next entry's season (LadeListenSaison: season record, matchdays, rulings), then
    // makes its league current (WaehleLigaNachExt) with that season.
    TSchiedsrichterGangSchritt Naechster();

private:
    std::unique_ptr<pfad::Vorgang> vorgang_;
    std::vector<TLigaSaisonEintrag> eintraege_;
    int naechster_ = 0;
};

// The walk as the views of one referee run it in steps: LigaControl is kept as it was when the
// walk started and given back when it ends (Beende) or fails.
class SchiedsrichterSaisonScan {
public:
    // Starts the walk over the seasons of `kopf` with the open league current; a walk without a
    // season ends at once.
    void Starte(const TSchiedsrichter& kopf);
    bool Laeuft() const { return gang_ != nullptr; }
    int Erledigt() const { return gang_ ? gang_->Erledigt() : 0; }
    int Anzahl() const { return gang_ ? gang_->Anzahl() : 0; }
    // Walks the next season while the walk runs: `arbeit` gets its step and the entry that
    // follows it (empty after the last). A failure ends the walk and passes on. True when that
    // was the last season; the caller then ends the walk.
    using Arbeit = std::function<void(const TSchiedsrichterGangSchritt& schritt, const TLigaSaisonEintrag& naechster)>;
    bool Schritt(const Arbeit& arbeit);
    void Beende();

private:
    std::unique_ptr<SchiedsrichterSaisonGang> gang_;
    TLigaControl gesichert_;
};
