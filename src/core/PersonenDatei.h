#pragma once
// Plumbing shared by the readers and writers of the referee and coach files: where the file
// lies, how a query stores its results, how names are compared, where a record may be written.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordDatei.h"

namespace personendatei {

// Counts and record numbers of these files are 16-bit words: a query delivers at most this
// many results.
inline constexpr std::uint16_t maxAnzahl = 65535;

// "<praefix>." + StammExt in StammPfad of the current league; nothing when that directory does
// not exist.
std::optional<QString> stammDatei(std::string_view praefix);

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

}  // namespace personendatei
