// Where windows open (Fensterplatz.h): centred over their opener with their frame once they have
// their final size, on the screen's free room, scrolling inside where they cannot fit, kept where
// the user or the program put them. The tests' screen is 1280 x 1024; the offscreen window system
// draws a frame of 2 pixels around every window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "platform/FensterGroesse.h"
#include "platform/Fensterplatz.h"

namespace {

// A dialog whose contents a step of its first show fills: a block of the given size.
class Fenster : public ErstesZeigen<QDialog> {
public:
    explicit Fenster(QWidget* eltern = nullptr) : ErstesZeigen(eltern) {
        auto* layout = new QVBoxLayout(this);
        block = new QLabel(this);
        layout->addWidget(block);
        knopf = new QPushButton(QStringLiteral("OK"), this);
        layout->addWidget(knopf);
        // The window takes the size of its contents, as the views with a grid filled on showing.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        block->setFixedSize(100, 50);
    }
    void fuelle(Zeitpunkt zeitpunkt, QSize groesse) {
        beimErstenZeigen(zeitpunkt, [this, groesse] { block->setFixedSize(groesse); });
    }
    QLabel* block;
    QPushButton* knopf;
};

QRect freieFlaeche() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window's frame as the window system draws it.
QRect rahmen(const QWidget& w) { return w.windowHandle()->frameGeometry(); }

// What the window computes once it shows, and what it is then laid out and placed by, in.
void warte() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

void zeigeUndWarte(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    warte();
}

int abstand(QPoint a, QPoint b) { return (a - b).manhattanLength(); }

TEST(Fensterplatz, AWindowOpensCentredOverItsOpenerAtTheSizeItsFirstShowGaveIt) {
    QDialog eltern;
    eltern.setGeometry(150, 120, 700, 500);
    zeigeUndWarte(eltern);
    using Z = Fenster::Zeitpunkt;
    for (const Z zeitpunkt : {Z::Vorher, Z::Nachher, Z::Eingereiht}) {
        SCOPED_TRACE(static_cast<int>(zeitpunkt));
        Fenster f(&eltern);
        f.fuelle(zeitpunkt, QSize(600, 300));
        f.show();
        if (zeitpunkt != Z::Eingereiht) {
            // Filled while it shows: placed before it appears.
            EXPECT_EQ(f.block->size(), QSize(600, 300));
            EXPECT_LE(abstand(f.frameGeometry().center(), eltern.frameGeometry().center()), 2);
        }
        warte();
        EXPECT_EQ(f.block->size(), QSize(600, 300));
        EXPECT_LE(abstand(rahmen(f).center(), rahmen(eltern).center()), 2) << "centred at its filled size";
    }
}

TEST(Fensterplatz, AWindowOpensWhollyOnTheScreenWithItsFrame) {
    // An opener in the bottom right corner; a window without opener centres on the screen.
    QDialog eltern;
    const QRect frei = freieFlaeche();
    eltern.setGeometry(frei.right() - 300, frei.bottom() - 200, 280, 180);
    zeigeUndWarte(eltern);
    for (QWidget* oeffner : {static_cast<QWidget*>(&eltern), static_cast<QWidget*>(nullptr)}) {
        Fenster f(oeffner);
        f.fuelle(Fenster::Zeitpunkt::Eingereiht, QSize(700, 500));
        zeigeUndWarte(f);
        EXPECT_TRUE(frei.contains(rahmen(f))) << rahmen(f).x() << "," << rahmen(f).y();
        if (!oeffner) {
            EXPECT_LE(abstand(rahmen(f).center(), frei.center()), 2);
        }
    }
}

TEST(Fensterplatz, AWindowTheUserWorksInStaysWhereItIsUnlessItGrowsOverTheScreensEdge) {
    Fenster f;
    zeigeUndWarte(f);
    QTest::mouseClick(f.knopf, Qt::LeftButton);
    const QPoint ecke = rahmen(f).topLeft();
    f.block->setFixedSize(150, 80);
    warte();
    EXPECT_EQ(rahmen(f).topLeft(), ecke) << "not centred again";

    f.block->setFixedSize(900, 600);
    warte();
    EXPECT_TRUE(freieFlaeche().contains(rahmen(f)));
}

TEST(Fensterplatz, AWindowLargerThanTheLargestWindowGetsItsRoomAndScrollsWhatItCannotShow) {
    struct Fall {
        const char* was;
        QSize wunsch;
        QSize mindestens;
        bool rollt;
    };
    const Fall faelle[] = {
        {"wants more than the room", QSize(1500, 1100), QSize(200, 100), false},
        {"needs more than the room", QSize(1500, 1100), QSize(1100, 900), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QDialog f;
        auto* layout = new QVBoxLayout(&f);
        std::vector<QPushButton*> knoepfe;
        for (int i = 0; i < 3; ++i) knoepfe.push_back(new QPushButton(QString::number(i), &f));
        auto* gross = new QLabel(&f);
        gross->setMinimumSize(fall.mindestens);
        gross->resize(fall.wunsch);
        layout->addWidget(knoepfe[0]);
        layout->addWidget(gross);
        layout->addWidget(knoepfe[1]);
        layout->addWidget(knoepfe[2]);
        QWidget::setTabOrder(knoepfe[2], knoepfe[0]);
        f.resize(fall.wunsch);
        knoepfe[1]->setFocus();
        zeigeUndWarte(f);
        EXPECT_LE(rahmen(f).width(), GroesstesFenster.width());
        EXPECT_LE(rahmen(f).height(), GroesstesFenster.height());
        EXPECT_GE(rahmen(f).width(), GroesstesFenster.width() - 1) << "it takes the room";
        EXPECT_TRUE(freieFlaeche().contains(rahmen(f)));
        const QScrollArea* flaeche = f.findChild<QScrollArea*>();
        ASSERT_EQ(flaeche != nullptr, fall.rollt);
        if (!fall.rollt) continue;
        // Every control inside the scroll area, in its size and Tab order, the focus where it was.
        EXPECT_TRUE(flaeche->isAncestorOf(gross));
        EXPECT_EQ(gross->size().expandedTo(fall.mindestens), gross->size());
        EXPECT_TRUE(flaeche->verticalScrollBar()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), knoepfe[1]);
        QTest::keyClick(knoepfe[1], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), knoepfe[2]);
        QTest::keyClick(knoepfe[2], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), knoepfe[0]);
    }
}

TEST(Fensterplatz, AWindowWithAPlaceOfItsOwnStandsThereWithItsFrameAndKeepsTheProgramsCorner) {
    // The rule of a tool window: its frame's bottom right corner on a point, whatever its size.
    const QPoint punkt(700, 500);
    Fenster f;
    fensterplatz::SetzeRegel(&f, [punkt](const QSize& mitRahmen) {
        return punkt - QPoint(mitRahmen.width(), mitRahmen.height());
    });
    f.fuelle(Fenster::Zeitpunkt::Eingereiht, QSize(300, 200));
    zeigeUndWarte(f);
    EXPECT_EQ(rahmen(f).bottomRight() + QPoint(1, 1), punkt) << "at the size it grew to";

    // A window the program moved before showing it: its frame's corner stands there.
    Fenster g;
    g.move(40, 30);
    zeigeUndWarte(g);
    EXPECT_EQ(rahmen(g).topLeft(), QPoint(40, 30));
}

}  // namespace
