// The window check in real frames: every window of the window check (FensterPruefung.h), at 9 and
// at 12 point, opened under a window manager (openbox on an X server with a screen of 1024 x 768,
// started by Fenstermanager.sh for the tests of CTest that need it) as a user opens it, three
// times in a run:
//  - each time it opens wholly on the screen with the frame the window manager draws (title bar
//    and borders, measured once the window manager has framed it, the window has computed what it
//    shows and stands still); the first time it is the first window of its run, as the main
//    window is of the program's, and the window system's frame is not known before it draws it;
//  - the second and the third time it opens in the same place and size, as every window after
//    the main window opens in every run of the program;
//  - its title stands whole in the title bar the window manager draws (the window is as wide as
//    its title needs in the window manager's font).
//
// And the tool window "Neue Trainer" stands above the coach database's button "Neuer Trainer" that
// opened it, with the frame the window manager draws: the button stays whole in view.
//
// And the main window, opened as the program opens it (the splash, then the main window, which
// maximizes itself on this screen), takes the size the window manager gives it and the screen
// shows it drawn whole (what the screen holds in its place is what it draws); a dialog opened over
// it stands centred over it, in the same place at every start.
//
// Each test prints the window's frame as the window manager draws it the last time, for the table
// of measured frames: "Rahmen TKreuztabelle 12pt: 1012x741 at 6,13" (", scrolls inside" where the
// window's contents scroll).
//
// These tests run only on the display that FEDRANO_FENSTERMANAGER names (CTest sets it: ctest
// -R JedesFensterImRahmen); elsewhere, and where no X server can start, they are skipped. With FEDRANO_GRAB set to a directory,
// the screen is written there as each window stands (<class>-<points>pt-rahmen.png).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FensterDaten.h"
#include "FensterPruefung.h"
#include "app/Befehlsfenster.h"
#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerdatenErweiternForm.h"
#include "core/LigaDat.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "platform/FensterGroesse.h"
#include "shell/BefehlsRegister.h"
#include "shell/InfoForm.h"
#include "shell/LigaHaupt.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/Schriftgroesse.h"

namespace {

using fensterpruefung::Fenster;

std::string text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + ", " +
           std::to_string(r.y()) + ")";
}

// The window with the frame the window manager drew, once it has framed the window, the window
// has computed what it shows and window and frame have stood still for several rounds of events,
// each of which waits for the X server to have done every request before (on a busy machine the
// window manager's answers come late: standing still for a while of time alone is no proof).
QRect GerahmtUndRuhig(QWidget& w) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    fensterdaten::WarteAufDasErgebnis(w);
    QWindow* fenster = w.windowHandle();
    QRect zuletzt;
    int ruhig = 0;
    QElapsedTimer uhr;
    uhr.start();
    while (ruhig < 10 && uhr.elapsed() < 30000) {
        QTest::qWait(20);
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        const QRect jetzt = fenster->frameGeometry();
        // A window that opens maximized stands still once the window manager has maximized it
        // (on a busy machine that may take longer than the moment counted below).
        const bool angekommen = !w.isMaximized() || jetzt == fenster->screen()->availableGeometry();
        ruhig = angekommen && !fenster->frameMargins().isNull() && jetzt == zuletzt ? ruhig + 1 : 0;
        zuletzt = jetzt;
    }
    EXPECT_EQ(ruhig, 10) << "the window manager did not frame the window, or it did not stand still";
    return zuletzt;
}

// Why the test cannot run under the window manager of Fenstermanager.sh, or nothing when it can:
// outside the run that starts it, and where no X server could start (Fenstermanager.sh).
std::string OhneFenstermanager() {
    const QString display = qEnvironmentVariable("FEDRANO_FENSTERMANAGER");
    if (display.isEmpty()) return "runs under a window manager: ctest -R JedesFensterImRahmen";
    if (!QFile::exists(display)) return "no X server could start on this machine (the output of FenstermanagerStart says why)";
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "no display of Fenstermanager.sh";
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), GroesstesFenster)
        << "the screen of Fenstermanager.sh";
    return {};
}

// How many columns of the title bar of the frame `rahmen` (title bar `titelHoehe` high) show
// something on the screen: the window's icon, its title and the frame's buttons. The title bar's
// background changes from its top to its bottom only, so a column shows something where one of
// its pixels differs from the colour most of its row has.
int gezeichneteTitelSpalten(const QRect& rahmen, int titelHoehe) {
    const QImage bild = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const int oben = rahmen.top() + 2;
    const int unten = rahmen.top() + titelHoehe - 3;
    const int links = rahmen.left() + 1;
    const int rechts = rahmen.right() - 1;
    std::vector<QRgb> grund;
    for (int y = oben; y <= unten; ++y) {
        std::map<QRgb, int> anzahl;
        for (int x = links; x <= rechts; ++x) ++anzahl[bild.pixel(x, y)];
        grund.push_back(std::max_element(anzahl.begin(), anzahl.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    }
    int spalten = 0;
    for (int x = links; x <= rechts; ++x) {
        bool etwas = false;
        for (int y = oben; y <= unten && !etwas; ++y) {
            const QRgb p = bild.pixel(x, y);
            const QRgb g = grund[static_cast<std::size_t>(y - oben)];
            etwas = std::abs(qRed(p) - qRed(g)) + std::abs(qGreen(p) - qGreen(g)) + std::abs(qBlue(p) - qBlue(g)) > 60;
        }
        spalten += etwas ? 1 : 0;
    }
    return spalten;
}

// The window's title stands whole in its title bar. The window manager shortens a title too long
// for its title bar, in a font of its own: the title bar of the window shows as much as that of a
// window of its kind with the same title as wide as the screen allows, which shows the whole title
// (the icon and the buttons of the two are the same).
void titelGanz(QWidget& w, const QRect& rahmen) {
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    if (w.windowTitle().isEmpty() || rahmen.width() >= bildschirm.width()) return;
    const QMargins gezeichnet = w.windowHandle()->frameMargins();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const int fenster = gezeichneteTitelSpalten(rahmen, gezeichnet.top());
    QWidget muster(nullptr, w.windowFlags());
    muster.setWindowTitle(w.windowTitle());
    const QSize breit(bildschirm.width() - gezeichnet.left() - gezeichnet.right(), w.height());
    if (w.minimumSize() == w.maximumSize()) {
        muster.setFixedSize(breit);
    } else {
        muster.resize(breit);
    }
    muster.show();
    const QRect musterRahmen = GerahmtUndRuhig(muster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&muster));
    const int ganz = gezeichneteTitelSpalten(musterRahmen, muster.windowHandle()->frameMargins().top());
    EXPECT_GE(fenster, ganz - 2) << "the title \"" << w.windowTitle().toStdString() << "\" is cut in the title bar: "
                                 << fenster << " columns show something, " << ganz << " where the title stands whole";
}

class FensterImRahmen : public ::testing::TestWithParam<std::tuple<Fenster, int>> {};

TEST_P(FensterImRahmen, OpensWhollyOnTheScreenInTheSamePlace) {
    if (const std::string grund = OhneFenstermanager(); !grund.empty()) GTEST_SKIP() << grund;
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    const auto& [zeile, punkte] = GetParam();
    const Schriftgroesse schrift(punkte);
    std::unique_ptr<fensterdaten::OffeneLiga> liga;
    if (zeile.liga) liga = std::make_unique<fensterdaten::OffeneLiga>();
    std::array<QRect, 3> plaetze;
    std::array<std::string, 3> rahmen;
    for (std::size_t lauf = 0; lauf < plaetze.size(); ++lauf) {
        SCOPED_TRACE("opening " + std::to_string(lauf + 1));
        std::unique_ptr<QWidget> w = zeile.erzeuge();
        w->show();
        plaetze[lauf] = GerahmtUndRuhig(*w);
        const QMargins gezeichnet = w->windowHandle()->frameMargins();
        EXPECT_GT(gezeichnet.top(), gezeichnet.bottom()) << "a frame with a title bar";
        const QMargins gezaehlt = Rahmen(w.get());
        rahmen[lauf] = "drawn " + std::to_string(gezeichnet.left()) + "/" + std::to_string(gezeichnet.top()) + "/" +
                       std::to_string(gezeichnet.right()) + "/" + std::to_string(gezeichnet.bottom()) + ", counted " +
                       std::to_string(gezaehlt.left()) + "/" + std::to_string(gezaehlt.top()) + "/" +
                       std::to_string(gezaehlt.right()) + "/" + std::to_string(gezaehlt.bottom());
        EXPECT_TRUE(bildschirm.contains(plaetze[lauf])) << "the window with its frame: " << text(plaetze[lauf]);
        if (lauf + 1 == plaetze.size()) {
            const QRect& r = plaetze[lauf];
            const bool rollt = w->findChild<QScrollArea*>(QStringLiteral("Rollflaeche")) != nullptr;
            std::cout << "Rahmen " << zeile.name << " " << punkte << "pt: " << r.width() << "x" << r.height() << " at "
                      << r.x() << "," << r.y() << (rollt ? ", scrolls inside" : "") << std::endl;
        }
        if (const QString ordner = qEnvironmentVariable("FEDRANO_GRAB"); !ordner.isEmpty() && lauf + 1 == plaetze.size())
            QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + u'/' + QString::fromLatin1(zeile.name) + u'-' +
                                                                 QString::number(punkte) + QStringLiteral("pt-rahmen.png"));
        if (lauf + 1 == plaetze.size()) titelGanz(*w, plaetze[lauf]);
        w.reset();
        QApplication::processEvents();
    }
    EXPECT_EQ(plaetze[1], plaetze[2]) << "second " << text(plaetze[1]) << " (" << rahmen[1] << "), third "
                                      << text(plaetze[2]) << " (" << rahmen[2] << ")";
}

INSTANTIATE_TEST_SUITE_P(JedesFensterImRahmen, FensterImRahmen,
                         ::testing::Combine(::testing::ValuesIn(fensterpruefung::AlleFenster()), ::testing::Values(9, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<Fenster, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "pt";
                         });

class WerkzeugImRahmen : public ::testing::TestWithParam<int> {};

TEST_P(WerkzeugImRahmen, TheCoachToolWindowLeavesTheButtonThatOpenedItWhole) {
    if (const std::string grund = OhneFenstermanager(); !grund.empty()) GTEST_SKIP() << grund;
    const Schriftgroesse schrift(GetParam());
    fensterdaten::OffeneLiga liga;
    RegistriereBefehlsfenster(Befehlsregister());
    TTrainerDatenbank datenbank;
    datenbank.show();
    GerahmtUndRuhig(datenbank);
    auto* knopf = datenbank.findChild<QPushButton*>(QStringLiteral("TrainerNeuButton"));
    ASSERT_NE(knopf, nullptr);
    ASSERT_TRUE(knopf->isEnabled());
    knopf->setFocus();
    QRect werkzeug;
    ModalHelfer<TTrainerdatenErweitern> offen([&](TTrainerdatenErweitern* w) {
        werkzeug = GerahmtUndRuhig(*w);
        w->reject();
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(offen.treffer(), 1);
    const QRect knopfAmSchirm(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
    EXPECT_LE(werkzeug.bottom(), knopfAmSchirm.top() - 1)
        << "the window with its frame ends at " << werkzeug.bottom() << ", the button begins at " << knopfAmSchirm.top();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(werkzeug)) << text(werkzeug);
}

INSTANTIATE_TEST_SUITE_P(JedesFensterImRahmen, WerkzeugImRahmen, ::testing::Values(9, 12),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "pt"; });

// The program directory of a start of the program: a copy of the full data, the league index not
// read yet, FEDRANO_HOME on it while the start lasts.
class Programmordner {
public:
    Programmordner() : vorher_(qgetenv("FEDRANO_HOME")) {
        fensterdaten::kopiere(fensterdaten::VolleDaten(), tmp_.path());
        qputenv("FEDRANO_HOME", tmp_.path().toLocal8Bit());
    }
    ~Programmordner() {
        SchliesseSaison();
        ClearLigaControl();
        LigaListe.clear();
        AnzahlLigen = 0;
        qputenv("FEDRANO_HOME", vorher_);
    }
    Programmordner(const Programmordner&) = delete;
    Programmordner& operator=(const Programmordner&) = delete;

private:
    QTemporaryDir tmp_;
    QByteArray vorher_;
};

// The share of the pixels of `a` that differ from those of `b` (of the same size) by more than a
// shade in any colour.
double andereBildpunkte(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 anders = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            const bool gleich = std::abs(qRed(p[c]) - qRed(q[c])) <= 8 && std::abs(qGreen(p[c]) - qGreen(q[c])) <= 8 &&
                                std::abs(qBlue(p[c]) - qBlue(q[c])) <= 8;
            anders += gleich ? 0 : 1;
        }
    }
    return double(anders) / (double(x.width()) * x.height());
}

// The window has the size and place the window manager gave it, and in its place the screen shows
// what it draws: no black, nothing of a window before it.
void ganzGezeichnet(QWidget& fenster) {
    const QWindow* handle = fenster.windowHandle();
    EXPECT_EQ(fenster.geometry(), handle->geometry())
        << "the window draws " << text(fenster.geometry()) << ", the window manager gave " << text(handle->geometry());
    const QImage gezeigt = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(handle->geometry());
    const double anders = andereBildpunkte(gezeigt, fenster.grab().toImage());
    EXPECT_LT(anders, 0.001) << "of the window's place on the screen, " << anders * 100
                             << " % show something else than the window draws";
}

// A start of the program as main() makes it: the splash, then the main window, which maximizes
// itself on a screen less than 1152 pixels wide when it is first activated. Gives the main window
// once the window manager has framed it and it stands still.
std::unique_ptr<TLigaHaupt> StarteProgramm() {
    RegistriereBefehlsfenster(Befehlsregister());
    {
        auto startbild = std::make_unique<TInfo>();
        startbild->ZeigeAlsSplash();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(startbild.get()));
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    auto fenster = std::make_unique<TLigaHaupt>();
    fenster->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->isMaximized(); }, 30000)) << "the main window maximizes itself";
    GerahmtUndRuhig(*fenster);
    return fenster;
}

class HauptfensterImRahmen : public ::testing::TestWithParam<int> {};

// The main window takes the size the window manager gives it (the free room of the screen) and
// the screen shows it drawn whole: in its place the screen holds what the window draws, no black
// and nothing of the splash or of a window closed before.
TEST_P(HauptfensterImRahmen, OpensMaximizedDrawnWholeAndDialogsStandInTheSamePlaceEveryStart) {
    if (const std::string grund = OhneFenstermanager(); !grund.empty()) GTEST_SKIP() << grund;
    const Schriftgroesse schrift(GetParam());
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    std::array<QRect, 2> dialogPlaetze;
    for (std::size_t start = 0; start < dialogPlaetze.size(); ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        const Programmordner ordner;
        MeldungsRecorder meldungen;
        std::unique_ptr<TLigaHaupt> fenster = StarteProgramm();
        QWindow* handle = fenster->windowHandle();
        EXPECT_EQ(handle->frameGeometry(), bildschirm->availableGeometry())
            << "maximized: " << text(handle->frameGeometry());
        ganzGezeichnet(*fenster);
        if (const QString ziel = qEnvironmentVariable("FEDRANO_GRAB"); !ziel.isEmpty())
            bildschirm->grabWindow(0).save(ziel + QStringLiteral("/TLigaHaupt-") + QString::number(GetParam()) +
                                          QStringLiteral("pt-start") + QString::number(start + 1) + QStringLiteral(".png"));
        EXPECT_EQ(meldungen.anzahl(), 0u);

        // A dialog opened over the main window stands centred over it, in the same place every start.
        ModalHelfer<QDialog> dialog([&](QDialog* d) {
            dialogPlaetze[start] = GerahmtUndRuhig(*d);
            d->reject();
        });
        fenster->fuehreAus(Befehl::LigaNeu);
        ASSERT_EQ(dialog.treffer(), 1);
        const QRect haupt = handle->frameGeometry();
        EXPECT_LE(std::abs(dialogPlaetze[start].center().x() - haupt.center().x()), 1) << text(dialogPlaetze[start]);
        EXPECT_LE(std::abs(dialogPlaetze[start].center().y() - haupt.center().y()), 1) << text(dialogPlaetze[start]);

        // Back to its normal size and maximized again, the window is drawn whole each time.
        fenster->showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster->isMaximized(); }, 30000));
        const QRect normal = GerahmtUndRuhig(*fenster);
        EXPECT_TRUE(bildschirm->availableGeometry().contains(normal)) << text(normal);
        EXPECT_LT(normal.width(), bildschirm->availableGeometry().width()) << text(normal);
        ganzGezeichnet(*fenster);
        fenster->showMaximized();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fenster->isMaximized(); }, 30000));
        GerahmtUndRuhig(*fenster);
        EXPECT_EQ(handle->frameGeometry(), bildschirm->availableGeometry())
            << "maximized again: " << text(handle->frameGeometry());
        ganzGezeichnet(*fenster);
        fenster.reset();
        QApplication::processEvents();
    }
    EXPECT_EQ(dialogPlaetze[0], dialogPlaetze[1]) << text(dialogPlaetze[0]) << ", then " << text(dialogPlaetze[1]);
}

INSTANTIATE_TEST_SUITE_P(JedesFensterImRahmen, HauptfensterImRahmen, ::testing::Values(9, 12),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "pt"; });

}  // namespace
