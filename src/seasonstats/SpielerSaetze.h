#pragma once
// The player records of a season view's rows: fetched by number once the rows are known
// (LadeSpielerNachNummer, one open of the player file) and looked up by number, so that a
// deleted player never shifts the names of the others.
//
//     saetze_.Lade(zeilen_, [](const TElfmeterschuetzeZeile& z) { return z.SpielerNummer; });
//     const TSpieler satz = saetze_.Satz(HoleZeile(k).SpielerNummer);

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"
#include "seasonstats/SpielerNachNummer.h"

class SpielerSaetze {
public:
    // The records of the players `nummer(z)` of the rows `zeilen`.
    template <typename Zeile, typename Nummer>
    void Lade(const std::vector<Zeile>& zeilen, Nummer nummer) {
        std::vector<std::uint16_t> nummern;
        nummern.reserve(zeilen.size());
        for (const Zeile& z : zeilen) nummern.push_back(nummer(z));
        saetze_ = LadeSpielerNachNummer(nummern);
    }
    void Leere() { saetze_ = {}; }

    // The record of player `nummer`; nullptr for a number without one.
    const TSpieler* Finde(std::uint16_t nummer) const;
    // The same as a copy; an empty record for a number without one.
    TSpieler Satz(std::uint16_t nummer) const;
    // Surname, and ", " with the first name when one is recorded; empty for a number without a
    // record.
    QString Name(std::uint16_t nummer) const;

private:
    SpielerNachNummern saetze_;
};
