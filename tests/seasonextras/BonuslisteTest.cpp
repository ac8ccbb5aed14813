// The points texts of the bonus editor and the cells of the bonus list.

#include <gtest/gtest.h>

#include "core/VereinsLookups.h"
#include "seasonextras/Bonusliste.h"
#include "seasonextras/SaisonTestliga.h"

namespace {

// At most two characters of the text count: -12 gives -1, 12 gives 12 and 5- gives 5; a lone minus
// or nothing gives 0. The cell is the number right-aligned to six characters.
TEST(Bonuspunkte, SignRuleAndCellPadding) {
    struct Fall {
        const char* text;
        int wert;
        const char* zelle;
    };
    const Fall faelle[] = {
        {"-3", -3, "    -3"}, {"0", 0, "     0"}, {"7", 7, "     7"},   {"12", 12, "    12"},
        {"99", 99, "    99"}, {"5-", 5, "     5"}, {"-", 0, "     0"},   {"", 0, "     0"},
        {"-9", -9, "    -9"}, {"09", 9, "     9"}, {"-12", -1, "    -1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::int8_t wert = BonusWert(QString::fromLatin1(f.text));
        EXPECT_EQ(wert, f.wert);
        EXPECT_EQ(BonusZelle(wert), QString::fromLatin1(f.zelle));
    }
}

class BonuslisteTest : public SaisonTestliga {};

TEST_F(BonuslisteTest, ARowShowsMatchdayClubsAndSignedPoints) {
    const TBonuspunkteEintrag satz{3, 0, 17, verein(0), verein(1), -3, 0};
    EXPECT_EQ(BonusZeile(satz), (QStringList{"   3.", VereinsName(verein(0)), "    -3", VereinsName(verein(1)), "     0"}));
    // The number 999 belongs to no club and leaves the name empty. A matchday of one digit gets
    // three spaces in front, one of two digits only one.
    const TBonuspunkteEintrag spaet{10, 0, 17, 999, verein(1), 12, 2};
    EXPECT_EQ(BonusZeile(spaet), (QStringList{" 10.", "", "    12", VereinsName(verein(1)), "     2"}));
}

}  // namespace
