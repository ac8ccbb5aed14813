#pragma once
// The demo data of scripts/demo-league.sh: two generated leagues whose seasons share names,
// "Demo-Oberliga Süd", the Oberliga (18 clubs, six seasons from 2001/02), and "Demo-Straßenliga",
// the Verbandsliga (12 clubs, three seasons from 2004/05), with umlauts and ß in the names of
// leagues, clubs, persons and venues, stored in Windows-1252 as the program stores them, each
// with fixtures, results, squads and match details (missed and saved penalties among them), the
// newest season partly played with a few open matches on
// earlier matchdays, rulings, bonus points, club cautions, a decider for the title, champions
// and cup winners, player careers with transfers, loans and returns, later and artist names,
// and coach careers; the Oberliga has a club that changes its name and clubs in the European
// competitions, the Verbandsliga shares persons with the Oberliga and plays relegation matches
// with match details against it, each between two clubs of the same club number, stored in
// both leagues' relegation files: a player number stands in both line-ups, one coach number
// names both sides' coaches (an interim coach of the Verbandsliga's club), and the officials are
// referees of both leagues under numbers that name other referees in the other league. The
// derived statistics (squad and career counters, referee and coach counters, matchday
// statistics, scorers) are built match by match through the program's own upkeep, which also
// books the club cautions the generator stored before on the referees of their matches: the
// program's statistics rebuild changes none of them. A fixed seed: the same call gives the same
// bytes.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "support/TestLiga.h"

namespace demo {

// The options of the two demo leagues, in the order they are written.
std::vector<TestLiga::Optionen> Ligen();

// Told what is being done next, a line such as "Demo-Oberliga Süd: Statistiken 2003/04".
using Fortschritt = std::function<void(const QString&)>;

// Writes the leagues `ligen` into the program directory `verzeichnis` (created when missing,
// with an empty league index), adding them to an index that is there, and builds their
// statistics. Throws std::invalid_argument, before anything is written, when one of their names
// or extensions is already in the index, and IoFehler when a file cannot be read or written.
std::vector<TestLiga::Daten> SchreibeLigen(const QString& verzeichnis,
                                           const std::vector<TestLiga::Optionen>& ligen = Ligen(),
                                           const Fortschritt& fortschritt = {});

// Builds the derived statistics of every season of a generated league (and of its rounds of the
// split season) from its stored match details: each match's details (relegation matches
// included) are taken out without statistics and saved again with them, which books the club
// caution record of a match on its referee's cards and the season's club cautions on the
// matchday statistics; relegation matches against another league are then stored in that league
// as the relegation window stores them.
void BaueStatistikenAuf(const TestLiga::Daten& liga, const Fortschritt& fortschritt = {});

}  // namespace demo
