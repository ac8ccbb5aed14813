/*
 * Checks moving and choosing by keyboard in a grid of buttons. Each test builds a fresh Raster,
 * sends key presses to the focused widget and reads back which button has the focus and which was
 * clicked. The line edits before and after the buttons show where Tab enters and leaves the
 * choice.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/Tastenwahl.h"
#include "platform/WahlKnopf.h"

namespace {

// Buttons "1" to "14" in rows of four; "7" is disabled and "10" hidden:
//    1  2  3  4
//    5  6 (7) 8
//    9 [10] 11 12
//   13 14
struct Raster {
    // Declared first because the members below are created as its children; they are deleted with
    // it.
    QWidget fenster;
    QLineEdit* davor = new QLineEdit(&fenster);
    std::vector<WahlKnopf*> knoepfe;
    QLineEdit* danach;
    Tastenwahl* wahl = new Tastenwahl(&fenster);
    // Number of the button clicked last, 0 while none was.
    int gewaehlt = 0;

    Raster() {
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(davor);
        for (int n = 1; n <= 14; ++n) {
            auto* k = new WahlKnopf(&fenster);
            k->setText(QString::number(n));
            QObject::connect(k, &QToolButton::clicked, [this, n] { gewaehlt = n; });
            layout->addWidget(k);
            // Counted from zero: button 7 goes to row 1, column 2.
            wahl->fuegeHinzu(k, (n - 1) / 4, (n - 1) % 4);
            knoepfe.push_back(k);
        }
        // Created after the buttons, since Tab follows the order of creation.
        danach = new QLineEdit(&fenster);
        layout->addWidget(danach);
        // Changed only after joining the choice, so their state must be looked at when a key
        // arrives.
        knopf(7)->setEnabled(false);
        knopf(10)->hide();
        fenster.show();
        // Widgets report focus only in the active window.
        QApplication::setActiveWindow(&fenster);
    }
    WahlKnopf* knopf(int n) { return knoepfe[std::size_t(n - 1)]; }
    int fokus() {
        for (int n = 1; n <= 14; ++n)
            if (knopf(n)->hasFocus()) return n;
        return 0;
    }
};

TEST(Tastenwahl, ArrowsMoveByColumnAndRowEnterAndSpaceChoose) {
    struct Fall {
        Qt::Key taste;
        int start, fokus, gewaehlt;
    };
    // Right and Left run on across row ends (4 to 5) and skip 7 and 10. Down and Up stay in their
    // column, so 6 goes past 10 to 14, while 12 stays because the last row has no fourth button.
    const Fall faelle[] = {
        {Qt::Key_Right, 1, 2, 0},   {Qt::Key_Right, 4, 5, 0},  {Qt::Key_Right, 6, 8, 0},
        {Qt::Key_Right, 14, 14, 0}, {Qt::Key_Left, 1, 1, 0},   {Qt::Key_Left, 11, 9, 0},
        {Qt::Key_Down, 2, 6, 0},    {Qt::Key_Down, 6, 14, 0},  {Qt::Key_Down, 3, 11, 0},
        {Qt::Key_Down, 12, 12, 0},  {Qt::Key_Up, 13, 9, 0},    {Qt::Key_Up, 11, 3, 0},
        {Qt::Key_Up, 1, 1, 0},      {Qt::Key_Return, 5, 5, 5}, {Qt::Key_Enter, 14, 14, 14},
        {Qt::Key_Space, 8, 8, 8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString() + " from " + std::to_string(f.start));
        Raster r;
        r.knopf(f.start)->setFocus();
        QTest::keyClick(r.knopf(f.start), f.taste);
        EXPECT_EQ(r.fokus(), f.fokus);
        EXPECT_EQ(r.gewaehlt, f.gewaehlt);
    }
}

TEST(Tastenwahl, TheWholeChoiceIsOneTabStopThatKeepsItsPlace) {
    Raster r;
    r.davor->setFocus();
    QTest::keyClick(r.davor, Qt::Key_Tab);
    EXPECT_EQ(r.fokus(), 1);
    QTest::keyClick(r.knopf(1), Qt::Key_Down);
    QTest::keyClick(r.knopf(5), Qt::Key_Right);
    EXPECT_EQ(r.fokus(), 6);
    QTest::keyClick(r.knopf(6), Qt::Key_Tab);
    EXPECT_TRUE(r.danach->hasFocus());
    QTest::keyClick(r.danach, Qt::Key_Backtab);
    EXPECT_EQ(r.fokus(), 6);

    r.knopf(6)->setEnabled(false);
    // Disabling the button that had the focus may move it, so the starting point is set again.
    r.danach->setFocus();
    QTest::keyClick(r.danach, Qt::Key_Backtab);
    EXPECT_EQ(r.fokus(), 1) << "a Tab stop that became unusable passes it on";
}

TEST(Tastenwahl, TheFocusedButtonShowsIt) {
    Raster r;
    r.knopf(2)->setFocus();
    const QImage mitFokus = r.knopf(2)->grab().toImage();
    r.knopf(3)->setFocus();
    const QImage ohneFokus = r.knopf(2)->grab().toImage();
    EXPECT_NE(mitFokus, ohneFokus);
}

}  // namespace
