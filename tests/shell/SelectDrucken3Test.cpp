/*
 * Drives the TSelectDrucken3 dialog, which has a landscape side (Quer) and a portrait side (Hoch),
 * each with its own target and content groups. The tests set Inhalt and VorschauSichtbar before
 * showing, click radio buttons and OK, and then read orientation, target and content from the
 * public fields. Prepared answers replace the print and file dialogs wherever OK is clicked.
 * Further tests cover which groups are enabled and how the two sides line up.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>

#include "shell/AusgabeDialogAttrappe.h"
#include "shell/Klicken.h"
#include "shell/SelectDrucken3Form.h"

namespace {

// Qt also reports a widget as disabled when one of its parents is, so this gives the effective
// state.
bool aktiv(const QWidget& f, const char* name) { return finde(f, name)->isEnabled(); }

TEST(SelectDrucken3, ChoicesGiveOrientationTargetAndContent) {
    struct Fall {
        int vorgabe;
        std::vector<const char*> klicks;
        QChar ausrichtung;
        int ziel;
        int inhalt;
    };
    // Each row gives the preset content, the clicks, then the expected orientation, target and
    // content. A preset of 3 holds for landscape only: switching to portrait yields 6, and
    // switching back yields 3 again, as the last row shows.
    const Fall faelle[] = {
        {4, {}, u'Q', 1, 4},
        {3, {}, u'Q', 1, 3},
        {3, {"QuerVorschauRadio"}, u'Q', 1, 4},
        {3, {"HochformatRadio"}, u'H', 1, 6},
        {4, {"HochformatRadio", "HochNurTabelleRadio"}, u'H', 1, 5},
        {3, {"HochformatRadio", "HochNurStatistikRadio"}, u'H', 1, 3},
        {3, {"HochformatRadio", "HochDateiRadio", "HochNurTabelleRadio"}, u'H', 2, 5},
        {3, {"HochformatRadio", "QuerformatRadio"}, u'Q', 1, 3},
    };
    for (const Fall& f : faelle) {
        AusgabeDialogAttrappe attrappe;
        // Both kinds of answer are ready in every row, so the row's clicks alone decide which one
        // is used.
        attrappe.druckWahlen = {{true, 2, false, 0, 0}};
        attrappe.dateiNamen = {QStringLiteral("/tmp/spieltag.txt")};
        TSelectDrucken3 dlg;
        dlg.Inhalt = f.vorgabe;
        // With this flag off the landscape content group would be disabled, and the click on
        // QuerVorschauRadio could not select anything.
        dlg.VorschauSichtbar = true;
        dlg.show();
        for (const char* k : f.klicks) klicke(dlg, k);
        klicke(dlg, "OkButton");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.Ausrichtung, f.ausrichtung);
        EXPECT_EQ(dlg.Ausgabeziel, f.ziel);
        EXPECT_EQ(dlg.Inhalt, f.inhalt);
        if (f.ziel == 1) {
            EXPECT_EQ(dlg.Kopien, 2);
        }
        if (f.ziel == 2) {
            EXPECT_EQ(dlg.Dateiname, QStringLiteral("/tmp/spieltag.txt"));
        }
    }
}

TEST(SelectDrucken3, OrientationSwitchesTheGroupsAndThePreviewTabGatesTheLandscapeContent) {
    TSelectDrucken3 dlg;
    dlg.VorschauSichtbar = false;
    dlg.show();
    EXPECT_TRUE(aktiv(dlg, "QuerZielGroup"));
    EXPECT_FALSE(aktiv(dlg, "QuerInhaltGroup"));
    EXPECT_FALSE(aktiv(dlg, "HochZielGroup"));
    EXPECT_FALSE(aktiv(dlg, "HochInhaltGroup"));

    klicke(dlg, "HochformatRadio");
    EXPECT_FALSE(finde<QRadioButton>(dlg, "QuerformatRadio")->isChecked());
    EXPECT_FALSE(aktiv(dlg, "QuerZielGroup"));
    EXPECT_TRUE(aktiv(dlg, "HochZielGroup"));
    EXPECT_TRUE(aktiv(dlg, "HochInhaltGroup"));

    // The flag is changed while the dialog is open and takes effect at the next switch of
    // orientation, without another show().
    dlg.VorschauSichtbar = true;
    klicke(dlg, "QuerformatRadio");
    EXPECT_FALSE(finde<QRadioButton>(dlg, "HochformatRadio")->isChecked());
    EXPECT_TRUE(aktiv(dlg, "QuerInhaltGroup"));
    EXPECT_FALSE(aktiv(dlg, "HochInhaltGroup"));
}

TEST(SelectDrucken3, BothSidesLineUpRowByRow) {
    TSelectDrucken3 dlg;
    dlg.show();
    // Positions are converted to dialog coordinates, because y values of widgets with different
    // parents could not be compared directly.
    const auto oben = [&](const char* name) { return finde(dlg, name)->mapTo(&dlg, QPoint(0, 0)); };
    EXPECT_EQ(oben("QuerZielGroup").y(), oben("HochZielGroup").y());
    EXPECT_EQ(oben("QuerInhaltGroup").y(), oben("HochInhaltGroup").y());
    EXPECT_EQ(oben("QuerformatRadio").y(), oben("HochformatRadio").y());
    EXPECT_EQ(oben("QuerZielGroup").x(), oben("QuerInhaltGroup").x());
    EXPECT_EQ(oben("HochZielGroup").x(), oben("HochInhaltGroup").x());
}

TEST(SelectDrucken3, CancelledSubDialogsKeepTheDialogOpen) {
    AusgabeDialogAttrappe attrappe;
    // Only a refused print answer is prepared. With no file name in the list, the file dialog
    // counts as cancelled too.
    attrappe.druckWahlen = {{false, 1, false, 0, 0}};
    TSelectDrucken3 dlg;
    dlg.show();
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    klicke(dlg, "HochformatRadio");
    klicke(dlg, "HochDateiRadio");
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(attrappe.dateiDialoge, 1);
    EXPECT_EQ(dlg.Ausgabeziel, 0);
    klicke(dlg, "AbbruchButton");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace
