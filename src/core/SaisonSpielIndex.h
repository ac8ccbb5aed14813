#pragma once
// The detail index (letter I) of the open season in DatenPfad, read whole once, and the rule by
// which a match is found in it: the first record with the match number counts. The search for
// one match (SucheSpielIndex), a run that looks up many matches of the season (the statistics
// rebuild) and the views that read the season's details whole (SaisonDetailLeser) all find
// their matches here.
//
//     const SaisonSpielIndex index;
//     for (...) if (index.suche(paarung.Spielnummer, position)) LadeSpielDetails(anzahlen, nummern);

#include <cstdint>
#include <vector>

#include "core/TSpielDetails.h"

class SaisonSpielIndex {
public:
    // Reads the index file of the open season; a missing file (or directory) has no records
    // and finds nothing. IoFehler on an input/output error.
    SaisonSpielIndex();

    // Finds the first record of match `spielnummer`, reading it into SpielIndex, and returns
    // true with its 1-based position. Otherwise returns false; where the file exists, a position
    // of 0 becomes its first free slot ("D"), if any, and SpielIndex holds its last record, if
    // any (as a search that read it through to the end leaves it).
    bool suche(std::uint16_t spielnummer, int& position) const;

    // The first record of match `spielnummer`; nullptr for none. Touches no global record.
    const TSpielIndex* ersterSatz(std::uint16_t spielnummer) const {
        const std::uint32_t erster = spielnummer < ersterSatz_.size() ? ersterSatz_[spielnummer] : 0;
        return erster == 0 ? nullptr : &saetze_[erster - 1];
    }

    // The number of records.
    std::size_t saetze() const { return saetze_.size(); }

private:
    bool vorhanden_ = false;
    std::vector<TSpielIndex> saetze_;
    // By match number: 1 + the place of its first record, 0 for none.
    std::vector<std::uint32_t> ersterSatz_;
    int freierPlatz_ = 0;  // the first free slot from 1, 0 for none
};
