#pragma once
// The station and success lists of the coach editors, without a window: adding is bounded,
// deleting empties an entry, sorts it to the end and drops it, the lists are sorted as the
// coach file keeps them (stations latest start first, successes by TrainerSortierung.h), read
// from a coach's records and written back into them, and shown as grid rows.
//
// The lists are numbered from 0 here; the grids show entry i in row i + 1 below their titles.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/TTrainer.h"
#include "core/TitelSaison.h"

// A coach keeps at most this many stations and successes.
inline constexpr std::size_t MaxStationen = 35;
inline constexpr std::size_t MaxErfolge = 30;

// The name a coach's dialogs are headed with: the trimmed first name, a blank and the trimmed
// surname, or the surname alone without a first name.
QString TrainerAnzeigename(const QString& vorname, const QString& nachname);

// Selection sort, latest start first: the start texts ("JJJJMMTT", "JJJJMM", "JJJJ") are compared
// as byte strings as they stand, and only a strictly greater one replaces the choice, so among
// equal starts the first keeps its place and "1995" sorts below "19950701".
void SortiereStationen(std::vector<TTrainerStation>& stationen);

// Deletes entry `index`: its start, end and club are emptied, the list is sorted (the emptied
// entry moves to the end) and the last entry is dropped. An index outside the list does nothing.
void LoescheStation(std::vector<TTrainerStation>& stationen, std::size_t index);
// The same for a success: its year and club are emptied.
void LoescheErfolg(std::vector<TTrainerErfolg>& erfolge, std::size_t index);

// The stations of a record: every slot whose start is not blank, in slot order.
std::vector<TTrainerStation> StationenAusSatz(const TTrainerStationen& satz);
// The successes of a record: every slot whose year is not blank, in slot order.
std::vector<TTrainerErfolg> ErfolgeAusSatz(const TTrainerErfolge& satz);

// Writes the list into slots 1 to n of the record (at most 35 / 30 entries are taken); every
// other slot is emptied completely, and no byte of what the slots held before is left: a written
// slot holds the entry's texts (zero after their length), club, codes, counters and reserved
// bytes. The rest of the record stays as it is.
void SchreibeStationen(TTrainerStationen& satz, const std::vector<TTrainerStation>& stationen);
void SchreibeErfolge(TTrainerErfolge& satz, const std::vector<TTrainerErfolg>& erfolge);

// The grid titles and the cells of one entry.
QStringList StationsTitel();  // "Zwischen", "Verein", "Tätigkeit", "Bemerkung"
QStringList ErfolgsTitel();   // "Jahr", "Verein", "Nationale Erfolge", "Internationale Erfolge"
// The period (ZeitraumText, at most 30 characters), the club's name, the function and the
// reason of leaving.
QStringList StationsZeile(const TTrainerStation& station);
// The year, "Mit Verein im Ausland" or the club's name, and the two title texts below.
QStringList ErfolgsZeile(const TTrainerErfolg& erfolg, const QString& adjektiv);

// The national titles set (Meister, Pokalsieger, Ligapokal, Superpokal in this order) joined
// by ", ", at most 75 characters. With a nationality adjective, Meister is written after it,
// and each of the other three only while fewer than three national titles are set.
QString NationaleErfolge(const TTrainerErfolg& erfolg, const QString& adjektiv);
// "Champions League", else "Europa Cup Landesmeister", then the other international titles
// set, joined by ", ", at most 75 characters.
QString InternationaleErfolge(const TTrainerErfolg& erfolg);

// The nationality adjective of the current league's country ("Deutscher" for "BRD"), at most
// 20 characters; empty for a country without one.
QString LandesAdjektiv();

// The messages of the list commands.
QString MaxStationenText();
QString MaxErfolgeText();
// `zeile` the cells of the entry as StationsZeile gives them.
QString StationLoeschenFrage(const QStringList& zeile);
QString ErfolgLoeschenFrage(const TTrainerErfolg& erfolg);
