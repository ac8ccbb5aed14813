// The selection sort of the lists: exactly the order the program's selection sorts give,
// including how elements with equal keys end up.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "core/Arr1.h"
#include "core/Auswahlsortierung.h"
#include "core/AuswahlsortierungNachRang.h"

namespace {

struct Element {
    int schluessel;
    char name;
};

std::string namen(const std::vector<Element>& liste) {
    std::string s;
    for (const Element& e : liste) s += e.name;
    return s;
}

TEST(Auswahlsortierung, GivesTheSelectionSortsOrderTiesIncluded) {
    struct Fall {
        const char* was;
        std::vector<Element> liste;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"empty", {}, ""},
        {"one element", {{1, 'a'}}, "a"},
        {"distinct keys", {{3, 'a'}, {1, 'b'}, {2, 'c'}}, "bca"},
        // The first smallest moves to the front by exchange, so "a" lands behind "c" among the 2s,
        // where a stable sort keeps "ac".
        {"equal keys change their order through an exchange", {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, "bdca"},
        {"the first of equal smallest keys is chosen", {{1, 'a'}, {1, 'b'}, {0, 'c'}}, "cba"},
        {"all equal: nothing moves", {{5, 'a'}, {5, 'b'}, {5, 'c'}}, "abc"},
        {"descending", {{3, 'a'}, {2, 'b'}, {1, 'c'}}, "cba"},
    };
    for (const Fall& f : faelle) {
        std::vector<Element> liste = f.liste;
        auswahlSortiere(liste, [](const Element& spaeter, const Element& bisher) {
            return spaeter.schluessel < bisher.schluessel;
        });
        EXPECT_EQ(namen(liste), f.erwartet) << f.was;
    }
}

TEST(Auswahlsortierung, SortsARangeOfAnArrayNumberedFromOne) {
    Arr1<int, 6> feld{{9, 4, 3, 2, 1, 0}};
    auswahlSortiere(feld.begin() + 1, feld.begin() + 5, [](int a, int b) { return a < b; });
    EXPECT_EQ(std::vector<int>(feld.begin(), feld.end()), (std::vector<int>{9, 1, 2, 3, 4, 0}));
}

TEST(Auswahlsortierung, TheOrderedFormsGiveTheSameOrderOnListsWithManyTies) {
    std::mt19937 zufall(4711);
    for (const int anzahl : {0, 1, 2, 3, 7, 40, 300, 2000}) {
        for (const int schluessel : {1, 3, 10, 1000}) {
            std::vector<Element> liste;
            for (int k = 0; k < anzahl; ++k) {
                liste.push_back({static_cast<int>(zufall() % schluessel), static_cast<char>('a' + zufall() % 4)});
            }
            // Descending by key, then by name: two keys, as the lists rank their rows.
            const auto vor = [](const Element& spaeter, const Element& bisher) {
                return spaeter.schluessel > bisher.schluessel ||
                       (spaeter.schluessel == bisher.schluessel && spaeter.name < bisher.name);
            };
            // Each element carries its first place, so the two orders are compared element by element.
            std::vector<std::pair<Element, int>> einfach;
            for (std::size_t k = 0; k < liste.size(); ++k) einfach.push_back({liste[k], static_cast<int>(k)});
            std::vector<std::pair<Element, int>> geordnet = einfach;
            const auto paarVor = [&vor](const std::pair<Element, int>& a, const std::pair<Element, int>& b) {
                return vor(a.first, b.first);
            };
            std::vector<std::pair<Element, int>> nachRang = einfach;
            auswahlSortiere(einfach, paarVor);
            auswahlSortiereGeordnet(geordnet, paarVor);
            auswahlSortiereNachRang(nachRang, paarVor);
            std::vector<int> erwartet, erhalten, erhaltenNachRang;
            for (const auto& [e, k] : einfach) erwartet.push_back(k);
            for (const auto& [e, k] : geordnet) erhalten.push_back(k);
            for (const auto& [e, k] : nachRang) erhaltenNachRang.push_back(k);
            EXPECT_EQ(erhalten, erwartet) << anzahl << " elements, " << schluessel << " keys";
            EXPECT_EQ(erhaltenNachRang, erwartet) << anzahl << " elements, " << schluessel << " keys, by rank";
        }
    }
}

// The front of the selection sort's order alone: the elements above a threshold of their key,
// among many below it, in the order and on the places the whole sort gives them.
TEST(Auswahlsortierung, TheFrontAloneComesInTheWholeSortsOrder) {
    std::mt19937 zufall(815);
    for (const int anzahl : {0, 1, 2, 5, 40, 300, 2000}) {
        for (const int schwelle : {0, 3, 7, 9, 10}) {
            std::vector<std::pair<Element, int>> liste;
            for (int k = 0; k < anzahl; ++k) {
                liste.push_back({{static_cast<int>(zufall() % 10), static_cast<char>('a' + zufall() % 3)}, k});
            }
            const auto vor = [](const std::pair<Element, int>& spaeter, const std::pair<Element, int>& bisher) {
                return spaeter.first.schluessel > bisher.first.schluessel ||
                       (spaeter.first.schluessel == bisher.first.schluessel && spaeter.first.name < bisher.first.name);
            };
            const auto vorn = [schwelle](const std::pair<Element, int>& e) { return e.first.schluessel >= schwelle; };
            std::vector<std::pair<Element, int>> ganz = liste;
            auswahlSortiere(ganz, vor);
            std::vector<int> erwartet;
            for (const auto& [e, k] : ganz) {
                if (vorn({e, k})) erwartet.push_back(k);
            }
            std::vector<std::pair<Element, int>> vordere = liste;
            const std::size_t n = auswahlSortiereVorn(vordere, vor, vorn);
            ASSERT_EQ(n, erwartet.size()) << anzahl << " elements, threshold " << schwelle;
            std::vector<int> erhalten;
            for (std::size_t k = 0; k < n; ++k) erhalten.push_back(vordere[k].second);
            EXPECT_EQ(erhalten, erwartet) << anzahl << " elements, threshold " << schwelle;
        }
    }
}

// The replay on ranks alone: the elements with a rank below the cut, in the order the selection
// sort leaves them, on lists where the exchanges displace elements of ranks with many places,
// of ranks with a single place, and where every step displaces one.
TEST(Auswahlsortierung, TheReplayOnRanksFollowsEveryExchange) {
    const auto erwartet = [](const std::vector<std::size_t>& rang, std::size_t vordere) {
        std::vector<std::size_t> liste(rang.size());
        for (std::size_t k = 0; k < liste.size(); ++k) liste[k] = k;
        auswahlSortiere(liste, [&rang](std::size_t spaeter, std::size_t bisher) {
            return rang[spaeter] < rang[bisher];
        });
        std::vector<std::size_t> vorn;
        for (const std::size_t k : liste) {
            if (rang[k] < vordere) vorn.push_back(k);
        }
        return vorn;
    };
    struct Fall {
        const char* was;
        std::vector<std::size_t> rang;
        std::size_t vordere;
    };
    const std::array<Fall, 7> faelle{{
        {"descending: every step displaces", {5, 4, 3, 2, 1, 0}, 6},
        {"one rank with many places among single ones", {1, 0, 2, 1, 3, 1, 0, 4, 1, 1, 0}, 5},
        {"a displaced element moves behind its rank's other places", {2, 2, 1, 0, 2, 1, 0, 2}, 3},
        {"the cut leaves the later ranks as gaps", {3, 1, 3, 0, 2, 1, 3, 0}, 2},
        {"nothing before the cut", {2, 3, 2}, 0},
        {"all equal", {0, 0, 0, 0}, 1},
        {"all single and in order", {0, 1, 2, 3}, 4},
    }};
    for (const Fall& f : faelle) {
        EXPECT_EQ(auswahlFolgeNachRang(f.rang, f.vordere), erwartet(f.rang, f.vordere)) << f.was;
    }
    std::mt19937 zufall(2718);
    for (const std::size_t anzahl : {2u, 9u, 64u, 720u, 3000u}) {
        for (const std::size_t raenge : {2u, 7u, 40u, 400u, 5000u}) {
            std::vector<std::size_t> rang(anzahl);
            for (std::size_t& r : rang) r = zufall() % raenge;
            for (const std::size_t vordere : {raenge, raenge / 2, std::size_t{1}}) {
                EXPECT_EQ(auswahlFolgeNachRang(rang, vordere), erwartet(rang, vordere))
                    << anzahl << " elements, " << raenge << " ranks, cut at " << vordere;
            }
        }
    }
}

}  // namespace
