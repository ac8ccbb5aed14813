#pragma once
// The matchday statistics (letter S) and scorer (letter X) files of the open season, built from
// what they count: the stored details of the season's matches and its club cautions. The
// statistics rebuild builds them so, and so does every operation that changes matches, their
// details or the club cautions, so that the files are record for record what the rebuild
// writes: records of no match that lost its details or scorers stay behind, and the order of the
// records does not hang on the order in which a matchday lists its matches.
//
// The walk: matchday by matchday (1 to the season's number of matchdays), on each matchday its
// matches by match number; every match with a detail index record adds its spectators, cards,
// penalties and special goals to its matchday's statistics record and gets its scorer records;
// every club caution record adds its cards to the statistics record of its own matchday, right
// after its match (or, for a record whose match the walk does not meet, after the last match).
// A matchday's statistics record is started when the walk first adds to it.

#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

#include "core/TSaisonDaten.h"
#include "core/TVerwarnungenVereinClass.h"

class SaisonSpiele;
class SaisonStatistikDateien;

// What a run through the season (the statistics rebuild) does beside the two files.
struct SaisonStatistikSchritte {
    // Before the matches of each matchday.
    std::function<void(int spieltag)> spieltag;
    // For each match with details, loaded in the detail groups and SpielIndex.
    std::function<void(std::uint8_t spieltag, const TSpielpaarung& paarung)> spiel;
    // For each club caution record of a match with details, right after that match, while its
    // details are still loaded.
    std::function<void(const TVereinsVerwarnung& verwarnung)> verwarnung;
};

// The walk over the open season's matches (`spiele`, its detail index and file) and its club
// cautions, adding to the two files in `dateien`, which the caller holds as built afresh. The
// detail groups and SpielIndex are left cleared.
void DurchlaufeSaisonStatistik(SaisonSpiele& spiele, std::span<const TVereinsVerwarnung> verwarnungen,
                               SaisonStatistikDateien& dateien, const SaisonStatistikSchritte& schritte = {});

// Builds both files of the open season afresh from its stored details and club cautions and
// saves each as a whole (a file left without records is removed); the names of the files whose
// bytes changed, matchday statistics first. The detail groups and SpielIndex are as they were.
// Throws IoFehler when a file cannot be read or written; the files then stay as they were.
QStringList BaueSaisonStatistikNeu();
