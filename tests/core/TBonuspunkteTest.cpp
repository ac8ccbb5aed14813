/*
 * Checks the store of bonus points against the exact bytes of its file. Each test builds 10-byte
 * records, lets the store write or read them, and compares file, filter results and single entries
 * with those records. Entries and filter results are counted from 1, and the file lives in a
 * temporary directory of the test.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TBonuspunkteClass.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

// The bonus fields are unsigned here so that expected file bytes can be written directly: 254
// stands for -2 and 255 for -1.
struct BonusFelder {
    std::uint8_t spieltag;
    std::uint16_t spiel;
    std::uint16_t heim;
    std::uint16_t gast;
    std::uint8_t bonusHeim;  // the stored byte
    std::uint8_t bonusGast;
};

// A record as the bonus points file holds it, built from the documented offsets.
ByteBuilder bonusSatz(const BonusFelder& f) {
    return ByteBuilder(10).u8(0, f.spieltag).u16(2, f.spiel).u16(4, f.heim).u16(6, f.gast).u8(8, f.bonusHeim).u8(
        9, f.bonusGast);
}

QByteArray verkette(std::initializer_list<BonusFelder> felder) {
    QByteArray b;
    for (const BonusFelder& f : felder) b += bonusSatz(f).bytes();
    return b;
}

class BonuspunkteTest : public ::testing::Test {
protected:
    // The slash of season "1991/92" becomes a dash in the file name, and the league extension
    // becomes the file's extension.
    QString datei() const { return tmp.path() + QStringLiteral("/1991-92B.001"); }
    TBonuspunkte neu() const { return TBonuspunkte("1991/92", "001", tmp.path()); }

    QTemporaryDir tmp;
};

TEST_F(BonuspunkteTest, SignedPointsAreStoredAsBytes) {
    TBonuspunkte store = neu();
    TBonuspunkteEintrag e = bonusSatz({0, 0, 0, 0, 0, 0}).als<TBonuspunkteEintrag>();
    e.Spieltag = 4;
    e.SpielNummer = 31;
    e.HeimVerein = 7;
    e.GastVerein = 8;
    e.BonusHeim = 3;
    e.BonusGast = -2;
    ASSERT_TRUE(store.Hinzufuegen(e));
    EXPECT_EQ(leseDateiBytes(datei()), verkette({{4, 31, 7, 8, 3, 254}}));

    // A second store on the same file shows that the points survive the way through the file and
    // that 254 is read back as -2.
    const TBonuspunkteEintrag gelesen = neu().Eintrag(1);
    EXPECT_EQ(gelesen.BonusHeim, 3);
    EXPECT_EQ(gelesen.BonusGast, -2);
    EXPECT_EQ(gelesen.SpielNummer, 31);
    EXPECT_EQ(gelesen.GastVerein, 8);
}

TEST_F(BonuspunkteTest, FiltersByMatchdayNotByClub) {
    const BonusFelder a{4, 31, 7, 8, 3, 0};
    const BonusFelder b{5, 40, 9, 7, 0, 1};
    const BonusFelder c{4, 35, 10, 11, 255, 0};
    schreibeDateiBytes(datei(), verkette({a, b, c}));
    TBonuspunkte store = neu();
    // Club 7 plays in both a and b, but b belongs to matchday 5, so just a and c remain, in file
    // order.
    store.FilterSpieltag(4);
    ASSERT_EQ(store.FilterAnzahl(), 2);
    EXPECT_EQ(bytesVon(store.FilterEintrag(1)), bonusSatz(a).bytes());
    EXPECT_EQ(bytesVon(store.FilterEintrag(2)), bonusSatz(c).bytes());
    EXPECT_EQ(store.FilterEintrag(2).BonusHeim, -1);
    // An index past the two matches gives a record of zero bytes.
    EXPECT_EQ(bytesVon(store.FilterEintrag(3)), QByteArray(10, '\0'));
    store.FilterSpieltag(7);
    EXPECT_EQ(store.FilterAnzahl(), 0);
}

TEST_F(BonuspunkteTest, SortsByMatchReplacesAndRemovingTheLastDeletesTheFile) {
    const BonusFelder a{4, 31, 7, 8, 3, 0};
    const BonusFelder b{5, 12, 9, 7, 0, 1};
    TBonuspunkte store = neu();
    ASSERT_TRUE(store.Hinzufuegen(bonusSatz(a).als<TBonuspunkteEintrag>()));
    ASSERT_TRUE(store.Hinzufuegen(bonusSatz(b).als<TBonuspunkteEintrag>()));
    // Match 12 comes before match 31 although it was added later and lies on a later matchday.
    EXPECT_EQ(leseDateiBytes(datei()), verkette({b, a}));

    const BonusFelder a2{4, 3, 7, 8, 2, 0};
    // The replacement changes the match number from 31 to 3, so the record also has to move in
    // front of match 12.
    store.Ersetzen(bonusSatz(a).als<TBonuspunkteEintrag>(), bonusSatz(a2).als<TBonuspunkteEintrag>());
    EXPECT_EQ(leseDateiBytes(datei()), verkette({a2, b}));

    store.Loeschen(bonusSatz(a2).als<TBonuspunkteEintrag>());
    store.Loeschen(bonusSatz(b).als<TBonuspunkteEintrag>());
    EXPECT_EQ(store.Anzahl(), 0);
    EXPECT_FALSE(QFile::exists(datei()));
}

}  // namespace
