#pragma once
// The relegation file of the open season (letter R, DatenPfad): main records ("P") of the
// relegation and decider matches, their detail chains and free records ("D"), 54 bytes each,
// addressed by record number from 1 (record 0 is never used). The lists passed here are
// numbered from 0 as the callers keep them; nothing is placed beyond the end of a list.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"

// Commands on the relegation file; nothing happens when the file does not exist.
//   "AnzahlHauptRecord" count [6] = number of main records.
//   "HauptRecord"       the main records to elements 1, 2, ... of `hauptsaetze`, their record
//                       numbers to the same elements of `positionen` (cleared first);
//                       count [6] = the number listed.
//   "Detaildaten"       clears the counts; the first main record of `spielnummer` to element 1
//                       with its record number, count [6] = 1, and its chain into the detail
//                       groups and `satznummern` (as LadeSpielDetails). Without such a record
//                       element 1 becomes a copy of element 0.
//   "DeleteRecords"     the j-th free record goes to entry j of `satznummern` when that entry
//                       is 0.
void RelegationsAbfrage(std::string_view kommando, std::uint16_t spielnummer, DetailAnzahlen& anzahlen,
                        std::span<TRelegationsHauptsatz> hauptsaetze, std::span<std::uint16_t> satznummern,
                        std::span<std::uint16_t> positionen);

// The main records of the relegation file in file order, as many as "AnzahlHauptRecord" can
// count (255 at most); none without the file. The file is read once.
std::vector<TRelegationsHauptsatz> RelegationsHauptsaetzeLesen();

// Writes main records 1 to count [6] at their record numbers (new ones at the end of the file)
// and, when count [8] is above 0, the first [8] records of the detail groups as the chain of
// main record 1: free records and the old chain's numbers are reused, further records
// appended, old records from entry [8] to [9] freed. All lists are taken as copies. Counts or
// lists that do not fit are refused with IoFehler before anything is written.
void SpeichereRelegationsDaten(const DetailAnzahlen& anzahlen, std::span<const TRelegationsHauptsatz> hauptsaetze,
                               std::span<const std::uint16_t> satznummern, std::span<const std::uint16_t> positionen);

// Marks every listed record free and sets its entry to 0.
void LoescheRelegationsDatensaetze(std::span<std::uint16_t> satznummern);
