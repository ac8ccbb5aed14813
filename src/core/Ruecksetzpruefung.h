#pragma once
// Routines that reset the records of the open league and season (the context, the season
// record, the matchdays, the clubs, the squad, the season players, the player buffer, the loaded
// match, the start table, the rulings, the fixture extras) take what they need by value before
// they reset. A text, record or list handed to such a routine by view, reference or pointer must
// not lie inside the records it resets: it would be read after it was cleared. Callers pass a
// copy (`LigaControl.Saison.str()`, not `.sv()`).
//
// In Debug builds each such routine names the records it resets and its arguments, and every
// argument that lies inside them is reported; in release builds the check is empty and costs
// nothing.
//
//     void WaehleLiga(std::string_view ligaName, LigaWahl wahl) {
//         ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "WaehleLiga", ligaName);
//         ...

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ruecksetzen {

// The records of the open league and season, each a global of its own.
enum class Satz : std::uint16_t {
    LigaControl = 1u << 0,
    SaisonDaten = 1u << 1,
    Spieltage = 1u << 2,
    Mannschaften = 1u << 3,
    Kader = 1u << 4,
    SaisonSpieler = 1u << 5,
    SpielerPuffer = 1u << 6,
    SpielDetails = 1u << 7,  // SpielIndex and the detail groups of the loaded match
    Starttabelle = 1u << 8,
    Sportgericht = 1u << 9,
    SpielplanZusatz = 1u << 10,
};

// A set of records.
class Saetze {
public:
    constexpr Saetze(Satz satz) : bits_(static_cast<std::uint16_t>(satz)) {}
    constexpr Saetze operator|(Saetze andere) const { return Saetze(static_cast<std::uint16_t>(bits_ | andere.bits_)); }
    constexpr bool enthaelt(Satz satz) const { return (bits_ & static_cast<std::uint16_t>(satz)) != 0; }

private:
    constexpr explicit Saetze(std::uint16_t bits) : bits_(bits) {}
    std::uint16_t bits_;
};

constexpr Saetze operator|(Satz a, Satz b) { return Saetze(a) | b; }

// What the context stack's pop reloads: the context, the season record, the clubs, the matchdays,
// the squad, the rulings and the fixture extras.
inline constexpr Saetze GeladeneSaison = Satz::LigaControl | Satz::SaisonDaten | Satz::Mannschaften | Satz::Spieltage |
                                         Satz::Kader | Satz::Sportgericht | Satz::SpielplanZusatz;
// Everything opening or closing a season empties.
inline constexpr Saetze OffeneSaison = GeladeneSaison | Satz::SaisonSpieler | Satz::SpielerPuffer |
                                       Satz::SpielDetails | Satz::Starttabelle;

// Where an argument lies in memory: the bytes of a view or span, the object a reference or pointer
// names. An empty view still names its first byte.
struct Lage {
    const void* anfang;
    std::size_t laenge;
};

inline Lage LageVon(std::string_view text) { return {text.data(), text.size()}; }
template <typename T, std::size_t N>
Lage LageVon(std::span<T, N> liste) {
    return {liste.data(), liste.size_bytes()};
}
template <typename T>
Lage LageVon(T* zeiger) {
    return {zeiger, zeiger ? sizeof(T) : 0};
}
template <typename T>
Lage LageVon(const T& objekt) {
    return {std::addressof(objekt), sizeof(T)};
}

// What a found argument does: by default the program stops with the report (qFatal); the tests
// make it a test failure. Gives back the one set before.
using Melder = std::function<void(const std::string& bericht)>;
Melder SetzeMelder(Melder melder);

#ifdef NDEBUG

template <typename... Argumente>
inline void PruefeArgumente(Saetze, const char*, const Argumente&...) {}

#else

// Reports argument `nummer` (from 1) of `routine` when it lies inside one of `saetze`.
void PruefeLage(Saetze saetze, const char* routine, int nummer, Lage lage);

template <typename... Argumente>
void PruefeArgumente(Saetze saetze, const char* routine, const Argumente&... argumente) {
    int nummer = 0;
    (PruefeLage(saetze, routine, ++nummer, LageVon(argumente)), ...);
}

#endif

}  // namespace ruecksetzen
