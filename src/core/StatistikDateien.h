#pragma once
// The matchday statistics (letter S), scorer (letter X) and start-table (letter Z) files of a
// season. Positions handed between a search and a write are 1-based; 0 appends.

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/TStatistikSaetze.h"

class RecordDatei;

// Reads the S file of the open season in `verzeichnis` into SpieltagStatistik until the
// first record of `spieltag`; `position` is its 1-based position, or 0 when there is none
// (SpieltagStatistik then holds the last record read).
void SucheSpieltagStatistik(const QString& verzeichnis, std::uint8_t spieltag, std::uint16_t& position);
// The same in the S file `datei`, opened already.
void SucheSpieltagStatistik(RecordDatei& datei, std::uint8_t spieltag, std::uint16_t& position);

// Every record of the S file of the open season in `verzeichnis`, in file order (at most the
// 65535 a position can address); none when there is no file. A view that looks up many
// matchdays reads the file once this way; the first record of a matchday is the one
// SucheSpieltagStatistik finds.
std::vector<TSpieltagStatistik> LeseSpieltagStatistiken(const QString& verzeichnis);

// Writes SpieltagStatistik at the 1-based position of the S file in DatenPfad, or appends it
// for position 0.
void SchreibeSpieltagStatistik(std::uint16_t position);
// The same in the S file `datei`, opened to be written.
void SchreibeSpieltagStatistik(RecordDatei& datei, std::uint16_t position);

// Queries the X file of the open season; both lists are numbered from 0 and nothing is
// placed beyond the end of either.
//   "S" every record of match `spielnummer`, whatever its status, to elements 1, 2, ... with
//       its 1-based position; element 0 of `liste` is the read buffer; `anzahl` is unchanged.
//   "T" the goals of every valid record up to matchday `spieltag`, summed per player into
//       elements 1 to `anzahl` (not reset first; a new player is appended and counted).
//   "G" the same for every record of matchday `spieltag`, whatever its status.
void TorschuetzenAbfrage(char modus, std::uint8_t spieltag, std::uint16_t spielnummer, std::uint16_t& anzahl,
                         std::span<TTorschuetzenEintrag> liste, std::span<std::uint16_t> positionen);

// Writes every element 1 to the last of `liste` with status "A" or "D" at its 1-based
// position in the X file in DatenPfad, or appends it for position 0.
void SchreibeTorschuetzen(std::span<const std::uint16_t> positionen, std::span<const TTorschuetzenEintrag> liste);
// The same in the X file `datei`, opened to be written.
void SchreibeTorschuetzen(RecordDatei& datei, std::span<const std::uint16_t> positionen,
                          std::span<const TTorschuetzenEintrag> liste);

// Reads the Z file of `saison` with extension `ext` in `verzeichnis` into Starttabelle;
// true when at least one row was read. Rows the file does not hold are empty.
bool LadeStarttabelle(std::string_view saison, std::string_view ext, const QString& verzeichnis);
