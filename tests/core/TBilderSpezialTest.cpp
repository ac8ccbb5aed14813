#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TBilderSpezialClass.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

// A delivered reference as "BilderInfo" holds it, built from the documented offsets.
QByteArray referenz(char art, std::uint16_t nummer, const char* bild) {
    return ByteBuilder(46).ch(0, art).u16(2, nummer).pstr(4, 30, bild).bytes();
}

TEST(TBilderSpezial, GivesThePictureOfTheFirstRecordOfKindAndNumber) {
    QTemporaryDir tmp;
    const TBilderSpezial store(tmp.path(), "001");
    EXPECT_EQ(store.SpielerBild(7), QStringLiteral("NONE"));

    schreibeDateiBytes(tmp.path() + QStringLiteral("/bilderinfo.001"),
                       referenz('D', 7, "frei") + referenz('S', 7, "spieler_sieben_mit_langem_name") +
                           referenz('T', 7, "trainer7") + referenz('S', 8, "   ") + referenz('S', 7, "zweites") +
                           referenz('R', 9, "") + referenz('R', 10, "schiri").left(20));
    EXPECT_EQ(store.SpielerBild(7), QStringLiteral("spieler_sieben_mit_langem_name"));
    EXPECT_EQ(store.TrainerBild(7), QStringLiteral("trainer7"));
    EXPECT_EQ(store.SpielerBild(8), QStringLiteral("NONE"));  // a blank name
    EXPECT_EQ(store.SchiedsrichterBild(9), QStringLiteral("NONE"));
    EXPECT_EQ(store.SchiedsrichterBild(10), QStringLiteral("NONE"));  // only part of a record
    EXPECT_EQ(store.SchiedsrichterBild(7), QStringLiteral("NONE"));

    const TBilderSpezial fehlt(tmp.path() + QStringLiteral("/fehlt"), "001");
    EXPECT_EQ(fehlt.SpielerBild(7), QStringLiteral("NONE"));
}

}  // namespace
