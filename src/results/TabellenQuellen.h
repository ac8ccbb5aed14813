#pragma once
// What the table engine reads of the open season besides its matchdays: the sports-court
// rulings, the kick-off times, the bonus points and the start values. Each part is taken from
// its store or file the first time it is asked for and then kept, so that a table built over
// many matchdays reads every file once; the rulings and bonus points are also indexed by match
// and by matchday then, so that a matchday finds its own without a walk over the season's. One
// object serves one computation; nothing is kept between computations.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
    // The indexes point into the object's own lists.
    TabellenQuellen(const TabellenQuellen&) = delete;
    TabellenQuellen& operator=(const TabellenQuellen&) = delete;

    // Every ruling of the season, in the store's order.
    const std::vector<TUrteil>& Urteile() const { return urteile_; }
    // The first ruling about match `spielNummer`; none for match number 0, which no ruling
    // about a match carries.
    const TUrteil* UrteilZumSpiel(std::uint16_t spielNummer) const;
    // True when a ruling is about match `spielNummer` (a quick look before UrteilZumSpiel).
    bool HatUrteil(std::uint16_t spielNummer) const {
        const std::size_t wort = spielNummer / 64;
        return wort < spieleMitUrteil_.size() && ((spieleMitUrteil_[wort] >> (spielNummer % 64)) & 1) != 0;
    }
    // The rulings with matchday `spieltag`, in the store's order.
    std::span<const TUrteil* const> UrteileAmSpieltag(int spieltag) const;
    // True when a "Spiel Annuliert" ruling names the club (any matchday).
    bool SpieleAnnuliert(std::uint16_t verein) const;
    // True when no ruling annuls a club's matches.
    bool KeineAnnulierung() const { return annulierteVereine_.empty(); }

    // The kick-off "hh:mm" of the match from SpielplanZusatz (the first five characters of its
    // kick-off text), empty when none is recorded. The text stays until the sources are gone.
    const PString<5>& Anstoss(std::uint16_t spielNummer);

    // The records of the open season's bonus-points file in the store's order; none without
    // the file.
    const std::vector<TBonuspunkteEintrag>& Bonuspunkte();
    // Of them, the records with matchday `spieltag`, in the store's order.
    std::span<const TBonuspunkteEintrag> BonuspunkteAmSpieltag(int spieltag);

    // The start values of the open season; none when it has no start table. Read into
    // Starttabelle on the way.
    const std::optional<TStartwerte>& Startwerte();

private:
    // Records grouped by their matchday byte: those of matchday m are [ab[m], ab[m + 1]).
    template <typename T>
    struct NachSpieltag {
        std::vector<T> eintraege;
        std::array<std::uint32_t, 257> ab{};
    };

    std::vector<TUrteil> urteile_;
    // (match number, position in urteile_) of the first ruling about each match, by number.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> urteilZumSpiel_;
    std::vector<std::uint64_t> spieleMitUrteil_;  // one bit per match number
    NachSpieltag<const TUrteil*> urteileNachSpieltag_;
    std::vector<std::uint16_t> annulierteVereine_;
    std::optional<std::vector<PString<5>>> anstosszeiten_;  // by match number
    std::optional<std::vector<TBonuspunkteEintrag>> bonuspunkte_;
    NachSpieltag<TBonuspunkteEintrag> bonuspunkteNachSpieltag_;
    std::optional<std::optional<TStartwerte>> startwerte_;
};
