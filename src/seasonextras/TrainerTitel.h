#pragma once
// Crediting a national title to the coach who was in charge of the club at the end of the
// title's season: the coach is looked up in the coach file of the current league, the user
// confirms, and the title goes into the coach's successes.

#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/TTrainer.h"
#include "core/TitelSaison.h"
#include "core/TrainerSortierung.h"

enum class TrainerTitelErgebnis {
    OhneVerein,      // the club is not in the club file
    OhneTrainer,     // no coach's station at the club covers the season's end
    Abgelehnt,       // the user said No
    Vorhanden,       // the coach already holds this title
    KeinPlatz,       // all successes hold other titles: nothing was added
    Eingetragen,
};

// True when the station (dates "JJJJMMTT", "JJJJMM" or "JJJJ"; an empty end: still in office)
// covers the date "JJJJMMTT".
bool StationDecktDatum(const TTrainerStation& station, const QString& datum);

// The coaches and their stations as read from the coach file, for a run of title updates that
// would otherwise read the whole file once per title. Read on first use; a title update that
// writes the file drops it, so the next one reads the file again.
struct TrainerBestand {
    bool geladen = false;
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    // By coach number, the index of the coach's first stations record.
    std::unordered_map<std::uint16_t, std::size_t> stationenDes;
};

// The title kind "Meister", "Pokalsieger", "Ligapokal" or "Supercupsieger" of `jahr` for the
// club named `vereinsname`: the title season is loaded (unless it is the open season or
// `saisonGeladen` says the season data already hold it), the date of the club's match on its
// current matchday is the reference date, and the first coach in file order with a station at
// the club covering it is proposed. On Yes the title goes into the success of that year and
// club (or a free one) and the coach file is written.
TrainerTitelErgebnis AktualisiereTrainerTitel(const QString& jahr, const QString& vereinsname, const QString& titelart,
                                             bool saisonGeladen = false);
// The same, with the coaches of `bestand` (read there first when it holds none).
TrainerTitelErgebnis AktualisiereTrainerTitel(const QString& jahr, const QString& vereinsname, const QString& titelart,
                                             bool saisonGeladen, TrainerBestand& bestand);

// A title noted for the coach-title update while its season is in memory, to be offered
// later without loading anything: the year, the club (0 when the name is not in the club
// file) and the reference date the update above would take.
struct TrainerTitelVormerkung {
    QString jahr;
    std::uint16_t verein = 0;
    QString referenzDatum;
};
// Notes the title of the club named `vereinsname` in `jahr`, with the title season loaded as
// the update above loads it. Nothing is loaded for a club not in the club file.
TrainerTitelVormerkung MerkeTrainerTitel(const QString& jahr, const QString& vereinsname, bool saisonGeladen);
// The title update of the title noted.
TrainerTitelErgebnis AktualisiereTrainerTitel(const TrainerTitelVormerkung& titel, const QString& titelart,
                                             TrainerBestand& bestand);
