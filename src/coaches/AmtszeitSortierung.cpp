/*
 * Sorts pairs of a 64-bit key and a place, and works out from ranks alone the order a selection
 * sort would leave. Short lists are sorted in place; longer ones pass back and forth between the
 * list and a helper buffer, and the result ends in the caller's list either way. auswahlFolge
 * fills its result from the front while it tracks which element lies at each place.
 */
#include "coaches/AmtszeitSortierung.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace amtszeit {

void sortiereNachSchluessel(std::span<Paar> liste, std::vector<Paar>& hilfe) {
    if (liste.size() <= 32) {
        for (std::size_t i = 1; i < liste.size(); ++i) {
            const Paar p = liste[i];
            std::size_t k = i;
            for (; k > 0 && p.first < liste[k - 1].first; --k) liste[k] = liste[k - 1];
            liste[k] = p;
        }
        return;
    }
    // The bits some keys differ in: a byte without any is alike in every key.
    std::uint64_t oder = 0;
    std::uint64_t und = ~std::uint64_t{0};
    for (const Paar& p : liste) {
        oder |= p.first;
        und &= p.first;
    }
    // Keys 0x0102 and 0x0105 give oder 0x0107 and und 0x0100, so verschieden is 0x0007 and only
    // the lowest byte gets a pass.
    const std::uint64_t verschieden = oder ^ und;
    if (hilfe.size() < liste.size()) hilfe.resize(liste.size());
    std::span<Paar> von = liste;
    std::span<Paar> nach(hilfe.data(), liste.size());
    for (unsigned verschiebung = 0; verschiebung < 64; verschiebung += 8) {
        if (((verschieden >> verschiebung) & 0xFF) == 0) continue;
        std::array<std::uint32_t, 256> z{};
        for (const Paar& p : von) ++z[(p.first >> verschiebung) & 0xFF];
        std::uint32_t summe = 0;
        // Each count becomes the first target index of its byte value: counts 2, 0, 3 turn into 0,
        // 2, 2.
        for (std::uint32_t& n : z) summe += std::exchange(n, summe);
        for (const Paar& p : von) nach[z[(p.first >> verschiebung) & 0xFF]++] = p;
        std::swap(von, nach);
    }
    // After an odd number of passes the sorted pairs lie in the helper.
    if (von.data() != liste.data()) std::copy(von.begin(), von.end(), liste.begin());
}

void sortiereNachSchluessel(std::vector<Paar>& liste) {
    std::vector<Paar> hilfe;
    sortiereNachSchluessel(std::span<Paar>(liste), hilfe);
}

// With ranks 1, 1, 0 element 2 goes to place 0 and element 0 to place 2; rank 1 then finds places
// 1 and 2, so the result is 2, 1, 0 and not the stable 2, 0, 1.
std::vector<std::size_t> auswahlFolge(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& plaetze,
                                      const std::vector<std::size_t>& rangAnfang,
                                      const std::vector<std::uint32_t>& rang) {
    const std::size_t anzahl = rang.size();
    const std::size_t raenge = rangAnfang.size() - 1;
    std::vector<std::uint32_t> element(anzahl);  // the element at each place
    std::iota(element.begin(), element.end(), std::uint32_t{0});
    // The places a rank was given, a chain for each rank through one list: gegeben[e] is a place,
    // naechste[e] the next entry of its rank's chain; erst[r] and letzt[r] rank r's ends.
    constexpr std::uint32_t Keins = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> erst(raenge, Keins);
    std::vector<std::uint32_t> letzt(raenge, Keins);
    std::vector<std::uint32_t> gegeben;
    std::vector<std::uint32_t> naechste;
    gegeben.reserve(anzahl);
    naechste.reserve(anzahl);
    std::vector<std::size_t> folge(anzahl);
    std::vector<std::uint32_t> reihe;
    std::size_t platz = 0;
    for (std::size_t r = 0; r < raenge; ++r) {
        const auto gilt = [&](std::uint32_t p) { return p >= platz && rang[element[p]] == r; };
        reihe.clear();
        for (std::size_t k = rangAnfang[r]; k < rangAnfang[r + 1]; ++k) {
            if (gilt(plaetze[k].second)) reihe.push_back(plaetze[k].second);
        }
        if (erst[r] != Keins) {
            const auto mitte = static_cast<std::ptrdiff_t>(reihe.size());
            for (std::uint32_t e = erst[r]; e != Keins; e = naechste[e]) {
                if (gilt(gegeben[e])) reihe.push_back(gegeben[e]);
            }
            // The original places are ascending already; those given come in the order of the
            // exchanges, so only they need sorting before the merge.
            std::sort(reihe.begin() + mitte, reihe.end());
            std::inplace_merge(reihe.begin(), reihe.begin() + mitte, reihe.end());
        }
        for (const std::uint32_t p : reihe) {
            const std::uint32_t e = element[p];
            if (p != platz) {
                const std::uint32_t verdraengt = element[platz];
                element[p] = verdraengt;
                const std::uint32_t neu = static_cast<std::uint32_t>(gegeben.size());
                gegeben.push_back(p);
                naechste.push_back(Keins);
                // Since reihe is ascending, an element of rank r at platz would itself be next;
                // the displaced one thus has a later rank, whose chain has not been walked yet.
                const std::uint32_t s = rang[verdraengt];
                if (erst[s] == Keins) {
                    erst[s] = neu;
                } else {
                    naechste[letzt[s]] = neu;
                }
                letzt[s] = neu;
            }
            element[platz] = e;
            folge[platz] = e;
            ++platz;
        }
    }
    return folge;
}

}  // namespace amtszeit
