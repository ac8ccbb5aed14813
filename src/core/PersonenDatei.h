#pragma once
// Plumbing shared by the readers and writers of the referee and coach files: where the file
// lies, how a query stores its results, how names are compared, where a record may be written.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/RecordDatei.h"

class Dateipuffer;

namespace personendatei {

// Counts and record numbers of these files are 16-bit words: a query delivers at most this
// many results.
inline constexpr std::uint16_t maxAnzahl = 65535;

// "<praefix>." + StammExt in StammPfad of the current league; nothing when that directory does
// not exist.
std::optional<QString> stammDatei(std::string_view praefix);

// Holds that file in `puffer` (Dateipuffer.h), saved through "<praefix>.TMP" beside it.
void halte(Dateipuffer& puffer, std::string_view praefix);

// The file opened for a query; nothing when its directory or the file does not exist.
std::unique_ptr<RecordDatei> oeffneZumLesen(std::string_view praefix, qint64 satzgroesse);

// The file opened for writing, created when missing; nothing when its directory does not exist.
std::unique_ptr<RecordDatei> oeffneZumSchreiben(std::string_view praefix, qint64 satzgroesse);

// The text with the letters a to z upper-cased, the way the name searches compare.
std::string gross(std::string_view text);

// Stores `satz` as result number anzahl + 1 of a query, enlarging the list when it is too
// short (element 0 and every other element stay as they are). At the count's limit nothing is
// stored and false is returned.
template <typename T>
bool legeAb(std::vector<T>& liste, std::uint16_t& anzahl, const T& satz) {
    if (anzahl == maxAnzahl) return false;
    ++anzahl;
    if (liste.size() <= anzahl) liste.resize(anzahl + 1u);
    liste[anzahl] = satz;
    return true;
}

// Writes record `nr` (0-based) in place or appends it (nr equal to the record count). A
// position beyond the end would leave a gap of zero records and is refused with IoFehler.
void schreibeAnStelle(RecordDatei& datei, qint64 nr, const void* satz);
// The check of schreibeAnStelle alone: IoFehler when `nr` lies beyond the end of the file.
void pruefeStelle(RecordDatei& datei, qint64 nr);

// The record number a record carries, read from its bytes; nothing for a free record.
using NummerVon = std::function<std::optional<qint64>(const char* satz)>;

// The guard of the in-place writers: a record goes only to the place its number names. Every
// record of the file is read once; each write is then checked against the places as they will
// be after the writes checked before it, so a caller checks every write first and writes after.
class SatzStellen {
public:
    SatzStellen(RecordDatei& datei, qint64 satzgroesse, const NummerVon& nummerVon);

    // What a record may replace: the record carrying its own number (an update), or only a
    // free place (a new record).
    enum class Ziel { GleicheNummer, Frei };

    // Refuses with IoFehler, naming the numbers and places, a record numbered `nummer` at the
    // 0-based place `nr` unless the place lies within the file or right after its end, no
    // record checked before it in this save goes there, the record there is free or (for an
    // update) carries that number, and no other record carries it. A record whose stored
    // number differs from its place is thus never written over another one.
    void pruefe(qint64 nr, qint64 nummer, Ziel ziel = Ziel::GleicheNummer);

private:
    // The number of places other than `nr` that carry `nummer`.
    std::size_t andereTraeger(qint64 nr, qint64 nummer);

    QString pfad_;
    std::vector<std::optional<qint64>> nummern_;
    std::vector<bool> vergeben_;  // the places of the records checked so far
    int pruefungen_ = 0;
    bool traegerGezaehlt_ = false;
    std::unordered_map<qint64, std::size_t> traeger_;  // once counted: how many places carry each number
};

}  // namespace personendatei
