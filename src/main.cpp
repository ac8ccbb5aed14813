/*
 * Sets up the Qt application and the dialog message handler, ends with code 0 when the screen
 * width check refuses, and otherwise shows the main window and runs the event loop.
 */
#include <QApplication>
#include <QScreen>

#include "platform/MeldungsDialog.h"
#include "shell/LigaHaupt.h"
#include "shell/Programmstart.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    meldung::setzeHandler(meldung::zeigeAlsDialog);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!PruefeBildschirmbreite(bildschirm ? bildschirm->geometry().width() : 0)) return 0;

    QApplication::setApplicationName(QStringLiteral("Fedrano"));
    TLigaHaupt fenster;
    fenster.show();
    return QApplication::exec();
}
