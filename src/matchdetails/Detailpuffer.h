#pragma once
// The working copy of the match-detail editor: everything the editor shows and changes about
// one match, from opening to saving. The stored details stay in the global detail groups
// while the user edits; saving subtracts them from the statistics and then moves this copy
// into the groups (DetailGruppen.h). No widgets here: crests are file names.
//
// "Side" is 1 for the home club and 2 for the away club throughout.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Arr1.h"
#include "core/TKaderEintrag.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSpieler.h"
#include "core/TStatistikSaetze.h"
#include "shell/dienste/SpielDetailDienste.h"

// The unknown scorer of a goal, as the detail records store it.
constexpr std::uint16_t UnbekannterTorschuetze = 0xFFFF;
// A goal or caution row without a minute.
constexpr std::uint8_t KeineMinute = 255;
constexpr int MaxTorzeilen = 30;
constexpr int MaxVerwarnungszeilen = 20;
constexpr int MaxBemerkungen = 50;
constexpr int MaxFehlelfmeter = 6;
constexpr int MaxKaderliste = 60;

// A side's crest: the club in its league, and the crest pictures as file paths (empty when
// the club has no crest).
struct TVereinswappen {
    std::uint16_t VereinsNummer = 0;
    std::string LigaExt;
    QString Wappendatei;  // the crest file name, "NAME.BMP"
    QString GrossDatei;   // in the crest directory
    QString KleinDatei;   // in its "klein" subdirectory
};

struct TDetailAufstellung {
    std::uint16_t VereinsNummer = 0;  // 0 = no line-up
    Arr1<std::uint16_t, 11> Spieler{};
    Arr1<std::uint8_t, 11> Position{};  // pitch tag the player stands on, 0 = none
};

struct TDetailWechselPlatz {
    std::uint16_t Ausgewechselt = 0;  // 0 = slot not used
    std::uint8_t PositionAus = 0;     // pitch or bench tag of the player going off
    std::uint16_t Eingewechselt = 0;
    std::uint8_t Bankplatz = 0;  // bench tag where the player coming on stands
    std::uint8_t Minute = 0;
};

struct TDetailWechsel {
    std::uint16_t VereinsNummer = 0;  // 0 = no substitutions
    Arr1<TDetailWechselPlatz, 4> Platz{};
};

// One goal or caution row.
struct TDetailEreignis {
    std::uint16_t VereinsNummer = 0;
    char Art = ' ';  // "T" goal, "V" caution, "X" removed, blank free
    std::uint8_t StandHeim = 0;
    std::uint8_t StandGast = 0;
    std::uint16_t SpielerNummer = 0;  // UnbekannterTorschuetze for an unknown scorer
    std::uint8_t TorOderKartenart = 0;
    std::uint8_t Minute = KeineMinute;
    QString AnzeigeName;  // at most 25 characters
    QString Vorname;      // at most 20 characters
    std::uint8_t RueckenNummer = 0;
    std::uint8_t Kartenzaehler = 0;     // cautions: the player's running count of this kind
    std::uint8_t ErgebnisAnzeigen = 1;  // goals: show the running score at this goal

    bool inGebrauch() const { return SpielerNummer != 0; }
};

struct TDetailBemerkung {
    char Art = ' ';  // "B", blank = free
    QString Text;    // at most 50 characters
};

struct TDetailFehlelfmeter {
    std::uint16_t VereinsNummer = 0;
    std::uint16_t Schuetze = 0;  // 0 = slot not used
    std::uint16_t Torhueter = 0;
    std::uint8_t Minute = 0;
};

struct TTrainerKandidat {
    std::uint16_t TrainerNummer = 0;
    QString Nachname;                 // at most 25 characters
    QString Vorname;                  // at most 15 characters
    std::uint16_t VereinsNummer = 0;  // 0: stored for a club that is neither of the two
    std::string LigaExt;
    std::uint8_t Trainerfunktion = 0;
    std::uint8_t Ausgewaehlt = 0;  // 1 = a coach of this match
};

// A shirt number of a player of a club in a league: where two leagues meet, the club and the
// player numbers may name a club and a player of each.
struct TRueckennummer {
    std::uint16_t SpielerNummer = 0;
    std::uint8_t Nummer = 0;
    std::uint16_t VereinsNummer = 0;
    std::string LigaExt;
};

struct TEntfernteVerwarnung {
    std::uint16_t SpielerNummer = 0;
    std::uint16_t VereinsNummer = 0;
};

using TKaderliste = Arr1<TSpieler, MaxKaderliste>;

class TDetailpuffer {
public:
    TDetailpuffer();

    // The caller's parameters.
    void SetzeModus(std::uint8_t modus) { Spielmodus = modus; }
    void SetzeSpieltag(std::uint16_t spieltag) { Spieltag = spieltag; }
    void SetzeSpielNummer(std::uint16_t nummer) { SpielNummer = nummer; }
    // The first two characters of each text.
    void SetzeTore(const QString& heim, const QString& gast);
    // The first ten characters.
    void SetzeDatum(const QString& datum) { DatumText = datum.left(10); }
    void SetzeSpielDaten(const TRelegationsspielDaten& daten) { RelegationsSpiel = daten; }
    // All of the caller's parameters at once, as the window service hands them over.
    void SetzeAufruf(const SpielDetailAufruf& aufruf);

    // What the caller reads back.
    const QString& HoleDatum() const { return DatumText; }
    // ToreText of side 1 or 2; empty for any other side.
    QString HoleTore(int seite) const;
    std::uint8_t HoleModus() const { return Spielmodus; }
    // What the caller reads back, as the window service hands it back.
    SpielDetailAntwort HoleAntwort() const;

    // Appends (player, shirt number, club, league) of every squad entry of the club in Kader
    // (the squad of the league `ligaExt`) whose status is not "D", unless the table holds it
    // already.
    void LadeRueckennummern(std::uint16_t verein, const std::string& ligaExt);
    // The first non-zero shirt number of the club's player in the league of side `seite` (1 or
    // 2; any other value: the side of the club, VereinsSeite); 0 when none.
    std::uint8_t Rueckennummer(std::uint16_t verein, std::uint16_t spieler, int seite) const;
    // The side of club `verein` where the caller does not know it: 2 when only the away side
    // carries the number, else 1.
    int VereinsSeite(std::uint16_t verein) const;

    int TrainerAnzahl() const { return static_cast<int>(TrainerKandidaten.size()) - 1; }
    // Candidate i (1 to TrainerAnzahl()); the empty element 0 for any other i.
    TTrainerKandidat HoleTrainerKandidat(int i) const;
    // Replaces the first candidate with the same coach number, club number and league (coach
    // and club numbers count in each league from 1); nothing when none.
    void SetzeTrainerKandidat(const TTrainerKandidat& kandidat);
    // The list emptied to its element 0.
    void LeereTrainerKandidaten() { TrainerKandidaten.assign(1, TTrainerKandidat{}); }

    // Clears line-ups, substitutions, goal and caution rows, remarks, missed penalties, the
    // referee team, the stored record numbers and the list order.
    void LeereDetailpuffer();

    // The caller's parameters and results.
    std::uint8_t Spielmodus = 1;  // 1 league match, 2 relegation or decider match
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    QString DatumText;  // "TT.MM.JJJJ", empty = the fixture's date
    Arr1<QString, 2> ToreText{};
    TRelegationsspielDaten RelegationsSpiel{};
    std::int32_t Abschluss = 0;  // 1 saved, 3 cancelled
    std::uint8_t ToreErfasst = 0;

    // The working copy.
    Arr1<std::uint16_t, 2> Vereinsnummern{};
    Arr1<QString, 2> Vereinsnamen{};
    Arr1<std::string, 2> LigaExtensionen{};
    Arr1<TVereinswappen, 2> Vereinswappen{};
    QString Spieldatum;  // "JJJJMMTT", empty while no date is known
    std::uint8_t Seite = 1;
    std::uint8_t Sortierung = 0;  // 0 name, 1 shirt number, 2 position
    QString Eingabeart;
    Arr1<TDetailAufstellung, 2> Aufstellung{};
    Arr1<TDetailWechsel, 2> Wechsel{};
    Arr1<TDetailEreignis, MaxTorzeilen> Torzeilen{};
    Arr1<TDetailEreignis, MaxVerwarnungszeilen> Verwarnungszeilen{};
    Arr1<TDetailBemerkung, MaxBemerkungen> Bemerkungen{};
    // The stored remark records the remark lines do not take ("X" and "Y" referee lines of
    // older data, records beyond place 50), in stored order; saving writes them behind the
    // remark lines.
    std::vector<TDetailDatensatz> UebrigeBemerkungen;
    Arr1<TDetailFehlelfmeter, MaxFehlelfmeter> Fehlelfmeter{};
    TSchiedsrichterDaten Schiedsrichterteam{};
    std::vector<TTrainerKandidat> TrainerKandidaten;  // element 0 stays empty
    Arr1<TKaderliste, 2> Kaderlisten{};
    // The squad entries of each side's club (status "D" too) as read from its league's squad
    // file when loading; the player dialogs of a side of another league take its players' squad
    // status and position from here.
    Arr1<std::vector<TKaderEintrag>, 2> Kadereintraege{};
    // Players of the stored details that are not in their side's copy (a squad of more than
    // 60, or a squad entry removed later), read from their side's player file when loading.
    Arr1<std::vector<TSpieler>, 2> Zusatzspieler{};
    std::uint16_t GeladenerVerein = 0;
    std::vector<TRueckennummer> Rueckennummern;
    DetailAnzahlen Detailanzahlen{};
    DetailSatznummern Satznummern{};
    // The match's index record (1-based), or when it has none the first free slot; 0 = append.
    std::int32_t IndexPosition = 0;
    std::array<TRelegationsHauptsatz, 2> RelegationsSaetze{};
    std::array<std::uint16_t, 7> HauptsatzNummern{};
    bool DetailsVorhanden = false;
    bool DetailsGeaendert = false;
    bool IndexGeaendert = false;
    bool StatistikGeaendert = false;
    char Aufstellungskennung = 'T';
    QString ImportDatei;
    // The fixture-extras entry of the match with the import file's venue and kick-off, written
    // when the details are saved.
    std::optional<TSpielplanZusatzEintrag> ImportierterZusatz;
    std::vector<TEntfernteVerwarnung> EntfernteVerwarnungen;
};
