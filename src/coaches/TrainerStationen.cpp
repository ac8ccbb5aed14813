#include "coaches/TrainerStationen.h"

#include <QChar>
#include <algorithm>

#include "core/Cp1252.h"

namespace {

// A start of blanks only (as the text trimmed would be empty), told from the stored bytes.
template <std::size_t N>
bool ohneBeginn(const PString<N>& beginn) {
    const std::string_view bytes = beginn.sv();
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return QChar(cp1252::zuUnicode(static_cast<unsigned char>(c))).isSpace(); });
}

}  // namespace

bool StationBelegt(const TTrainerStation& station) { return station.VereinsNummer != 0 || !ohneBeginn(station.Beginn); }

std::vector<TBelegteStation> BelegteStationen(const TTrainerStationen& stationen,
                                              std::span<const std::uint16_t> vereine) {
    std::vector<TBelegteStation> belegt;
    for (std::size_t i = 1; i <= stationen.Stationen.groesse; ++i) {
        const TTrainerStation& s = stationen.Stationen[i];
        if (!vereine.empty()) {
            // A slot with a club is in use.
            if (s.VereinsNummer == 0 || std::find(vereine.begin(), vereine.end(), s.VereinsNummer) == vereine.end())
                continue;
        } else if (!StationBelegt(s)) {
            continue;
        }
        belegt.push_back({static_cast<int>(i), &s});
    }
    return belegt;
}
