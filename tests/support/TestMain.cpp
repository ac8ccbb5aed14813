// Runs every test of one executable inside a QApplication on the offscreen platform, with one
// screen of 1280 x 1024 pixels at 96 dpi (Bildschirm.json), as a desktop under X has it: windows
// lay themselves out for a screen of that size, not for the platform's small default one. Under
// FEDRANO_FENSTERMANAGER (the file that names the display of tests/shell/Fenstermanager.sh) they
// run on that display instead, with its window manager. The application font is the program's,
// as the program sets it at start.
// A message box that no test expects fails the test instead of waiting for a click, and so does
// an argument handed to a routine that resets the records it lies in (core/Ruecksetzpruefung.h).

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "core/Ruecksetzpruefung.h"
#include "platform/Fensterplatz.h"
#include "platform/Meldungen.h"
#include "platform/Schriften.h"

namespace {

// Fails every test when a font the run needs is missing: the program's (without them Qt puts in
// whatever fontconfig likes, or draws empty boxes) and those FEDRANO_SCHRIFTEN names, the
// families of the font set the run is for (tests/CMakeLists.txt).
class SchriftenDa : public ::testing::Environment {
public:
    void SetUp() override {
        QStringList noetig{schriften::familie(), schriften::schmaleFamilie()};
        const QString satz = qEnvironmentVariable("FEDRANO_SCHRIFTEN");
        if (!satz.isEmpty()) noetig += satz.split(u';');
        for (const QString& familie : noetig)
            EXPECT_TRUE(QFontDatabase::hasFamily(familie))
                << "the font \"" << familie.toStdString()
                << "\" is not installed (./test.sh installs the fonts the tests need through scripts/deps.sh)";
    }
};

}  // namespace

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
    schriften::SetzeProgrammschrift();
    // Windows open where the program places them, as in the program.
    fensterplatz::Einrichten();
    ::testing::AddGlobalTestEnvironment(new SchriftenDa);
    meldung::setzeHandler([](const meldung::Meldung& m) {
        ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
        return m.knoepfe == meldung::Knoepfe::Ok ? meldung::Antwort::Ok : meldung::Antwort::Nein;
    });
    ruecksetzen::SetzeMelder([](const std::string& bericht) { ADD_FAILURE() << bericht; });
    return RUN_ALL_TESTS();
}
