#pragma once
// Rebuilding every statistic derived from match details for the open league and the leagues
// of its family from the stored details: the players' career games and goals, the squad
// counters of every season, the referees' and coaches' counters, each season's scorer and
// matchday-statistics files and the running card numbers. The numbers are those the editor's
// upkeep gives when the same matches are entered one by one; the rebuild calls that upkeep.

#include <QString>
#include <functional>

// Told what the rebuild is doing: the league being worked on (empty when none is any more)
// and the step.
using NeuberechnungsMeldung = std::function<void(const QString& liga, const QString& schritt)>;

// Whether a season of the open league's family has a detail index file, which a rebuild needs.
bool HatSaisonMitDetailIndex();

// Rebuilds the statistics. The league context is saved first and given back at the end, also
// when an input/output error ends the run (IoFehler reaches the caller; the rebuild can then be
// run again and gives the full result). Afterwards the season players and the player buffer
// are cleared.
void NeuberechnungStatistiken(const NeuberechnungsMeldung& melde);
