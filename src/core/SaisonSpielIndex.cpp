/*
 * Reads the index once and builds a table from match number to first record, so that a lookup
 * needs no scan of the records.
 */
#include "core/SaisonSpielIndex.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "core/OffeneSaisonDatei.h"

SaisonSpielIndex::SaisonSpielIndex() {
    std::optional<RecordDatei> datei = LeseOffeneSaisonDatei('I', sizeof(TSpielIndex));
    if (!datei || !datei->vorhanden()) return;
    vorhanden_ = true;
    const qint64 anzahl = std::min<qint64>(datei->anzahl(), std::numeric_limits<int>::max() - 1);
    saetze_.resize(static_cast<std::size_t>(anzahl));
    // Cut to the number of records that leseSaetze reports as read.
    saetze_.resize(static_cast<std::size_t>(datei->leseSaetze(0, std::span<TSpielIndex>(saetze_))));
    std::uint16_t hoechste = 0;
    for (const TSpielIndex& s : saetze_) hoechste = std::max(hoechste, s.Spielnummer);
    // Sized by the highest number: records of matches 7, 3, 7 give 8 entries, with 1 at place 7
    // and 2 at place 3; the repeat is passed over because its entry is no longer 0.
    ersterSatz_.assign(std::size_t{hoechste} + 1, 0);
    for (std::size_t i = 0; i < saetze_.size(); ++i) {
        std::uint32_t& erster = ersterSatz_[saetze_[i].Spielnummer];
        if (erster == 0) erster = static_cast<std::uint32_t>(i + 1);
        if (freierPlatz_ == 0 && saetze_[i].IndexStatus == 'D') freierPlatz_ = static_cast<int>(i + 1);
    }
}

bool SaisonSpielIndex::suche(std::uint16_t spielnummer, int& position) const {
    if (!vorhanden_) return false;
    if (const TSpielIndex* erster = ersterSatz(spielnummer)) {
        SpielIndex = *erster;
        position = static_cast<int>(erster - saetze_.data() + 1);
        return true;
    }
    if (!saetze_.empty()) SpielIndex = saetze_.back();
    // A position other than 0 brought along by the caller is kept.
    if (position == 0) position = freierPlatz_;
    return false;
}
