#include "platform/Symbolbilder.h"

#include <gtest/gtest.h>

#include "core/BitmapNamen.h"
#include "core/TLigaControl.h"

namespace {

TEST(Symbolbilder, EveryNameTheProgramUsesHasAPicture) {
    InitBitmapNamen();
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

}  // namespace
