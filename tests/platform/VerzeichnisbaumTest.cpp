/*
 * Checks how long the tree keeps its start folder: setzeStart and zeigeStart make it the current
 * index, and the first input of the user makes start() invalid. The same steps run for a key, a
 * click and a turn of the wheel over one temporary folder tree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "platform/Verzeichnisbaum.h"

namespace {

TEST(Verzeichnisbaum, TheStartFolderIsCurrentUntilTheUserTakesTheTreeOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Daten/Bundesliga")));
    struct Fall {
        const char* was;
        std::function<void(Verzeichnisbaum&)> eingabe;
    };
    const Fall faelle[] = {
        {"a key", [](Verzeichnisbaum& b) { QTest::keyClick(&b, Qt::Key_Down); }},
        {"a click", [](Verzeichnisbaum& b) { QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"the wheel",
         [](Verzeichnisbaum& b) {
             // An angle delta of -120 is one notch of a usual wheel, turned towards the user.
             QWheelEvent rad(QPointF(2, 2), b.viewport()->mapToGlobal(QPointF(2, 2)), {}, QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(b.viewport(), &rad);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case needs a tree of its own, since the input of the case before has already ended
        // the start.
        Verzeichnisbaum baum(dir.path(), nullptr);
        EXPECT_EQ(baum.model(), baum.modell());
        EXPECT_FALSE(baum.header()->isVisible());
        baum.show();
        const QModelIndex start = baum.modell()->index(dir.filePath(QStringLiteral("Daten/Bundesliga")));
        ASSERT_TRUE(start.isValid());
        baum.setzeStart(start);
        baum.zeigeStart();
        EXPECT_EQ(baum.currentIndex(), start);
        EXPECT_EQ(QModelIndex(baum.start()), start);
        f.eingabe(baum);
        EXPECT_FALSE(baum.start().isValid());
    }
}

}  // namespace
