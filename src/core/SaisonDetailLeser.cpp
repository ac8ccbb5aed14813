/*
 * Answers look-ups of match details from memory. The constructor reads the detail file once, next
 * to the index held in `index_`; each look-up then finds the match's first index record and
 * follows its chain through `details_`. LadeSpiel fills the global detail groups, LeseKette only
 * gives out pointers.
 */
#include "core/SaisonDetailLeser.h"

#include <optional>
#include <span>

#include "core/OffeneSaisonDatei.h"
#include "core/SpielDetailDatei.h"

namespace {

// Every complete record of the file; each is read over as soon as the list has its place.
template <typename T>
std::vector<T, OhneVorbelegung<T>> alleSaetze(std::optional<RecordDatei>& datei) {
    std::vector<T, OhneVorbelegung<T>> saetze;
    if (!datei || !datei->vorhanden()) return saetze;
    saetze.resize(static_cast<std::size_t>(datei->anzahl()));
    // The list is cut to the number really read, so no element without content from the file
    // remains.
    const qint64 gelesen = datei->leseSaetze(0, std::span<T>(saetze));
    saetze.resize(static_cast<std::size_t>(gelesen));
    return saetze;
}

}  // namespace

SaisonDetailLeser::SaisonDetailLeser() {
    std::optional<RecordDatei> details = LeseOffeneSaisonDatei('D', sizeof(TDetailDatensatz));
    details_ = alleSaetze<TDetailDatensatz>(details);
    if (details) detailPfad_ = details->pfad();
}

bool SaisonDetailLeser::LadeSpiel(std::uint16_t spielnummer) {
    ClearSpielDetails();
    const TSpielIndex* erster = ersterSatz(spielnummer);
    if (erster == nullptr) return false;
    SpielIndex = *erster;
    if (SpielIndex.ErsterDetailsatz == 0 || details_.empty()) return true;
    // Counts and record numbers are needed only for the call and are dropped afterwards.
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    detailkette::lade(details_, detailPfad_, SpielIndex.ErsterDetailsatz, {spielnummer, false}, anzahlen, nummern);
    return true;
}

bool SaisonDetailLeser::LeseKette(std::uint16_t spielnummer, std::vector<const TDetailDatensatz*>& kette) const {
    kette.clear();
    const TSpielIndex* erster = ersterSatz(spielnummer);
    if (erster == nullptr) return false;
    const std::uint16_t detailsatz = erster->ErsterDetailsatz;
    if (detailsatz == 0 || details_.empty()) return true;
    // The pointers lead into `details_`, which no method changes after construction; resizing it
    // would leave them dangling.
    detailkette::folge(details_, detailPfad_, detailsatz, {spielnummer, false}, kette);
    return true;
}
