#pragma once
// The plumbing shared by the routines that keep the derived statistics of a match: the mode
// texts "PLUS" and "MINUS", counters that neither wrap nor drop below 0, and the walks over
// the goal and caution events of the loaded match.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"

namespace statistik {

enum class Richtung { Plus, Minus, Keine };

// "PLUS" adds, "MINUS" subtracts, any other text changes nothing.
inline Richtung plusOderMinus(std::string_view modus) {
    if (modus == "PLUS") return Richtung::Plus;
    if (modus == "MINUS") return Richtung::Minus;
    return Richtung::Keine;
}

// "PLUS" adds, any other text subtracts.
inline Richtung plusSonstMinus(std::string_view modus) { return modus == "PLUS" ? Richtung::Plus : Richtung::Minus; }

// The counter changed by `betrag` in the direction, kept between 0 and the largest value of
// its type: a subtraction from a counter that holds less leaves 0, an addition never wraps.
template <typename T>
T gezaehlt(T wert, Richtung richtung, long long betrag = 1) {
    long long neu = static_cast<long long>(wert);
    if (richtung == Richtung::Plus) neu += betrag;
    if (richtung == Richtung::Minus) neu -= betrag;
    if (richtung == Richtung::Keine) return wert;
    return static_cast<T>(std::clamp<long long>(neu, 0, static_cast<long long>(std::numeric_limits<T>::max())));
}

inline constexpr char TorSatz = 'T';
inline constexpr char VerwarnungsSatz = 'V';
inline constexpr std::uint8_t Eigentor = 99;

// Calls `f` for every event with a player in the records of `Ereignisse` of that kind.
template <typename F>
void fuerJedesEreignis(char satzart, F f) {
    for (TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != satzart) continue;
        for (TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (e.SpielerNummer != 0) f(e);
        }
    }
}

// The substitutions in use per side: the season's number, never more than a record holds.
inline int auswechslungenProSpiel() { return std::min<int>(SaisonDaten.AuswechslungenProSpiel, 4); }

}  // namespace statistik
