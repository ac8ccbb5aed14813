/*
 * Checks the global table of bitmap names and the loaders that read it by number. InitBitmapNamen
 * fills the general names and empties the trophies; InitPokalBitmapNamen then sets trophies
 * according to the country and the women's flag in LigaControl. The second call leaves entries
 * alone that it has no name for, so the order of calls and a reset in between decide what remains.
 */
#include "core/BitmapNamen.h"

#include <gtest/gtest.h>

#include "core/TLigaControl.h"

namespace {

// Both the league and the name table are global, so each test starts by resetting the two.
class BitmapNamenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearLigaControl();
        InitBitmapNamen();
    }
    // Changes just the league; the names follow only when InitPokalBitmapNamen() is called
    // afterwards.
    static void liga(const char* land, bool frauen) {
        LigaControl.LandKuerzel = land;
        LigaControl.FrauenLiga = frauen ? 1 : 0;
    }
};

// Samples spread over the table reveal an entry inserted or dropped, because the names after it
// would shift against the enum.
TEST_F(BitmapNamenTest, StartValuesInTheirOrderAndEmptyTrophies) {
    EXPECT_EQ(BitmapNamen[GKarte], "GKARTE");
    EXPECT_EQ(BitmapNamen[BallWeissX], "BALLWEISSX");
    EXPECT_EQ(BitmapNamen[LegendeYellow], "LEGENDEYELLOW");
    EXPECT_EQ(BitmapNamen[HandUnentschiedenDruck], "HANDUNENTSCHIEDENDRUCK");
    EXPECT_EQ(BitmapNamen[VierterOffizieller], "VIERTEROFFIZIELLER");
    for (int i = MeisterBitmap; i < AnzahlBitmapNamen; ++i) EXPECT_TRUE(BitmapNamen[i].empty()) << i;
}

TEST_F(BitmapNamenTest, GermanMenAndWomenLeagues) {
    liga("BRD", false);
    InitPokalBitmapNamen();
    EXPECT_EQ(BitmapNamen[MeisterBitmap], "MEISTERSCHALE");
    EXPECT_EQ(BitmapNamen[LigapokalBitmap], "DFBLIGAPOKAL");
    EXPECT_EQ(BitmapNamen[WeltpokalBitmap], "WELTPOKAL");

    // A women's league after a men's league: the entries it does not set keep the men's names.
    liga("BRD", true);
    InitPokalBitmapNamen();
    EXPECT_EQ(BitmapNamen[MeisterBitmap], "FFB_MEISTER");
    EXPECT_EQ(BitmapNamen[PokalBitmap], "FFB_POKAL");
    EXPECT_EQ(BitmapNamen[ChampionsLeagueBitmap], "FFB_CLPOKAL");
    EXPECT_EQ(BitmapNamen[WorldCupBitmap], "FFB_WORLDCUP");
    for (BitmapNr nr : {LigapokalBitmap, SuperpokalBitmap, UEFASupercupBitmap, EuroPokalsiegerBitmap,
                        WeltpokalBitmap, FifaKlubWMBitmap}) {
        EXPECT_FALSE(BitmapNamen[nr].empty()) << nr;
    }
    // No InitBitmapNamen() ran between the two calls, so the men's name is still there.
    EXPECT_EQ(BitmapNamen[SuperpokalBitmap], "DFBSUPERCUPPOKAL");
}

TEST_F(BitmapNamenTest, OtherCountriesSetOnlyTheInternationalTrophies) {
    liga("DDR", false);
    InitPokalBitmapNamen();
    EXPECT_EQ(BitmapNamen[MeisterBitmap], "DDR_MEISTERSCHALE");
    EXPECT_EQ(BitmapNamen[PokalBitmap], "DDR_POKAL");

    // Without this reset the DDR names would survive, and the check for empty national trophies
    // would fail.
    InitBitmapNamen();
    liga("ENG", false);
    InitPokalBitmapNamen();
    for (BitmapNr nr : {MeisterBitmap, PokalBitmap, LigapokalBitmap, SuperpokalBitmap}) {
        EXPECT_TRUE(BitmapNamen[nr].empty()) << nr;
    }
    EXPECT_EQ(BitmapNamen[ChampionsLeagueBitmap], "UEFACLPOKAL");
    EXPECT_EQ(BitmapNamen[EuropokalBitmap], "EUROPOKAL");

    liga("brd", false);  // the country code is compared exactly
    InitBitmapNamen();
    InitPokalBitmapNamen();
    // "brd" is not taken for "BRD", so no championship trophy is set.
    EXPECT_TRUE(BitmapNamen[MeisterBitmap].empty());
}

}  // namespace

namespace {

// Views ask for AnzahlBitmapNamen where a column has no trophy; that must give no picture,
// not read past the names.
TEST(LadeBitmapTest, TheNumberPastTheNamesGivesNoPicture) {
    // There is no fixture here, so the test fills the table itself. The last check shows that a
    // valid number does load a picture, which gives the two null results their meaning.
    InitBitmapNamen();
    EXPECT_TRUE(LadeBitmap(AnzahlBitmapNamen).isNull());
    EXPECT_TRUE(LadeBitmapTransparent(AnzahlBitmapNamen).isNull());
    EXPECT_FALSE(LadeBitmap(GKarte).isNull());
}

}  // namespace
