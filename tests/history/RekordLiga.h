#pragma once
// The league the tests of the match records build on: a generated league of four clubs
// (AllzeitLiga) whose matchday files (letter E) a test replaces by matches built byte by byte:
// a matchday of 226 bytes (number +0, date +1), its matches of 18 bytes from +10 with match
// number +0, home club +2, away club +4, home goals +6, away goals +7, date +8 and status +17.
// The season record's matchday count (+26), current matchday (+27), matches per matchday (+28)
// and club slots (+90, 24 words) are set to match.

#include <algorithm>
#include <string>
#include <vector>

#include "AllzeitLiga.h"
#include "core/Saisondatei.h"
#include "support/ByteBuilder.h"

struct RekordSpiel {
    int heim = 0;  // index into liga.vereine
    int gast = 1;
    int heimTore = 1;
    int gastTore = 1;
    int status = 1;
};
using RekordSpieltag = std::vector<RekordSpiel>;

class RekordLiga : public AllzeitLiga {
protected:
    QString saisonDatei(int saison, char art) const {
        return liga.datenPfad +
               QString::fromStdString(Saisondateiname(liga.saisons[static_cast<std::size_t>(saison)], art, liga.ligaExt));
    }

    // Replaces season `saison`'s matchdays; match numbers count from 1 through the season.
    void schreibeSpieltage(int saison, const std::vector<RekordSpieltag>& tage) const {
        std::size_t spiele = 0;
        for (const RekordSpieltag& t : tage) spiele = std::max(spiele, t.size());
        ByteBuilder e(226 * tage.size());
        int nummer = 0;
        for (std::size_t m = 0; m < tage.size(); ++m) {
            const std::size_t basis = 226 * m;
            e.u8(basis, static_cast<std::uint8_t>(m + 1));
            for (std::size_t s = 0; s < tage[m].size(); ++s) {
                const RekordSpiel& sp = tage[m][s];
                const std::size_t p = basis + 10 + 18 * s;
                e.u16(p, static_cast<std::uint16_t>(++nummer));
                e.u16(p + 2, verein(sp.heim)).u16(p + 4, verein(sp.gast));
                e.u8(p + 6, static_cast<std::uint8_t>(sp.heimTore)).u8(p + 7, static_cast<std::uint8_t>(sp.gastTore));
                e.u8(p + 17, static_cast<std::uint8_t>(sp.status));
            }
        }
        schreibeDateiBytes(saisonDatei(saison, 'E'), e.bytes());
        QByteArray c = leseDateiBytes(saisonDatei(saison, 'C'));
        c[26] = static_cast<char>(tage.size());
        c[27] = static_cast<char>(tage.size());
        c[28] = static_cast<char>(spiele);
        schreibeDateiBytes(saisonDatei(saison, 'C'), c);
    }

    // The season's club slots: the clubs of the indices given, the other slots empty.
    void setzeVereine(int saison, const std::vector<int>& vereine) const {
        QByteArray c = leseDateiBytes(saisonDatei(saison, 'C'));
        for (int slot = 0; slot < 24; ++slot) {
            const std::uint16_t nummer =
                slot < static_cast<int>(vereine.size()) ? verein(vereine[static_cast<std::size_t>(slot)]) : 0;
            c[90 + 2 * slot] = static_cast<char>(nummer & 0xFF);
            c[91 + 2 * slot] = static_cast<char>(nummer >> 8);
        }
        c[12] = static_cast<char>(vereine.size());
        schreibeDateiBytes(saisonDatei(saison, 'C'), c);
    }

    // A season of six matchdays in which club 0 meets clubs 1, 2, 3, 1, 2, 3 (home and away in
    // turn) with the outcome for club 0 given per matchday: 'W' 3:1 won, 'L' 0:2 lost, 'D' 1:1,
    // 'O' open (0:0, status 0); the other two clubs draw 1:1.
    void schreibeSaison(int saison, const std::string& ausgang) const {
        std::vector<RekordSpieltag> tage;
        for (std::size_t m = 0; m < ausgang.size(); ++m) {
            const int gegner = static_cast<int>(m % 3) + 1;
            const bool heim = m % 2 == 0;
            int eigene = 1, andere = 1, status = 1;
            switch (ausgang[m]) {
                case 'W': eigene = 3; andere = 1; break;
                case 'L': eigene = 0; andere = 2; break;
                case 'O': eigene = 0; andere = 0; status = 0; break;
                default: break;
            }
            RekordSpiel a = heim ? RekordSpiel{0, gegner, eigene, andere, status}
                                 : RekordSpiel{gegner, 0, andere, eigene, status};
            int x = 0, y = 0;
            for (int v = 1; v <= 3; ++v) {
                if (v == gegner) continue;
                (x == 0 ? x : y) = v;
            }
            tage.push_back({a, RekordSpiel{x, y, 1, 1, 1}});
        }
        schreibeSpieltage(saison, tage);
    }
};
