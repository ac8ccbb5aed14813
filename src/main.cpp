#include <QApplication>
#include <QMainWindow>

#include "core/Programmpfade.h"
#include "platform/MeldungsDialog.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fedrano"));
    meldung::setzeHandler(meldung::zeigeAlsDialog);
    SetzeBasisPfad(ErmittleProgrammVerzeichnis(QApplication::applicationDirPath()));

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Fedrano"));
    fenster.resize(1024, 740);
    fenster.show();
    return QApplication::exec();
}
