#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "platform/MyDateForm.h"

namespace {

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
    taste(Qt::Key_Down);
    taste(Qt::Key_Right, 3);
    EXPECT_EQ(fokus(), QStringLiteral("PanelTag12"));
    taste(Qt::Key_Return);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("PanelMonat1"));
    taste(Qt::Key_Down);
    taste(Qt::Key_Left);
    EXPECT_EQ(fokus(), QStringLiteral("PanelMonat6"));
    taste(Qt::Key_Space);
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("DatumLabel"))->text(), QStringLiteral("12.06.JJJJ"));

    taste(Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("ListBox1"));
    taste(Qt::Key_Down);
    taste(Qt::Key_Tab);
    taste(Qt::Key_Down, 4);
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("DatumLabel"))->text(), QStringLiteral("12.06.2004"));

    taste(Qt::Key_Backtab, 3);
    EXPECT_EQ(fokus(), QStringLiteral("PanelTag12")) << "Tab enters the days at the chosen one";
    taste(Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible()) << "Enter on a panel chooses it and does not close the dialog";
    taste(Qt::Key_Tab, 3);
    taste(Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.HoleDatum(), QStringLiteral("12.06.2004"));
}

}  // namespace
