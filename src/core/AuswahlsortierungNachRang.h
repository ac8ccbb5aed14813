#pragma once
// The order of the program's selection sort (auswahlSortiere) for long lists, on plain vectors:
// the elements are ranked once by an ordinary sort (equal elements, equal rank), then the
// exchanges of the selection sort are followed on the ranks alone. Lists of thousands of rows
// (all players of a league family) are sorted in n log n steps with few comparisons.
//
//     auswahlSortiereNachRang(zeilen, [](const Zeile& spaeter, const Zeile& bisher) {
//         return spaeter.Tore > bisher.Tore;
//     });

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <numeric>
#include <ranges>
#include <utility>
#include <vector>

// The order in which the selection sort leaves the elements of the ranks `rang` (each below
// `raenge`; equal elements share a rank): their first places, in their sorted order. The places
// of each rank are a heap of which the smallest is taken; the ranks are taken in turn, since the
// element a step displaces always has a later rank, and the place it is moved to becomes one of
// its rank's places, exactly as the exchange moves it.
inline std::vector<std::size_t> auswahlFolgeNachRang(const std::vector<std::size_t>& rang, std::size_t raenge) {
    const std::size_t anzahl = rang.size();
    std::vector<std::vector<std::size_t>> plaetze(raenge);
    for (std::size_t k = 0; k < anzahl; ++k) plaetze[rang[k]].push_back(k);  // ascending: a heap already
    std::vector<std::size_t> amPlatz(anzahl);
    std::iota(amPlatz.begin(), amPlatz.end(), std::size_t{0});
    const auto kleinerer = std::greater<std::size_t>();
    std::vector<std::size_t> reihenfolge;
    reihenfolge.reserve(anzahl);
    std::size_t aktuell = 0;
    for (std::size_t platz = 0; platz < anzahl; ++platz) {
        while (plaetze[aktuell].empty()) ++aktuell;
        std::vector<std::size_t>& eigene = plaetze[aktuell];
        std::pop_heap(eigene.begin(), eigene.end(), kleinerer);
        const std::size_t gewaehlt = eigene.back();
        eigene.pop_back();
        const std::size_t element = amPlatz[gewaehlt];
        if (gewaehlt != platz) {
            // The displaced element's smallest place is `platz`, every place before it being done.
            const std::size_t verdraengt = amPlatz[platz];
            std::vector<std::size_t>& andere = plaetze[rang[verdraengt]];
            std::pop_heap(andere.begin(), andere.end(), kleinerer);
            andere.back() = gewaehlt;
            std::push_heap(andere.begin(), andere.end(), kleinerer);
            amPlatz[gewaehlt] = verdraengt;
        }
        reihenfolge.push_back(element);
    }
    return reihenfolge;
}

// Leaves `bereich` in the order auswahlSortiere gives it with `vor`, which must be a strict weak
// order (equal elements are those neither of which sorts before the other).
template <std::ranges::random_access_range Bereich, typename Vor>
void auswahlSortiereNachRang(Bereich&& bereich, Vor vor) {
    const auto anfang = std::ranges::begin(bereich);
    const auto anzahl = static_cast<std::size_t>(std::ranges::distance(bereich));
    if (anzahl < 2) return;
    const auto element = [anfang](std::size_t k) -> decltype(auto) { return anfang[static_cast<std::ptrdiff_t>(k)]; };
    std::vector<std::size_t> nachRang(anzahl);
    std::iota(nachRang.begin(), nachRang.end(), std::size_t{0});
    std::sort(nachRang.begin(), nachRang.end(), [&](std::size_t a, std::size_t b) { return vor(element(a), element(b)); });
    std::vector<std::size_t> rang(anzahl);
    std::size_t raenge = 1;
    rang[nachRang[0]] = 0;
    for (std::size_t k = 1; k < anzahl; ++k) {
        if (vor(element(nachRang[k - 1]), element(nachRang[k]))) ++raenge;
        rang[nachRang[k]] = raenge - 1;
    }
    std::vector<std::ranges::range_value_t<Bereich>> sortiert;
    sortiert.reserve(anzahl);
    for (const std::size_t k : auswahlFolgeNachRang(rang, raenge)) sortiert.push_back(std::move(element(k)));
    std::ranges::move(sortiert, anfang);
}
