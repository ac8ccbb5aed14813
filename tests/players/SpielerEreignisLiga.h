#pragma once
// The league the tests of a player's incident lists build on: a generated league without match
// details (AllzeitLiga) whose files of chosen seasons a test replaces by records built byte by
// byte: the matchdays (letter E: a matchday of 226 bytes, number +0; its matches of 18 bytes from
// +10 with match number +0, home club +2, away club +4, home goals +6, away goals +7, status +17)
// with the season record's matchday count (+26), current matchday (+27) and matches per matchday
// (+28) to match, and the squad, detail index and detail chains of support/StatistikFixtur.h.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Saisondatei.h"
#include "history/AllzeitLiga.h"
#include "support/ByteBuilder.h"

struct EreignisSpiel {
    std::uint16_t nummer = 0;
    std::uint16_t heim = 0;
    std::uint16_t gast = 0;
    std::uint8_t heimTore = 0;
    std::uint8_t gastTore = 0;
};
using EreignisSpieltag = std::vector<EreignisSpiel>;

class SpielerEreignisLiga : public AllzeitLiga {
protected:
    // The player whose incidents the tests look for, and another one.
    static constexpr std::uint16_t Spieler = 401;
    static constexpr std::uint16_t Anderer = 402;

    QString saisonDatei(const std::string& saison, const std::string& ext, char art) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, ext));
    }

    // Replaces the matchdays of the season of the league with extension `ext`.
    void schreibeSpieltage(const std::string& saison, const std::string& ext,
                           const std::vector<EreignisSpieltag>& tage) const {
        std::size_t spiele = 0;
        for (const EreignisSpieltag& t : tage) spiele = std::max(spiele, t.size());
        ByteBuilder e(226 * tage.size());
        for (std::size_t m = 0; m < tage.size(); ++m) {
            const std::size_t basis = 226 * m;
            e.u8(basis, static_cast<std::uint8_t>(m + 1));
            for (std::size_t s = 0; s < tage[m].size(); ++s) {
                const EreignisSpiel& sp = tage[m][s];
                const std::size_t p = basis + 10 + 18 * s;
                e.u16(p, sp.nummer).u16(p + 2, sp.heim).u16(p + 4, sp.gast);
                e.u8(p + 6, sp.heimTore).u8(p + 7, sp.gastTore).u8(p + 17, 1);
            }
        }
        schreibeDateiBytes(saisonDatei(saison, ext, 'E'), e.bytes());
        QByteArray c = leseDateiBytes(saisonDatei(saison, ext, 'C'));
        c[26] = static_cast<char>(tage.size());
        c[27] = static_cast<char>(tage.size());
        c[28] = static_cast<char>(spiele);
        schreibeDateiBytes(saisonDatei(saison, ext, 'C'), c);
    }
    void schreibeSpieltage(const std::string& saison, const std::vector<EreignisSpieltag>& tage) const {
        schreibeSpieltage(saison, liga.ligaExt, tage);
    }

    // The squad, detail index and details of a season of the league.
    fixtur::SaisonFixtur dateien(const std::string& saison, const std::string& ext = {}) const {
        return fixtur::SaisonFixtur(liga.datenPfad, saison, ext.empty() ? liga.ligaExt : ext);
    }
};
