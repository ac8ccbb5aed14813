#include "core/SaisonDetailLeser.h"

#include <optional>
#include <span>

#include "core/OffeneSaisonDatei.h"
#include "core/SpielDetailDatei.h"

namespace {

template <typename T>
std::vector<T> alleSaetze(std::optional<RecordDatei>& datei) {
    std::vector<T> saetze;
    if (!datei || !datei->vorhanden()) return saetze;
    saetze.resize(static_cast<std::size_t>(datei->anzahl()));
    const qint64 gelesen = datei->leseSaetze(0, std::span<T>(saetze));
    saetze.resize(static_cast<std::size_t>(gelesen));
    return saetze;
}

}  // namespace

SaisonDetailLeser::SaisonDetailLeser() {
    std::optional<RecordDatei> index = LeseOffeneSaisonDatei('I', sizeof(TSpielIndex));
    index_ = alleSaetze<TSpielIndex>(index);
    for (std::size_t i = 0; i < index_.size(); ++i) {
        const std::uint16_t nummer = index_[i].Spielnummer;
        if (nummer != 0) ersterSatz_.try_emplace(nummer, i);
    }
    std::optional<RecordDatei> details = LeseOffeneSaisonDatei('D', sizeof(TDetailDatensatz));
    details_ = alleSaetze<TDetailDatensatz>(details);
    if (details) detailPfad_ = details->pfad();
}

bool SaisonDetailLeser::LadeSpiel(std::uint16_t spielnummer) {
    ClearSpielDetails();
    const auto gefunden = spielnummer == 0 ? ersterSatz_.end() : ersterSatz_.find(spielnummer);
    if (gefunden == ersterSatz_.end()) return false;
    SpielIndex = index_[gefunden->second];
    if (SpielIndex.ErsterDetailsatz == 0 || details_.empty()) return true;
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    detailkette::lade(details_, detailPfad_, SpielIndex.ErsterDetailsatz, anzahlen, nummern);
    return true;
}
