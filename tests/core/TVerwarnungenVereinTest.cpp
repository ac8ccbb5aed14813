/*
 * Checks the store of club cautions against real files in a temporary directory. The helpers build
 * 14-byte records from plain field values. The tests either write such bytes and let a new store
 * read them, or let the store change its list and compare the file it leaves behind byte for byte.
 * There is no load call between construction and use, so a test writes the file before it creates
 * the store.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TVerwarnungenVereinClass.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

struct VerwarnungFelder {
    std::uint8_t spieltag;
    std::uint16_t spiel;
    std::uint16_t heim;
    std::uint16_t gast;
    std::uint8_t karten[6];  // yellow home, yellow away, yellow-red home, yellow-red away, red home, red away
};

// A record as the club cautions file holds it, built from the documented offsets.
ByteBuilder verwarnungSatz(const VerwarnungFelder& f) {
    // Byte 1 stays unset, since the first 16-bit field starts at offset 2; the six counts then
    // fill offsets 8 to 13, home and away alternating.
    ByteBuilder b(14);
    b.u8(0, f.spieltag).u16(2, f.spiel).u16(4, f.heim).u16(6, f.gast);
    for (std::size_t i = 0; i < 6; ++i) b.u8(8 + i, f.karten[i]);
    return b;
}

TVereinsVerwarnung verwarnung(const VerwarnungFelder& f) { return verwarnungSatz(f).als<TVereinsVerwarnung>(); }

QByteArray verkette(std::initializer_list<VerwarnungFelder> felder) {
    QByteArray b;
    for (const VerwarnungFelder& f : felder) b += verwarnungSatz(f).bytes();
    return b;
}

class VerwarnungenVereinTest : public ::testing::Test {
protected:
    QString datei() const { return tmp.path() + QStringLiteral("/1991-92V.001"); }
    TVerwarnungenVerein neu() const { return TVerwarnungenVerein("1991/92", "001", tmp.path()); }

    QTemporaryDir tmp;
};

const VerwarnungFelder kSpiel17{3, 17, 20, 21, {4, 1, 2, 0, 1, 3}};
const VerwarnungFelder kSpiel5{2, 5, 22, 20, {6, 2, 0, 1, 0, 0}};
// Same match, clubs and matchday as kSpiel17 but other counts, so a test can tell which of two
// records for match 17 was used and whether replacing looks at more than the match number.
const VerwarnungFelder kSpiel17Nochmal{3, 17, 20, 21, {9, 9, 9, 9, 9, 9}};

TEST_F(VerwarnungenVereinTest, ReadsTheFileAndSeesEachClubsSide) {
    schreibeDateiBytes(datei(), verkette({kSpiel17, kSpiel5}));
    TVerwarnungenVerein store = neu();
    ASSERT_EQ(store.Anzahl(), 2);
    const TVereinsVerwarnung v = store.Eintrag(1);  // read in file order, not sorted
    EXPECT_EQ(v.Spieltag, 3);
    EXPECT_EQ(v.SpielNummer, 17);
    EXPECT_EQ(v.HeimVerein, 20);
    EXPECT_EQ(v.GastVerein, 21);
    EXPECT_EQ(v.GelbHeim, 4);
    EXPECT_EQ(v.GelbGast, 1);
    EXPECT_EQ(v.GelbRotHeim, 2);
    EXPECT_EQ(v.GelbRotGast, 0);
    EXPECT_EQ(v.RotHeim, 1);
    EXPECT_EQ(v.RotGast, 3);
    EXPECT_EQ(bytesVon(store.Eintrag(3)), QByteArray(14, '\0'));

    // Club 20 is at home in match 17 and away in match 5, so the two views take their counts from
    // different sides: 4, 2, 1 from the home columns, then 2, 1, 0 from the away columns.
    store.FilterVerein(20);
    ASSERT_EQ(store.FilterAnzahl(), 2);
    const TVereinsVerwarnungSicht heim = store.FilterEintrag(1);
    EXPECT_EQ(heim.Spieltag, 3);
    EXPECT_EQ(heim.Verein, 20);
    EXPECT_EQ(heim.Gegner, 21);
    EXPECT_EQ(heim.Gelb, 4);
    EXPECT_EQ(heim.GelbRot, 2);
    EXPECT_EQ(heim.Rot, 1);
    const TVereinsVerwarnungSicht gast = store.FilterEintrag(2);
    EXPECT_EQ(gast.Spieltag, 2);
    EXPECT_EQ(gast.Verein, 20);
    EXPECT_EQ(gast.Gegner, 22);
    EXPECT_EQ(gast.Gelb, 2);
    EXPECT_EQ(gast.GelbRot, 1);
    EXPECT_EQ(gast.Rot, 0);
    EXPECT_EQ(store.FilterEintrag(3).Verein, 0);

    store.FilterVerein(21);
    ASSERT_EQ(store.FilterAnzahl(), 1);
    EXPECT_EQ(store.FilterEintrag(1).Gegner, 20);
    EXPECT_EQ(store.FilterEintrag(1).Rot, 3);
}

TEST_F(VerwarnungenVereinTest, SumsAndSearchUseTheFirstRecordOfTheMatch) {
    TVereinsVerwarnung gefunden;
    // Starting at 7 shows that Summen writes zeros for an unknown match rather than leaving the
    // variables alone.
    std::uint8_t gelb = 7, gelbRot = 7, rot = 7;
    {
        TVerwarnungenVerein leer = neu();
        EXPECT_FALSE(leer.SucheSpiel(17, gefunden));
        leer.Summen(17, gelb, gelbRot, rot);
        EXPECT_EQ(gelb + gelbRot + rot, 0);
    }
    schreibeDateiBytes(datei(), verkette({kSpiel17, kSpiel5, kSpiel17Nochmal}));
    TVerwarnungenVerein store = neu();
    // Home and away of the first record are added: 4+1, 2+0 and 1+3. The second record for match
    // 17 would give 18 each.
    store.Summen(17, gelb, gelbRot, rot);
    EXPECT_EQ(gelb, 5);
    EXPECT_EQ(gelbRot, 2);
    EXPECT_EQ(rot, 4);
    ASSERT_TRUE(store.SucheSpiel(5, gefunden));
    EXPECT_EQ(gefunden.HeimVerein, 22);
    // gefunden still holds match 5 here, so the zero check proves that a failed search clears it.
    EXPECT_FALSE(store.SucheSpiel(6, gefunden));
    EXPECT_EQ(bytesVon(gefunden), QByteArray(14, '\0'));

    // Counts of a damaged record add up to at most 255 instead of wrapping.
    schreibeDateiBytes(datei(), verkette({{1, 9, 1, 2, {200, 100, 0, 0, 0, 0}}}));
    // 200 + 100 is 300, which would wrap to 44 in eight bits.
    neu().Summen(9, gelb, gelbRot, rot);
    EXPECT_EQ(gelb, 255);
}

TEST_F(VerwarnungenVereinTest, AddsSortedByMatchAndRemovingTheLastDeletesTheFile) {
    TVerwarnungenVerein store = neu();
    ASSERT_TRUE(store.Hinzufuegen(verwarnung(kSpiel17)));
    ASSERT_TRUE(store.Hinzufuegen(verwarnung(kSpiel5)));
    EXPECT_EQ(leseDateiBytes(datei()), verkette({kSpiel5, kSpiel17}));

    store.Loeschen(verwarnung(kSpiel17));
    EXPECT_EQ(store.Anzahl(), 1);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({kSpiel5}));
    store.Loeschen(verwarnung(kSpiel5));
    EXPECT_EQ(store.Anzahl(), 0);
    EXPECT_FALSE(QFile::exists(datei()));
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/1991-92V.TMP")));
}

TEST_F(VerwarnungenVereinTest, ReplacingSortsAndSavesAlsoWhenTheOldRecordIsMissing) {
    schreibeDateiBytes(datei(), verkette({kSpiel17, kSpiel5}));
    TVerwarnungenVerein store = neu();
    // No stored record equals the old one, as its counts differ from kSpiel17; the new record is
    // then not added, yet the file comes out sorted.
    store.Ersetzen(verwarnung(kSpiel17Nochmal), verwarnung({1, 1, 1, 2, {}}));
    EXPECT_EQ(leseDateiBytes(datei()), verkette({kSpiel5, kSpiel17}));

    const VerwarnungFelder neuer{1, 1, 1, 2, {1, 0, 0, 0, 0, 0}};
    store.Ersetzen(verwarnung(kSpiel17), verwarnung(neuer));
    EXPECT_EQ(leseDateiBytes(datei()), verkette({neuer, kSpiel5}));
}

}  // namespace
