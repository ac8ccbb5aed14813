#pragma once
// The coach file "Trainer." + StammExt in StammPfad of the current league: 1200-byte records
// of the kinds "T", "S", "E" and "D" (TTrainer.h), addressed by their 0-based position.
// Read with command words through TrainerAbfrage and TrainerKurzAbfrage or whole with
// LeseTrainerDatei, written in place with SchreibeTrainer. A missing file (or directory) yields
// count 0; input/output errors throw IoFehler. Any command word not listed here throws
// std::invalid_argument.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/TTrainer.h"

// Writes records of one coach; the file is created when missing. A record goes to the position
// its Satznummer names (in place, or appended when that is the record count). Every position
// is checked before the first record is written: the place must lie within the file or right
// after its end (counting the records appended before it), take no other record of the save,
// hold a free record or (except for "Neu") one carrying the same Satznummer, and no other
// record may carry that number; otherwise IoFehler and nothing is written.
//   "Neu"                  the coach record and the stations record; the successes record too
//                          when the stations record's ErfolgeSatz is not 0 and equals its
//                          Satznummer
//   "Update"               only when the coach's TrainerNummer is not 0: the coach record; when
//                          its StationenSatz is not 0 also the stations record, and the successes
//                          record under the same condition as "Neu"
//   "UpdateTrainerStation" only when the stations record's TrainerNummer is not 0: that record
//   "DeleteRecord"         a free record at `satznummer` (the only command that uses it)
void SchreibeTrainer(std::string_view befehl, std::uint16_t satznummer, const TTrainer& trainer,
                     const TTrainerStationen& stationen, const TTrainerErfolge& erfolge);

// The records of a save go to the file as one write: when a write fails, every record is as
// it was before the save (schreibeZusammen, ZusammenSchreiben.h).

// "Update" and, in the same write, a free record at `freizugeben` (a record the coach no longer
// links to, within the file): the coach's records and the freed one change together or not at
// all. Nothing is written when the coach's TrainerNummer is 0.
void SchreibeTrainerUndGibFrei(const TTrainer& trainer, const TTrainerStationen& stationen,
                               const TTrainerErfolge& erfolge, std::uint16_t freizugeben);

// Free records at each of `satznummern` (as "DeleteRecord" writes one), in one write: all of
// them or, after a failure, none. A place beyond the end of the file: IoFehler, nothing written.
void GibTrainerSaetzeFrei(std::span<const std::uint16_t> satznummern);

// The compact form of a coach record: his number and texts.
TTrainerKurz TrainerKurz(const TTrainer& t);

// Queries the coach file. `anzahl` is set to 0 first. A link (StationenSatz, ErfolgeSatz) is
// followed only to a record that carries the linked number as its Satznummer. Results go to list elements 1 to anzahl;
// a list is enlarged when it is too short and otherwise left as it is beyond the results; at
// most 65535 results. Surnames are compared upper-cased (letters a to z only).
//   "Anzahl", "NextRecordNr" anzahl = number of records (the position of the next record)
//   "SearchNameAnzahl"       count of coaches whose surname equals the search text
//   "SearchAnzahlTrainer"    count of coach records
//   "SearchAnzahlErfolge"    count of successes records
//   "AlleTrainer"            every coach record into `trainer` and every stations record into
//                            `stationen`, each in file order; anzahl = number of coaches
//   "AlleTrainerErfolge"     every successes record into `erfolge`; anzahl = their number
//   "SearchName"             coaches whose surname equals the search text
//   "SearchNameByLen"        coaches whose surname begins with the search text
//   "SearchNoEinsatz"        as "SearchNameByLen", with a match count of 0
//   "TrainerNationalitaet"   coaches whose nationality equals the search text exactly; the
//                            stations record of each coach that has one goes to the next
//                            element of `stationen` (from element 1, without gaps)
//   "SearchTrainerNr"        the coach whose number is TrainerNummer of trainer[0] into element
//                            1 (anzahl 1), his stations record into stationen[1] and, when it
//                            names one, his successes record into erfolge[1]; an unknown number
//                            gives 0 and leaves the lists unchanged
//   "SearchDeleteRecord"     anzahl = position of the first free record after record 0; 0 = none
void TrainerAbfrage(const QString& suchtext, std::string_view befehl, std::uint16_t& anzahl,
                    std::vector<TTrainer>& trainer, std::vector<TTrainerStationen>& stationen,
                    std::vector<TTrainerErfolge>& erfolge);

// The compact query; returns the count. `filter` holds club numbers in elements 1 and 2
// (missing elements count as no club). Results go from element 1 as in TrainerAbfrage.
//   "AnzahlTrainer"         number of coach records
//   "AlleTrainer"           a TTrainerKurz for every coach into `trainer`
//   "AlleTrainerMannschaft" a TTrainerStationKurz for every station at club filter[1] or
//                           filter[2] into `stationen`
//   "AlleTrainerStationen"  a TTrainerStationKurz for every station into `stationen`
//   "SearchNameByLen"       a TTrainerKurz for every coach whose surname begins with the surname
//                           of trainer[0] (both upper-cased)
//   "SearchTrainerNr"       completes `trainer`: for every coach record, the first of elements 1
//                           to the last with its coach number gets its texts; returns how many
//                           elements were completed
// The stations of a stations record are taken in order up to the first one without a club.
std::uint16_t TrainerKurzAbfrage(std::string_view befehl, std::span<const std::uint16_t> filter,
                                 std::vector<TTrainerKurz>& trainer, std::vector<TTrainerStationKurz>& stationen);

// The coach file read whole, in one piece: every record in file order, each its 1200 bytes as
// they lie, whatever its kind. For the lists that look at every coach once: nothing is copied
// or converted until asked for.
class TTrainerDateiSaetze {
public:
    std::size_t Anzahl() const { return anzahl_; }
    // The kind of record i ("T", "S", "E", "D" or whatever the first byte holds).
    char Art(std::size_t i) const { return saetze_[i].Datensatzart; }
    // Record i as a coach record; meaningful for kind "T".
    const TTrainer& Trainer(std::size_t i) const { return saetze_[i]; }
    // The value of type T that lies at byte `versatz` of record i, e.g. a field of a stations
    // record: Teil<std::uint16_t>(i, offsetof(TTrainerStationen, TrainerNummer)).
    template <typename T>
    T Teil(std::size_t i, std::size_t versatz) const {
        static_assert(std::is_trivially_copyable_v<T>);
        T wert;
        std::memcpy(&wert, reinterpret_cast<const char*>(&saetze_[i]) + versatz, sizeof(T));
        return wert;
    }

private:
    friend TTrainerDateiSaetze LeseTrainerDatei();
    std::unique_ptr<TTrainer[]> saetze_;
    std::size_t anzahl_ = 0;
};

// Reads the coach file whole (its complete records). A missing file (or directory) gives none;
// input/output errors throw IoFehler.
TTrainerDateiSaetze LeseTrainerDatei();
