#pragma once
// The player file of the linked leagues: "Spieler." + StammExt in StammPfad of LigaControl.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

// The records of wanted players by number, as LeseSpielerNachNummern reads them: held in the
// pieces read from the file, one array, and found through an index by number, so that no
// record is copied after its read.
class SpielerNachNummern {
public:
    // The record of player `nummer`; nullptr for a number without one.
    const TSpieler* finde(std::uint16_t nummer) const {
        const std::size_t k = static_cast<std::size_t>(nummer) - erste_;
        if (nummer < erste_ || k >= stelle_.size() || stelle_[k] == 0) return nullptr;
        return &saetze_[stelle_[k] - 1];
    }
    // The numbers that have a record, ascending.
    const std::vector<std::uint16_t>& nummern() const { return nummern_; }
    std::size_t size() const { return nummern_.size(); }
    bool empty() const { return nummern_.empty(); }
    // The records copied into a map keyed by number, for a caller that keeps them.
    operator std::map<std::uint16_t, TSpieler>() const;

private:
    friend SpielerNachNummern LeseSpielerSaetzeNachNummern(std::span<const std::uint16_t> nummern);

    std::unique_ptr<TSpieler[]> saetze_;
    std::vector<std::uint32_t> stelle_;  // of number erste_ + k: its place in saetze_ plus 1; 0 for none
    std::uint16_t erste_ = 0;
    std::vector<std::uint16_t> nummern_;
};

// The records of the players `nummern` as LeseSpielerNachNummern takes them (texts of blanks
// emptied), each read once into one array and left there.
SpielerNachNummern LeseSpielerSaetzeNachNummern(std::span<const std::uint16_t> nummern);

// The records of the players `nummern` (repeats and 0 allowed), keyed by number, as
// LadeSaisonSpieler takes them: a number has a record when its place in the file holds one of
// status "A" that carries it; texts of blanks emptied. The file is opened once and each run of
// nearby wanted places read in one piece. A missing file gives none; input/output errors throw
// IoFehler.
std::map<std::uint16_t, TSpieler> LeseSpielerNachNummern(std::span<const std::uint16_t> nummern);
