// The windows of the main window's commands and the window services. Each window that exists
// registers here, one line per command or service; commands and services without a line stay
// disabled.

#include "shell/BefehlsRegister.h"
#include "shell/InfoForm.h"

void RegistriereBefehlsfenster(BefehlsRegister& befehle) {
    befehle.registriere(Befehl::Info, [](QWidget* besitzer) {
        TInfo info(besitzer);
        return info.ZeigeAlsInfo() == QDialog::Accepted;
    });
}
