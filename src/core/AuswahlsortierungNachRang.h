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
// its rank's places, exactly as the exchange moves it. A rank's heap never grows (a step takes a
// place from one heap and only exchanges one in another), so all heaps share one array, each in
// its own stretch. Ranks of one element each need no exchanges followed: they are the order.
inline std::vector<std::size_t> auswahlFolgeNachRang(const std::vector<std::size_t>& rang, std::size_t raenge) {
    const std::size_t anzahl = rang.size();
    std::vector<std::size_t> reihenfolge(anzahl);
    if (raenge == anzahl) {
        for (std::size_t k = 0; k < anzahl; ++k) reihenfolge[rang[k]] = k;
        return reihenfolge;
    }
    std::vector<std::size_t> anfang(raenge + 1, 0);  // rank r's stretch starts at anfang[r]
    for (const std::size_t r : rang) ++anfang[r + 1];
    for (std::size_t r = 0; r < raenge; ++r) anfang[r + 1] += anfang[r];
    std::vector<std::size_t> groesse(raenge, 0);  // the places rank r holds
    std::vector<std::size_t> plaetze(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) plaetze[anfang[rang[k]] + groesse[rang[k]]++] = k;  // ascending: a heap
    const auto heap = [&](std::size_t r) {
        const auto von = plaetze.begin() + static_cast<std::ptrdiff_t>(anfang[r]);
        return std::pair{von, von + static_cast<std::ptrdiff_t>(groesse[r])};
    };
    std::vector<std::size_t> amPlatz(anzahl);
    std::iota(amPlatz.begin(), amPlatz.end(), std::size_t{0});
    const auto kleinerer = std::greater<std::size_t>();
    std::size_t aktuell = 0;
    for (std::size_t platz = 0; platz < anzahl; ++platz) {
        while (groesse[aktuell] == 0) ++aktuell;
        const auto [von, bis] = heap(aktuell);
        std::pop_heap(von, bis, kleinerer);
        const std::size_t gewaehlt = *(bis - 1);
        --groesse[aktuell];
        const std::size_t element = amPlatz[gewaehlt];
        if (gewaehlt != platz) {
            // The displaced element's smallest place is `platz`, every place before it being done.
            const std::size_t verdraengt = amPlatz[platz];
            const auto [andereVon, andereBis] = heap(rang[verdraengt]);
            std::pop_heap(andereVon, andereBis, kleinerer);
            *(andereBis - 1) = gewaehlt;
            std::push_heap(andereVon, andereBis, kleinerer);
            amPlatz[gewaehlt] = verdraengt;
        }
        reihenfolge[platz] = element;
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
