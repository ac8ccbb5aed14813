#pragma once
// The sorts of the longest terms in office (TrainerLaengsteAmtszeit): pairs of a packed key and a
// place sorted a byte at a time, keys of several words word by word, a coach's few terms by their
// start, stored texts packed eight bytes to a number, a list put into a found order, and the order
// in which the program's selection sort leaves elements of given ranks.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace amtszeit {

using Paar = std::pair<std::uint64_t, std::uint32_t>;

// Sorts (key, place) pairs by key, pairs of equal keys keeping their order, so that pairs given
// in ascending places end ordered by key and place. Few pairs by insertion; more a byte at a
// time from the lowest (through `hilfe`), where a byte every key has alike moves nothing and is
// passed over.
void sortiereNachSchluessel(std::span<Paar> liste, std::vector<Paar>& hilfe);
void sortiereNachSchluessel(std::vector<Paar>& liste);

// Sorts `liste`, whose keys hold word `wort` of their places' `schluessel`, by the whole keys
// from that word on, equal keys keeping their order: by the word, then each run alike in it by
// the next.
template <std::size_t N>
void sortiereNachWorten(std::span<Paar> liste, std::size_t wort,
                        const std::vector<std::array<std::uint64_t, N>>& schluessel, std::vector<Paar>& hilfe) {
    sortiereNachSchluessel(liste, hilfe);
    if (wort + 1 == N) return;
    for (std::size_t a = 0; a < liste.size();) {
        std::size_t b = a + 1;
        while (b < liste.size() && liste[b].first == liste[a].first) ++b;
        if (b - a > 1) {
            const std::span<Paar> lauf = liste.subspan(a, b - a);
            for (Paar& p : lauf) p.first = schluessel[p.second][wort + 1];
            sortiereNachWorten(lauf, wort + 1, schluessel, hilfe);
        }
        a = b;
    }
}

// Sorts `plaetze` (given in ascending order) by `schluessel` of each, equal keys keeping their
// order: insertion for the few places a coach's terms usually take.
inline void sortiereNachBeginn(std::span<std::size_t> plaetze, const std::vector<std::uint64_t>& schluessel) {
    const auto frueher = [&schluessel](std::size_t a, std::size_t b) { return schluessel[a] < schluessel[b]; };
    if (plaetze.size() > 16) {
        std::stable_sort(plaetze.begin(), plaetze.end(), frueher);
        return;
    }
    for (std::size_t i = 1; i < plaetze.size(); ++i) {
        const std::size_t p = plaetze[i];
        std::size_t k = i;
        for (; k > 0 && frueher(p, plaetze[k - 1]); --k) plaetze[k] = plaetze[k - 1];
        plaetze[k] = p;
    }
}

// Eight stored bytes from `bytes` (all eight readable), the first lowest in the number, those from
// `gueltig` on (the text's length there) blanks.
inline std::uint64_t blankGefuellt(const char* bytes, std::size_t gueltig) {
    std::uint64_t wort = 0;
    std::memcpy(&wort, bytes, sizeof wort);
    if (gueltig >= 8) return wort;
    const std::uint64_t maske = (std::uint64_t{1} << (8 * gueltig)) - 1;
    return (wort & maske) | (0x2020202020202020ull & ~maske);
}

// Puts the elements of `liste` in the order `folge` names (place k takes the element that was at
// folge[k]): copied once into a new list in that order.
template <typename T>
void ordneUm(std::vector<T>& liste, const std::vector<std::size_t>& folge) {
    std::vector<T> geordnet;
    geordnet.reserve(liste.size());
    for (const std::size_t k : folge) geordnet.push_back(std::move(liste[k]));
    liste.swap(geordnet);
}

// The order in which the program's selection sort (each place takes the first of the least
// elements behind it, the element there moving to the place it came from) leaves elements of
// the ranks `rang` (a lower rank first). `plaetze` holds every place, grouped by rank and
// ascending within its rank: rank r's in plaetze[rangAnfang[r], rangAnfang[r + 1]).
// The ranks are placed in turn. While rank r is placed, no element of it moves but the one
// placed, so its places are taken in ascending order; an element an exchange displaces has a
// later rank and moves to the place the placed element left, which joins its rank's places.
// Each rank's places are therefore gathered only when it is its turn: those it held from the
// start and those it was given, each still holding an element of the rank.
std::vector<std::size_t> auswahlFolge(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& plaetze,
                                      const std::vector<std::size_t>& rangAnfang,
                                      const std::vector<std::uint32_t>& rang);

}  // namespace amtszeit
