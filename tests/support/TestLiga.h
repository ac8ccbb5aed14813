#pragma once
// A generated league for tests and benchmarks. It writes, through the program's own file layer
// only, a league index "LIGA.DAT" in a program directory and one league with its club file,
// player, referee and coach files and a number of seasons: season record, matchdays of a
// double round robin with results, squads, kick-off times of the first matchday, and the
// match details of every played match (line-ups, substitutions, goals, cards, referee team,
// coaches, spectators). The same options and seed give the same bytes.
//
// The data agree with each other: the goals of every match equal its goal details (own goals
// counted for the other side), every player of a line-up, substitution, goal or card belongs
// to the squad of his club, each club keeps its players and its coach in every season, and
// the running card counts of the details count each player's cards of a kind in the season.
// The derived statistics (squad and career counters, referee and coach counters, matchday
// statistics and scorer files) are not written; the recalculation builds them.
//
//     const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 18, .seed = 7});
//     OeffneSaison(liga.ligaName, liga.saisons.back());
//
// A second call on the same directory adds another league to its index (with another name,
// extension and data directory). Afterwards BasisPfad is the directory, LigaListe holds the
// index as written, and no league and no season is open; the other globals of the season
// model are cleared.

#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TestLiga {
    struct Optionen {
        int saisons = 2;             // 1 to 40
        int vereine = 6;             // an even number from 4 to 24
        std::uint64_t seed = 1;
        int ersteSaison = 2001;      // the first season is "2001/02"
        std::string ligaName = "Testliga";
        std::string ligaExt = "001";
        int spielerProVerein = 18;   // 16 to 40
        int schiedsrichter = 12;     // at least 4
        int gespielteSpieltage = -1; // matchdays with results in each season; -1 all
        bool details = true;         // match details of every played match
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
    };

    struct Daten {
        QString programmPfad;  // BasisPfad, ending in "/"
        QString datenPfad;     // the league's data directory, ending in "/"
        std::string ligaName;
        std::string ligaExt;
        std::vector<std::string> saisons;  // oldest first
        std::vector<std::uint16_t> vereine;  // club numbers, also the club slots of every season
        std::vector<QString> vereinsNamen;   // in the order of `vereine`
        std::map<std::uint16_t, std::vector<std::uint16_t>> spielerDesVereins;  // player numbers
        std::map<std::uint16_t, std::uint16_t> trainerDesVereins;               // coach numbers
        int spieler = 0;
        int schiedsrichter = 0;  // referee numbers 1 to schiedsrichter
        std::vector<Spiel> spiele;  // every match of every season, in season and match order
        std::vector<QString> dateien;  // every file written: LIGA.DAT and the league's files
    };

    // Writes the league into the program directory `verzeichnis` (which must exist). Throws
    // std::invalid_argument for options out of range or a name or extension already in the
    // index, and IoFehler when a file cannot be written.
    static Daten erzeuge(const QString& verzeichnis, const Optionen& optionen);
    // With the default options.
    static Daten erzeuge(const QString& verzeichnis);
};
