/*
 * Checks when the steps registered with an ErstesZeigen window run: around its first show
 * handling, from the event loop after it, or on activation. The test window writes its own show
 * handling and its steps into one record, so the tests read order and number of runs from it.
 * Steps are registered before the show; queued and activation steps need turns of the event loop
 * before their result can be read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "platform/ErstesZeigen.h"

namespace {

// A window whose own show handling leaves its mark in the record.
class Protokollfenster : public QDialog {
public:
    using QDialog::QDialog;
    QStringList protokoll;

protected:
    // The mark is set on entry, so steps that run before the window's own handling stand ahead of
    // it in the record and later ones behind it.
    void showEvent(QShowEvent* ereignis) override {
        protokoll << QStringLiteral("zeigt sich");
        QDialog::showEvent(ereignis);
    }
};

class Fenster : public ErstesZeigen<Protokollfenster> {
public:
    using ErstesZeigen::beimErstenZeigen;
    using ErstesZeigen::ErstesZeigen;

    // The name is captured by value, since the step runs long after this call has returned.
    void schritt(Zeitpunkt zeitpunkt, const QString& name) {
        beimErstenZeigen(zeitpunkt, [this, name] { protokoll << name; });
    }
};

TEST(ErstesZeigen, StepsRunBeforeOrAfterTheWindowsOwnShowHandlingOrQueuedOnce) {
    using Z = Fenster::Zeitpunkt;
    Fenster f;
    // Registered in another order than they run, so that the record shows the chosen moment
    // deciding. The two steps for afterwards keep their order among themselves.
    f.schritt(Z::Eingereiht, QStringLiteral("rechnet"));
    f.schritt(Z::Nachher, QStringLiteral("fuellt"));
    f.schritt(Z::Vorher, QStringLiteral("richtet ein"));
    f.schritt(Z::Nachher, QStringLiteral("waehlt"));
    EXPECT_TRUE(f.protokoll.isEmpty()) << "nothing runs before the window shows";

    // show() delivers the show event before it returns, so these four entries are there without a
    // turn of the event loop; the queued step is still missing.
    f.show();
    EXPECT_EQ(f.protokoll, QStringList({QStringLiteral("richtet ein"), QStringLiteral("zeigt sich"),
                                        QStringLiteral("fuellt"), QStringLiteral("waehlt")}));
    QApplication::processEvents();
    EXPECT_EQ(f.protokoll.last(), QStringLiteral("rechnet"));
    ASSERT_EQ(f.protokoll.size(), 5);

    f.hide();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.protokoll.size(), 6) << "a later show runs the window's own handling alone";
    EXPECT_EQ(f.protokoll.last(), QStringLiteral("zeigt sich"));
}

TEST(ErstesZeigen, AQueuedStepOfAWindowClosedMeanwhileIsDropped) {
    // The counter lives outside the window, so that it can be read after the window is deleted.
    int gerechnet = 0;
    auto* f = new Fenster;
    f->beimErstenZeigen(Fenster::Zeitpunkt::Eingereiht, [&gerechnet] { ++gerechnet; });
    f->show();
    // Deleted after the show but before the event loop turns, when the step is waiting and has not
    // run.
    delete f;
    QApplication::processEvents();
    EXPECT_EQ(gerechnet, 0);
}

TEST(ErstesZeigen, ADialogIsCentredAtTheSizeItsStepsGaveIt) {
    QDialog eltern;
    eltern.setGeometry(100, 100, 600, 400);
    eltern.show();
    const QPoint mitte = eltern.frameGeometry().center();
    for (const auto zeitpunkt : {Fenster::Zeitpunkt::Vorher, Fenster::Zeitpunkt::Nachher}) {
        Fenster f(&eltern);
        f.resize(100, 100);
        // A window centred at 100 x 100 and then grown from the same corner would be off by 100 +
        // 50 = 150 in the measure below, far over the 2 allowed for rounding.
        f.beimErstenZeigen(zeitpunkt, [&f] { f.resize(300, 200); });
        f.show();
        EXPECT_EQ(f.size(), QSize(300, 200));
        EXPECT_LE((f.frameGeometry().center() - mitte).manhattanLength(), 2) << "centred at its new size";
    }
}

TEST(ErstesZeigen, AQueuedStepThatComesDueWhileTheWindowIsHiddenRunsAtItsNextShowOnce) {
    Fenster f;
    f.schritt(Fenster::Zeitpunkt::Eingereiht, QStringLiteral("rechnet"));
    f.show();
    f.hide();
    QApplication::processEvents();
    EXPECT_FALSE(f.protokoll.contains(QStringLiteral("rechnet"))) << "nothing computed for a hidden window";
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 1);
    // One more show proves that the step was used up by the second one and is not put off again.
    f.hide();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 1);
}

// Holds the window system's activation of the windows back while it is on.
class Aktivierungssperre : public QObject {
public:
    bool an = false;

protected:
    // Returning true swallows the event, so the filtered window never learns of its activation
    // while the lock is on. Other events pass.
    bool eventFilter(QObject*, QEvent* ereignis) override { return an && ereignis->type() == QEvent::WindowActivate; }
};

// With the lock off the activation brings the step; with it on, the painted window has to get it
// without one. Either way the first show counts once, and a later return from the other window
// makes two.
TEST(ErstesZeigen, AnActivationStepRunsAtEveryActivationAndOnceForAPaintedWindowThatWasNotActive) {
    QWidget andere;
    andere.show();
    QApplication::processEvents();
    for (const bool aktiv : {true, false}) {
        Aktivierungssperre sperre;
        sperre.an = !aktiv;
        Fenster f;
        f.installEventFilter(&sperre);
        f.schritt(Fenster::Zeitpunkt::Aktivierung, QStringLiteral("rechnet"));
        f.show();
        // Turns of the event loop: the platform's reports of the show, the painting, the step.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 1) << "active: " << aktiv;
        if (!aktiv) {
            // The window system makes the window active late, after another one.
            QApplication::setActiveWindow(&andere);
            // The lock is lifted only after the step has run, so this activation arrives late and
            // belongs to the show already served; the count stays at 1.
            sperre.an = false;
            QApplication::setActiveWindow(&f);
            QApplication::processEvents();
            EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 1) << "the late activation of the show";
        }
        QApplication::setActiveWindow(&andere);
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 2) << "active: " << aktiv;
    }
}

// An active window of nullptr stands for another program having the activation, as no window of
// this one is active then.
TEST(ErstesZeigen, AnActivationStepWaitsForAnotherWindowOfTheProgramNotForAnotherProgram) {
    QWidget andere;
    andere.show();
    QApplication::processEvents();
    Fenster f;
    f.schritt(Fenster::Zeitpunkt::Aktivierung, QStringLiteral("rechnet"));
    f.show();
    QApplication::setActiveWindow(&f);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 1);

    // Another program takes the activation and gives it back: the program's windows stay as they were.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 1) << "back from another program";

    // A window of the program (a dialog the window opened) closes: the step runs.
    QApplication::setActiveWindow(&andere);
    // The detour through another program comes while the other window was the last active one
    // here. It must not hide that the window is being returned to from a window of the program, so
    // the count goes from 1 to 2.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&andere);
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_EQ(f.protokoll.count(QStringLiteral("rechnet")), 2) << "back from a window of the program";
}

}  // namespace
