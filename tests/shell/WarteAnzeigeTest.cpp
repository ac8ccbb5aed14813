/*
 * Checks that a WarteAnzeige puts up its box and the wait cursor at once and takes both away when
 * its scope ends, normally or by an exception. One helper looks for the box among the window's
 * children, the other reads the application's override cursor. Without a text only the cursor
 * appears.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <stdexcept>

#include "shell/NachrichtenBox1Form.h"
#include "shell/WarteAnzeige.h"

namespace {

// Gives nullptr when the window has no such descendant; a box that was merely hidden would still
// be found.
TNachrichtenBox1* wartebox(const QWidget& eltern) { return eltern.findChild<TNachrichtenBox1*>(); }

bool wartecursor() {
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST(WarteAnzeige, ShowsCursorAndBoxBeforeTheWorkAndTakesThemAwayOnEveryExit) {
    QWidget fenster;
    fenster.show();
    // The carriage return has to arrive in the label as a line feed, as the comparison below
    // expects.
    const QString text = QStringLiteral("Die Saisons werden gelesen.\rBitte haben Sie einen Moment Geduld!");
    {
        const WarteAnzeige warten(&fenster, text);
        ASSERT_NE(wartebox(fenster), nullptr);
        EXPECT_TRUE(wartebox(fenster)->isVisible());
        EXPECT_EQ(wartebox(fenster)->findChild<QLabel*>(QStringLiteral("NachrichtLabel"))->text(),
                  QStringLiteral("Die Saisons werden gelesen.\nBitte haben Sie einen Moment Geduld!"));
        EXPECT_TRUE(wartecursor());
    }
    EXPECT_EQ(wartebox(fenster), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_THROW(
        {
            const WarteAnzeige warten(&fenster, text);
            throw std::runtime_error("Datei nicht lesbar");
        },
        std::runtime_error);
    EXPECT_EQ(wartebox(fenster), nullptr) << "an exception takes the box away";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    {
        const WarteAnzeige nurCursor(&fenster);
        EXPECT_TRUE(wartecursor());
        EXPECT_EQ(wartebox(fenster), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
