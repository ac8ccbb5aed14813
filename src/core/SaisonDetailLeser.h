#pragma once
// The match details of the season in memory for a view that looks at many of its matches: the
// detail index (letter I) and the detail file (letter D) of the season and extension of
// SaisonDaten in the DatenPfad of LigaControl, each read whole once, when the reader is made.
// Looking a match up then costs no further reading.
//
//     SaisonDetailLeser details;
//     for (...) if (details.LadeSpiel(paarung.Spielnummer)) zaehle(SpielSchiedsrichter);

#include <QString>
#include <cstdint>
#include <vector>

#include "core/OhneVorbelegung.h"
#include "core/SaisonSpielIndex.h"
#include "core/TSpielDetails.h"

class SaisonDetailLeser {
public:
    // Reads both files; a missing file (or directory) has no records. IoFehler on an
    // input/output error.
    SaisonDetailLeser();

    // As SucheSpielIndex followed by ClearSpielDetails and LadeSpielDetails: the first index
    // record of the match goes to SpielIndex and its chain into the detail groups, and the
    // answer is true. Without such a record (and for match number 0) the detail groups are
    // cleared and the answer is false. A damaged chain is loaded up to the damage and reported,
    // as the file layer reads it (LadeSpielDetails).
    bool LadeSpiel(std::uint16_t spielnummer);

    // The records of the match's chain that LadeSpiel would take into the detail groups, in
    // chain order, without touching the detail groups or SpielIndex; they stay valid while the
    // reader lives. True when the match has an index record (`kette` may still be empty);
    // false, with `kette` empty, otherwise. A damaged chain as LadeSpiel.
    bool LeseKette(std::uint16_t spielnummer, std::vector<const TDetailDatensatz*>& kette) const;

    // The number of records of the detail index.
    std::size_t IndexSaetze() const { return index_.saetze(); }

private:
    // The first index record of a match; nullptr for none and for match number 0.
    const TSpielIndex* ersterSatz(std::uint16_t spielnummer) const {
        return spielnummer == 0 ? nullptr : index_.ersterSatz(spielnummer);
    }

    SaisonSpielIndex index_;
    std::vector<TDetailDatensatz, OhneVorbelegung<TDetailDatensatz>> details_;
    QString detailPfad_;
};
