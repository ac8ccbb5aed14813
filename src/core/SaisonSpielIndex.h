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
#include <optional>
#include <vector>

#include "core/RecordDatei.h"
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

// LadeSpielDetails from the detail file `datei` opened already (nullptr: there is none): the
// chain beginning at SpielIndex.ErsterDetailsatz into the cleared detail groups.
void LadeSpielDetailsAus(RecordDatei* datei, DetailAnzahlen& anzahlen, DetailSatznummern& satznummern);

// The matches of the open season for a run that loads many of them one after the other while a
// Dateipuffer holds the season's detail file (the statistics rebuild): the detail index read
// once, and the detail file opened once instead of being looked up for every match. Writes to
// the held file are seen by the later loads. Where no Dateipuffer holds the detail file, each
// load opens it as LadeSpielDetails does.
class SaisonSpiele {
public:
    SaisonSpiele();

    // As SucheSpielIndex (see SaisonSpielIndex::suche).
    bool suche(std::uint16_t spielnummer, int& position) const { return index_.suche(spielnummer, position); }

    // As LadeSpielDetails.
    void ladeDetails(DetailAnzahlen& anzahlen, DetailSatznummern& satznummern);

private:
    SaisonSpielIndex index_;
    std::optional<RecordDatei> details_;  // the held detail file
};
