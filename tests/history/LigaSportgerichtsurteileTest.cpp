// The rulings of all seasons on rulings files built byte by byte: the rows in load order (seasons
// ascending, each season in its stored order), both sorts with "Abstieg direkten Vergleich"
// after "Zwangsabstieg", the grid cells of every kind, matchday 0, an unreadable season, and
// the text file over two pages against a golden file.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RekordLiga.h"
#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/TextExport.h"
#include "history/LigaSportgerichtsurteile.h"
#include "support/Golden.h"

namespace {

// A 250-byte ruling: kind +0, matchday +1, clubs +2 and +4, points +6, penalty points +7, goals
// deducted +8, direct comparison +9, voluntary +10, next promoted +11, match +12, goals +14 and
// +15, marks +16 and +17, annulled matchdays +18 and +19.
struct U {
    // The defaults let a test name just the fields its kind uses. Designated initializers must
    // follow the order of declaration, so moving a field here breaks the lists below.
    std::uint8_t art = 1, tag = 1;
    int v1 = 0, v2 = -1;  // club indices; -1 none
    // Which of these shows depends on the kind: punkte for 1 and 7, straf for 10, tore for 8,
    // direkt and naechster for 5, freiwillig for 3.
    std::uint8_t punkte = 0, straf = 0, tore = 0, direkt = 0, freiwillig = 0, naechster = 0;
    // The score shown for kinds 2, 6 and 7.
    std::uint8_t tore1 = 0, tore2 = 0;
    // Characters, not numbers: kind 4 shows 'X' and '0' as "X : 0".
    char m1 = 0, m2 = 0;
    // Used by kind 11 alone; equal values give one matchday, different ones a range.
    std::uint8_t von = 0, bis = 0;
};

// satz is the one place that knows the byte layout. urteil turns its bytes into a record in memory
// for tests that fill the rows themselves, and schreibeUrteile puts them into a season's file for
// tests that go through LadeUrteile. SetUp creates the league without opening it, so a test can
// write its files first and then call oeffne.
class LigaSportgerichtsurteileTest : public RekordLiga {
protected:
    void SetUp() override {
        RekordLiga::SetUp();
        erzeuge(2);
    }
    // Club indices become the league's club numbers, and a missing second club is stored as 0. The
    // match number at +12 is not written, since no test here depends on it.
    QByteArray satz(const U& u) const {
        ByteBuilder b(250);
        b.u8(0, u.art).u8(1, u.tag).u16(2, verein(u.v1)).u16(4, u.v2 < 0 ? 0 : verein(u.v2));
        b.u8(6, u.punkte).u8(7, u.straf).u8(8, u.tore).u8(9, u.direkt).u8(10, u.freiwillig).u8(11, u.naechster);
        b.u8(14, u.tore1).u8(15, u.tore2).ch(16, u.m1).ch(17, u.m2).u8(18, u.von).u8(19, u.bis);
        return b.bytes();
    }
    // Copies sizeof t bytes out of a buffer of 250, so TUrteil must not grow beyond that size and
    // must stay a plain record that can be filled bytewise.
    TUrteil urteil(const U& u) const {
        TUrteil t{};
        const QByteArray b = satz(u);
        std::memcpy(&t, b.constData(), sizeof t);
        return t;
    }
    // Replaces the whole file of that season. The rulings are written in the order given, which
    // lets a test store them unsorted.
    void schreibeUrteile(int saison, const std::vector<U>& urteile) const {
        QByteArray bytes;
        for (const U& u : urteile) bytes += satz(u);
        schreibeDateiBytes(saisonDatei(saison, 'G'), bytes);
    }
    QString name(int i) const { return liga.vereinsNamen[static_cast<std::size_t>(i)]; }
};

TEST_F(LigaSportgerichtsurteileTest, CellsOfEveryKind) {
    oeffne();
    const QString a = name(0);
    const QString b = name(1);
    const QString paar = a.left(30) + QStringLiteral(" - ") + b.left(30);
    // The padding is part of the expected text: one-digit points have five blanks in front,
    // two-digit ones three. In a pairing each club name is cut to 30 characters, while a club
    // standing alone, as in a points deduction, is not. Kinds 3 and 9 leave the matchday empty
    // even when the record holds one. In a table correction, 0 points give a single blank instead
    // of a zero.
    const struct {
        U u;
        QStringList zellen;  // columns 1 to 9
    } faelle[] = {
        {{.art = 1, .tag = 3, .v1 = 0, .punkte = 2},
         {"Punktabzug", "       3.", a, "", "", "     2", "", "", ""}},
        {{.art = 1, .tag = 12, .v1 = 0, .punkte = 12},
         {"Punktabzug", "     12.", a, "", "", "   12", "", "", ""}},
        {{.art = 2, .tag = 0, .v1 = 0, .v2 = 1, .tore1 = 3, .tore2 = 0},
         {"Ergebniswertung", "     0.", paar, "     3 : 0", "", "", "", "", ""}},
        {{.art = 3, .tag = 5, .v1 = 1},
         {"Lizenzentzug", "", QStringLiteral("Lizenzentzug für ") + b.left(30), "", "", "", "", "", ""}},
        {{.art = 3, .tag = 5, .v1 = 1, .freiwillig = 1},
         {"Lizenzentzug", "", QStringLiteral("Freiwillige Lizenzrückgabe von ") + b.left(30), "", "", "", "", "", ""}},
        {{.art = 4, .tag = 7, .v1 = 0, .v2 = 1, .m1 = 'X', .m2 = '0'},
         {"Punktwertung", "       7.", paar, "", "   X : 0", "", "", "", ""}},
        {{.art = 5, .tag = 34, .v1 = 0, .direkt = 1, .naechster = 1},
         {"Nicht Aufstieg", "     34.", a + QStringLiteral(" ist wegen direktem Vergleich nicht aufgesteigen."), "",
          "", "", "", "", "  Ja"}},
        {{.art = 5, .tag = 34, .v1 = 0},
         {"Nicht Aufstieg", "     34.", a + QStringLiteral(" ist nicht aufgesteigen"), "", "", "", "", "", "Nein"}},
        {{.art = 6, .tag = 2, .v1 = 1, .v2 = 0, .tore1 = 10, .tore2 = 2},
         {"Null Punkte", "       2.", b.left(30) + QStringLiteral(" - ") + a.left(30), "    10 : 2", "", "", "", "",
          ""}},
        {{.art = 7, .tag = 9, .v1 = 0, .punkte = 0, .tore1 = 4, .tore2 = 1},
         {"Tabellenkorrektur", "       9.", a, "     4 : 1", "", " ", "", "", ""}},
        {{.art = 7, .tag = 9, .v1 = 0, .punkte = 3, .tore1 = 0, .tore2 = 0},
         {"Tabellenkorrektur", "       9.", a, "     0 : 0", "", "     3", "", "", ""}},
        {{.art = 8, .tag = 10, .v1 = 0, .tore = 15},
         {"Torabzug", "     10.", a, "", "", "", "  15", "", ""}},
        {{.art = 9, .tag = 1, .v1 = 1},
         {"Zwangsabstieg", "", QStringLiteral("Zwangsabstieg für ") + b.left(30), "", "", "", "", "", ""}},
        {{.art = 10, .tag = 4, .v1 = 0, .straf = 7},
         {"FairPlay Wertung", "       4.", a, "", "", "", "", "     7", ""}},
        {{.art = 11, .tag = 4, .v1 = 0, .von = 4, .bis = 4},
         {"Spiel Annuliert", "      4.", a, "", "", "", "", "", ""}},
        {{.art = 11, .tag = 4, .v1 = 0, .von = 4, .bis = 12},
         {"Spiel Annuliert", " 4. - 12.", a, "", "", "", "", "", ""}},
        {{.art = 12, .tag = 34, .v1 = 1},
         {"Abstieg direkten Vergleich", "     34.", b + QStringLiteral(" ist wegen direktem Vergleich abgestiegen."),
          "", "", "", "", "", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zellen.join(u'|').toStdString());
        // A fresh list with a single row per case, so Zellen(1) is that row. Ordnung is left
        // unset, as the cells are expected from the season and the ruling alone.
        LigaSportgerichtsurteile l;
        TLigaUrteilZeile z;
        z.Saison = "2001/02";
        z.Urteil = urteil(f.u);
        l.SetzeZeilen({z});
        EXPECT_EQ(l.Zellen(1), QStringList{QStringLiteral("2001/02")} + f.zellen);
    }
}

// Keys 2 to 11 follow the alphabet of the names shown in the grid, from "Ergebniswertung" to
// "Zwangsabstieg". Two kinds stand outside it: 11 ("Spiel Annuliert") comes first and 12 ("Abstieg
// direkten Vergleich") last. Numbers outside 1 to 12 give 0, below every real key.
TEST(LigaSportgerichtsurteileOrdnung, KeysOfTheKindsKind12AfterForcedRelegation) {
    const std::pair<std::uint8_t, std::uint8_t> faelle[] = {{11, 1}, {2, 2}, {10, 3}, {3, 4}, {5, 5},  {6, 6}, {1, 7},
                                                            {4, 8},  {7, 9}, {8, 10}, {9, 11}, {12, 12}, {0, 0}, {13, 0}};
    for (const auto& [art, schluessel] : faelle) {
        // The cast prints the kind as a number; a uint8_t would come out as a character.
        EXPECT_EQ(LigaSportgerichtsurteile::Ordnungsschluessel(art), schluessel) << int(art);
    }
}

TEST_F(LigaSportgerichtsurteileTest, LoadedBySeasonThenSortedBySeasonAndMatchdayOrByKindAndSeason) {
    // Stored out of order on purpose: matchdays 34, 0, 3 here and 5, 2, 1 in the next season.
    // After loading they are expected as 0, 3, 34 and 1, 2, 5.
    schreibeUrteile(0, {{.art = 12, .tag = 34, .v1 = 0}, {.art = 9, .tag = 0, .v1 = 1}, {.art = 2, .tag = 3, .v1 = 0, .v2 = 1}});
    schreibeUrteile(1, {{.art = 11, .tag = 5, .v1 = 2, .von = 5, .bis = 5}, {.art = 9, .tag = 2, .v1 = 3},
                        {.art = 1, .tag = 1, .v1 = 0, .punkte = 3}});
    oeffne();
    // LadeUrteile goes through the seasons, so the guard stands before it and restores the context
    // at the end of the test.
    const KontextWache wache;
    LigaSportgerichtsurteile l;
    l.LadeUrteile();
    const auto arten = [&l] {
        std::vector<std::pair<std::string, int>> r;
        for (const TLigaUrteilZeile& z : l.Zeilen()) r.emplace_back(z.Saison.str(), z.Urteil.Urteilsart);
        return r;
    };
    const std::string s1 = liga.saisons[0];
    const std::string s2 = liga.saisons[1];
    // Each season in its stored order: matchday, then kind.
    EXPECT_EQ(arten(), (std::vector<std::pair<std::string, int>>{{s1, 9}, {s1, 2}, {s1, 12}, {s2, 1}, {s2, 9}, {s2, 11}}));
    // The keys in the order loaded are 11, 2, 12 for the first season and 7, 11, 1 for the second.
    // Sorted they read 1, 2, 7, 11, 11, 12, and the two forced relegations with key 11 are told
    // apart by their season.
    l.SortiereNachUrteilsart();
    EXPECT_EQ(arten(), (std::vector<std::pair<std::string, int>>{{s2, 11}, {s1, 2}, {s2, 1}, {s1, 9}, {s2, 9}, {s1, 12}}));
    l.SortiereNachSaison();
    EXPECT_EQ(arten(), (std::vector<std::pair<std::string, int>>{{s1, 9}, {s1, 2}, {s1, 12}, {s2, 1}, {s2, 9}, {s2, 11}}));
    // Matchday 0 of the forced relegation: no matchday shown for that kind.
    EXPECT_EQ(l.Zellen(1)[2], QString());
}

// Many rulings with ties at every key (seasons, matchdays and kinds repeated), sorted by kind
// and by season in turn: each sort gives the rows the selection sort gives them from the order
// the previous one left.
TEST(LigaSportgerichtsurteileOrdnung, TiesAtEveryKeyKeepTheOrderOfTheSelectionSort) {
    const char* const saisons[] = {"2001/02", "1999/00", "2001/02", "2000/01"};
    std::vector<TLigaUrteilZeile> zeilen;
    // The three keys repeat after 12 rows, so the 300 rows hold 12 combinations of 25 rows each.
    // Rows 0 and 12, for example, both have season 2001/02, kind 1 and matchday 0.
    for (std::uint16_t k = 0; k < 300; ++k) {
        TLigaUrteilZeile z;
        z.Saison.set(saisons[(k * 7) % 4]);
        z.Urteil.Urteilsart = static_cast<std::uint8_t>(1 + (k * 5) % 12);
        // SetzeZeilen receives finished rows, so the key for the sort by kind is filled in here,
        // as the comparison below reads it from the row.
        z.Ordnung = LigaSportgerichtsurteile::Ordnungsschluessel(z.Urteil.Urteilsart);
        z.Urteil.Spieltag = static_cast<std::uint8_t>((k * 11) % 6);
        z.Urteil.Verein1 = k;  // the row's identity
        zeilen.push_back(z);
    }
    // True means the later row has to go in front of the one chosen so far. Equal rows give false,
    // so a tie never displaces it. Comparing the seasons as text works because they begin with the
    // four-digit year: "1999/00" comes before "2000/01".
    const auto nachSaison = [](const TLigaUrteilZeile& spaeter, const TLigaUrteilZeile& bisher) {
        if (spaeter.Saison.sv() != bisher.Saison.sv()) return spaeter.Saison.sv() < bisher.Saison.sv();
        return spaeter.Urteil.Spieltag < bisher.Urteil.Spieltag;
    };
    // The matchday plays no part here; rows of the same kind and season are ties.
    const auto nachArt = [](const TLigaUrteilZeile& spaeter, const TLigaUrteilZeile& bisher) {
        if (spaeter.Ordnung != bisher.Ordnung) return spaeter.Ordnung < bisher.Ordnung;
        return spaeter.Saison.sv() < bisher.Saison.sv();
    };
    const auto identitaeten = [](const std::vector<TLigaUrteilZeile>& z) {
        std::vector<std::uint16_t> n;
        for (const TLigaUrteilZeile& u : z) {
            const std::uint16_t verein = u.Urteil.Verein1;  // a copy: the record is packed
            n.push_back(verein);
        }
        return n;
    };
    LigaSportgerichtsurteile l;
    l.SetzeZeilen(zeilen);
    // The sequence covers a change of sort in both directions and each sort repeated directly.
    // Both lists start equal and are never reset, so every step begins with the order of ties left
    // by the one before. A selection sort need not keep equal rows in place, which is why the
    // expected order is computed alongside and not taken from a stable sort.
    for (const int art : {UrteilSortierung::Urteilsart, UrteilSortierung::Saison, UrteilSortierung::Urteilsart,
                          UrteilSortierung::Urteilsart, UrteilSortierung::Saison, UrteilSortierung::Saison}) {
        SCOPED_TRACE(art);
        if (art == UrteilSortierung::Urteilsart) {
            auswahlSortiere(zeilen, nachArt);
        } else {
            auswahlSortiere(zeilen, nachSaison);
        }
        l.Sortiere(art);
        // Compares the row identities, since the sort keys alone would look the same however the
        // ties were arranged.
        EXPECT_EQ(identitaeten(l.Zeilen()), identitaeten(zeilen));
    }
}

// 100 bytes are less than one record of 250. The first season adds no row, and loading still goes
// on to the second, whose single ruling becomes row 1.
TEST_F(LigaSportgerichtsurteileTest, ADamagedRulingsFileContributesNothing) {
    schreibeUrteile(1, {{.art = 1, .tag = 1, .v1 = 0, .punkte = 3}});
    // Not a whole record.
    schreibeDateiBytes(saisonDatei(0, 'G'), QByteArray(100, '\x01'));
    oeffne();
    const KontextWache wache;
    LigaSportgerichtsurteile l;
    l.LadeUrteile();
    ASSERT_EQ(l.Zeilenanzahl(), 1);
    EXPECT_EQ(l.HoleZeile(1).Saison.str(), liga.saisons[1]);
}

TEST_F(LigaSportgerichtsurteileTest, TextFileOverTwoPagesAgainstGoldenFile) {
    oeffne();
    LigaSportgerichtsurteile l;
    l.SetzeLigaName(QStringLiteral("Testliga"));
    std::vector<TLigaUrteilZeile> zeilen;
    const std::uint8_t arten[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Rows 0 to 19 belong to the first season, 20 to 39 to the second. The kinds go round in
    // twelves, so each appears at least three times, and the clubs of a pair are always neighbours
    // in the list and never the same. The golden file depends on these formulas: changing one
    // means renewing it.
    for (int k = 0; k < 40; ++k) {
        TLigaUrteilZeile z;
        z.Saison = liga.saisons[static_cast<std::size_t>(k / 20)];
        const std::uint8_t art = arten[k % 12];
        z.Urteil = urteil({.art = art, .tag = static_cast<std::uint8_t>(k % 15), .v1 = k % 4, .v2 = (k + 1) % 4,
                           .punkte = static_cast<std::uint8_t>(k % 13), .straf = 4, .tore = 11, .direkt = 1,
                           .naechster = static_cast<std::uint8_t>(k % 2), .tore1 = 2, .tore2 = 1, .m1 = '0',
                           .m2 = 'X', .von = 3, .bis = static_cast<std::uint8_t>(3 + k % 2)});
        // Filled in as loading is not used here; the rows go to the export in the order built,
        // without a sort.
        z.Ordnung = LigaSportgerichtsurteile::Ordnungsschluessel(art);
        zeilen.push_back(z);
    }
    l.SetzeZeilen(zeilen);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/sportgerichtsurteile_40.txt"), datei(l.SchreibeTextExport()));
}

}  // namespace
