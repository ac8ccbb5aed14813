/*
 * Orders successes latest year first through one comparison rule given to a selection sort; the
 * record overload copies its filled slots out, sorts them and writes them back.
 */
#include "core/TrainerSortierung.h"

#include "core/Auswahlsortierung.h"

namespace {

// The flags of the champion and the cup title in a success.
constexpr int Meister = 0;
constexpr int Pokalsieger = 1;

bool jahrLeer(const TTrainerErfolg& e) { return e.Jahr.q().trimmed().isEmpty(); }

}  // namespace

bool ErfolgGehtVor(const TTrainerErfolg& spaeter, const TTrainerErfolg& bisher) {
    const auto a = spaeter.Jahr.sv();
    const auto b = bisher.Jahr.sv();
    if (a != b) return a > b;
    // Also true when both entries hold both titles, so this is no strict weak ordering and does
    // not suit std::sort.
    return spaeter.Titel[Meister] == 1 && spaeter.Titel[Pokalsieger] == 1;
}

void SortiereErfolge(std::vector<TTrainerErfolg>& erfolge) { auswahlSortiere(erfolge, ErfolgGehtVor); }

void SortiereErfolge(TTrainerErfolge& erfolge) {
    std::vector<TTrainerErfolg> liste;
    std::size_t belegt = 0;
    for (const TTrainerErfolg& e : erfolge.Erfolge) belegt += jahrLeer(e) ? 0 : 1;
    // The count doubles as the last slot index, which requires the years to fill the slots from 1
    // without gaps.
    for (std::size_t i = 1; i <= belegt; ++i) liste.push_back(erfolge.Erfolge[static_cast<long long>(i)]);
    SortiereErfolge(liste);
    for (std::size_t i = 1; i <= belegt; ++i) erfolge.Erfolge[static_cast<long long>(i)] = liste[i - 1];
}
