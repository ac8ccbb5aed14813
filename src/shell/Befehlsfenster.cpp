// The windows of the main window's commands and the window services. Each window that exists
// registers here, one line per command or service; commands and services without a line stay
// disabled.

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "results/SpieltagErgebnisseForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/InfoForm.h"

void RegistriereBefehlsfenster(BefehlsRegister& befehle) {
    befehle.registriere(Befehl::Info, [](QWidget* besitzer) {
        TInfo info(besitzer);
        return info.ZeigeAlsInfo() == QDialog::Accepted;
    });

    befehle.fenster<TSpieltagErgebnisse>(Befehl::ErgebnisseEingeben,
                                         [](TSpieltagErgebnisse& w) { w.SetzeModus(ErgebnisModus::Eingeben); });
    befehle.fensterNachSpieltag<TSpieltagErgebnisse>(
        Befehl::ErgebnisseAendern, QStringLiteral("Ergebnisse ändern"), [] { return SaisonDaten.AktuellerSpieltag; },
        [](TSpieltagErgebnisse& w, std::uint8_t) { w.SetzeModus(ErgebnisModus::Aendern); });
    befehle.fensterNachSpieltag<TSpieltagErgebnisse>(
        Befehl::VorgezogeneSpiele, QStringLiteral("Ergebnisse für vorgezogene Spiele eingeben"),
        [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSpieltagErgebnisse& w, std::uint8_t) { w.SetzeModus(ErgebnisModus::Vorgezogen); });
}
