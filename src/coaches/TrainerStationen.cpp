#include "coaches/TrainerStationen.h"

#include <algorithm>

namespace {

// Whether the start date is no more than blanks, as its text trimmed would be empty.
bool ohneBeginn(const TTrainerStation& s) {
    const std::string_view beginn = s.Beginn.sv();
    const bool einfach = std::none_of(beginn.begin(), beginn.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Plain ASCII: the blanks a trimmed text loses are the blank and the controls 9 to 13.
    if (!einfach) return s.Beginn.q().trimmed().isEmpty();
    return std::all_of(beginn.begin(), beginn.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

std::vector<TBelegteStation> BelegteStationen(const TTrainerStationen& stationen,
                                              std::span<const std::uint16_t> vereine) {
    std::vector<TBelegteStation> belegt;
    for (std::size_t i = 1; i <= stationen.Stationen.groesse; ++i) {
        const TTrainerStation& s = stationen.Stationen[i];
        const bool mitBeginn = !ohneBeginn(s);
        if (!mitBeginn && s.VereinsNummer == 0) continue;
        if (!vereine.empty() &&
            (s.VereinsNummer == 0 || std::find(vereine.begin(), vereine.end(), s.VereinsNummer) == vereine.end())) {
            continue;
        }
        belegt.push_back({static_cast<int>(i), &s});
    }
    return belegt;
}
