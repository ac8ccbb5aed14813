// Tabs with their captions whole: a tab widget of long captions in a small window makes its
// window as wide as its tabs (no scroll buttons, no shortened caption); narrow tabs are as wide
// as their captions and half an average character.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Reiter.h"
#include "support/Schriftgroesse.h"

namespace {

const QStringList Titel{QStringLiteral("Tabelle"), QStringLiteral("Heimtabelle"), QStringLiteral("Auswärtstabelle"),
                        QStringLiteral("Vorrundentabelle"), QStringLiteral("Rückrundentabelle")};

// A shown window with one tab for each caption, set up by ReiterGanz in the given width. The
// window owns the tab widget, so the pointer is valid as long as this object lives.
struct Reiterzeile {
    QWidget fenster;
    QTabWidget* seiten;

    explicit Reiterzeile(Reiterbreite breite) {
        seiten = new QTabWidget(&fenster);
        for (const QString& t : Titel) seiten->addTab(new QLabel(QStringLiteral("x")), t);
        ReiterGanz(*seiten, breite);
        (new QVBoxLayout(&fenster))->addWidget(seiten);
        // Far too narrow for five captions, so a window that ends up wide enough has been widened
        // by its tabs.
        fenster.resize(100, 100);
        fenster.show();
        // Tab sizes are read only after the window is on screen. An ASSERT cannot be used in a
        // constructor because it returns from the function, so a failure is recorded and the test
        // goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }
    int breite() const {
        int summe = 0;
        for (int i = 0; i < seiten->count(); ++i) summe += seiten->tabBar()->tabRect(i).width();
        return summe;
    }
};

TEST(Reiter, EveryTabShowsItsCaptionWholeAndTheWindowGrowsWithThem) {
    for (const int punkte : {9, 12}) {
        const Schriftgroesse schrift(punkte);
        for (const Reiterbreite art : {Reiterbreite::Stil, Reiterbreite::Schmal}) {
            SCOPED_TRACE(std::to_string(punkte) + " pt, " + (art == Reiterbreite::Stil ? "style" : "narrow"));
            Reiterzeile z(art);
            const QTabBar* leiste = z.seiten->tabBar();
            // A bar narrower than its hint would have to scroll or shorten its captions.
            EXPECT_LE(leiste->sizeHint().width(), leiste->width());
            EXPECT_GE(z.fenster.width(), z.breite());
            // QTabBar keeps its scroll buttons as child tool buttons and shows them only when the
            // tabs do not fit.
            for (const QToolButton* k : leiste->findChildren<QToolButton*>()) EXPECT_FALSE(k->isVisible());
            for (int i = 0; i < z.seiten->count(); ++i) {
                EXPECT_EQ(leiste->tabText(i), Titel[i]);
                EXPECT_TRUE(leiste->rect().contains(leiste->tabRect(i))) << Titel[i].toStdString();
                EXPECT_GE(leiste->tabRect(i).width(), leiste->fontMetrics().horizontalAdvance(Titel[i]));
            }
        }
    }
}

TEST(Reiter, NarrowTabsTakeHalfAnAverageCharacterBesideTheirCaptions) {
    for (const int punkte : {9, 12}) {
        const Schriftgroesse schrift(punkte);
        SCOPED_TRACE(std::to_string(punkte) + " pt");
        Reiterzeile stil(Reiterbreite::Stil);
        Reiterzeile schmal(Reiterbreite::Schmal);
        const QFontMetrics mass = schmal.seiten->tabBar()->fontMetrics();
        for (int i = 0; i < schmal.seiten->count(); ++i) {
            SCOPED_TRACE(Titel[i].toStdString());
            // Half a character is rounded up and one pixel allowed for rounding: an average width
            // of 7 permits 4 + 1 = 5 pixels beside the caption.
            EXPECT_LE(schmal.seiten->tabBar()->tabRect(i).width(),
                      mass.horizontalAdvance(Titel[i]) + (mass.averageCharWidth() + 1) / 2 + 1);
        }
        EXPECT_LT(schmal.breite(), stil.breite());
    }
}

}  // namespace
