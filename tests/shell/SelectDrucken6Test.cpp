/*
 * Checks that the TSelectDrucken6 dialog turns its radio buttons into an orientation and an output
 * target. Each case shows a new dialog, clicks its buttons and then OK, with prepared answers for
 * the print and file dialogs. Cancelling either of those must leave the dialog open and the target
 * at 0.
 */
#include <gtest/gtest.h>

#include "shell/AusgabeDialogAttrappe.h"
#include "shell/Klicken.h"
#include "shell/SelectDrucken6Form.h"

namespace {

TEST(SelectDrucken6, ChoicesGiveOrientationAndTarget) {
    struct Fall {
        std::vector<const char*> klicks;
        int ausrichtung;
        int ziel;
    };
    // Orientation is 3 unless QuerformatRadio is clicked, which gives 4; the target is chosen
    // independently, so the four rows cover all combinations.
    const Fall faelle[] = {
        {{}, 3, 1},
        {{"QuerformatRadio"}, 4, 1},
        {{"DateiRadio"}, 3, 2},
        {{"QuerformatRadio", "DateiRadio"}, 4, 2},
    };
    for (const Fall& f : faelle) {
        AusgabeDialogAttrappe attrappe;
        attrappe.druckWahlen = {{true, 3, false, 0, 0}};
        attrappe.dateiNamen = {QStringLiteral("/tmp/spielplan.txt")};
        TSelectDrucken6 dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Druckausgabe"));
        dlg.show();
        for (const char* k : f.klicks) klicke(dlg, k);
        klicke(dlg, "OkButton");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.Ausrichtung, f.ausrichtung);
        EXPECT_EQ(dlg.Ausgabeziel, f.ziel);
        if (f.ziel == 1) {
            EXPECT_EQ(dlg.Kopien, 3);
        }
        if (f.ziel == 2) {
            EXPECT_EQ(dlg.Dateiname, QStringLiteral("/tmp/spielplan.txt"));
        }
    }
}

TEST(SelectDrucken6, CancelledSubDialogsKeepTheDialogOpen) {
    AusgabeDialogAttrappe attrappe;
    attrappe.druckWahlen = {{false, 1, false, 0, 0}};
    TSelectDrucken6 dlg;
    dlg.show();
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    // No file name was prepared, so this second OK meets a cancelled file dialog.
    klicke(dlg, "DateiRadio");
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Ausgabeziel, 0);
}

}  // namespace
