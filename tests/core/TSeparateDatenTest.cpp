/*
 * Checks the store of picture references, kept as 50-byte records in one file. A reference is
 * found by kind, number and league extension together, and setting one either rewrites the
 * person's record, reuses a freed one or adds one at the end. The tests compare the whole file
 * with bytes built by offset, so the position of a record counts as well as its content. The last
 * two make the first write fail step by step and check what is left on disk and which file the
 * error names.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unordered_map>

#include "core/TSeparateDatenClass.h"
#include "support/ByteBuilder.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

const std::string kLeer20(20, ' ');

// A reference as "ZusatzInfo" holds it, built from the documented offsets.
QByteArray referenz(char art, std::uint16_t nummer, const char* ext, const char* bild) {
    // The strings fill bytes 4 to 7, 8 to 28 and 29 to 49, each with one byte more than its
    // maximum length, which adds up to exactly 50. The last one is always expected as 20 blanks,
    // not as an empty string.
    return ByteBuilder(50).ch(0, art).u16(2, nummer).pstr(4, 3, ext).pstr(8, 20, bild).pstr(29, 20, kLeer20).bytes();
}

// A freed record.
QByteArray frei() {
    // A freed record keeps its 50 bytes: 'D' replaces the kind, the number is 0 and the strings
    // are blank, so the records behind it do not move.
    return ByteBuilder(50).ch(0, 'D').pstr(4, 3, "   ").pstr(8, 20, kLeer20).pstr(29, 20, kLeer20).bytes();
}

class SeparateDatenTest : public ::testing::Test {
protected:
    QString datei() const { return tmp.path() + QStringLiteral("/ZusatzInfo.001"); }

    // Has to be declared before the store, because members are initialised in this order and the
    // store takes its path from here.
    QTemporaryDir tmp;
    TSeparateDaten store{tmp.path(), "001"};
};

TEST_F(SeparateDatenTest, WritesTheDocumentedRecordAndKeepsOneRecordPerPerson) {
    // Asking for an unknown person gives the text "NONE" and must not create the file.
    EXPECT_EQ(store.SpielerBild(42, "001"), QStringLiteral("NONE"));
    EXPECT_FALSE(QFile::exists(datei()));

    // Blanks around the name are cut off before it is stored. The second call for the same person
    // overwrites the record, so the file stays at 50 bytes.
    store.SetzeSpielerBild(42, "001", QStringLiteral("  mueller  "));
    EXPECT_EQ(leseDateiBytes(datei()), referenz('S', 42, "001", "mueller"));
    store.SetzeSpielerBild(42, "001", QStringLiteral("mueller2"));
    EXPECT_EQ(leseDateiBytes(datei()), referenz('S', 42, "001", "mueller2"));
    EXPECT_EQ(store.SpielerBild(42, "001"), QStringLiteral("mueller2"));
}

TEST_F(SeparateDatenTest, KindNumberAndExtensionTogetherFindAReference) {
    store.SetzeSpielerBild(5, "001", QStringLiteral("spieler"));
    store.SetzeTrainerBild(5, "001", QStringLiteral("trainer"));
    store.SetzeSchiedsrichterBild(5, "001", QStringLiteral("schiri"));
    // The extension passed here is stored in the record and is part of the key; the one given to
    // the constructor names the file. So a reference for "017" also lands in ZusatzInfo.001.
    store.SetzeSpielerBild(5, "017", QStringLiteral("anderswo"));
    EXPECT_EQ(leseDateiBytes(datei()), referenz('S', 5, "001", "spieler") + referenz('T', 5, "001", "trainer") +
                                          referenz('R', 5, "001", "schiri") + referenz('S', 5, "017", "anderswo"));

    EXPECT_EQ(store.SpielerBild(5, "001"), QStringLiteral("spieler"));
    EXPECT_EQ(store.TrainerBild(5, "001"), QStringLiteral("trainer"));
    EXPECT_EQ(store.SchiedsrichterBild(5, "001"), QStringLiteral("schiri"));
    EXPECT_EQ(store.SpielerBild(5, "017"), QStringLiteral("anderswo"));
    EXPECT_EQ(store.SpielerBild(6, "001"), QStringLiteral("NONE"));
    EXPECT_EQ(store.TrainerBild(5, "017"), QStringLiteral("NONE"));
}

TEST_F(SeparateDatenTest, OneScanGivesEveryPersonOfAKindAndLeagueTheFirstReference) {
    // Six whole records and a seventh cut to 30 bytes, 330 bytes in all. The fixture created the
    // store before this file existed, so the store has to read the file at the time of the call.
    schreibeDateiBytes(datei(), referenz('S', 5, "001", "erstes") + frei() + referenz('S', 5, "001", "zweites") +
                                    referenz('S', 6, "017", "anderswo") + referenz('T', 6, "001", "trainer") +
                                    referenz('S', 7, "001", "") + referenz('S', 8, "001", "acht").left(30));
    const auto bilder = store.Bilder(Bildart::Spieler, "001");
    // Of two references for number 5 the first one counts, and the cut record of number 8 is left
    // out. Number 7 has a reference with an empty name, which is not the same as having none.
    // Single lookups must agree with the scan.
    EXPECT_EQ(bilder, (std::unordered_map<std::uint16_t, QString>{{5, QStringLiteral("erstes")}, {7, QString()}}));
    for (const auto& [nummer, bild] : bilder) EXPECT_EQ(store.SpielerBild(nummer, "001"), bild) << nummer;
    EXPECT_EQ(store.Bilder(Bildart::Spieler, "017"),
              (std::unordered_map<std::uint16_t, QString>{{6, QStringLiteral("anderswo")}}));
    EXPECT_TRUE(TSeparateDaten(tmp.path() + QStringLiteral("/fehlt"), "001").Bilder(Bildart::Spieler, "001").empty());
}

TEST_F(SeparateDatenTest, AFreedRecordIsReusedAndTheFileDoesNotGrow) {
    store.SetzeSpielerBild(1, "001", QStringLiteral("eins"));
    store.SetzeSpielerBild(2, "001", QStringLiteral("zwei"));
    // Number 1 is freed in place and number 2 stays in the second record, so the file remains 100
    // bytes long.
    store.LoescheSpielerBild(1, "001");
    EXPECT_EQ(leseDateiBytes(datei()), frei() + referenz('S', 2, "001", "zwei"));
    EXPECT_EQ(store.SpielerBild(1, "001"), QStringLiteral("NONE"));

    store.LoescheTrainerBild(2, "001");  // no such reference: nothing changes
    EXPECT_EQ(leseDateiBytes(datei()), frei() + referenz('S', 2, "001", "zwei"));

    // The new reference takes the freed first record although it has another kind and number, and
    // is not added behind number 2.
    store.SetzeTrainerBild(9, "001", QStringLiteral("neun"));
    EXPECT_EQ(leseDateiBytes(datei()), referenz('T', 9, "001", "neun") + referenz('S', 2, "001", "zwei"));

    // A person's own record is rewritten, not a free one passed before it.
    store.LoescheTrainerBild(9, "001");
    store.SetzeSpielerBild(2, "001", QStringLiteral("zwei-neu"));
    EXPECT_EQ(leseDateiBytes(datei()), frei() + referenz('S', 2, "001", "zwei-neu"));
}

TEST_F(SeparateDatenTest, AnEmptyFileHoldsNoReferenceAndAMissingDirectoryNothing) {
    // A file of length 0 is valid: lookups find nothing, and the first reference becomes its first
    // record.
    schreibeDateiBytes(datei(), QByteArray());
    EXPECT_EQ(store.SchiedsrichterBild(3, "001"), QStringLiteral("NONE"));
    store.SetzeSchiedsrichterBild(3, "001", QStringLiteral("schiri"));
    EXPECT_EQ(leseDateiBytes(datei()), referenz('R', 3, "001", "schiri"));

    // An extension that would name a file elsewhere names none.
    TSeparateDaten fremd(tmp.path(), "/..");
    fremd.SetzeSpielerBild(1, "001", QStringLiteral("x"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("ZusatzInfo.001")});

    // With the directory missing, the call is without effect: the reference cannot be read back
    // afterwards, and no directory is created.
    TSeparateDaten fehlt(tmp.path() + QStringLiteral("/fehlt"), "001");
    fehlt.SetzeSpielerBild(1, "001", QStringLiteral("x"));
    EXPECT_EQ(fehlt.SpielerBild(1, "001"), QStringLiteral("NONE"));
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/fehlt")));
}

// The first reference of a league: a write that fails leaves no file (and no temporary one)
// behind, neither an empty one nor a cut record.
TEST_F(SeparateDatenTest, TheFirstReferenceMakesTheFileWholeOrNotAtAll) {
    const QString tmpDatei = tmp.path() + QStringLiteral("/ZusatzInfo.tmp");
    const int schritte = PruefeJedenSchreibfehler({datei(), tmpDatei}, [] {},
                                                  [this] { store.SetzeSpielerBild(42, "001", QStringLiteral("mueller")); });
    // Makes sure that the helper went through at least one step; with none, the test would pass
    // without having checked a failure.
    EXPECT_GT(schritte, 0);
    EXPECT_EQ(leseDateiBytes(datei()), referenz('S', 42, "001", "mueller"));
    EXPECT_FALSE(QFile::exists(tmpDatei));
}

// A full disk at any step of that first write is told for "ZusatzInfo.001", the file the user
// knows, not for the temporary file it is written through.
TEST_F(SeparateDatenTest, AFailedFirstWriteNamesTheFileNotItsTemporaryFile) {
    int fehler = 0;
    // Removing the file makes the write a first one again. With the file still there, the call
    // would rewrite an existing record instead.
    JederSchrittScheitert([this] { QFile::remove(datei()); },
                          [this] { store.SetzeSpielerBild(42, "001", QStringLiteral("mueller")); },
                          [&](const Schreiblauf& lauf) {
                              // A run that did not fail has no error text to check. The counter
                              // shows at the end that at least one run did fail, so the checks
                              // below were really reached.
                              if (!lauf.gescheitert) return;
                              ++fehler;
                              EXPECT_TRUE(lauf.fehler.contains(datei())) << lauf.fehler.toStdString();
                              EXPECT_FALSE(lauf.fehler.contains(QStringLiteral("ZusatzInfo.tmp")))
                                  << lauf.fehler.toStdString();
                          });
    EXPECT_GT(fehler, 0);
}

}  // namespace
