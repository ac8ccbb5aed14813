#include "referees/Fensterregistrierung.h"

#include "core/TSaisonDaten.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSchiedsrichterFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSchiedsrichterAendern>(Befehl::SchiedsrichterAendern);
    befehle.fenster<TSchiedsrichterDatenbank>(Befehl::SchiedsrichterDatenbank);
    befehle.fenster<TSchiedsrichterNeu>(Befehl::SchiedsrichterNeu);
    befehle.SchiedsrichterInfo.fenster<TSchiedsrichterInformation>(
        [](TSchiedsrichterInformation& w, const SchiedsrichterAufruf& a) {
            w.SetzeSchiedsrichterNummer(a.SchiedsrichterNummer);
        });
    befehle.SchiedsrichterSaisonEinsaetze.fenster<TSchiedsrichterSaisonEinsaetze>(
        [](TSchiedsrichterSaisonEinsaetze& w, const SpieltagAufruf& a) { w.SetzeSpieltag(a.Spieltag); });
    befehle.registriere(Befehl::SchiedsrichterSaisonEinsaetze, [&befehle](QWidget* besitzer) {
        return befehle.oeffneSchiedsrichterSaisonEinsaetze(besitzer, {SaisonDaten.AktuellerSpieltag});
    });
}
