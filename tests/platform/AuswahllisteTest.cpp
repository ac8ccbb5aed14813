#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/Auswahlliste.h"

namespace {

// The list gets the focus by Tab and from the program without a row becoming current or
// chosen; a click or a key chooses, and a row chosen before keeps its place when the focus comes
// back.
TEST(Auswahlliste, TheFocusAloneChoosesNoRow) {
    QDialog fenster;
    auto* feld = new QLineEdit(&fenster);
    auto* liste = new Auswahlliste(&fenster);
    liste->addItems({QStringLiteral("Aachen"), QStringLiteral("Bochum"), QStringLiteral("Celle")});
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(feld);
    layout->addWidget(liste);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

    feld->setFocus();
    // No row is reported current on the way either: a window that takes the current row for the
    // chosen one on each change would have taken the first.
    QSignalSpy zeilen(liste, &QListWidget::currentRowChanged);
    QTest::keyClick(feld, Qt::Key_Tab);
    ASSERT_TRUE(liste->hasFocus());
    EXPECT_EQ(liste->currentRow(), -1);
    EXPECT_EQ(liste->gewaehlt(), nullptr);
    EXPECT_EQ(zeilen.count(), 0);

    QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_NE(liste->gewaehlt(), nullptr);
    EXPECT_EQ(liste->gewaehlt()->text(), QStringLiteral("Aachen"));

    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(2)).center());
    EXPECT_EQ(liste->gewaehlt()->text(), QStringLiteral("Celle"));
    feld->setFocus();
    liste->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(liste->currentRow(), 2);
    EXPECT_EQ(liste->gewaehlt()->text(), QStringLiteral("Celle"));

    liste->clearSelection();
    EXPECT_EQ(liste->gewaehlt(), nullptr) << "a current row that is not selected is not chosen";
}

}  // namespace
