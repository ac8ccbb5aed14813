/*
 * Ties commands and window services to the window classes that serve them. A command is registered
 * with its Befehl value and, where needed, a function that sets the window up. A service's first
 * function hands the data of the call over to the window; TrainerDuplikat and
 * SpielerkaderErweitern have a second one that makes the answer from the window. One class may
 * stand behind several registrations, which then differ in what they set.
 */
#include "players/Fensterregistrierung.h"

#include <vector>

#include "players/MannschaftSpielerChronikForm.h"
#include "players/SaisonAuslaenderStatistikForm.h"
#include "players/SpielerEigentoreUeberblickForm.h"
#include "players/SpielerElfmeterUeberblickForm.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerDatenbankLoeschenForm.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerPlatzverweiseUeberblickForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "players/SpielerkaderDatenbankForm.h"
#include "players/SpielerkaderAndereLigaForm.h"
#include "players/SpielerkaderAnzeigenForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielerkaderLetzteSaisonForm.h"
#include "players/SpielertransferNeuForm.h"
#include "players/UebernahmeSpielerNationalitaetForm.h"
#include "players/UpdateImVereinAbForm.h"
#include "players/VerifyEingabeForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSpielerFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSpielerNeu>(Befehl::SpielerNeu, [](TSpielerNeu& w) { w.SetzeModus(1); });
    // The second function leaves its int unused and builds the answer from the window's Ergebnis()
    // alone.
    befehle.TrainerDuplikat.fenster<TVerifyEingabe>(
        [](TVerifyEingabe& w, const TrainerDuplikatAufruf& a) {
            // The dialog takes the records from element 1 on.
            std::vector<TTrainer> liste(1);
            // Element 0 stays a blank filler: three candidates give a vector of four with the
            // records at 1 to 3, while the count passed on below is still 3.
            liste.insert(liste.end(), a.Kandidaten.begin(), a.Kandidaten.end());
            // The mode is set before the list is loaded, the same order in which
            // TKaderUebernahmeFenster::Speichere fills this dialog.
            w.SetzeModus(5);
            w.LadeTrainerListe(liste, a.Kandidaten.size());
        },
        [](TVerifyEingabe& w, int) { return TrainerDuplikatAntwort{w.Ergebnis()}; });
    // Shares the record type SpielerAufruf with the season info below; the three overviews after
    // that have a record type each and take it through SetzeSpieler.
    befehle.SpielerHistorie.fenster<TSpielerHistorie>(
        [](TSpielerHistorie& w, const SpielerAufruf& a) { w.SetzeAufruf(a); });
    befehle.SpielerSaisonInfo.fenster<TSpielerSaisonInfoAnzeigen>(
        [](TSpielerSaisonInfoAnzeigen& w, const SpielerAufruf& a) { w.SetzeAufruf(a); });
    befehle.SpielerEigentore.fenster<TSpielerEigentoreUeberblick>(
        [](TSpielerEigentoreUeberblick& w, const SpielerEigentoreAufruf& a) { w.SetzeSpieler(a); });
    befehle.SpielerPlatzverweise.fenster<TSpielerPlatzverweiseUeberblick>(
        [](TSpielerPlatzverweiseUeberblick& w, const SpielerPlatzverweiseAufruf& a) { w.SetzeSpieler(a); });
    befehle.SpielerElfmeter.fenster<TSpielerElfmeterUeberblick>(
        [](TSpielerElfmeterUeberblick& w, const SpielerElfmeterAufruf& a) { w.SetzeSpieler(a); });
    // Opened by command the window gets no setup; the service Spielerkader further down registers
    // the same class with a SpielerkaderAufruf.
    befehle.fenster<TSpielerkaderAnzeigen>(Befehl::KaderAnzeigen);
    befehle.fenster<TSpielerkaderDatenbank>(Befehl::KaderAusDatenbank);
    // The same window as for the command above, but started with the club and the surname to
    // search for. The league name in the record is not passed on, as this window searches the
    // database.
    befehle.KaderAusDatenbank.fenster<TSpielerkaderDatenbank>(
        [](TSpielerkaderDatenbank& w, const SpielerUebernahmeAufruf& a) {
            w.SetzeVereinsNummer(a.VereinsNummer);
            w.SetzeSuchtext(a.Nachname);
        });
    befehle.fenster<TSpielerkaderLetzteSaison>(Befehl::KaderLetzteSaison);
    befehle.fenster<TSpielerkaderAndereLiga>(Befehl::KaderAndereLiga);
    // Uses the same record as KaderAusDatenbank and passes on its league name as well, so the
    // window can start with league and name preset.
    befehle.KaderAusAndererLiga.fenster<TSpielerkaderAndereLiga>(
        [](TSpielerkaderAndereLiga& w, const SpielerUebernahmeAufruf& a) {
            w.SetzeVereinsNummer(a.VereinsNummer);
            w.SetzeVorgabeLiga(a.LigaName);
            w.SetzeVorgabeName(a.Nachname);
        });
    befehle.fenster<TSpielertransferNeu>(Befehl::Spielertransfer);
    befehle.fenster<TSpielerDatenbankAendern>(Befehl::SpielerdatenAendern);
    befehle.fenster<TSpielerDatenbankLoeschen>(Befehl::SpielerLoeschen);
    befehle.fenster<TSpielerGlobaleSuche>(Befehl::SpielerGlobaleSuche);
    befehle.fenster<TMannschaftSpielerChronik>(Befehl::VereinSpielerChronik);
    // One class serves both statistics, and the mode alone tells them apart: 1 for the season, 2
    // for the league. A registration without the mode would leave the window without that
    // distinction.
    befehle.fenster<TSaisonAuslaenderStatistik>(Befehl::SaisonAuslaenderStatistik,
                                                [](TSaisonAuslaenderStatistik& w) { w.SetzeModus(1); });
    befehle.fenster<TSaisonAuslaenderStatistik>(Befehl::LigaAuslaenderStatistik,
                                                [](TSaisonAuslaenderStatistik& w) { w.SetzeModus(2); });
    befehle.fenster<TUpdateImVereinAb>(Befehl::VereinszugehoerigkeitErmitteln);
    befehle.fenster<TUebernahmeSpielerNationalitaet>(Befehl::SpielerNationalitaetUebernahme);
    befehle.Spielerkader.fenster<TSpielerkaderAnzeigen>(
        [](TSpielerkaderAnzeigen& w, const SpielerkaderAufruf& a) { w.SetzeAufruf(a); });
    // The answer carries KaderGeaendert(), from which the caller learns whether the squad it holds
    // or shows has changed.
    befehle.SpielerkaderErweitern.fenster<TSpielerkaderErweitern>(
        [](TSpielerkaderErweitern& w, const VereinsAufruf& a) { w.SetzeVereinsNummer(a.VereinsNummer); },
        [](TSpielerkaderErweitern& w, int) { return SpielerkaderErweiternAntwort{w.KaderGeaendert()}; });
}
