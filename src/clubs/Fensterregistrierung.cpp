/*
 * Ties the club window classes to the register, so that a menu command or another window can open
 * them without knowing the class. Some classes are registered twice: once under a plain command
 * and once as a service whose call carries data.
 */
#include "clubs/Fensterregistrierung.h"

#include "clubs/GlobaleMannschaftsSucheForm.h"
#include "clubs/MaNameAenderungForm.h"
#include "clubs/MannschaftErfolgsstatistikForm.h"
#include "clubs/MannschaftErfolgsueberblickForm.h"
#include "clubs/MannschaftErgebnisChronikForm.h"
#include "clubs/MannschaftLigaLoeschenForm.h"
#include "clubs/MannschaftSaisonUeberblickForm.h"
#include "clubs/MannschaftdatenAendernForm.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereVereinsFenster(BefehlsRegister& befehle) {
    befehle.fenster<TMaNameAenderung>(Befehl::Namensaenderung);
    befehle.fenster<TSaisonMannschaftZurueckziehen>(Befehl::VereinSaisonZurueckziehen);
    befehle.fenster<TMannschaftdatenAendern>(Befehl::VereinsdatenAendern);
    befehle.fenster<TMannschaftSaisonUeberblick>(Befehl::VereinSaisonUeberblick);
    // The service form of the window registered just above: the lambda passes the club from the
    // call on to the window, which the plain command has no means of doing.
    befehle.MannschaftSaisonUeberblick.fenster<TMannschaftSaisonUeberblick>(
        [](TMannschaftSaisonUeberblick& w, const MannschaftSaisonUeberblickAufruf& a) {
            w.SetzeVorgabeVerein(a.VorgabeVerein);
        });
    befehle.fenster<TMannschaftErfolgsueberblick>(Befehl::VereinErfolgsueberblick);
    befehle.fenster<TMannschaftErfolgsstatistik>(Befehl::VereinErfolgsstatistik);
    befehle.MannschaftErfolgsueberblick.fenster<TMannschaftErfolgsueberblick>(
        [](TMannschaftErfolgsueberblick& w, const MannschaftErfolgsueberblickAufruf& a) { w.SetzeVerein(a.Verein); });
    befehle.fenster<TMannschaftLigaLoeschen>(Befehl::VereinLigaLoeschen);
    befehle.fenster<TGlobaleMannschaftsSuche>(Befehl::VereinGlobaleSuche);
    befehle.fenster<TMannschaftErgebnisChronik>(Befehl::VereinErgebnisChronik);
    // The argument order matters: the home club becomes club 1 of the chronicle and the guest club
    // 2.
    befehle.Vereinschronik.fenster<TMannschaftErgebnisChronik>(
        [](TMannschaftErgebnisChronik& w, const VereinschronikAufruf& a) { w.SetzeVereine(a.HeimVerein, a.GastVerein); });
}
