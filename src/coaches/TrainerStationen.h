#pragma once
// The stations of a coach as every coach view reads them: from his whole stations record (read
// with TrainerAbfrage, "AlleTrainer" or "SearchTrainerNr"), every one of the 35 slots in use,
// in slot order. The editors keep the latest station in slot 1, so a post without a club (a
// national association, a club abroad) often stands before his club terms; a view that stopped
// at the first slot without a club would lose those.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TTrainer.h"

struct TBelegteStation {
    int Slot = 0;                              // 1 to 35
    const TTrainerStation* Station = nullptr;  // the slot in the record given
};

// Whether a slot is in use when any club counts: it has a club or a start that is not blank.
bool StationBelegt(const TTrainerStation& station);

// The slots in use (a start or a club) of `stationen`, in slot order. With `vereine` only the
// slots at one of those clubs; club 0 (no club) never matches, even when `vereine` holds it.
std::vector<TBelegteStation> BelegteStationen(const TTrainerStationen& stationen,
                                              std::span<const std::uint16_t> vereine = {});

// The same slots as BelegteStationen without `vereine`, each given to `f` in slot order, for a
// pass over a whole file that keeps no list of them.
template <typename F>
void FuerBelegteStationen(const TTrainerStationen& stationen, F f) {
    for (std::size_t i = 1; i <= stationen.Stationen.groesse; ++i) {
        const TTrainerStation& s = stationen.Stationen[i];
        if (StationBelegt(s)) f(TBelegteStation{static_cast<int>(i), &s});
    }
}
