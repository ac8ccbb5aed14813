/*
 * Sets up the application's font, translation, window placement and message handler, checks the
 * screen width, then shows a splash while the windows are registered and the main window is built.
 * A timer swaps the two once the event loop runs.
 */
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "app/Befehlsfenster.h"
#include "platform/Fensterplatz.h"
#include "platform/MeldungsDialog.h"
#include "platform/Schriften.h"
#include "platform/Uebersetzung.h"
#include "shell/BefehlsRegister.h"
#include "shell/InfoForm.h"
#include "shell/LigaHaupt.h"
#include "shell/Programmstart.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    schriften::SetzeProgrammschrift();
    LadeQtUebersetzung();
    fensterplatz::Einrichten();
    meldung::setzeHandler(meldung::zeigeAlsDialog);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen the width checked is 0. A failed check ends the program with exit
    // code 0.
    if (!PruefeBildschirmbreite(bildschirm ? bildschirm->geometry().width() : 0)) return 0;

    auto startbild = std::make_unique<TInfo>();
    startbild->ZeigeAlsSplash();
    QApplication::setApplicationName(QStringLiteral("Fedrano"));
    RegistriereBefehlsfenster(Befehlsregister());
    TLigaHaupt fenster;
    // The splash stays 1500 ms; then the main window comes up.
    QTimer::singleShot(1500, &fenster, [&startbild, &fenster] {
        // Both objects are captured by reference; they are locals of main and outlive the event
        // loop.
        startbild.reset();
        fenster.show();
    });
    return QApplication::exec();
}
