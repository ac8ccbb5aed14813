/*
 * Connects the referee commands and window services of the register with the window classes that
 * serve them. Plain commands just name their window; services carry a parameter struct, and a
 * small function hands its values to the window.
 */
#include "referees/Fensterregistrierung.h"

#include "core/TSaisonDaten.h"
#include "referees/GlobaleSchiedsrichterSucheForm.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterErweiternForm.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterLoeschenForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "referees/SchiedsrichterSelectForm.h"
#include "referees/SchiedsrichterVereinEinsatzForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSchiedsrichterFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSchiedsrichterAendern>(Befehl::SchiedsrichterAendern);
    befehle.fenster<TSchiedsrichterDatenbank>(Befehl::SchiedsrichterDatenbank);
    befehle.fenster<TSchiedsrichterNeu>(Befehl::SchiedsrichterNeu);
    // The information command opens the selection window, because the information window needs a
    // referee number and is reached through the SchiedsrichterInfo service below.
    befehle.fenster<TSchiedsrichterSelect>(Befehl::SchiedsrichterInformation);
    befehle.fenster<TSchiedsrichterLoeschen>(Befehl::SchiedsrichterLoeschen);
    befehle.fenster<TGlobaleSchiedsrichterSuche>(Befehl::SchiedsrichterGlobaleSuche);
    befehle.fenster<TSchiedsrichterAndereLiga>(Befehl::SchiedsrichterAndereLiga);
    befehle.fenster<TSchiedsrichterVereinEinsatz>(Befehl::SchiedsrichterVereinEinsatz);
    befehle.fenster<TSchiedsrichterGepfiffeneSpieleVerein>(Befehl::SchiedsrichterGepfiffeneSpiele);
    // This service has no parameters, so there is nothing to hand to the window.
    befehle.SchiedsrichterErweitern.fenster<TSchiedsrichterErweitern>(
        [](TSchiedsrichterErweitern&, const OhneParameter&) {});
    befehle.SchiedsrichterInfo.fenster<TSchiedsrichterInformation>(
        [](TSchiedsrichterInformation& w, const SchiedsrichterAufruf& a) {
            w.SetzeSchiedsrichterNummer(a.SchiedsrichterNummer);
        });
    befehle.SchiedsrichterSaisonEinsaetze.fenster<TSchiedsrichterSaisonEinsaetze>(
        [](TSchiedsrichterSaisonEinsaetze& w, const SpieltagAufruf& a) { w.SetzeSpieltag(a.Spieltag); });
    // A command brings no matchday, so it calls the service with the current one, read when the
    // command runs and not at registration. The register is captured by reference and must outlive
    // the stored function.
    befehle.registriere(Befehl::SchiedsrichterSaisonEinsaetze, [&befehle](QWidget* besitzer) {
        return befehle.oeffneSchiedsrichterSaisonEinsaetze(besitzer, {SaisonDaten.AktuellerSpieltag});
    });
}
