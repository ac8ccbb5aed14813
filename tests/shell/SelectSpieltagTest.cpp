/*
 * Tests the matchday chooser TSelectSpieltag, a dialog with 46 numbered buttons. The globals
 * SaisonDaten and LigaControl supply the season length, current matchday and heading, while
 * SetzeMaxSpieltag limits which buttons can be used. All of this is set before show(), and the
 * outcome is read from GewaehlterSpieltag, where 0 means nothing was chosen. Focus tests also make
 * the window active, as Qt reports no focus widget otherwise.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "shell/Klicken.h"
#include "shell/SelectSpieltagForm.h"

namespace {

class SelectSpieltagTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals are cleared before and after each test, so values left by other tests
        // cannot decide the outcome.
        ClearSaisonDaten();
        ClearLigaControl();
        LigaControl.LigaName.setQ(QStringLiteral("1. Bundesliga"));
        LigaControl.Saison.setQ(QStringLiteral("2003/04"));
    }
    void TearDown() override {
        ClearSaisonDaten();
        ClearLigaControl();
    }

    static QToolButton* knopf(const TSelectSpieltag& dlg, int n) {
        // Gives null if no button has that number, which is why the loop over all buttons asserts
        // before using the pointer.
        return dlg.findChild<QToolButton*>(QStringLiteral("SpieltagButton%1").arg(n));
    }
};

TEST_F(SelectSpieltagTest, ButtonsBeyondTheSeasonAreHiddenAndBeyondTheMaximumDisabled) {
    struct Fall {
        int spieltage, max;
    };
    // Season length and maximum work independently. With 6 matchdays and a maximum of 12, buttons
    // 7 to 12 are enabled but hidden; with a maximum of 0 all 30 visible buttons are disabled.
    for (const Fall f : {Fall{34, 10}, Fall{46, 46}, Fall{30, 0}, Fall{6, 12}}) {
        SaisonDaten.AnzahlSpieltage = std::uint8_t(f.spieltage);
        TSelectSpieltag dlg;
        dlg.SetzeMaxSpieltag(std::uint8_t(f.max));
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Auswahl eines Spieltages"));
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("LigaLabel"))->text(),
                  QStringLiteral("1. Bundesliga Saison 2003/04"));
        for (int n = 1; n <= 46; ++n) {
            SCOPED_TRACE(n);
            QToolButton* k = knopf(dlg, n);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->text(), QString::number(n));
            EXPECT_EQ(k->property("tag").toInt(), n);
            EXPECT_EQ(k->isVisible(), n <= f.spieltage);
            EXPECT_EQ(k->isEnabled(), n <= f.max);
        }
    }
}

TEST_F(SelectSpieltagTest, TheCurrentMatchdayHasTheFocus) {
    struct Fall {
        int aktuell, max, fokus;
    };
    // The focus goes to the current matchday unless that lies above the maximum: 25 with a maximum
    // of 20 ends on button 20.
    for (const Fall f : {Fall{12, 12, 12}, Fall{12, 20, 12}, Fall{25, 20, 20}, Fall{1, 34, 1}}) {
        SCOPED_TRACE(f.aktuell);
        SaisonDaten.AnzahlSpieltage = 34;
        SaisonDaten.AktuellerSpieltag = std::uint8_t(f.aktuell);
        TSelectSpieltag dlg;
        dlg.SetzeMaxSpieltag(std::uint8_t(f.max));
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), knopf(dlg, f.fokus));
    }
}

TEST_F(SelectSpieltagTest, PressingAButtonChoosesItAndAShowingAgainStartsFromNothing) {
    SaisonDaten.AnzahlSpieltage = 34;
    TSelectSpieltag dlg;
    dlg.SetzeTitel(QStringLiteral("Tabelle anzeigen"));
    dlg.SetzeMaxSpieltag(20);
    dlg.show();
    klicke(dlg, "SpieltagButton17");
    EXPECT_EQ(dlg.GewaehlterSpieltag, 17);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Tabelle anzeigen"));

    // Showing the same object again must forget the 17 from before, or a later cancel would still
    // look like a choice.
    dlg.show();
    EXPECT_EQ(dlg.GewaehlterSpieltag, 0);
    // Button 25 is visible in a season of 34 matchdays but lies above the maximum of 20, so it is
    // disabled.
    klicke(dlg, "SpieltagButton25");
    EXPECT_TRUE(dlg.isVisible()) << "a disabled button chooses nothing";
    EXPECT_EQ(dlg.GewaehlterSpieltag, 0);
    dlg.close();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.GewaehlterSpieltag, 0);
}

TEST_F(SelectSpieltagTest, TheKeyboardMovesByRowAndColumnAndChooses) {
    SaisonDaten.AnzahlSpieltage = 34;
    struct Fall {
        Qt::Key taste;
        int start, fokus, gewaehlt;
    };
    // A row holds twelve buttons, so Down leads from 2 to 14, and Right passes the row end from 12
    // to 13. With the maximum at 20, Down from 10 would reach 22 and Right from 20 would reach 21;
    // both are disabled, so the focus stays. Return and Space choose the focused button.
    const Fall faelle[] = {
        {Qt::Key_Down, 2, 14, 0},   {Qt::Key_Up, 14, 2, 0},     {Qt::Key_Right, 12, 13, 0},
        {Qt::Key_Left, 13, 12, 0},  {Qt::Key_Down, 10, 10, 0},  {Qt::Key_Right, 20, 20, 0},
        {Qt::Key_Return, 5, 5, 5},  {Qt::Key_Space, 17, 17, 17},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.taste) + " from " + std::to_string(f.start));
        TSelectSpieltag dlg;
        dlg.SetzeMaxSpieltag(20);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        EXPECT_EQ(QApplication::focusWidget(), knopf(dlg, 1)) << "the chooser starts on the first matchday";
        knopf(dlg, f.start)->setFocus();
        QTest::keyClick(knopf(dlg, f.start), f.taste);
        EXPECT_EQ(dlg.GewaehlterSpieltag, f.gewaehlt);
        // After a choice the dialog is closed, so the focus is checked only in the rows that
        // choose nothing.
        if (f.gewaehlt) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_FALSE(dlg.isVisible());
        } else {
            EXPECT_EQ(QApplication::focusWidget(), knopf(dlg, f.fokus));
        }
    }
}

TEST_F(SelectSpieltagTest, IsReachableThroughItsGlobalWhileItLives) {
    {
        // The block destroys the dialog before the final check, which expects the global to be
        // cleared with it.
        TSelectSpieltag dlg;
        EXPECT_EQ(SelectSpieltag, &dlg);
    }
    EXPECT_EQ(SelectSpieltag, nullptr);
}

}  // namespace
