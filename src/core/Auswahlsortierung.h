#pragma once
// The selection sort the program orders its lists with: for each position in turn, the first
// element of the rest that sorts strictly before every earlier candidate is swapped into that
// position (whole elements). Elements that compare equal can therefore change their relative
// order; views that show such lists rely on exactly this order, so they use this sort and no
// other.
//
//     auswahlSortiere(liste, [](const Zeile& spaeter, const Zeile& bisher) {
//         return spaeter.Datum < bisher.Datum;
//     });

#include <cstddef>
#include <iterator>
#include <map>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

// `vor(a, b)`: a sorts strictly before b.
template <std::random_access_iterator Iterator, typename Vor>
void auswahlSortiere(Iterator anfang, Iterator ende, Vor vor) {
    for (Iterator i = anfang; i != ende; ++i) {
        Iterator gewaehlt = i;
        for (Iterator j = std::next(i); j != ende; ++j) {
            if (vor(*j, *gewaehlt)) gewaehlt = j;
        }
        if (gewaehlt != i) std::iter_swap(i, gewaehlt);
    }
}

template <std::ranges::random_access_range Bereich, typename Vor>
void auswahlSortiere(Bereich&& bereich, Vor vor) {
    auswahlSortiere(std::ranges::begin(bereich), std::ranges::end(bereich), std::move(vor));
}

// The same order as `auswahlSortiere` for long lists, in n log n steps: `vor` must be a strict
// weak order (equal elements are those neither of which sorts before the other). The elements
// of equal rank are kept as classes with the places they hold; each step takes the first place
// of the smallest class, and the element it displaces takes over that place in its own class,
// exactly as the exchange of the selection sort moves it.
template <std::random_access_iterator Iterator, typename Vor>
void auswahlSortiereGeordnet(Iterator anfang, Iterator ende, Vor vor) {
    const auto anzahl = static_cast<std::size_t>(std::distance(anfang, ende));
    if (anzahl < 2) return;
    const auto element = [anfang](std::size_t k) -> decltype(auto) { return anfang[static_cast<std::ptrdiff_t>(k)]; };
    const auto rangVor = [&](std::size_t a, std::size_t b) { return vor(element(a), element(b)); };
    using Klassen = std::map<std::size_t, std::set<std::size_t>, decltype(rangVor)>;
    Klassen klassen(rangVor);
    std::vector<typename Klassen::iterator> klasseVon(anzahl);
    std::vector<std::size_t> amPlatz(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) {
        auto [klasse, neu] = klassen.try_emplace(k);
        klasse->second.insert(k);
        klasseVon[k] = klasse;
        amPlatz[k] = k;
    }
    std::vector<std::size_t> reihenfolge;
    reihenfolge.reserve(anzahl);
    for (std::size_t platz = 0; platz < anzahl; ++platz) {
        const auto kleinste = klassen.begin();
        const std::size_t gewaehlt = *kleinste->second.begin();
        const std::size_t gewaehltesElement = amPlatz[gewaehlt];
        kleinste->second.erase(kleinste->second.begin());
        if (gewaehlt != platz) {
            const std::size_t verdraengt = amPlatz[platz];
            auto& plaetze = klasseVon[verdraengt]->second;
            plaetze.erase(platz);
            plaetze.insert(gewaehlt);
            amPlatz[gewaehlt] = verdraengt;
        }
        if (kleinste->second.empty()) klassen.erase(kleinste);
        reihenfolge.push_back(gewaehltesElement);
    }
    std::vector<std::iter_value_t<Iterator>> sortiert;
    sortiert.reserve(anzahl);
    for (const std::size_t k : reihenfolge) sortiert.push_back(std::move(element(k)));
    std::move(sortiert.begin(), sortiert.end(), anfang);
}

template <std::ranges::random_access_range Bereich, typename Vor>
void auswahlSortiereGeordnet(Bereich&& bereich, Vor vor) {
    auswahlSortiereGeordnet(std::ranges::begin(bereich), std::ranges::end(bereich), std::move(vor));
}
