#pragma once
// Entering a new coach without a window: the coaches of the same surname that may be the same
// person, the records a new coach takes, and the save of his coach and stations records (and of
// his picture reference). Successes are added later, in the coach data change.

#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "coaches/TrainerPersonendaten.h"
#include "core/TTrainer.h"

// Whether the stored coach may be the person typed: his first name begins with the same
// character as `vorname` (letter case counts) or no first name is typed, and his birth date
// equals `geburtsdatum` ("TTMMJJJJ") or none is typed.
bool IstDuplikatKandidat(const TTrainer& gespeichert, const QString& vorname, const QString& geburtsdatum);

// The coaches of the coach file whose surname equals the typed one (both upper-cased, the
// letters a to z only) and who are candidates by IstDuplikatKandidat, in file order.
std::vector<TTrainer> DuplikatKandidaten(const TTrainerEingaben& e);

// The number the coach file's query `befehl` gives: "Anzahl" its records, "SearchDeleteRecord"
// its first free record (0: none), "NextRecordNr" the record after its last.
std::uint16_t TrainerDateiZahl(std::string_view befehl);
// The record a new record of the coach file takes: the first free one, else the one after the
// last.
std::uint16_t PlatzFuerTrainerSatz();

// Where a new coach goes: the coach number is the number of records n plus one; with a free
// record f (not record 0) his coach record takes f and his stations record n, otherwise they
// take n and n + 1. IoFehler when the file holds too many records for another coach.
struct TTrainerZuteilung {
    std::uint16_t nummer = 0;
    std::uint16_t trainerSatz = 0;
    std::uint16_t stationenSatz = 0;
};
TTrainerZuteilung NeueTrainerZuteilung();

// The coach record of a new coach: kind "T", the numbers of the allocation, the personal
// fields of the input, match count 0, every other byte zero.
TTrainer NeuerTrainerSatz(const TTrainerEingaben& e, const TTrainerZuteilung& zuteilung);
// His stations record: kind "S", its number, the coach number, the stations in slots 1 to n,
// every other byte zero (no successes record).
TTrainerStationen NeuerStationenSatz(const std::vector<TTrainerStation>& stationen, const TTrainerZuteilung& zuteilung);

// Asks the duplicate dialog over the candidates (in file order) and returns its decision; only
// 1 saves the typed coach.
using TrainerDuplikatEntscheidung = std::function<std::uint8_t(const std::vector<TTrainer>& kandidaten)>;

struct TTrainerNeuErgebnis {
    bool gespeichert = false;  // false: the duplicate dialog did not say 1; nothing was written
    std::uint16_t nummer = 0;  // the new coach's number
};

// Saves a new coach (the input checked before): the duplicate check, the allocation, the
// coach and stations records, and the picture reference when the separate store is chosen.
// IoFehler when a file cannot be written or the directory of the coach file is missing; when
// the coach was written before, its text says that his picture reference was not.
TTrainerNeuErgebnis SpeichereNeuenTrainer(const TTrainerEingaben& e, const std::vector<TTrainerStation>& stationen,
                                           const TrainerDuplikatEntscheidung& entscheide);

// The information after a save.
QString TrainerAufgenommenText();
