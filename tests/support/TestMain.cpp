// Runs every test of one executable inside a QApplication on the offscreen platform, with one
// screen of 1280 x 1024 pixels at 96 dpi (Bildschirm.json), as a desktop under X has it: windows
// lay themselves out for a screen of that size, not for the platform's small default one. The
// application font is the program's, as the program sets it at start.
// A message box that no test expects fails the test instead of waiting for a click.

#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>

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
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + FEDRANO_TEST_BILDSCHIRM);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fedrano"));
    schriften::SetzeProgrammschrift();
    ::testing::AddGlobalTestEnvironment(new SchriftenDa);
    meldung::setzeHandler([](const meldung::Meldung& m) {
        ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
        return m.knoepfe == meldung::Knoepfe::Ok ? meldung::Antwort::Ok : meldung::Antwort::Nein;
    });
    return RUN_ALL_TESTS();
}
