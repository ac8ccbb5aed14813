/*
 * Operates the date dialog with the keyboard alone, by sending keys to whichever widget has the
 * focus, just as a user would meet it. One case builds a complete date through panels and lists;
 * the other tries years that a 29 February rules out. The steps build on each other, since every
 * key starts from the focus and the selection the previous one left behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "platform/MyDateForm.h"
#include "support/MeldungsRecorder.h"

namespace {

// The focus widget is looked up again for each press, because an arrow key or Tab may have moved
// the focus. It must not be null, so the dialog has to be active first.
void taste(Qt::Key k, int mal = 1) {
    for (int i = 0; i < mal; ++i) QTest::keyClick(QApplication::focusWidget(), k);
}

QString fokus() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

TEST(MyDateTastatur, ADateIsPutTogetherWithTheKeyboardAlone) {
    TMyDate dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(fokus(), QStringLiteral("ListBox2"));

    taste(Qt::Key_Backtab, 3);
    EXPECT_EQ(fokus(), QStringLiteral("PanelTag1")) << "the day panels are one Tab stop";
    // Down leads from day 1 to day 9, the panels being eight to a row, and three steps to the
    // right then end at 12.
    taste(Qt::Key_Down);
    taste(Qt::Key_Right, 3);
    EXPECT_EQ(fokus(), QStringLiteral("PanelTag12"));
    taste(Qt::Key_Return);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("PanelMonat1"));
    // Down leads from month 1 to month 7, the first of the next row of six. Left from there goes
    // on to the end of the row above, month 6.
    taste(Qt::Key_Down);
    taste(Qt::Key_Left);
    EXPECT_EQ(fokus(), QStringLiteral("PanelMonat6"));
    taste(Qt::Key_Space);
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("DatumLabel"))->text(), QStringLiteral("12.06.JJJJ"));

    taste(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("ListBox1"));
    taste(Qt::Key_Down);
    taste(Qt::Key_Tab);
    // Four presses reach 04, counted from the entry 00.
    taste(Qt::Key_Down, 4);
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("DatumLabel"))->text(), QStringLiteral("12.06.2004"));

    taste(Qt::Key_Backtab, 3);
    EXPECT_EQ(fokus(), QStringLiteral("PanelTag12")) << "Tab enters the days at the chosen one";
    taste(Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible()) << "Enter on a panel chooses it and does not close the dialog";
    // Three stops forward, over months and centuries to the list of years, where Return confirms
    // the dialog again.
    taste(Qt::Key_Tab, 3);
    taste(Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.HoleDatum(), QStringLiteral("12.06.2004"));
}

// An arrow key onto a year that the date's 29 February does not allow is refused with one
// message, and the year stays; a possible one is taken; Return in the list still closes with OK.
TEST(MyDateTastatur, AYearRefusedFromTheKeyboardIsRefusedOnce) {
    const QString k28 = QStringLiteral("Der Februar hat in dem ausgewählten Jahr leider nur 28 Tage.");
    MeldungsRecorder rec;
    TMyDate dlg;
    dlg.SetzeDatum(QStringLiteral("29.02.2008"));
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_EQ(fokus(), QStringLiteral("ListBox2"));
    const auto datum = [&dlg] { return dlg.findChild<QLabel*>(QStringLiteral("DatumLabel"))->text(); };
    const auto jahr = [&dlg](const char* liste) {
        const auto gewaehlt = dlg.findChild<QListWidget*>(QString::fromLatin1(liste))->selectedItems();
        return gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
    };

    std::size_t meldungen = 0;
    // Up would give 2007 and Down 2009, neither a leap year.
    for (const Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown}) {
        taste(k);
        // The total may grow by exactly one for each key. Setting the list back to 08 after a
        // refusal must not trigger the check, and with it the message, a second time.
        meldungen += 1;
        EXPECT_EQ(rec.texte(), std::vector<QString>(meldungen, k28)) << k;
        EXPECT_EQ(datum(), QStringLiteral("29.02.2008")) << k;
        EXPECT_EQ(jahr("ListBox2"), QStringLiteral("08")) << k;
    }

    taste(Qt::Key_Backtab);
    EXPECT_EQ(fokus(), QStringLiteral("ListBox1"));
    // Moves the century from 20 to 19 while 08 stays. 1908 is divisible by 4 and not by 100, so
    // the date is accepted.
    taste(Qt::Key_Up);
    EXPECT_EQ(rec.anzahl(), meldungen) << "1908 has a 29 February";
    EXPECT_EQ(jahr("ListBox1"), QStringLiteral("19"));
    EXPECT_EQ(datum(), QStringLiteral("29.02.1908"));
    taste(Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.HoleDatum(), QStringLiteral("29.02.1908"));
}

}  // namespace
