#pragma once
// The split season 1991/92: a league played in a northern and a southern group ("BUNDESLIGA"
// with "NORD" or "SüD" in its name), followed by a promotion and a relegation round, each a
// league of its own. Views that add the rounds to the group's matchdays count a round matchday
// m as matchday 22 + m (at most ten round matchdays: 23 to 32), label it m + "A." in charts and
// sum the values of both rounds per round matchday in ten round slots.
//
//     RundenSlots<std::int64_t> runden;
//     for (int m = 1; m <= rundenSaison.AktuellerSpieltag; ++m)
//         if (std::int64_t* summe = runden.erreiche(m)) *summe += zuschauer(m);
//     if (runden.ersterErreicht())
//         for (int m = 1; m <= RundenSlots<std::int64_t>::Anzahl; ++m) zeile(runden.slot(m));

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

// The season that was played in groups and rounds.
inline constexpr std::string_view GeteilteSaison = "1991/92";

// Whether a league takes part in the split season: its name, upper-cased in the letters a to z
// only (so that "ü" stays as it is and "Süd" becomes "SüD"), holds "BUNDESLIGA" and "NORD" or
// "SüD"; or it is a promotion or relegation round (`istRundenliga`). Whether the season is
// 1991/92 is the caller's test.
bool IstGeteilteSaisonLiga(const QString& ligaName, bool istRundenliga);

// The matchday a round matchday m is shown as: 22 + m.
int RundenSpieltag(int m);

// The chart label of round matchday m: m followed by "A.", cut to three characters ("1A.",
// "10A").
QString RundenBeschriftung(int m);

// One round slot: reached by a round matchday (`Runde` 1) or not (all 0), the matchday it is
// shown as and the sums of both rounds.
template <typename Summen>
struct RundenSlot {
    std::uint8_t Runde = 0;
    std::uint8_t Spieltag = 0;
    Summen Summe{};
};

// The ten round slots of one computation. A round matchday above 10 (or below 1) has no slot:
// a damaged or overlong round season never writes past them.
template <typename Summen>
class RundenSlots {
public:
    static constexpr int Anzahl = 10;

    // Marks slot m as reached (round flag 1, matchday 22 + m) and gives its sums to add to;
    // nullptr for an m outside 1 to 10, which is then left out.
    Summen* erreiche(int m) {
        if (m < 1 || m > Anzahl) return nullptr;
        RundenSlot<Summen>& s = slots_[static_cast<std::size_t>(m - 1)];
        s.Runde = 1;
        s.Spieltag = static_cast<std::uint8_t>(RundenSpieltag(m));
        return &s.Summe;
    }

    // Slot m, 1 to 10.
    const RundenSlot<Summen>& slot(int m) const { return slots_.at(static_cast<std::size_t>(m - 1)); }

    // Whether round matchday 1 was reached: then the views append all ten slots as rows.
    bool ersterErreicht() const { return slots_[0].Runde == 1; }

private:
    std::array<RundenSlot<Summen>, Anzahl> slots_{};
};
