#pragma once
// The detail index (letter I) and the detail file (letter D) of the open season in DatenPfad.
// Each match with details has an index record; its details are a chain of detail records.
// Record 0 of the detail file is never used, so that record number 0 means "no record".

#include <QByteArray>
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
// frees them) and after 66 records. A chain that leads behind the end of the file or back into
// itself is damaged: it is loaded up to the damage, and the user is told which file and which
// match (MeldeBeschaedigteDatei); saving the match again mends it.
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
// The writes go in an order in which a save ended after any of them leaves the match's old
// chain or its new one to be read whole (detailkette::schreibeKette).
void SpeichereSpielDetails(const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern);

// SpeichereSpielDetails and then SchreibeSpielIndex at `position`, as one save: the index
// record, which hooks the chain in, changes the match from its old details and spectators to
// its new ones in one write, so that a save ended after any write leaves the match as it was or
// as saved. A failing write puts both files back. `position` as SchreibeSpielIndex takes and
// gives it; a position behind the end of the index is refused before anything is written.
void SpeichereSpielMitIndex(const DetailAnzahlen& anzahlen, const DetailSatznummern& satznummern, int& position);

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

// The match whose chain is read, to name it when the chain is damaged.
struct Spiel {
    std::uint16_t nummer;
    bool relegation;  // a match of the relegation file, else of the detail file
};

// Loads the chain that begins at record `erster` (see LadeSpielDetails); at most as many
// records as `nummern` has entries.
void lade(RecordDatei& datei, std::uint16_t erster, Spiel spiel, DetailAnzahlen& anzahlen,
          std::span<std::uint16_t> nummern);
// The same from the records of a file read whole (record k at element k); `pfad` names the file
// in the word about damage.
void lade(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster, Spiel spiel,
          DetailAnzahlen& anzahlen, std::span<std::uint16_t> nummern);
// Follows the chain from `erster` through the records of a file read whole by the same rules
// and lists, in chain order, the records lade would take into the detail groups, leaving the
// detail groups as they are; the pointers point into `saetze`.
void folge(std::span<const TDetailDatensatz> saetze, const QString& pfad, std::uint16_t erster, Spiel spiel,
           std::vector<const TDetailDatensatz*>& kette);

// Throws IoFehler for `pfad` unless the counts fit a chain listed in `listenlaenge` entries.
void pruefeAnzahlen(const QString& pfad, const DetailAnzahlen& anzahlen, std::size_t listenlaenge);

// Throws IoFehler unless every non-zero number lies inside the file's `saetze` records and
// no number appears twice.
void pruefeNummern(const QString& pfad, std::span<const std::uint16_t> nummern, qint64 saetze);

// Gives every entry of `nummern` that is 0 the next number from `naechste` on.
void vergebeNummern(const QString& pfad, std::span<std::uint16_t> nummern, qint64& naechste);

// The record that names the first record of a match's chain: its index record in the detail
// index, or its main record in the relegation file.
struct Aufhaenger {
    RecordDatei& datei;
    qint64 satzgroesse;
    qint64 nr;       // its place (0-based)
    QByteArray satz;  // its new bytes; the chain's first record number goes to offset `feld`
    qsizetype feld;
};

// Plans into `folge` the records of a match's new chain, `neu` (the first neu.size() records of
// the detail groups in their fixed order: line-ups, substitutions, events, remarks, missed
// penalties, referees, coaches, each linked to the next number of `neu`), in place of its old
// chain `alt` (the numbers loaded, in chain order, up to the first 0; the new chain takes them
// over in order, so neu[k] == alt[k] where both have an entry), then the records `frei` freed,
// and the record `aufhaenger` (when given) naming the new chain. The order makes every prefix
// of the writes leave the old chain or the new one to be read whole from the record that hooks
// it in:
//   1. the records new to the chain (not in `alt`), which nothing links to yet;
//   2. when records of the old chain change: copies of them at the end of the file from record
//      `ende` on (behind every record the save writes), linked as the new chain;
//   3. the record that turns the chain to the copies: the first changed record of the old chain,
//      or `aufhaenger` when it changes too (so that it and the chain change in one write);
//   4. the old chain's records rewritten in place, which nothing reaches while the copies stand in;
//   5. the record that turns the chain back to them (the same as in 3), then `aufhaenger`;
//   6. the records `frei`, then the file cut to `ende` records again.
// A save ended on the way leaves at worst records that nothing links to at the end of the file.
void schreibeKette(Schreibfolge& folge, RecordDatei& datei, const DetailAnzahlen& anzahlen,
                   std::span<const std::uint16_t> alt, std::span<const std::uint16_t> neu,
                   std::span<const std::uint16_t> frei, qint64 ende, const Aufhaenger* aufhaenger);

// A file of chained records begins with the unused record 0: planned into `folge` when the
// file is empty.
void legeSatzNullAn(Schreibfolge& folge, RecordDatei& datei);

}  // namespace detailkette
