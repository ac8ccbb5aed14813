#pragma once
// The stations of a coach as every coach view reads them: from his whole stations record (read
// with TrainerAbfrage, "AlleTrainer" or "SearchTrainerNr"), every one of the 35 slots in use,
// in slot order. The editors keep the latest station in slot 1, so a post without a club (a
// national association, a club abroad) often stands before his club terms; a view that stopped
// at the first slot without a club would lose those.

#include <cstdint>
#include <span>
#include <vector>

#include "core/TTrainer.h"

struct TBelegteStation {
    int Slot = 0;                              // 1 to 35
    const TTrainerStation* Station = nullptr;  // the slot in the record given
};

// The slots in use (a start or a club) of `stationen`, in slot order. With `vereine` only the
// slots at one of those clubs; club 0 (no club) never matches, even when `vereine` holds it.
std::vector<TBelegteStation> BelegteStationen(const TTrainerStationen& stationen,
                                              std::span<const std::uint16_t> vereine = {});
