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

// The order in which the selection sort leaves the elements of the ranks `rang` (equal
// elements share a rank; a lower rank sorts first) that have a rank below `vordere`: their
// first places, in their sorted order. The ranks are taken in turn, each rank's places from the
// smallest up, since the element a step displaces always has a later rank; the place it is
// moved to replaces its smallest one among its rank's places, exactly as the exchange moves it.
// The places of a rank not yet taken are therefore a heap of which only the smallest is ever
// replaced; a rank's places never grow in number, so all heaps share one array, each in its own
// stretch, and a rank's stretch is sorted once when its turn comes. The elements of the
// later ranks are only gaps that a displaced element may take: a long list with few front
// elements costs little more than one pass. Ranks of one element each need no exchanges
// followed: they are the order.
inline std::vector<std::size_t> auswahlFolgeNachRang(const std::vector<std::size_t>& rang, std::size_t vordere) {
    constexpr std::size_t Keines = static_cast<std::size_t>(-1);
    const std::size_t anzahl = rang.size();
    std::vector<std::size_t> anfang(vordere + 1, 0);  // rank r's stretch starts at anfang[r]
    std::size_t vorn = 0;
    for (const std::size_t r : rang) {
        if (r >= vordere) continue;
        ++anfang[r + 1];
        ++vorn;
    }
    std::vector<std::size_t> reihenfolge(vorn);
    if (vorn == anzahl && std::all_of(anfang.begin() + 1, anfang.end(), [](std::size_t n) { return n == 1; })) {
        for (std::size_t k = 0; k < anzahl; ++k) reihenfolge[rang[k]] = k;
        return reihenfolge;
    }
    for (std::size_t r = 0; r < vordere; ++r) anfang[r + 1] += anfang[r];
    std::vector<std::size_t> groesse(vordere, 0);  // the places rank r holds
    std::vector<std::size_t> plaetze(vorn);
    std::vector<std::size_t> amPlatz(anzahl, Keines);
    for (std::size_t k = 0; k < anzahl; ++k) {
        const std::size_t r = rang[k];
        if (r >= vordere) continue;
        plaetze[anfang[r] + groesse[r]++] = k;  // ascending: a heap
        amPlatz[k] = k;
    }
    std::size_t folgenderRang = 0;
    std::size_t naechster = 0;  // the next place of the rank being taken, in `plaetze`
    std::size_t ende = 0;
    for (std::size_t platz = 0; platz < vorn; ++platz) {
        if (naechster == ende) {
            // The next rank with places: no exchange touches them while they are taken, so they
            // are taken in their sorted order.
            std::size_t r = folgenderRang++;
            while (groesse[r] == 0) r = folgenderRang++;
            naechster = anfang[r];
            ende = naechster + groesse[r];
            if (groesse[r] > 2) {  // a heap of two places or fewer is already in order
                std::sort(plaetze.begin() + static_cast<std::ptrdiff_t>(naechster),
                          plaetze.begin() + static_cast<std::ptrdiff_t>(ende));
            }
        }
        const std::size_t gewaehlt = plaetze[naechster++];
        const std::size_t element = amPlatz[gewaehlt];
        if (gewaehlt != platz) {
            // The displaced element's smallest place is `platz`, every place before it being done:
            // the top of its rank's heap gives way to the later place `gewaehlt`, sifted down.
            const std::size_t verdraengt = amPlatz[platz];
            if (verdraengt != Keines) {
                std::size_t* const heap = plaetze.data() + anfang[rang[verdraengt]];
                const std::size_t n = groesse[rang[verdraengt]];
                std::size_t i = 0;
                for (std::size_t kind = 1; kind < n; kind = 2 * i + 1) {
                    if (kind + 1 < n && heap[kind + 1] < heap[kind]) ++kind;
                    if (gewaehlt < heap[kind]) break;
                    heap[i] = heap[kind];
                    i = kind;
                }
                heap[i] = gewaehlt;
            }
            amPlatz[gewaehlt] = verdraengt;
        }
        reihenfolge[platz] = element;
    }
    return reihenfolge;
}

// The ranks of the elements of `bereich` under `vor`, a strict weak order (equal elements are
// those neither of which sorts before the other), counted among the elements for which `vorn`
// holds; the others get the rank after the last. The number of ranks given to those elements.
template <typename Bereich, typename Vor, typename Vorn>
std::size_t auswahlRaenge(Bereich& bereich, Vor& vor, Vorn vorn, std::vector<std::size_t>& rang) {
    const auto anfang = std::ranges::begin(bereich);
    const auto anzahl = static_cast<std::size_t>(std::ranges::distance(bereich));
    const auto element = [anfang](std::size_t k) -> decltype(auto) { return anfang[static_cast<std::ptrdiff_t>(k)]; };
    std::vector<std::size_t> nachRang;
    nachRang.reserve(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (vorn(element(k))) nachRang.push_back(k);
    }
    constexpr std::size_t Ohne = static_cast<std::size_t>(-1);
    rang.assign(anzahl, Ohne);
    if (nachRang.empty()) return 0;
    std::sort(nachRang.begin(), nachRang.end(), [&](std::size_t a, std::size_t b) { return vor(element(a), element(b)); });
    std::size_t raenge = 1;
    rang[nachRang[0]] = 0;
    for (std::size_t k = 1; k < nachRang.size(); ++k) {
        if (vor(element(nachRang[k - 1]), element(nachRang[k]))) ++raenge;
        rang[nachRang[k]] = raenge - 1;
    }
    for (std::size_t& r : rang) {
        if (r == Ohne) r = raenge;
    }
    return raenge;
}

// Moves the elements `folge` names to the front of `bereich`, in that order; what the places
// behind them hold afterwards is unspecified.
template <typename Bereich>
void auswahlNachVorn(Bereich& bereich, const std::vector<std::size_t>& folge) {
    const auto anfang = std::ranges::begin(bereich);
    std::vector<std::ranges::range_value_t<Bereich>> sortiert;
    sortiert.reserve(folge.size());
    for (const std::size_t k : folge) sortiert.push_back(std::move(anfang[static_cast<std::ptrdiff_t>(k)]));
    std::ranges::move(sortiert, anfang);
}

// Leaves `bereich` in the order auswahlSortiere gives it with `vor`, which must be a strict weak
// order (equal elements are those neither of which sorts before the other).
template <std::ranges::random_access_range Bereich, typename Vor>
void auswahlSortiereNachRang(Bereich&& bereich, Vor vor) {
    if (std::ranges::distance(bereich) < 2) return;
    std::vector<std::size_t> rang;
    const std::size_t raenge = auswahlRaenge(bereich, vor, [](const auto&) { return true; }, rang);
    auswahlNachVorn(bereich, auswahlFolgeNachRang(rang, raenge));
}

// Moves to the front of `bereich` the elements for which `vorn` holds, in the order and on the
// places auswahlSortiere with `vor` gives them, and returns their number; what the places behind
// them hold afterwards is unspecified (the caller drops it). Every element for which `vorn`
// holds must sort before every other one. Only the front elements are ranked: the others count
// only by the places they hold while the exchanges run, so a long list with a short front costs
// little more than one pass.
template <std::ranges::random_access_range Bereich, typename Vor, typename Vorn>
std::size_t auswahlSortiereVorn(Bereich&& bereich, Vor vor, Vorn vorn) {
    std::vector<std::size_t> rang;
    const std::size_t raenge = auswahlRaenge(bereich, vor, vorn, rang);
    const std::vector<std::size_t> folge = auswahlFolgeNachRang(rang, raenge);
    auswahlNachVorn(bereich, folge);
    return folge.size();
}
