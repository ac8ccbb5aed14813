// Colours of the table positions and the trend arrows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/TSaisonDaten.h"
#include "results/Tabellenfarben.h"
#include "support/ByteBuilder.h"

namespace {

// The colour and relegation functions read the global SaisonDaten, so each test starts from a
// cleared one and leaves a cleared one behind; otherwise places set in one test would colour the
// tables of the next.
class Farben : public ::testing::Test {
protected:
    void SetUp() override { ClearSaisonDaten(); }
    void TearDown() override { ClearSaisonDaten(); }
};

// Rows count from 1, so the vector holds n + 1 elements and element 0 belongs to no position.
// Position i gets club number 100 + i: zeilen(4) yields clubs 101 to 104 in that order.
std::vector<TTabellenZeile> zeilen(int n) {
    std::vector<TTabellenZeile> z(static_cast<std::size_t>(n) + 1);
    ClearTabellenZeilen(z, static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) z[static_cast<std::size_t>(i)].VereinsNummer = static_cast<std::uint16_t>(100 + i);
    return z;
}

// Skips element 0 and uses each enum value as an index into the letters, so the letters must stand
// in the order of the enum's values. Six positions give a text of six characters, readable from
// first place to last.
std::string farbText(const std::vector<Tabellenfarbe>& farben) {
    std::string text;
    for (std::size_t i = 1; i < farben.size(); ++i) text += ".NBORTG"[static_cast<int>(farben[i])];
    return text;
}

// A naechster of 1 passes the promotion place on to the next club, 0 lets it lapse; the remaining
// fields stay zero.
TUrteil nichtAufstieg(std::uint8_t naechster) {
    TUrteil u{};
    u.Urteilsart = Urteilsart::NichtAufstieg;
    u.NaechsterAufgestiegen = naechster;
    return u;
}

TEST_F(Farben, PositionsAreColouredByTheSeasonsPlacesAndTheRowsMarks) {
    struct Fall {
        const char* was;
        int vereine;
        // Runs after the season has been cleared and the rows built, so it may change both the
        // global season and the marks of single rows.
        std::function<void(std::vector<TTabellenZeile>&)> aufbau;
        bool anstehend;
        std::vector<TUrteil> urteile;
        const char* erwartet;  // . none, N navy, B blue, O olive, R red, T teal, G grey
    };
    const auto saison = [](char modus, int aufsteiger, int absteiger, int cl, int clQuali, int uefa, int quali) {
        SaisonDaten.SaisonendeModus = modus;
        SaisonDaten.AnzahlAufsteiger = static_cast<std::uint8_t>(aufsteiger);
        SaisonDaten.AnzahlAbsteiger = static_cast<std::uint8_t>(absteiger);
        SaisonDaten.ChampionsLeaguePlaetze = static_cast<std::uint8_t>(cl);
        SaisonDaten.CLQualifikationsPlaetze = static_cast<std::uint8_t>(clQuali);
        SaisonDaten.UEFACupPlaetze = static_cast<std::uint8_t>(uefa);
        SaisonDaten.AnzahlQualifikanten = static_cast<std::uint8_t>(quali);
    };
    // Returns a function instead of marking at once, because the rows exist only when the case
    // runs. It captures by value since both parameters are gone by then.
    const auto markiere = [](int zeile, int mark) {
        return [=](std::vector<TTabellenZeile>& z) { z[static_cast<std::size_t>(zeile)].Markierungen[mark] = 1; };
    };
    const Fall faelle[] = {
        {"champion, Champions League, its qualification, UEFA cup and relegation", 18,
         [&](auto&) { saison('M', 0, 3, 2, 1, 3, 0); }, false, {}, "NBBOOO.........RRR"},
        {"promotion", 6, [&](auto&) { saison('A', 2, 1, 0, 0, 0, 0); }, false, {}, "BB...R"},
        {"qualifiers", 5, [&](auto&) { saison('Q', 0, 0, 0, 0, 0, 3); }, false, {}, "OOO.."},
        {"qualification places without Champions League places", 5, [&](auto&) { saison('X', 0, 0, 0, 2, 0, 0); },
         false, {}, "BB..."},
        {"not promoted: the next club goes up instead", 6,
         [&](auto& z) {
             // Position 1 loses its colour, and the two promotion places move on to positions 2
             // and 3.
             saison('A', 2, 1, 0, 0, 0, 0);
             markiere(1, Markierung::NichtAufstieg)(z);
         },
         false, {nichtAufstieg(1)}, ".BB..R"},
        {"not promoted, nobody instead", 6,
         [&](auto& z) {
             // One row is marked, but two judgements are given. The expected text follows the
             // first, whose 0 lets the place lapse: only position 2 is blue and 3 gets nothing.
             saison('A', 2, 1, 0, 0, 0, 0);
             markiere(1, Markierung::NichtAufstieg)(z);
         },
         false, {nichtAufstieg(0), nichtAufstieg(1)}, ".B...R"},
        {"relegated by head-to-head takes a relegation place", 6,
         [&](auto& z) {
             // There is a single relegation place and position 4 uses it up, so the last position
             // stays without colour.
             saison('M', 0, 1, 0, 0, 0, 0);
             markiere(4, Markierung::AbstiegDirekterVergleich)(z);
         },
         false, {}, "N..R.."},
        {"licence withdrawn or returned", 6,
         [&](auto& z) {
             // Grey goes before the champion's navy at position 1, while the ordinary relegation
             // place at 6 is untouched.
             saison('M', 0, 1, 0, 0, 0, 0);
             markiere(1, Markierung::LizenzentzugOderZwangsabstieg)(z);
             markiere(3, Markierung::FreiwilligeLizenzrueckgabe)(z);
         },
         false, {}, "G.G..R"},
        {"pending relegation round", 6,
         [&](auto&) {
             // Positions 5 and 6 both belong to a relegation round, but 6 is also the direct
             // relegation place and red wins over teal there.
             saison('M', 0, 1, 0, 0, 0, 0);
             SaisonDaten.Relegation[1].EigenerPlatz = 5;
             SaisonDaten.Relegation[2].EigenerPlatz = 6;
         },
         true, {}, "N...TR"},
        {"relegation round no longer pending", 6,
         [&](auto&) {
             // The round is still entered for position 5; only the pending flag differs, and
             // without it the teal disappears.
             saison('M', 0, 1, 0, 0, 0, 0);
             SaisonDaten.Relegation[1].EigenerPlatz = 5;
         },
         false, {}, "N....R"},
    };
    for (const Fall& f : faelle) {
        // The saison helper does not touch the Relegation entries, so without this an EigenerPlatz
        // from one case would carry over into the next.
        ClearSaisonDaten();
        std::vector<TTabellenZeile> z = zeilen(f.vereine);
        f.aufbau(z);
        EXPECT_EQ(farbText(Tabellenfarben(z, f.vereine, f.anstehend, f.urteile)), f.erwartet) << f.was;
    }
}

TEST_F(Farben, TheColoursAreThoseOfThePage) {
    // No colour is an invalid QColor, which a caller can tell apart from black.
    EXPECT_FALSE(FarbeVon(Tabellenfarbe::Keine).isValid());
    EXPECT_EQ(FarbeVon(Tabellenfarbe::Navy), QColor(0, 0, 128));
    EXPECT_EQ(FarbeVon(Tabellenfarbe::Blau), QColor(0, 0, 255));
    EXPECT_EQ(FarbeVon(Tabellenfarbe::Olive), QColor(128, 128, 0));
    EXPECT_EQ(FarbeVon(Tabellenfarbe::Rot), QColor(255, 0, 0));
    EXPECT_EQ(FarbeVon(Tabellenfarbe::Teal), QColor(0, 128, 128));
    EXPECT_EQ(FarbeVon(Tabellenfarbe::Grau), QColor(128, 128, 128));
}

// Builds the record from raw bytes, so the size of 54 and the offsets 0, 2 and 34 must agree with
// the layout of TRelegationsHauptsatz.
TRelegationsHauptsatz hauptsatz(std::uint16_t nummer, std::uint8_t gespielt) {
    ByteBuilder b(54);
    b.ch(0, 'P').u16(2, nummer).u8(34, gespielt);
    return b.als<TRelegationsHauptsatz>();
}

TEST_F(Farben, RelegationIsPendingUntilAllItsMatchesArePlayed) {
    const std::vector<TRelegationsHauptsatz> keine;
    const std::vector<TRelegationsHauptsatz> offen{hauptsatz(1001, 1), hauptsatz(1002, 0)};
    const std::vector<TRelegationsHauptsatz> gespielt{hauptsatz(1001, 1), hauptsatz(1002, 1)};
    EXPECT_FALSE(RelegationAnstehend(keine));
    // Unplayed matches alone do not make a round pending while no Relegation entry names another
    // league.
    EXPECT_FALSE(RelegationAnstehend(offen));
    // One entry with a league is enough, even though the one before it is still cleared. From here
    // an empty match list counts as pending, as does a list with one of two matches unplayed.
    SaisonDaten.Relegation[2].AndereLigaExt.set("002");
    EXPECT_TRUE(RelegationAnstehend(keine));
    EXPECT_TRUE(RelegationAnstehend(offen));
    EXPECT_FALSE(RelegationAnstehend(gespielt));
    // An extension of blanks counts as no league, so the open match no longer matters.
    SaisonDaten.Relegation[2].AndereLigaExt.set("   ");
    EXPECT_FALSE(RelegationAnstehend(offen));
}

TEST_F(Farben, TrendArrowsCompareWithThePositionBeforeTheLastMatchday) {
    std::vector<TTabellenZeile> vorher = zeilen(4);  // clubs 101 102 103 104
    std::vector<TTabellenZeile> jetzt = zeilen(4);
    std::swap(jetzt[1], jetzt[3]);  // 103 102 101 104
    // Club 103 climbs from 3 to 1 and points up, 101 drops from 1 to 3 and points down, 102 and
    // 104 keep their places.
    SetzeTrendPfeile(7, 4, jetzt, vorher);
    EXPECT_EQ(jetzt[1].Pfeil, TTrendPfeil::PfeilUp);
    EXPECT_EQ(jetzt[2].Pfeil, TTrendPfeil::Punkt);
    EXPECT_EQ(jetzt[3].Pfeil, TTrendPfeil::PfeilDown);
    EXPECT_EQ(jetzt[4].Pfeil, TTrendPfeil::Punkt);
    // The first matchday has no earlier table to compare with. The same rows are reused, so the
    // arrows of the previous call must be overwritten by dots.
    SetzeTrendPfeile(1, 4, jetzt, vorher);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(jetzt[static_cast<std::size_t>(i)].Pfeil, TTrendPfeil::Punkt);
}

}  // namespace
