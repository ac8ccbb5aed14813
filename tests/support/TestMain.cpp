// Runs every test of one executable inside a QApplication on the offscreen platform.
// A message box that no test expects fails the test instead of waiting for a click.

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Meldungen.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fedrano"));
    meldung::setzeHandler([](const meldung::Meldung& m) {
        ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
        return m.knoepfe == meldung::Knoepfe::Ok ? meldung::Antwort::Ok : meldung::Antwort::Nein;
    });
    return RUN_ALL_TESTS();
}
