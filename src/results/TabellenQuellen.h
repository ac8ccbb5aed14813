#pragma once
// What the table engine reads of the open season besides its matchdays: the sports-court
// rulings, the kick-off times, the bonus points and the start values. Each part is taken from
// its store or file the first time it is asked for and then kept, so that a table built over
// many matchdays reads every file once. One object serves one computation; nothing is kept
// between computations.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/Arr1.h"
#include "core/PString.h"
#include "core/TBonuspunkteClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"

using TStartwerte = Arr1<TStarttabellenEintrag, StarttabellenZeilen>;

class TabellenQuellen {
public:
    // Copies the rulings of Sportgericht, in the store's order.
    TabellenQuellen();

    // Every ruling of the season, in the store's order.
    const std::vector<TUrteil>& Urteile() const { return urteile_; }
    // The first ruling about match `spielNummer`; none for match number 0, which no ruling
    // about a match carries.
    const TUrteil* UrteilZumSpiel(std::uint16_t spielNummer) const;
    // True when a "Spiel Annuliert" ruling names the club (any matchday).
    bool SpieleAnnuliert(std::uint16_t verein) const;

    // The kick-off "hh:mm" of the match from SpielplanZusatz (the first five characters of its
    // kick-off text), empty when none is recorded.
    PString<5> Anstoss(std::uint16_t spielNummer);

    // The records of the open season's bonus-points file in the store's order; none without
    // the file.
    const std::vector<TBonuspunkteEintrag>& Bonuspunkte();

    // The start values of the open season; none when it has no start table. Read into
    // Starttabelle on the way.
    const std::optional<TStartwerte>& Startwerte();

private:
    std::vector<TUrteil> urteile_;
    std::vector<std::uint16_t> annulierteVereine_;
    std::optional<std::vector<std::pair<std::uint16_t, PString<5>>>> anstosszeiten_;
    std::optional<std::vector<TBonuspunkteEintrag>> bonuspunkte_;
    std::optional<std::optional<TStartwerte>> startwerte_;
};
