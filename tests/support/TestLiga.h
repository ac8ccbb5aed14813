#pragma once
// A generated league for tests, benchmarks and the demo directory. It writes, through the
// program's own file layer only, a league index "LIGA.DAT" in a program directory and one
// league with its club file, player, referee and coach files and a number of seasons: season
// record, matchdays of a double round robin with results, squads, kick-off times of the first
// matchday, and the match details of every played match (line-ups, substitutions, goals,
// cards, referee team, coaches, spectators). The same options and seed give the same bytes.
//
// The data agree with each other: the goals of every match equal its goal details (own goals
// counted for the other side), every player of a line-up, substitution, goal or card belongs
// to the squad of his club, each club keeps its players and its coach in every season, and
// the running card counts of the details count each player's cards of a kind in the season.
// The derived statistics (squad and career counters, referee and coach counters, matchday
// statistics and scorer files) are not written; the recalculation builds them.
//
// Further options, each off by default (so the bytes of the options above stay as they are):
// an odd club count (the idle club of a matchday in the last match slot, away club 0, as the
// fixture entry stores it); a league that shares the club and person files of a league
// already in the index (its clubs, players and coaches are appended to those files, the
// referees there are its referees); rulings of several kinds, bonus points and club cautions
// in every season; relegation matches against another league and a decider for the title in
// the relegation file of every completed season, with the pairings in the season record;
// national champions computed from the final tables (deciders applied) and cup winners in
// "Champion."; a club that plays under a new name from a given season on, stored as the
// name-change dialog stores it (successor record, links, the change season's and later
// seasons' files under the new number, the coach's open station moved), also renamed again
// and taking back its first name after that; a club withdrawn
// from a season as the withdrawal with "Statistiken löschen" leaves it (its matches
// annulled 0:0 without details, its squad entries dropped, behind the active clubs with the
// letter "R"); a newest season played only up to a matchday, with a match of every third
// earlier matchday still open (postponed); the promotion and relegation rounds of the split
// season 1991/92 of a group league ("2. Bundesliga Nord"), each a league of its own; player
// careers (players moving between clubs after and during a season, leaving and joining, and
// records entered by mistake and deleted again), later and artist names and missing birth dates and first names, persons
// shared with another league of its own files, and a women's league; and coach careers: per
// club a succession of coaches whose stations use all three date forms ("JJJJ", "JJJJMM",
// "JJJJMMTT"), changes in summer, in winter and during a season with a reason and an interim
// coach, co-trainers, open last stations, coaches moving between clubs, a post with the
// national association as a coach's latest and as another's earlier post, a post abroad with a
// title won there, nationalities of several countries and none, and the champion of every
// completed season for the coach in charge at its end; a league with files of its own takes a
// few coaches of another such league of the index (same surname, first name and birth date)
// into its own coach file. The match details then name the coach whose station covers the
// match date; the counters are left to the recalculation, which gives each station the record
// `trainerKarrieren` lists. Then missed penalties in the match details, half of them saved;
// relegation matches against the other league with match details, played by a club of the
// same number there, which the other league's season names in a pairing of its own; and the
// participants in the European competitions.
//
//     const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 18, .seed = 7});
//     OeffneSaison(liga.ligaName, liga.saisons.back());
//
// A second call on the same directory adds another league to its index (with another name,
// extension and data directory). Afterwards BasisPfad is the directory, LigaListe holds the
// index as written, and no league and no season is open; the other globals of the season
// model are cleared.
//
// The generator that writes it is TestLigaGenerator.h.

#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/TBonuspunkteClass.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TTrainer.h"
#include "core/TVerwarnungenVereinClass.h"

struct TestLiga {
    struct Optionen {
        int saisons = 2;             // 1 to 60
        int vereine = 6;             // 4 to 24
        std::uint64_t seed = 1;
        int ersteSaison = 2001;      // the first season is "2001/02"
        std::string ligaName = "Testliga";  // in Windows-1252, as stored ("S\xFC" "d")
        std::string ligaExt = "001";
        int spielerProVerein = 18;   // 16 to 40
        int schiedsrichter = 12;     // at least 4
        int gespielteSpieltage = -1; // matchdays with results in each season; -1 all
        bool details = true;         // match details of every played match
        // The extension of a league already in the index, not itself linked, whose club and
        // person files this league uses; empty: files of its own.
        std::string stammExt{};
        // The extension of a league already in the index whose data directory this league's
        // season files share; empty: a directory of its own.
        std::string datenVerzeichnisVon{};
        bool urteile = false;              // rulings of kinds 1, 2, 4, 6, 8 and 9 in every season
        bool bonuspunkte = false;          // bonus points in every season
        bool vereinsVerwarnungen = false;  // club cautions in every season
        bool entscheidungsspiel = false;   // a decider of the first two in every completed season
        // The extension of a league already in the index: every completed season that league
        // also holds completed gets relegation matches between this league's third-last and
        // that league's third (first and second leg, a decider when level).
        std::string relegationGegen{};
        bool meister = false;     // champions of the completed seasons and cup winners
        int namensaenderung = 0;  // 2 to saisons: the first club's new name applies from that season on
        // With namensaenderung: from this season on (after namensaenderung, up to saisons) the
        // club plays under a third name, a record of its own linked to the second; 0 for none.
        int zweiteNamensaenderung = 0;
        // With zweiteNamensaenderung: from this season on (after it, up to saisons) the club takes
        // back its first name, as the name-change dialog stores it: the first record becomes the
        // third's successor, with the third as its predecessor and this season as its change
        // season; its flag of a name taken back stays 0, as its successor is the second record.
        // The files of this season on hold the first number again. 0 for none.
        int rueckbenennung = 0;
        int rueckzug = 0;         // 1 to saisons: the season in which the club of the last slot withdraws
        // 0 to the number of matchdays: the newest season has results up to this matchday only,
        // and the first match of every third matchday before it is still open; -1: as the others.
        int laufendeSaison = -1;
        // The split season 1991/92: with an extension, a promotion round "<name> Aufstiegsrunde"
        // (with the other, a relegation round "<name> Abstiegsrunde") is added to the index after
        // the league: a league linked to this one, in its data directory, that plays only
        // 1991/92, 10 matchdays of the clubs of slots 1 to 6 (relegation round: the next six
        // active clubs) of this league's 1991/92, with match details and this league's squad (a
        // round has no squad file of its own). This league's name holds "Bundesliga" and
        // "Nord" or "Süd"; its seasons include 1991/92 with at least 12 active clubs.
        std::string aufstiegsrundeExt{};
        std::string abstiegsrundeExt{};
        // Player careers. Between two seasons every club loses two field players and gains two:
        // one player moves to the next club (after an odd season) or back to the club he came
        // from (after an even one), one leaves the league (his record stays), one new player joins
        // under a new number. After the last season, for every third player who left, a record
        // entered by mistake is deleted again at the end of the player file: as the player
        // deletion allows, no player who stands in a squad is deleted. At the middle matchday of
        // every season two pairs of active clubs swap a field player: the leaving entry "T", "G"
        // or "V" (in turn), the joining entry "A" with "R"; the line-ups follow. At most
        // (spielerProVerein + 2) x vereine squad entries must fit 750.
        bool karrieren = false;
        // Every 7th player of the league a later name valid from the first day of the middle
        // season, every 11th an artist name, every 13th no birth date, every 17th no first name.
        bool namensvielfalt = false;
        // The extension of a league already in the index that keeps its own files: every second
        // player of this league (which must keep its own files too) is a person of that league,
        // with the same names, birth date and nationalities under a number of this league; of
        // those with a later name every second one is stored under that name as his surname.
        std::string personenAus{};
        bool frauenLiga = false;  // the league is a women's league
        bool trainerKarrieren = false;  // coach careers (see above) in place of one coach a club
        // Missed penalties in the match details: in about every sixth played match a field player
        // of one side misses a penalty, every second one saved by the other side's keeper.
        bool fehlelfmeter = false;
        // With relegationGegen: the relegation matches between the two leagues are played by the
        // club of the other league that has the club number of this league's participant (when
        // it plays that season there; else by that league's third, as without this option), and
        // they have match details (line-ups, substitutions, goals, cards, referee team,
        // spectators). The other league's season names this league in a pairing of its own, as
        // "Saison ändern" sets it; demo::BaueStatistikenAuf stores the matches in its relegation
        // file as the relegation window does. Numbers count in each league from 1, and the
        // matches show it: their officials are this league's referees 1 to 4, who are the other
        // league's referees 5 to 8 (same names and birth dates) when it has 8 referees; with
        // trainerKarrieren they name a coach of each side, where it can be one number
        // (Generator::relegationsTrainer).
        bool relegationMitDetails = false;
        // From the second season on, the first four of the season before take part in the
        // European competitions of the season's year (the first two in the champions'
        // competition, the next two in the UEFA Pokal), each going out in a drawn round; in
        // every third season, when it is completed, the UEFA Pokal's first participant wins it.
        bool europapokal = false;
    };

    struct Spiel {
        std::string saison;
        int spieltag;
        std::uint16_t spielnummer;
        std::uint16_t heim;
        std::uint16_t gast;
        int heimTore;  // 0 for an open match
        int gastTore;
        std::int32_t zuschauer;  // 0 without details
        bool gespielt;
        std::uint8_t spielstatus;  // 0 open (also the idle club's slot, gast 0), 1 played, 2 annulled
    };

    // What a season holds beyond its matches.
    struct Saison {
        std::string name;
        std::vector<std::uint16_t> vereine;  // the club slots: the active clubs, then a withdrawn one
        int aktiveVereine = 0;
        std::uint16_t zurueckgezogen = 0;  // the withdrawn club; 0 for none
        int anzahlSpieltage = 0;
        int aktuellerSpieltag = 0;
        bool abgeschlossen = false;  // every matchday has results
        std::vector<TUrteil> urteile;                    // in the order they were added
        std::vector<TBonuspunkteEintrag> bonuspunkte;    // in the order they were added
        std::vector<TVereinsVerwarnung> verwarnungen;    // in the order they were added
        std::vector<TRelegationsHauptsatz> relegation;   // in file order
        std::uint16_t meister = 0;  // first of the final table after the deciders; 0 unless abgeschlossen
    };

    struct Namensaenderung {
        std::uint16_t alt = 0;  // 0: no name change
        std::uint16_t neu = 0;
        std::string saison;     // the first season under the new name
        QString neuerName;
    };

    // A coach's career as written to the coach file, with the record the recalculation gives him.
    struct TrainerKarriere {
        struct Station {
            QString beginn;  // as stored: "JJJJ", "JJJJMM" or "JJJJMMTT"
            QString ende;    // empty while in office
            std::uint16_t verein = 0;  // 0 for a post without a club
            std::uint8_t funktion = 0;
            std::uint8_t abgang = 0;
            int siege = 0;  // the matches the details name him in during this station
            int unentschieden = 0;
            int niederlagen = 0;
        };
        std::uint16_t nummer = 0;
        QString nachname;
        QString vorname;
        QString spitzname;
        QString geburtsdatum;   // "TTMMJJJJ"
        QString nationalitaet;  // empty for none
        bool ausAndererLiga = false;  // the same person is in another league's coach file
        std::vector<Station> stationen;     // as stored: the latest first
        std::vector<TTrainerErfolg> erfolge;  // as stored: the latest year first
        int spiele = 0;  // the matches the details name him in
    };

    struct Daten {
        QString programmPfad;  // BasisPfad, ending in "/"
        QString datenPfad;     // the league's data directory, ending in "/"
        std::string ligaName;  // in Windows-1252, as stored
        std::string ligaExt;
        std::vector<std::string> saisons;  // oldest first
        // The league's club numbers, also the club slots of every season unless a name change or
        // a withdrawal changes them (see `saisonInhalte`).
        std::vector<std::uint16_t> vereine;
        std::vector<QString> vereinsNamen;   // in the order of `vereine`
        // Player and coach numbers (the players of the first season); a renamed club's are listed
        // under both of its numbers.
        std::map<std::uint16_t, std::vector<std::uint16_t>> spielerDesVereins;
        std::map<std::uint16_t, std::uint16_t> trainerDesVereins;
        int spieler = 0;         // the players of this league (with `karrieren` also those who joined later)
        int schiedsrichter = 0;  // referee numbers 1 to schiedsrichter (of the shared file when linked)
        std::vector<Spiel> spiele;  // every match of every season, in season and match order
        std::vector<QString> dateien;  // every file written: LIGA.DAT and the league's files
        std::vector<Saison> saisonInhalte;  // in the order of `saisons`
        Namensaenderung namensaenderung;
        Namensaenderung zweiteNamensaenderung;  // alt: the second record; 0 without a second change
        std::string rueckbenennung;  // the first season under the first name again; empty for none
        std::vector<TChampionEintrag> titel;  // as added to "Champion.", in season order
        // The promotion and relegation rounds of the split season, in that order, each as a
        // league of its own (its `dateien` only the files of its extension).
        std::vector<Daten> runden;
        // With trainerKarrieren: every coach this league added to the coach file, in file order
        // (`trainerDesVereins` then names each club's coach at the end of the newest season).
        std::vector<TrainerKarriere> trainerKarrieren;
    };

    // Writes the league into the program directory `verzeichnis` (which must exist). Throws
    // std::invalid_argument for options out of range or a name or extension already in the
    // index, and IoFehler when a file cannot be written.
    static Daten erzeuge(const QString& verzeichnis, const Optionen& optionen);
    // With the default options.
    static Daten erzeuge(const QString& verzeichnis);
};
