/*
 * Connects the season statistics windows with the command register in a single call. Commands that
 * carry no data are tied straight to a window type, while windows that need a matchday, a club or
 * a chart kind are bound to a service whose handler copies the value from the call record into the
 * window. Two commands combine both ways: they call such a service with the current matchday.
 */
#include "seasonstats/Fensterregistrierung.h"

#include <algorithm>

#include "core/TSaisonDaten.h"
#include "seasonstats/SaisonKartenMannschaftForm.h"
#include "seasonstats/SaisonElfmeterListeForm.h"
#include "seasonstats/SaisonElfmeterheldenForm.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"
#include "seasonstats/SaisonKartenSpielerForm.h"
#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerMannschaftForm.h"
#include "seasonstats/SaisonZuschauerTabelleForm.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSaisonStatistikFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSaisonZuschauerUeberblick>(Befehl::ZuschauerUeberblick);
    befehle.fenster<TSaisonKartenUeberblick>(Befehl::KartenUeberblick);
    befehle.fenster<TSaisonElfmeterUeberblick>(Befehl::ElfmeterUeberblick);
    befehle.fenster<TSaisonToreUeberblick>(Befehl::ToreUeberblick);
    // The chart window is bound here through its service only, because it needs the chart kind
    // from the call.
    befehle.SpieltagStatistikGrafik.fenster<TSpieltagStatistikGrafik>(
        [](TSpieltagStatistikGrafik& w, const StatistikGrafikAufruf& a) { w.SetzeGrafikArt(a.Art); });
    befehle.fenster<TSaisonKartenMannschaftUeberblick>(Befehl::KartenMannschaft);
    befehle.SaisonKartenSpieler.fenster<TSaisonKartenSpieler>(
        [](TSaisonKartenSpieler& w, const SpieltagAufruf& a) {
            // The cap comes before the narrowing to eight bits: 300 becomes 255, where the bare
            // cast would wrap to 44.
            w.SetzeSpieltag(static_cast<std::uint8_t>(std::min<int>(a.Spieltag, 255)));
        });
    // The matchday is read when the command runs, not at registration, so a later change of the
    // current matchday is picked up. The handler refers to the register itself, which must
    // therefore still exist at that time.
    befehle.registriere(Befehl::KartenSpieler, [&befehle](QWidget* besitzer) {
        return befehle.oeffneSaisonKartenSpieler(besitzer, {SaisonDaten.AktuellerSpieltag});
    });
    befehle.fenster<TSaisonVerwandelteElfmeter>(Befehl::VerwandelteElfmeter);
    befehle.fenster<TSaisonVerschosseneElfmeter>(Befehl::VerschosseneElfmeter);
    befehle.SaisonElfmeterhelden.fenster<TSaisonElfmeterhelden>(
        [](TSaisonElfmeterhelden& w, const SpieltagAufruf& a) {
            w.SetzeSpieltag(static_cast<std::uint8_t>(std::min<int>(a.Spieltag, 255)));
        });
    befehle.registriere(Befehl::Elfmeterhelden, [&befehle](QWidget* besitzer) {
        return befehle.oeffneSaisonElfmeterhelden(besitzer, {SaisonDaten.AktuellerSpieltag});
    });
    // This window type is bound twice: the service sets the club from the call, the command below
    // passes none.
    befehle.ElfmeterschuetzenVerein.fenster<TSaisonElfmeterschuetzenVerein>(
        [](TSaisonElfmeterschuetzenVerein& w, const VereinsAufruf& a) { w.SetzeVerein(a.VereinsNummer); });
    befehle.fenster<TSaisonElfmeterschuetzenVerein>(Befehl::ElfmeterschuetzenVerein);
    befehle.fenster<TSaisonZuschauerTabelle>(Befehl::ZuschauerTabelle);
    befehle.SaisonZuschauerMannschaft.fenster<TSaisonZuschauerMannschaft>(
        [](TSaisonZuschauerMannschaft& w, const VereinsAufruf& a) { w.SetzeVerein(a.VereinsNummer); });
    befehle.fenster<TSaisonZuschauerMannschaft>(Befehl::ZuschauerVerein);
    befehle.fenster<TSaisonToreMinutenTaktMannschaft>(Befehl::ToreMinutenTakt);
}
