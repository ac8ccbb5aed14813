/*
 * Checks that clearing the global league control resets texts, numbers and flags.
 */
#include "core/TLigaControl.h"

#include <gtest/gtest.h>

namespace {

TEST(TLigaControl, ClearGivesEmptyTextsNoneFlagZeroFlagsAndBlankJuniorClass) {
    // The fields set here get values that differ from the cleared ones, so a field left out of the
    // clearing shows up.
    LigaControl.LigaName = "Bundesliga";
    LigaControl.Saison = "1991/92";
    LigaControl.DatenPfad = QStringLiteral("/daten/");
    LigaControl.StammExt = "002";
    LigaControl.LetzterSpielplanSpieltag = 34;
    LigaControl.IstMeisterLiga = 1;
    LigaControl.IstRundenliga = 1;
    LigaControl.JuniorenKlasse = 'A';
    ClearLigaControl();
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_TRUE(LigaControl.Saison.empty());
    EXPECT_TRUE(LigaControl.DatenPfad.isEmpty());
    EXPECT_TRUE(LigaControl.StammExt.empty());
    // The flag picture and the junior class do not become empty or zero: they go back to the text
    // NONE and to a space.
    EXPECT_EQ(LigaControl.FlaggenBitmap, QStringLiteral("NONE"));
    EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 0);
    EXPECT_EQ(LigaControl.IstMeisterLiga, 0);
    EXPECT_EQ(LigaControl.IstRundenliga, 0);
    EXPECT_EQ(LigaControl.JuniorenKlasse, ' ');
}

}  // namespace
