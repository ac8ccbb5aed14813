/*
 * Checks that the message box and the splash window are painted before their show call returns,
 * and that the info window runs modally until OK is clicked. Paint events are counted by an event
 * filter; the modal case is inspected by a callback while the window is open.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "shell/InfoForm.h"
#include "shell/Klicken.h"
#include "shell/NachrichtenBox1Form.h"
#include "support/ModalHelfer.h"

namespace {

// Counts the paint events a widget receives.
class Maler : public QObject {
public:
    explicit Maler(QWidget* w) { w->installEventFilter(this); }
    int anzahl = 0;

protected:
    // Returning false passes the event on, so the widget still paints itself while being counted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++anzahl;
        return false;
    }
};

TEST(NachrichtenBox1, IsShownAndPaintedBeforeTheLongWorkStarts) {
    TNachrichtenBox1 box;
    auto* label = finde<QLabel>(box, "NachrichtLabel");
    // Has to watch the label before the box is shown, or the first paint would be missed.
    Maler maler(label);
    box.SetzeText(
        QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\rBitte haben Sie einen Moment Geduld!"));
    box.ZeigeSofort();
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isModal());
    // The test runs no event loop of its own, so this paint must have happened inside ZeigeSofort.
    EXPECT_GE(maler.anzahl, 1);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Fedrano Nachricht"));
    // The carriage return in the text has become a line feed.
    EXPECT_EQ(label->text(),
              QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\nBitte haben Sie einen Moment Geduld!"));
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
}

TEST(Info, SplashIsBorderlessWithoutOkAndPaintedAtOnce) {
    TInfo info;
    Maler maler(finde(info, "TitelLabel"));
    info.ZeigeAlsSplash();
    EXPECT_TRUE(info.isVisible());
    EXPECT_GE(maler.anzahl, 1);
    EXPECT_TRUE(info.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(finde(info, "OkButton")->isVisible());
    EXPECT_EQ(finde<QFrame>(info, "Panel1")->frameShadow(), QFrame::Raised);
    EXPECT_EQ(finde<QLabel>(info, "TitelLabel")->text(), QStringLiteral("Fedrano"));
    EXPECT_EQ(finde<QLabel>(info, "UntertitelLabel")->text(),
              QStringLiteral("Die Fußballdatenbank für jeden Fußball Fan"));
    EXPECT_EQ(finde<QLabel>(info, "VersionLabel")->text(), QStringLiteral("Version 18"));
    EXPECT_FALSE(finde<QLabel>(info, "BildLabel")->pixmap().isNull());
}

TEST(Info, AboutWindowIsModalWithItsOkButtonBelowThePanel) {
    TInfo info;
    bool okSichtbar = false;
    QFrame::Shadow schatten = QFrame::Plain;
    // ZeigeAlsInfo blocks, so visibility and shadow are recorded from inside the callback; its
    // click on OK then ends the call with Accepted.
    ModalHelfer<TInfo> helfer([&](TInfo* i) {
        okSichtbar = finde(*i, "OkButton")->isVisible();
        schatten = finde<QFrame>(*i, "Panel1")->frameShadow();
        klicke(*i, "OkButton");
    });
    EXPECT_EQ(info.ZeigeAlsInfo(), QDialog::Accepted);
    EXPECT_EQ(helfer.treffer(), 1);
    EXPECT_TRUE(okSichtbar);
    EXPECT_EQ(schatten, QFrame::Sunken);
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info zu Fedrano"));
    EXPECT_GT(finde(info, "OkButton")->mapTo(&info, QPoint(0, 0)).y(), finde(info, "Panel1")->geometry().bottom());
}

}  // namespace
