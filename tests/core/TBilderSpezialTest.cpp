/*
 * Checks the lookup of picture names by kind of person and number in a file of 46-byte records.
 * The tests write the file from built records, then compare single lookups with the map that one
 * scan of the file returns. A person without a usable record gives the text NONE.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unordered_map>

#include "core/TBilderSpezialClass.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

// A delivered reference as "BilderInfo" holds it, built from the documented offsets.
QByteArray referenz(char art, std::uint16_t nummer, const char* bild) {
    // The name field starts at offset 4 and takes up to 30 characters; the long name given to
    // player 7 below fills it exactly.
    return ByteBuilder(46).ch(0, art).u16(2, nummer).pstr(4, 30, bild).bytes();
}

TEST(TBilderSpezial, GivesThePictureOfTheFirstRecordOfKindAndNumber) {
    QTemporaryDir tmp;
    // The store is built before its file exists and has to find it later, so a lookup may not rely
    // on what was there at construction.
    const TBilderSpezial store(tmp.path(), "001");
    EXPECT_EQ(store.SpielerBild(7), QStringLiteral("NONE"));

    schreibeDateiBytes(tmp.path() + QStringLiteral("/bilderinfo.001"),
                       referenz('D', 7, "frei") + referenz('S', 7, "spieler_sieben_mit_langem_name") +
                           referenz('T', 7, "trainer7") + referenz('S', 8, "   ") + referenz('S', 7, "zweites") +
                           referenz('R', 9, "") + referenz('R', 10, "schiri").left(20));
    EXPECT_EQ(store.SpielerBild(7), QStringLiteral("spieler_sieben_mit_langem_name"));
    // Number 7 occurs under two kinds, so the kind has to take part in the match.
    EXPECT_EQ(store.TrainerBild(7), QStringLiteral("trainer7"));
    EXPECT_EQ(store.SpielerBild(8), QStringLiteral("NONE"));  // a blank name
    EXPECT_EQ(store.SchiedsrichterBild(9), QStringLiteral("NONE"));
    EXPECT_EQ(store.SchiedsrichterBild(10), QStringLiteral("NONE"));  // only part of a record
    EXPECT_EQ(store.SchiedsrichterBild(7), QStringLiteral("NONE"));

    const TBilderSpezial fehlt(tmp.path() + QStringLiteral("/fehlt"), "001");
    EXPECT_EQ(fehlt.SpielerBild(7), QStringLiteral("NONE"));
    EXPECT_TRUE(fehlt.Bilder(Bildart::Spieler).empty());
}

TEST(TBilderSpezial, OneScanGivesEveryPersonOfAKindWhatHisLookupGives) {
    QTemporaryDir tmp;
    const TBilderSpezial store(tmp.path(), "001");
    // Number 8 comes first with a blank name and later as "acht". The first record decides, so the
    // map holds NONE for it, while the cut record of number 10 gives no key.
    schreibeDateiBytes(tmp.path() + QStringLiteral("/BilderInfo.001"),
                       referenz('S', 7, "sieben") + referenz('T', 8, "trainer8") + referenz('S', 8, "   ") +
                           referenz('S', 7, "zweites") + referenz('S', 8, "acht") + referenz('S', 9, "neun") +
                           referenz('S', 10, "zehn").left(20));
    const auto bilder = store.Bilder(Bildart::Spieler);
    EXPECT_EQ(bilder, (std::unordered_map<std::uint16_t, QString>{
                          {7, QStringLiteral("sieben")}, {8, QStringLiteral("NONE")}, {9, QStringLiteral("neun")}}));
    for (const auto& [nummer, bild] : bilder) EXPECT_EQ(store.SpielerBild(nummer), bild) << nummer;
    EXPECT_EQ(store.Bilder(Bildart::Trainer),
              (std::unordered_map<std::uint16_t, QString>{{8, QStringLiteral("trainer8")}}));
}

}  // namespace
