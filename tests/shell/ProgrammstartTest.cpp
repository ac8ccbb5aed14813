/*
 * Runs the two screen-width checks of the program start over six widths while a recorder counts
 * the messages shown: 1024 is the narrowest width that starts, 1152 the first that is not
 * maximised.
 */
#include <gtest/gtest.h>

#include "shell/Programmstart.h"
#include "support/MeldungsRecorder.h"

namespace {

TEST(Programmstart, ScreenWidthDecidesStartAndMaximising) {
    struct Fall {
        int breite;
        bool startet;
        bool maximiert;
    };
    // The pairs 1023/1024 and 1151/1152 stand on either side of each limit.
    for (const Fall& f : {Fall{800, false, true}, Fall{1023, false, true}, Fall{1024, true, true},
                          Fall{1151, true, true}, Fall{1152, true, false}, Fall{1920, true, false}}) {
        SCOPED_TRACE(f.breite);
        MeldungsRecorder rec;
        EXPECT_EQ(PruefeBildschirmbreite(f.breite), f.startet);
        EXPECT_EQ(HauptfensterMaximieren(f.breite), f.maximiert);
        if (f.startet) {
            EXPECT_EQ(rec.anzahl(), 0u);
        } else {
            // ASSERT, because the next line reads the first message.
            ASSERT_EQ(rec.anzahl(), 1u);
            EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Information);
            EXPECT_EQ(rec.letzterText(),
                      QStringLiteral("Der eingestellte Bildschirmmodus wird von Fedrano nicht mehr unterstützt.\r\r"
                                     "Unterstützt werden alle Bildschirmmodi ab 1024x768."));
        }
    }
}

}  // namespace
