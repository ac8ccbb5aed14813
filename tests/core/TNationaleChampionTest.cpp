/*
 * Checks the store of national titles and of the remarks on them, both kept as 208-byte records in
 * one file per extension. The builders write the expected bytes by offset, independently of the
 * record structs, so the tests can compare the saved file byte for byte. Tests that need existing
 * data write the file first and then create the store on the same temporary directory. Changes are
 * checked by reading the file right after the call, since there is no separate save step. Getters
 * count from 1 and answer with an all-zero record when nothing is there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TNationaleChampionClass.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

// A title record as the champions file holds it, built from the documented offsets.
ByteBuilder titelSatz(char art, const char* jahr, std::uint16_t verein, const char* name = "") {
    // The 'S' in byte 0 marks a title record, while byte 1 holds the kind, which can be 'S' too. A
    // pstr field takes one byte more than its maximum length: the year with 4 characters fills
    // bytes 3 to 7, and the club number follows at 8.
    return ByteBuilder(208).ch(0, 'S').ch(1, art).u8(2, 1).pstr(3, 4, jahr).u16(8, verein).pstr(12, 30, name);
}

// A remark record, built the same way.
ByteBuilder bemerkungSatz(char art, const char* jahr, const char* text) {
    // The year starts at byte 2, one earlier than in a title record, because there is no byte for
    // VonHand. It ends at byte 6, and the text follows at 7 without a length byte.
    return ByteBuilder(208).ch(0, 'I').ch(1, art).pstr(2, 4, jahr).raw(7, text);
}

TChampionEintrag titel(char art, const char* jahr, std::uint16_t verein) {
    return titelSatz(art, jahr, verein).als<TChampionEintrag>();
}
TChampionBemerkung bemerkung(char art, const char* jahr, const char* text) {
    return bemerkungSatz(art, jahr, text).als<TChampionBemerkung>();
}

// Every test gets its own empty directory, removed again with the fixture, so no file carries over
// from one test to the next.
class NationaleChampionTest : public ::testing::Test {
protected:
    QString datei() const { return tmp.path() + QStringLiteral("/Champion.001"); }
    TNationaleChampion neu() const { return TNationaleChampion("001", tmp.path()); }
    // Turns the titles into short strings such as "1998M", year first and then kind, so that one
    // comparison covers their number and order. Remarks do not show up here.
    static std::vector<std::string> titelFolge(const TNationaleChampion& c) {
        std::vector<std::string> folge;
        for (std::uint16_t i = 1; i <= c.Anzahl(); ++i) {
            const TChampionEintrag t = c.Eintrag(i);
            folge.push_back(t.Jahr.str() + t.Titelart);
        }
        return folge;
    }

    QTemporaryDir tmp;
};

// Fills every field with a value of its own, so a field read from a wrong offset does not match by
// chance. The club number 0x0102 has two different bytes, and a swapped byte order would read as
// 0x0201.
TEST(TChampionEintrag, BothRecordLayoutsLieAtTheirOffsets) {
    const ByteBuilder t = ByteBuilder(208)
                              .ch(0, 'S')
                              .ch(1, 'P')
                              .u8(2, 1)
                              .pstr(3, 4, "1998")
                              .u16(8, 0x0102)
                              .u8(10, 1)
                              .u8(11, 1)
                              .pstr(12, 30, "1. FC K\xF6ln")
                              .pstr(43, 20, "KOELN98")
                              .pstr(64, 15, "KOELN");
    const TChampionEintrag e = t.als<TChampionEintrag>();
    EXPECT_EQ(e.Satzart, 'S');
    EXPECT_EQ(e.Titelart, TNationaleChampion::Pokalsieger);
    EXPECT_EQ(e.VonHand, 1);
    EXPECT_EQ(e.Jahr.str(), "1998");
    EXPECT_EQ(e.Verein, 0x0102);
    EXPECT_EQ(e.Double, 1);
    EXPECT_EQ(e.HatBemerkung, 1);
    EXPECT_EQ(e.Name.q(), QStringLiteral(u"1. FC Köln"));
    EXPECT_EQ(e.Mannschaftsfoto.str(), "KOELN98");
    EXPECT_EQ(e.Wappen.str(), "KOELN");

    const ByteBuilder b = ByteBuilder(208).ch(0, 'I').ch(1, 'M').pstr(2, 4, "1998").raw(7, "Meister als Aufsteiger");
    const TChampionBemerkung r = b.als<TChampionBemerkung>();
    EXPECT_EQ(r.Satzart, 'I');
    EXPECT_EQ(r.Titelart, TNationaleChampion::Meister);
    EXPECT_EQ(r.Jahr.str(), "1998");
    EXPECT_EQ(r.Bemerkung.q(), QStringLiteral("Meister als Aufsteiger"));

    // Takes the opposite way: an empty record filled field by field must give the same bytes as
    // the builder. This only works because the empty record is zero throughout, including the
    // bytes behind the text.
    TChampionBemerkung g = TNationaleChampion::LeererEintrag2();
    EXPECT_EQ(bytesVon(g), QByteArray(208, '\0'));
    EXPECT_EQ(bytesVon(TNationaleChampion::LeererEintrag()), QByteArray(208, '\0'));
    g.Satzart = 'I';
    g.Titelart = 'M';
    g.Jahr.set("1998");
    g.Bemerkung.setQ(QStringLiteral("Meister als Aufsteiger"));
    EXPECT_EQ(bytesVon(g), b.bytes());
    // From byte 7 to the end of the record there are 201 bytes. A text of 250 characters is cut to
    // 200 and does not run over the end.
    g.Bemerkung.setQ(QString(250, u'x'));
    EXPECT_EQ(g.Bemerkung.q(), QString(200, u'x'));
}

TEST_F(NationaleChampionTest, ReadsTitlesAndRemarksSortedByYearThenKindAndPassesOverOtherRecords) {
    // The records are out of order on purpose, with a remark in front and one record of the
    // unknown type 'X' between the titles. Six titles remain. Years compare as text, so the short
    // "199" comes before "1998".
    schreibeDateiBytes(datei(), bemerkungSatz('M', "1998", "Aufsteiger").bytes() + titelSatz('P', "1998", 4).bytes() +
                                    ByteBuilder(208).ch(0, 'X').bytes() + titelSatz('S', "1998", 5).bytes() +
                                    titelSatz('M', "1998", 3).bytes() + titelSatz('M', "199", 2).bytes() +
                                    titelSatz('M', "2000", 6).bytes() + titelSatz('M', "1999", 7).bytes());
    const TNationaleChampion c = neu();
    EXPECT_EQ(titelFolge(c), (std::vector<std::string>{"199M", "1998M", "1998P", "1998S", "1999M", "2000M"}));
    EXPECT_EQ(c.Eintrag(2).Verein, 3);
    // One past the last of the six titles gives an empty record instead of an error.
    EXPECT_EQ(bytesVon(c.Eintrag(7)), QByteArray(208, '\0'));
}

TEST_F(NationaleChampionTest, SavesSortedTitlesThenRemarks) {
    // Titles are added in the order S, P, M and then an older M, with a remark in between, so
    // neither the sorting nor the place of the remark can come from the order of the calls.
    TNationaleChampion c = neu();
    ASSERT_TRUE(c.Hinzufuegen(titel('S', "2001", 5)));
    ASSERT_TRUE(c.BemerkungHinzufuegen(bemerkung('M', "2001", "Erster Titel")));
    ASSERT_TRUE(c.Hinzufuegen(titel('P', "2001", 4)));
    ASSERT_TRUE(c.Hinzufuegen(titel('M', "2001", 3)));
    ASSERT_TRUE(c.Hinzufuegen(titel('M', "2000", 2)));
    EXPECT_EQ(leseDateiBytes(datei()), titelSatz('M', "2000", 2).bytes() + titelSatz('M', "2001", 3).bytes() +
                                          titelSatz('P', "2001", 4).bytes() + titelSatz('S', "2001", 5).bytes() +
                                          bemerkungSatz('M', "2001", "Erster Titel").bytes());
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/Champion.tmp")));
}

TEST_F(NationaleChampionTest, TitlesAndRemarksWithABlankYearAreNotStored) {
    TNationaleChampion c = neu();
    // Four blanks, an empty year and two blanks all count as blank. The call answers false and
    // does not even create the file.
    EXPECT_FALSE(c.Hinzufuegen(titel('M', "    ", 3)));
    EXPECT_FALSE(c.Hinzufuegen(titel('M', "", 3)));
    EXPECT_FALSE(c.BemerkungHinzufuegen(bemerkung('M', "  ", "x")));
    EXPECT_EQ(c.Anzahl(), 0);
    EXPECT_FALSE(QFile::exists(datei()));
}

TEST_F(NationaleChampionTest, RemovingATitleTakesItsRemarkOnlyWhenEqualInEveryByte) {
    schreibeDateiBytes(datei(), titelSatz('M', "1998", 3).bytes() + titelSatz('M', "1999", 4).bytes() +
                                    bemerkungSatz('M', "1998", "A").bytes() + bemerkungSatz('M', "1999", "B").bytes());
    TNationaleChampion c = neu();
    // Title and remark both match a stored record, so both go; the records of 1999 stay.
    c.TitelLoeschen(titel('M', "1998", 3), bemerkung('M', "1998", "A"));
    EXPECT_EQ(leseDateiBytes(datei()), titelSatz('M', "1999", 4).bytes() + bemerkungSatz('M', "1999", "B").bytes());

    // The title goes all the same, but the remark given here has another text than the stored "B"
    // and so leaves that one in the file. Anzahl counts titles only and is 0 although a remark is
    // left.
    c.TitelLoeschen(titel('M', "1999", 4), bemerkung('M', "1999", "anders"));
    EXPECT_EQ(leseDateiBytes(datei()), bemerkungSatz('M', "1999", "B").bytes());
    EXPECT_EQ(c.Anzahl(), 0);

    // An empty store still leaves its file, empty.
    c.BemerkungErsetzen(bemerkung('M', "1999", ""), bemerkung('M', "", ""));
    EXPECT_TRUE(QFile::exists(datei()));
    EXPECT_EQ(leseDateiBytes(datei()), QByteArray());
}

TEST_F(NationaleChampionTest, ReplacingFindsTheRecordByKindAndYear) {
    TNationaleChampion c = neu();
    ASSERT_TRUE(c.Hinzufuegen(titel('M', "1998", 3)));
    ASSERT_TRUE(c.Hinzufuegen(titel('P', "1998", 4)));
    ASSERT_TRUE(c.BemerkungHinzufuegen(bemerkung('P', "1998", "alt")));

    // Kind and year find the title although the club is given as 99 and stored as 4. The
    // replacement is sorted in again: 1997 moves ahead of the M of 1998, because the year counts
    // before the kind.
    c.TitelErsetzen(titel('P', "1998", 99), titel('P', "1997", 8));  // the club number plays no part
    EXPECT_EQ(titelFolge(c), (std::vector<std::string>{"1997P", "1998M"}));
    // The remark to be replaced is found the same way, so its text "egal" need not match the
    // stored "alt". This differs from TitelLoeschen, which compares the whole remark.
    c.BemerkungErsetzen(bemerkung('P', "1998", "egal"), bemerkung('P', "1997", "neu"));
    EXPECT_EQ(leseDateiBytes(datei()), titelSatz('P', "1997", 8).bytes() + titelSatz('M', "1998", 3).bytes() +
                                          bemerkungSatz('P', "1997", "neu").bytes());

    // A remark replaced by one with a blank year is removed.
    c.BemerkungErsetzen(bemerkung('P', "1997", ""), bemerkung('P', " ", "weg"));
    EXPECT_EQ(leseDateiBytes(datei()), titelSatz('P', "1997", 8).bytes() + titelSatz('M', "1998", 3).bytes());
}

TEST_F(NationaleChampionTest, FiltersByKindAndByYear) {
    schreibeDateiBytes(datei(), titelSatz('S', "1998", 5).bytes() + titelSatz('P', "1998", 4).bytes() +
                                    titelSatz('M', "1998", 3).bytes() + titelSatz('M', "1999", 6).bytes() +
                                    bemerkungSatz('P', "1998", "Pokal").bytes() +
                                    bemerkungSatz('M', "1999", "Meister").bytes());
    TNationaleChampion c = neu();

    // The kind filter picks titles and remarks together, and both searches look only inside what
    // it picked. The remark of 1998 belongs to kind P, so Suche2 finds nothing for that year while
    // M is chosen.
    c.FilterArt(QStringLiteral("M"));
    ASSERT_EQ(c.FilterAnzahl(), 2);
    EXPECT_EQ(c.FilterEintrag(1).Verein, 3);
    EXPECT_EQ(c.FilterEintrag(2).Verein, 6);
    EXPECT_EQ(c.Suche(QStringLiteral("1999")).Verein, 6);
    EXPECT_EQ(c.Suche2(QStringLiteral("1999")).Bemerkung.q(), QStringLiteral("Meister"));
    EXPECT_EQ(bytesVon(c.Suche2(QStringLiteral("1998"))), QByteArray(208, '\0'));
    EXPECT_EQ(bytesVon(c.Suche(QStringLiteral("2000"))), QByteArray(208, '\0'));

    // Starts again from all titles rather than narrowing the kind filter set before: all three
    // kinds of 1998 appear, not just M.
    c.FilterText(QStringLiteral("1998"));
    ASSERT_EQ(c.FilterAnzahl(), 3);
    EXPECT_EQ(c.FilterEintrag(1).Titelart, 'M');
    EXPECT_EQ(c.FilterEintrag(2).Titelart, 'P');
    EXPECT_EQ(c.FilterEintrag(3).Titelart, 'S');
    EXPECT_EQ(bytesVon(c.FilterEintrag(4)), QByteArray(208, '\0'));
    // The remark filter stays as the kind filter left it.
    EXPECT_EQ(c.Suche2(QStringLiteral("1999")).Bemerkung.q(), QStringLiteral("Meister"));

    // A text of two letters matches no kind and empties the title filter, yet the remark filter
    // keeps its last state. Only the single letter P after it changes both.
    c.FilterArt(QStringLiteral("MP"));
    EXPECT_EQ(c.FilterAnzahl(), 0);
    EXPECT_EQ(c.Suche2(QStringLiteral("1999")).Bemerkung.q(), QStringLiteral("Meister"));
    c.FilterArt(QStringLiteral("P"));
    EXPECT_EQ(c.FilterAnzahl(), 1);
    EXPECT_EQ(c.Suche2(QStringLiteral("1998")).Bemerkung.q(), QStringLiteral("Pokal"));
}

TEST_F(NationaleChampionTest, FindsAFileOfAnyLetterCaseAndNeedsAnExistingDirectory) {
    // The existing spelling must be found for reading and kept for writing. A second file named
    // Champion.001 beside it would split the data, so the directory is checked to hold just one
    // file.
    schreibeDateiBytes(tmp.path() + QStringLiteral("/CHAMPION.001"), titelSatz('M', "1998", 3).bytes());
    TNationaleChampion c = neu();
    EXPECT_EQ(c.Anzahl(), 1);
    ASSERT_TRUE(c.Hinzufuegen(titel('M', "1999", 4)));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("CHAMPION.001")});

    // Without a directory the store starts empty and still accepts a title with true, so that
    // result does not prove that a file was written. The directory is not created either.
    TNationaleChampion fehlt("001", tmp.path() + QStringLiteral("/fehlt"));
    EXPECT_EQ(fehlt.Anzahl(), 0);
    EXPECT_TRUE(fehlt.Hinzufuegen(titel('M', "1999", 4)));
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/fehlt")).exists());
}

}  // namespace
