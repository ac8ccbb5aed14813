#pragma once
// The detail index (letter I) and the detail file (letter D) of the open season in DatenPfad.
// Each match with details has an index record; its details are a chain of detail records.
// Record 0 of the detail file is never used, so that record number 0 means "no record".

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/RecordDatei.h"
#include "core/ZusammenSchreiben.h"
#include "core/SaisonSpielIndex.h"
#include "core/TSpielDetails.h"

// Finds the index record of match `spielnummer`, reading it into SpielIndex, and returns
// true with its 1-based position. Otherwise returns false and sets a position of 0 to the
// first free slot ("D"), if any; SpielIndex then holds the last record read.
bool SucheSpielIndex(std::uint16_t spielnummer, int& position);

// Writes SpielIndex at the 1-based position (appends it for 0 or less); afterwards the
// position holds the 0-based record number written.
void SchreibeSpielIndex(int& position);

// Loads the chain beginning at SpielIndex.ErsterDetailsatz into the detail groups (which the
// caller has cleared). The record numbers go to `satznummern` from entry 0; `anzahlen` gets
// the group counts [0] to [5] and [7] and their sum [9]. The chain ends at a record of
// unknown kind or one that its group has no room for (both listed, so that a later save
// frees them), at a record already in the chain (a damaged file) and after 66 records.
void LadeSpielDetails(DetailAnzahlen& anzahlen, DetailSatznummern& satznummern);
// LadeSpielDetails from the detail file `datei` opened already (nullptr: there is none): the
// chain beginning at SpielIndex.ErsterDetailsatz into the cleared detail groups.
void LadeSpielDetailsAus(RecordDatei* datei, DetailAnzahlen& anzahlen, DetailSatznummern& satznummern);

// True when the first [8] records of the detail groups fit into one chain: every group
// count within its group, [8] not above their sum and not above the 66 record numbers.
bool DetailAnzahlenZulaessig(const DetailAnzahlen& anzahlen);

// Writes the first [8] records of the detail groups as the match's chain: the old chain's
// record numbers in order first, new records at the end of the file; the old records from
// entry [8] to [9] are freed. Sets SpielIndex.ErsterDetailsatz (0 when [8] is 0, which
// leaves the old records as they are). Counts that do not fit (DetailAnzahlenZulaessig) or
// record numbers outside the file are refused with IoFehler before anything is written.
void SpeichereSpielDetails(const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern);

// Frees every listed detail record (the entries become 0) and marks the index record at the
// 1-based position free.
void LoescheSpielDetails(int position, DetailSatznummern& satznummern);

// The matches of the open season for a run that loads many of them one after the other while a
// Dateipuffer holds the season's detail file (the statistics rebuild): the detail index read
// once, and the detail file opened once instead of being looked up for every match. Writes to
// the held file are seen by the later loads. Where no Dateipuffer holds the detail file, each
// load opens it as LadeSpielDetails does.
class SaisonSpiele {
public:
    SaisonSpiele();

    // As SucheSpielIndex (see SaisonSpielIndex::suche).
    bool suche(std::uint16_t spielnummer, int& position) const { return index_.suche(spielnummer, position); }

    // As LadeSpielDetails.
    void ladeDetails(DetailAnzahlen& anzahlen, DetailSatznummern& satznummern);

private:
    SaisonSpielIndex index_;
    std::optional<RecordDatei> details_;  // the held detail file
};

// The chained detail records shared by the detail file and the relegation file.
namespace detailkette {

// "D", a text of 50 blanks, no next record.
TDetailDatensatz freierSatz();

// Loads the chain that begins at record `erster` (see LadeSpielDetails); at most as many
// records as `nummern` has entries.
void lade(RecordDatei& datei, std::uint16_t erster, DetailAnzahlen& anzahlen, std::span<std::uint16_t> nummern);
// The same from the records of a file read whole (record k at element k); `pfad` names the file
// in an error.
void lade(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster, DetailAnzahlen& anzahlen,
          std::span<std::uint16_t> nummern);
// Follows the chain from `erster` through the records of a file read whole by the same rules
// and lists, in chain order, the records lade would take into the detail groups, leaving the
// detail groups as they are; the pointers point into `saetze`.
void folge(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster,
           std::vector<const TDetailDatensatz*>& kette);

// Throws IoFehler for `pfad` unless the counts fit a chain listed in `listenlaenge` entries.
void pruefeAnzahlen(const QString& pfad, const DetailAnzahlen& anzahlen, std::size_t listenlaenge);

// Throws IoFehler unless every non-zero number lies inside the file's `saetze` records and
// no number appears twice.
void pruefeNummern(const QString& pfad, std::span<const std::uint16_t> nummern, qint64 saetze);

// Gives every entry of `nummern` that is 0 the next number from `naechste` on.
void vergebeNummern(const QString& pfad, std::span<std::uint16_t> nummern, qint64& naechste);

// The records one save writes into a file of chained records (a match's chain, its main
// record, the records it frees), written as one: when a write fails, the file is put back as it
// was, so that no link can lead to a record that was not written.
//
//     detailkette::Satzfolge folge(datei);
//     detailkette::legeSatzNullAn(folge);
//     detailkette::verkette(folge, anzahlen, nummern);
//     folge.schreibe();
class Satzfolge {
public:
    explicit Satzfolge(RecordDatei& datei) : datei_(datei), saetze_(datei.anzahl()) {}

    // Record `nr` gets the bytes `satz` points at (a record of the file's size that lives until
    // `schreibe`).
    void setze(qint64 nr, const void* satz) { auftraege_.push_back({nr, satz}); }
    // The records the file holds before the save.
    qint64 saetze() const { return saetze_; }
    // Writes the records in the order set; throws IoFehler after putting the file back.
    void schreibe();

private:
    RecordDatei& datei_;
    qint64 saetze_;
    std::vector<Satzauftrag> auftraege_;
};

// Links the first `anzahl` records of the detail groups in their fixed order (line-ups,
// substitutions, events, remarks, missed penalties, referees, coaches) through `nummern`
// and sets them there.
void verkette(Satzfolge& folge, const DetailAnzahlen& anzahlen, std::span<const std::uint16_t> nummern);

// Free records for the records of the non-zero entries `von` to `bis` that lie in the file.
void gibFrei(Satzfolge& folge, std::span<const std::uint16_t> nummern, std::size_t von, std::size_t bis);

// A file of chained records begins with the unused record 0: set when the file is empty.
void legeSatzNullAn(Satzfolge& folge);

}  // namespace detailkette
