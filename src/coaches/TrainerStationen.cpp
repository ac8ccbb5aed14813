#include "coaches/TrainerStationen.h"

#include <algorithm>

std::vector<TBelegteStation> BelegteStationen(const TTrainerStationen& stationen,
                                              std::span<const std::uint16_t> vereine) {
    std::vector<TBelegteStation> belegt;
    for (std::size_t i = 1; i <= stationen.Stationen.groesse; ++i) {
        const TTrainerStation& s = stationen.Stationen[i];
        const bool mitBeginn = !s.Beginn.q().trimmed().isEmpty();
        if (!mitBeginn && s.VereinsNummer == 0) continue;
        if (!vereine.empty() &&
            (s.VereinsNummer == 0 || std::find(vereine.begin(), vereine.end(), s.VereinsNummer) == vereine.end())) {
            continue;
        }
        belegt.push_back({static_cast<int>(i), &s});
    }
    return belegt;
}
