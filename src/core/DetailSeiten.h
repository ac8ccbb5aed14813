#pragma once
// The sides of the loaded match's details where the club number cannot tell them: a relegation
// match between two leagues whose clubs carry the same number (both leagues count their clubs
// from 1), and whose player numbers may meet as well. A line-up or substitution record belongs
// to the side its pitch tags name (the away side's from 101), else to the side of its place
// (home first, as the match-detail editor writes them); a goal to the side whose running score
// it raises (an own goal's scorer to the other side); any other event and a missed penalty to
// the side whose line-up or substitutions name the player, when exactly one does.

#include <array>
#include <cstdint>

#include "core/TSpielDetails.h"

class DetailSeiten {
public:
    // Reads the detail groups loaded now (Aufstellungen, Auswechslungen, Ereignisse,
    // VerschosseneElfmeter).
    DetailSeiten();

    // 1 home, 2 away: line-up record 1 or 2, substitution record 1 or 2.
    int Aufstellung(int satz) const { return aufstellung_.at(static_cast<std::size_t>(satz)); }
    int Wechsel(int satz) const { return wechsel_.at(static_cast<std::size_t>(satz)); }
    // 1 home, 2 away, 0 not to be told: event `eintrag` (1 to 5) of record `satz` (1 to 15) of
    // Ereignisse, entry `eintrag` (1 to 6) of the missed penalties.
    int Ereignis(int satz, int eintrag) const {
        return ereignis_.at(static_cast<std::size_t>(satz)).at(static_cast<std::size_t>(eintrag));
    }
    int Fehlelfmeter(int eintrag) const { return fehlelfmeter_.at(static_cast<std::size_t>(eintrag)); }

    // Whether side `seite` (1 or 2) names the player in its line-up or substitutions.
    bool Nennt(int seite, std::uint16_t spieler) const;

private:
    int seiteDesSpielers(std::uint16_t spieler) const;

    std::array<int, 3> aufstellung_{};
    std::array<int, 3> wechsel_{};
    std::array<std::array<int, 6>, 16> ereignis_{};
    std::array<int, 7> fehlelfmeter_{};
};
