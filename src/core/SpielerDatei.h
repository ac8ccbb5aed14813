#pragma once
// The player file of the linked leagues: "Spieler." + StammExt in StammPfad of LigaControl.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "core/TSpieler.h"

// Scans the player file. Name and first name come in upper case, the date as "TTMMJJJJ"
// (Windows-1252 bytes). Hits go to SaisonSpieler from element 1; `anzahl` is the number of
// hits, except for the modes
//   "A" the number of records in the file,
//   "X" the number of the last deleted player whose record carries its own number (0 when
//       none),
//   "T" the number of buffered players replaced by their file records.
// The other modes: "N" possible duplicates, "G" global search (name prefix or birth date),
// "S" name prefix, "D" name prefix and no career games, "H" surname, date and initial,
// "I" first name, date and surname or later surname.
// A missing file gives 0; input/output errors throw IoFehler.
void SucheSpieler(std::string_view name, std::string_view vorname, std::string_view geburtsdatum, char modus,
                  std::uint16_t& anzahl);

// Writes SpielerPuffer: "Neu" appends it, "Update" writes it at its player number. Nothing
// is written for another command, nor unless the record has a surname or status "D". An
// update goes only where the record at that place carries the same number and no other record
// carries it; otherwise (and for number 0) IoFehler, and nothing is written.
void SchreibeSpieler(std::string_view kommando);

// Writes each record of `spieler` as SchreibeSpieler("Update") writes SpielerPuffer, with one look
// at the file: every place is checked before the first record is written, and nothing is
// written when one of them fails.
void SchreibeSpielerUpdates(std::span<const TSpieler> spieler);

// Replaces the players listed in SaisonSpieler by their current file records; deleted
// players, numbers beyond the file and numbers whose place holds a record carrying another
// number drop out, and the list is closed up from element 1.
void LadeSaisonSpieler();

// Empties the birth date and the first name of `s` where they hold only blanks (or control
// characters), as the readers of the player file give them ("texts of blanks emptied").
void leereBlankeTexte(TSpieler& s);

// The record of player `nummer` in the player file, texts of blanks emptied; none for 0, a
// number beyond the file, a player not of status "A" and a missing file.
std::optional<TSpieler> LeseSpieler(std::uint16_t nummer);

// The records of the players `nummern` (repeats and 0 allowed), keyed by number, as
// LadeSaisonSpieler takes them: a number has a record when its place in the file holds one of
// status "A" that carries it; texts of blanks emptied. The file is opened once and each run of
// nearby wanted places read in one piece. A missing file gives none; input/output errors throw
// IoFehler.
std::map<std::uint16_t, TSpieler> LeseSpielerNachNummern(std::span<const std::uint16_t> nummern);
