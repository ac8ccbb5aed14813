// The highest wins on matchday files built byte by byte: the order by the winner's (or the
// club's own) goals and then the difference, draws and unplayed matches left out, a club's
// defeats keyed by its own goals, one row per matchday of the club, the cut with its ties, no
// decisive match at all, the grid cells and the text file (one page, and further pages for a
// list longer than a page through ties) against golden files.

#include <gtest/gtest.h>

#include <vector>

#include "RekordLiga.h"
#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/TextExport.h"
#include "history/LigaHoechstenSiege.h"
#include "support/Golden.h"

namespace {

class LigaHoechstenSiegeTest : public RekordLiga {
protected:
    void SetUp() override {
        RekordLiga::SetUp();
        erzeuge(2);
    }
    static std::vector<std::pair<int, int>> ergebnisse(const LigaHoechstenSiege& s) {
        std::vector<std::pair<int, int>> e;
        for (const THoechsterSieg& z : s.Zeilen()) e.emplace_back(z.HeimTore, z.GastTore);
        return e;
    }
};

TEST_F(LigaHoechstenSiegeTest, LeagueOrderByWinnersGoalsThenDifferenceOnlyPlayedDecisiveMatches) {
    schreibeSpieltage(0, {{{0, 1, 7, 1}, {2, 3, 1, 1}},
                          {{2, 0, 0, 7}, {1, 3, 8, 4}},
                          {{0, 3, 9, 0, 0}, {1, 2, 5, 0, 2}}});
    schreibeSpieltage(1, {{{3, 0, 2, 1}, {1, 2, 0, 0}}});
    oeffne();
    const KontextWache wache;
    LigaHoechstenSiege s;
    s.BerechneLiga();
    s.SortiereSiege();
    s.Kuerze(20);
    EXPECT_EQ(ergebnisse(s), (std::vector<std::pair<int, int>>{{8, 4}, {0, 7}, {7, 1}, {2, 1}}));
    const THoechsterSieg& z = s.HoleZeile(2);
    EXPECT_EQ(z.Saison.str(), liga.saisons[0]);
    EXPECT_EQ(z.Spieltag, 2);
    EXPECT_EQ(z.SpielNummer, 3);
    EXPECT_EQ(z.HeimVerein, verein(2));
    EXPECT_EQ(z.GastVerein, verein(0));
    EXPECT_EQ(z.Differenz, 7);
    EXPECT_EQ(z.Schluesseltore, 7);
    EXPECT_EQ(z.LigaExt.str(), liga.ligaExt);
    EXPECT_EQ(s.HoleZeile(4).Saison.str(), liga.saisons[1]);
    EXPECT_EQ(s.Zellen(1), (QStringList{QString::fromStdString(liga.saisons[0]),
                                        liga.vereinsNamen[1] + QStringLiteral(" - ") + liga.vereinsNamen[3],
                                        QStringLiteral("    8:4")}));
}

TEST_F(LigaHoechstenSiegeTest, ClubDefeatsKeyedByOwnGoalsAndOneRowPerMatchday) {
    schreibeSpieltage(0, {{{0, 1, 3, 4}, {2, 3, 1, 1}},
                          {{2, 0, 6, 0}, {1, 3, 8, 4}},
                          {{0, 3, 5, 0}, {0, 2, 4, 1}},
                          {{3, 0, 2, 1}, {0, 1, 0, 1}}});
    schreibeSpieltage(1, {{{0, 1, 1, 1}, {2, 3, 1, 1}}});
    oeffne();
    const KontextWache wache;
    LigaHoechstenSiege s;
    s.BerechneVerein(verein(0), SiegeModus::Niederlagen);
    s.SortiereSiege();
    s.Kuerze(14);
    // 3:4 (own goals 3) before 0:6; matchday 4 gives only its first defeat (2:1).
    EXPECT_EQ(ergebnisse(s), (std::vector<std::pair<int, int>>{{3, 4}, {2, 1}, {6, 0}}));
    EXPECT_EQ(s.HoleZeile(1).Schluesseltore, 3);
    EXPECT_EQ(s.HoleZeile(1).Differenz, 1);
    s.BerechneVerein(verein(0), SiegeModus::Siege);
    s.SortiereSiege();
    // Matchday 3 has two wins of the club: only the first counts.
    EXPECT_EQ(ergebnisse(s), (std::vector<std::pair<int, int>>{{5, 0}}));
}

TEST_F(LigaHoechstenSiegeTest, NoDecisiveMatchGivesNoRows) {
    schreibeSpieltage(0, {{{0, 1, 2, 2}, {2, 3, 3, 1, 0}}});
    schreibeSpieltage(1, {{{0, 1, 0, 0}, {2, 3, 1, 1}}});
    oeffne();
    const KontextWache wache;
    LigaHoechstenSiege s;
    s.BerechneLiga();
    EXPECT_EQ(s.Zeilenanzahl(), 0);
}

THoechsterSieg sieg(int heim, int gast) {
    THoechsterSieg z;
    z.HeimTore = static_cast<std::uint16_t>(heim);
    z.GastTore = static_cast<std::uint16_t>(gast);
    z.Differenz = static_cast<std::int8_t>(std::abs(heim - gast));
    z.Schluesseltore = static_cast<std::uint16_t>(std::max(heim, gast));
    return z;
}

TEST(LigaHoechstenSiegeKuerzen, VisibleLinesLessOnePlusTheTiesOfTheLastRowKept) {
    const struct {
        const char* name;
        int anzahl;
        std::vector<int> gleich;  // rows (from 1) that are 6:1
        int sichtbar;
        int bleiben;
    } faelle[] = {
        {"25 Zeilen, 19. und 20. gleich", 25, {19, 20}, 20, 20},
        {"12 Zeilen", 12, {}, 20, 12},
        {"Verein 14 Zeilen", 14, {}, 14, 14},
        {"Verein 15 Zeilen", 15, {}, 14, 13},
        {"Verein 15 Zeilen, 13. bis 15. gleich", 15, {13, 14, 15}, 14, 15},
        {"Gleichstand bis ans Ende", 30, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 20, 30},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<THoechsterSieg> zeilen;
        for (int k = 1; k <= f.anzahl; ++k) {
            const bool gleich = std::find(f.gleich.begin(), f.gleich.end(), k) != f.gleich.end();
            // Rows before the ties win by more, rows after them by less.
            zeilen.push_back(gleich ? sieg(6, 1) : (k <= 18 ? sieg(40 - k, 0) : sieg(std::max(1, 26 - k), 0)));
        }
        std::vector<THoechsterSieg> gleichGekuerzt = zeilen;
        LigaHoechstenSiege::SortiereZeilen(zeilen);
        LigaHoechstenSiege::KuerzeZeilen(zeilen, f.sichtbar);
        EXPECT_EQ(static_cast<int>(zeilen.size()), f.bleiben);
        // Cut while sorting: the same rows.
        LigaHoechstenSiege::SortiereZeilen(gleichGekuerzt, f.sichtbar);
        ASSERT_EQ(gleichGekuerzt.size(), zeilen.size());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(gleichGekuerzt[i].HeimTore, zeilen[i].HeimTore);
            EXPECT_EQ(gleichGekuerzt[i].GastTore, zeilen[i].GastTore);
        }
    }
}

TEST(LigaHoechstenSiegeSortieren, SevenNilBeforeSevenOneAndEightFourBeforeSevenNil) {
    std::vector<THoechsterSieg> zeilen{sieg(7, 1), sieg(0, 7), sieg(1, 2), sieg(4, 8)};
    LigaHoechstenSiege::SortiereZeilen(zeilen);
    const std::pair<int, int> erwartet[] = {{4, 8}, {0, 7}, {7, 1}, {1, 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(zeilen[i].HeimTore, erwartet[i].first);
        EXPECT_EQ(zeilen[i].GastTore, erwartet[i].second);
    }
}

// Many rows of few values: the order is that of the selection sort, ties included (each row
// marked by its match number); also for a difference past 127 (stored as a negative byte) and
// key goals beyond a byte.
TEST(LigaHoechstenSiegeSortieren, TheOrderOfTheSelectionSortAmongManyTies) {
    const struct {
        const char* name;
        int hoechsteTore;
    } faelle[] = {{"Tore eines Spiels", 12}, {"Differenz über 127", 255}, {"Schlüsseltore über 255", 300}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<THoechsterSieg> zeilen;
        unsigned zufall = 12345;
        for (int k = 1; k <= 700; ++k) {
            zufall = zufall * 1103515245u + 12345u;
            const int sieger = static_cast<int>((zufall >> 16) % static_cast<unsigned>(f.hoechsteTore + 1));
            const int verlierer = static_cast<int>((zufall >> 8) % 4) % (sieger + 1);
            THoechsterSieg z = sieg(sieger, verlierer);
            z.Schluesseltore = static_cast<std::uint16_t>(sieger);
            z.SpielNummer = static_cast<std::uint16_t>(k);
            zeilen.push_back(z);
        }
        std::vector<THoechsterSieg> erwartet = zeilen;
        auswahlSortiere(erwartet, [](const THoechsterSieg& spaeter, const THoechsterSieg& bisher) {
            if (spaeter.Schluesseltore != bisher.Schluesseltore) return spaeter.Schluesseltore > bisher.Schluesseltore;
            return spaeter.Differenz > bisher.Differenz;
        });
        const auto nummernVon = [](const std::vector<THoechsterSieg>& liste) {
            std::vector<int> nummern;
            for (const THoechsterSieg& z : liste) nummern.push_back(z.SpielNummer);
            return nummern;
        };
        // Cut while sorting, at several lengths: the rows the whole sort and the cut keep.
        for (const int sichtbar : {2, 14, 20, 100, 699, 700}) {
            SCOPED_TRACE(sichtbar);
            std::vector<THoechsterSieg> gekuerzt = zeilen;
            LigaHoechstenSiege::SortiereZeilen(gekuerzt, sichtbar);
            std::vector<THoechsterSieg> erwartetGekuerzt = erwartet;
            LigaHoechstenSiege::KuerzeZeilen(erwartetGekuerzt, sichtbar);
            EXPECT_EQ(nummernVon(gekuerzt), nummernVon(erwartetGekuerzt));
        }
        LigaHoechstenSiege::SortiereZeilen(zeilen);
        EXPECT_EQ(nummernVon(zeilen), nummernVon(erwartet));
    }
}

class HoechsteSiegeExport : public LigaHoechstenSiegeTest, public ::testing::WithParamInterface<int> {};

// n rows, all 6:1 but the first (12:10, the colon one column on), of the clubs in turn.
TEST_P(HoechsteSiegeExport, TextFileAgainstGoldenFile) {
    const int n = GetParam();
    std::vector<THoechsterSieg> zeilen;
    for (int k = 1; k <= n; ++k) {
        THoechsterSieg z = k == 1 ? sieg(12, 10) : sieg(6, 1);
        z.Saison = liga.saisons[static_cast<std::size_t>(k % 2)];
        z.HeimVerein = verein(k % 4);
        z.GastVerein = verein((k + 1) % 4);
        zeilen.push_back(z);
    }
    oeffne();
    LigaHoechstenSiege s;
    s.SetzeLigaName(QStringLiteral("Testliga"));
    s.SetzeZeilen(zeilen);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/hoechste_siege_%1.txt").arg(n), datei(s.SchreibeTextExport()));
}

// 12 rows: one page; 51: the page full; 60 (ties past the page): a second page.
INSTANTIATE_TEST_SUITE_P(Seiten, HoechsteSiegeExport, ::testing::Values(12, 51, 60));

}  // namespace
