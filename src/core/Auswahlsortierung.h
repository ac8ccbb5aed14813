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

#include <iterator>
#include <ranges>
#include <utility>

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
