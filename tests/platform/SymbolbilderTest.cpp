/*
 * Checks that pictures can be loaded by number and by name, and that one colour of a picture can
 * be made transparent. The name table has to be filled by InitBitmapNamen() before the numbers are
 * used. The transparency test takes the plainly loaded picture as its reference and compares the
 * transparent one with it pixel by pixel.
 */
#include "platform/Symbolbilder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <utility>

#include "core/BitmapNamen.h"
#include "core/TLigaControl.h"

namespace {

TEST(Symbolbilder, EveryNameTheProgramUsesHasAPicture) {
    InitBitmapNamen();
    // MeisterBitmap ends the run of fixed pictures and is itself left out; it is checked
    // separately below.
    for (int i = 0; i < MeisterBitmap; ++i) {
        EXPECT_FALSE(LadeBitmap(static_cast<BitmapNr>(i)).isNull()) << BitmapNamen[i].str();
    }
    const char* trophaeen[] = {"MEISTERSCHALE", "DFBPOKAL", "DFBSUPERCUPPOKAL", "DFBLIGAPOKAL", "FFB_MEISTER",
                               "FFB_POKAL", "DDR_MEISTERSCHALE", "DDR_POKAL", "FFB_CLPOKAL", "FFB_UEFAPOKAL",
                               "FFB_WORLDCUP", "FFB_EUROPOKAL", "UEFACLPOKAL", "UEFACUPPOKAL", "UEFASUPERCUP",
                               "UEFAPOKALSIEGER", "WELTPOKAL", "WORLDCUP", "FIFAKLUBWM", "EUROPOKAL"};
    for (const char* name : trophaeen) EXPECT_FALSE(LadeBitmap(QString::fromLatin1(name)).isNull()) << name;
    EXPECT_TRUE(LadeBitmap(QString()).isNull());
    EXPECT_TRUE(LadeBitmap(MeisterBitmap).isNull());  // no trophy set for this league
}

// The colour of the chosen corner turns transparent wherever it occurs; the other pixels keep theirs.
TEST(Symbolbilder, TransparentByTheChosenCorner) {
    for (const auto& [name, ecke] : std::array{std::pair{"SCHIRIPFEIFE", TransparenzEcke::UntenLinks},
                                               std::pair{"SCHIRIFAHNE", TransparenzEcke::ObenLinks},
                                               std::pair{"BALL", TransparenzEcke::ObenLinks}}) {
        const QImage roh = LadeBitmap(QString::fromLatin1(name)).toImage();
        ASSERT_FALSE(roh.isNull()) << name;
        const int eckeY = ecke == TransparenzEcke::ObenLinks ? 0 : roh.height() - 1;
        const QRgb farbe = roh.pixel(0, eckeY);
        const QImage bild = LadeBitmapTransparent(QString::fromLatin1(name), ecke).toImage();
        // The loops read both images with the coordinates of the first, so the sizes must agree.
        ASSERT_EQ(bild.size(), roh.size()) << name;
        int durchsichtig = 0;
        for (int y = 0; y < roh.height(); ++y) {
            for (int x = 0; x < roh.width(); ++x) {
                // Checked in both directions: a matching pixel must be transparent, and no other
                // may be.
                const bool gleich = roh.pixel(x, y) == farbe;
                EXPECT_EQ(qAlpha(bild.pixel(x, y)) == 0, gleich) << name << " " << x << "," << y;
                durchsichtig += gleich;
            }
        }
        EXPECT_GT(durchsichtig, 0) << name;
        // A picture of a single colour would vanish entirely and prove nothing about the pixels
        // that must stay.
        EXPECT_LT(durchsichtig, roh.width() * roh.height()) << name;
    }
    // An unknown name yields a null picture.
    EXPECT_TRUE(LadeBitmapTransparent(QStringLiteral("GIBTESNICHT")).isNull());
}

}  // namespace
