// The largest window with its frame: windows that grow with their contents (by WachseMitInhalt,
// by a string grid filled after showing, by a list wider than the room) stop where the window
// with the frame the window system gives it fills 1024 x 768, on a screen larger than that
// (the tests' screen is 1280 x 1024, so that the screen holds no window to that size).

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/MyStringGrid.h"

namespace {

QSize rahmen(const QWidget& w) { return w.frameGeometry().size() - w.size(); }

// Contents that want the size they are given.
class Wunsch : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return wunsch; }
    QSize wunsch{100, 100};
};

void zeige(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

TEST(FensterGroesse, TheRoomForTheContentsIsTheLargestWindowLessTheFrame) {
    QWidget w;
    zeige(w);
    ASSERT_GT(rahmen(w).width(), 0) << "the platform gives top-level windows a frame";
    ASSERT_GT(rahmen(w).height(), 0);
    EXPECT_EQ(GroessterInhalt(&w).width() + rahmen(w).width(), GroesstesFenster.width());
    EXPECT_EQ(GroessterInhalt(&w).height() + rahmen(w).height(), GroesstesFenster.height());

    // A window not shown yet has no frame of its own: it takes the frame of its opener.
    QWidget neu(&w, Qt::Dialog);
    EXPECT_EQ(GroessterInhalt(&neu).width() + rahmen(w).width(), GroesstesFenster.width());
    EXPECT_EQ(GroessterInhalt(&neu).height() + rahmen(w).height(), GroesstesFenster.height());
}

// A window whose contents want more than the largest window, grown in each of the kit's ways.
TEST(FensterGroesse, AWindowGrowingWithItsContentsFitsTheLargestWindowWithItsFrame) {
    struct Fall {
        const char* wie;
        std::function<void(QWidget& fenster, QVBoxLayout& layout)> wachse;
    };
    const Fall faelle[] = {
        {"WachseMitInhalt",
         [](QWidget& fenster, QVBoxLayout& layout) {
             auto* inhalt = new Wunsch(&fenster);
             layout.addWidget(inhalt);
             zeige(fenster);
             inhalt->wunsch = QSize(1200, 900);
             inhalt->updateGeometry();
             WachseMitInhalt(&fenster);
         }},
        {"a string grid filled after showing",
         [](QWidget& fenster, QVBoxLayout& layout) {
             auto* grid = new TMyStringGrid(&fenster);
             grid->SetColCount(12);
             grid->SetRowCount(1);
             layout.addWidget(grid);
             zeige(fenster);
             grid->SetRowCount(60);
             grid->RichteEin({{16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, 0});
         }},
        {"a list wider than the room",
         [](QWidget& fenster, QVBoxLayout& layout) {
             auto* liste = new QListWidget(&fenster);
             layout.addWidget(liste);
             zeige(fenster);
             liste->addItem(QString(300, u'W'));
             ListeNachInhalt(*liste, 300);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        QWidget fenster;
        auto* layout = new QVBoxLayout(&fenster);
        f.wachse(fenster, *layout);
        QApplication::processEvents();
        EXPECT_LE(fenster.frameGeometry().width(), GroesstesFenster.width());
        EXPECT_LE(fenster.frameGeometry().height(), GroesstesFenster.height());
        EXPECT_GE(fenster.frameGeometry().width(), GroesstesFenster.width() - 1) << "it grows up to the largest window";
    }
}

}  // namespace
