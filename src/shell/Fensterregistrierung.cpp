/*
 * Enters the shell's windows into the command registry, partly as commands and partly as a service
 * that other windows call with parameters. Most entries need only the window class; the others add
 * lambdas that prepare the window, supply a matchday or read back an answer. Those lambdas capture
 * nothing and read the league state when they are called, so registering does not freeze any
 * value.
 */
#include "shell/Fensterregistrierung.h"

#include "core/TLigaControl.h"
#include "shell/BefehlsRegister.h"
#include "shell/InfoForm.h"
#include "shell/LigaAendernForm.h"
#include "shell/LigaLoeschenForm.h"
#include "shell/LigaNeuForm.h"
#include "shell/MannschaftNeuForm.h"
#include "shell/SaisonAendernForm.h"
#include "shell/SaisonNeuForm.h"
#include "shell/SaisonOeffnenForm.h"
#include "shell/SaisonSpielplanForm.h"
#include "shell/SaisonSpieltageTauschenForm.h"
#include "shell/SpielplanZusatzInfoForm.h"

void RegistriereLigaFenster(BefehlsRegister& befehle) {
    // Info has its own lambda because ZeigeAlsInfo sets window flags, frame and button before it
    // runs exec; a bare exec would skip that.
    befehle.registriere(Befehl::Info, [](QWidget* besitzer) {
        TInfo info(besitzer);
        return info.ZeigeAlsInfo() == QDialog::Accepted;
    });

    befehle.fenster<TLigaNeu>(Befehl::LigaNeu);
    befehle.fenster<TLigaAendern>(Befehl::LigaAendern);
    befehle.fenster<TLigaLoeschen>(Befehl::LigaLoeschen);
    befehle.fenster<TSaisonNeu>(Befehl::SaisonNeu);
    befehle.fenster<TSaisonOeffnen>(Befehl::SaisonOeffnen);
    befehle.fenster<TSaisonAendern>(Befehl::SaisonAendern);
    befehle.fenster<TMannschaftNeu>(Befehl::VereinNeu);

    befehle.fenster<TSaisonSpielplan>(Befehl::SpielplanErstellen,
                                      [](TSaisonSpielplan& w) { w.setWindowTitle(QStringLiteral("Spielplan anlegen")); });
    // The same window class serves creating and changing; here the two differ only in the title,
    // and the chosen matchday is not passed on.
    befehle.fensterNachSpieltag<TSaisonSpielplan>(
        Befehl::SpielplanAendern, QStringLiteral("Spielplan ändern"), [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSaisonSpielplan& w, std::uint8_t) { w.setWindowTitle(QStringLiteral("Spielplan ändern")); });
    befehle.fensterNachSpieltag<TSpielplanZusatzInfo>(
        Befehl::SpielplanZusatzangaben, QStringLiteral("Spielplan Zusatzangaben eingeben"),
        [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSpielplanZusatzInfo& w, std::uint8_t spieltag) { w.SetzeSpieltag(spieltag); });
    befehle.fenster<TSaisonSpieltageTauschen>(Befehl::SpieltageTauschen);

    // This service shares its window class with the command above but fills in one particular
    // match, all before exec.
    befehle.SpielplanZusatzInfo.fenster<TSpielplanZusatzInfo>(
        [](TSpielplanZusatzInfo& w, const SpielplanZusatzAufruf& a) {
            w.SetzeModus(a.Modus);
            w.SetzeDatum(a.Datum);
            w.SetzeSpieltag(a.Spieltag);
            w.SetzeSpielNummer(a.SpielNummer);
            w.SetzeMannschaftsnamen(a.HeimName, a.GastName);
            // One known league is enough to pass both clubs: with "" and "A" the call is made,
            // with two empty names it is skipped.
            if (!a.VereinsLigen[0].isEmpty() || !a.VereinsLigen[1].isEmpty())
                w.SetzeVereine(a.Vereine[0], a.VereinsLigen[0], a.Vereine[1], a.VereinsLigen[1]);
        },
        [](TSpielplanZusatzInfo& w, int ergebnis) {
            // The date is read only after OK, while the window still exists. After a cancel the
            // answer carries false and a null string, so callers check the flag first.
            const bool gespeichert = ergebnis == QDialog::Accepted;
            return SpielplanZusatzAntwort{gespeichert, gespeichert ? w.HoleDatum() : QString()};
        });
}
