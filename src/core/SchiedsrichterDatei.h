#pragma once
// The referee file "Schiedsrichter." + StammExt in StammPfad of the current league: 500-byte
// TSchiedsrichter records, record k (from 0) carrying the record number k + 1. Read with
// command words through SchiedsrichterAbfrage, written in place with SchreibeSchiedsrichter.
// A missing file (or directory) yields count 0; input/output errors throw IoFehler.

#include <QString>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "core/TSchiedsrichter.h"

// Queries the referee file. `anzahl` is set to 0 first. Results go to list elements 1 to
// anzahl; the list is enlarged when it is too short and otherwise left as it is beyond the
// results. A query delivers at most 65535 results. Commands (the search text is compared as
// given, so the caller upper-cases it):
//   "Anzahl"          anzahl = number of records in the file
//   "AlleSchiri"      head records (Hauptsatz 0) whose status is not "D"
//   "AktiveSchiri"    records with status "A"
//   "AnzAktiveSchiri" count of records with status "A" only
//   "HauptSchiri"     records whose function is "S" or "B"
//   "AnzHauptSchiri"  count of those only
//   "SearchName"      records whose upper-cased surname or later surname begins with the text
//   "SearchNoEinsatz" as "SearchName", with no appearance as referee nor as assistant
//   "SearchNummer"    the chain of the referee whose number is SchiedsrichterNummer of list
//                     element 0: the head record first, then each continuation record; the
//                     chain ends at a record whose Satznummer is not the one that led there
//   "DeleteRecord"    anzahl = record number of the first deleted record; 0 when none
// Any other command word throws std::invalid_argument.
void SchiedsrichterAbfrage(const QString& suchtext, std::string_view befehl, std::uint16_t& anzahl,
                           std::vector<TSchiedsrichter>& liste);

// Writes list elements 1 to the last (element 0 is not written). "Neu" appends each element;
// "Update" writes each element at its Satznummer and skips elements whose Satznummer is 0. An
// update goes only where the record at that place carries the same Satznummer and no other
// record carries it: otherwise IoFehler, and no element is written. The file is created when
// missing. Any other command word throws std::invalid_argument.
void SchreibeSchiedsrichter(std::string_view befehl, std::span<const TSchiedsrichter> liste);

// The head records of the referees `nummern` (repeats and 0 allowed), keyed by number, as
// "SearchNummer" gives each first: the record at the number's place when it carries that
// record number. The file is opened once.
std::map<std::uint16_t, TSchiedsrichter> LeseSchiedsrichterNachNummern(std::span<const std::uint16_t> nummern);
