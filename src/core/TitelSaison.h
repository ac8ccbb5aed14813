#pragma once
// Which season a coach's title belongs to. A title of the year Y counts for the season whose
// first year is Y when it is a Ligapokal, Supercup or Weltpokal, and for the season whose second
// year is Y for the other titles a season row shows; in a league of calendar-year seasons both
// are the season Y itself. The rules of every view that places titles in seasons live here.

#include <QString>
#include <array>
#include <cstdint>

#include "core/TTrainer.h"

// The title flags of a success (TTrainerErfolg::Titel), by their index.
namespace trainertitel {
enum : std::uint8_t {
    Meister = 0,
    Pokalsieger = 1,
    Ligapokal = 2,
    Supercup = 3,
    ChampionsLeague = 4,
    UEFACup = 5,
    Weltpokal = 6,
    Landesmeisterpokal = 7,
    Pokalsiegerpokal = 8,
    Europameister = 9,
    VizeEuropameister = 10,
    Weltmeister = 11,
    VizeWeltmeister = 12,
    EuropaLeague = 13,
    UEFASupercup = 14,
    FifaKlubWM = 15,
    Anzahl = 16,
    // The same flags as the coach editors and the coach information name them.
    UefaCup = UEFACup,
    Landesmeister = Landesmeisterpokal,
    EuropapokalPokalsieger = Pokalsiegerpokal,
    UefaSupercup = UEFASupercup,
    FifaKlubWm = FifaKlubWM,
};
}  // namespace trainertitel

using TTitelFlags = std::array<std::uint8_t, trainertitel::Anzahl>;

// The season of a title year for the season record in memory: "1994/95" for 1995 when the
// season in memory spans two years, else the year itself.
QString TitelSaison(const QString& jahr);

// Sets in `flags` the titles of the coach's successes at the club `verein` (not 0) that belong
// to the season named `saison` ("1996/97" or "1997"): whether the season spans two years is
// told by its name. Vize titles, the UEFA Supercup and the FIFA Klub WM are never taken; flags
// already set stay set. A season name without a year takes nothing.
void UebernimmTitelDerSaison(const TTrainerErfolge& erfolge, std::uint16_t verein, const QString& saison,
                             TTitelFlags& flags);

// Sets in `flags` the Europameister and Weltmeister titles of every success of the year `jahr`,
// at whatever club (the titles of a national-association post).
void UebernimmTitelDesJahres(const TTrainerErfolge& erfolge, int jahr, TTitelFlags& flags);
