// Runs every test of one executable inside a QApplication on the offscreen platform, with one
// screen of 1280 x 1024 pixels at 96 dpi (Bildschirm.json), as a desktop under X has it: windows
// lay themselves out for a screen of that size, not for the platform's small default one. Under
// FEDRANO_FENSTERMANAGER (the file that names the display of tests/shell/Fenstermanager.sh) they
// run on that display instead, with its window manager.
// A message box that no test expects fails the test instead of waiting for a click.

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/Fensterplatz.h"
#include "platform/Meldungen.h"

int main(int argc, char** argv) {
    // The window check in real frames: on the display of tests/shell/Fenstermanager.sh.
    QFile display(qEnvironmentVariable("FEDRANO_FENSTERMANAGER"));
    if (!display.fileName().isEmpty() && display.open(QIODevice::ReadOnly)) {
        qputenv("DISPLAY", display.readAll().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (const QByteArray plattform = qgetenv("QT_QPA_PLATFORM"); plattform.isEmpty() || plattform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + FEDRANO_TEST_BILDSCHIRM);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fedrano"));
    // Windows open where the program places them, as in the program.
    fensterplatz::Einrichten();
    meldung::setzeHandler([](const meldung::Meldung& m) {
        ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
        return m.knoepfe == meldung::Knoepfe::Ok ? meldung::Antwort::Ok : meldung::Antwort::Nein;
    });
    return RUN_ALL_TESTS();
}
