/*
 * Ties the commands for results, tables, scorers and fixtures to the window classes that serve
 * them. Nothing is opened here: the function hands the register window types and lambdas. Those
 * lambdas read the current matchday or the last scheduled one from SaisonDaten and LigaControl
 * when they are called, so a season opened later is respected. One window class can serve several
 * commands, with the setup lambda choosing its mode. Windows that need arguments are registered at
 * a service member of the register, which passes on a call structure.
 */
#include "results/Fensterregistrierung.h"

#include <utility>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "results/EwigeTabelleForm.h"
#include "results/KreuztabelleForm.h"
#include "results/LigaNachholspieleUeberblickForm.h"
#include "results/SaisonRestprogrammForm.h"
#include "results/SaisonSpielplanAnzeigenForm.h"
#include "results/SaisonSpielplanMannschaftForm.h"
#include "results/SaisonTabellenVergleichAuswahlForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagNachholspieleForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "results/SpieltagTorschuetzenlisteForm.h"
#include "results/TabellengrafikForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereErgebnisFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSpieltagErgebnisse>(Befehl::ErgebnisseEingeben,
                                         [](TSpieltagErgebnisse& w) { w.SetzeModus(ErgebnisModus::Eingeben); });
    // The same window class as for entering results; the mode set here tells the two apart. The
    // matchday handed to the setup lambda is left unused, unlike in the table and fixture entries
    // below, which pass it to SetzeSpieltag.
    befehle.fensterNachSpieltag<TSpieltagErgebnisse>(
        Befehl::ErgebnisseAendern, QStringLiteral("Ergebnisse ändern"), [] { return SaisonDaten.AktuellerSpieltag; },
        [](TSpieltagErgebnisse& w, std::uint8_t) { w.SetzeModus(ErgebnisModus::Aendern); });
    befehle.fensterNachSpieltag<TSpieltagErgebnisse>(
        Befehl::VorgezogeneSpiele, QStringLiteral("Ergebnisse für vorgezogene Spiele eingeben"),
        [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSpieltagErgebnisse& w, std::uint8_t) { w.SetzeModus(ErgebnisModus::Vorgezogen); });
    befehle.fensterNachSpieltag<TSpieltagTabelleNeuForm>(
        Befehl::TabelleAnzeigen, QStringLiteral("Tabelle anzeigen"), [] { return SaisonDaten.AktuellerSpieltag; },
        [](TSpieltagTabelleNeuForm& w, std::uint8_t spieltag) { w.SetzeSpieltag(spieltag); });
    befehle.fenster<TSpieltagNacholspieleNeu>(Befehl::NachholspieleEingeben);
    befehle.fenster<TKreuztabelle>(Befehl::Kreuztabelle);
    befehle.fenster<TLigaNachholspieleUeberblick>(Befehl::NachholspieleUeberblick);
    // The matchday arrives in a wider type and is narrowed to eight bits, so a caller must stay
    // within 0 to 255.
    befehle.SpieltagTorschuetzenliste.fenster<TSpieltagTorschuetzenliste>(
        [](TSpieltagTorschuetzenliste& w, const TorschuetzenlisteAufruf& a) {
            w.SetzeSpieltag(static_cast<std::uint8_t>(a.Spieltag));
            w.SetzeModus(a.Modus);
            if (a.AusTabelle) w.SetzeAusTabelle();
        });
    for (const auto& [befehl, modus] : {std::pair{Befehl::Torschuetzenstatistik, TorschuetzenModus::Tore},
                                        std::pair{Befehl::Eigentorschuetzen, TorschuetzenModus::Eigentore},
                                        std::pair{Befehl::Elfmetertorschuetzen, TorschuetzenModus::Elfmetertore}}) {
        // The mode is captured by value because the loop's list is gone when the command runs. The
        // register is captured by reference and therefore has to outlive this handler.
        befehle.registriere(befehl, [&befehle, modus](QWidget* besitzer) {
            return befehle.oeffneSpieltagTorschuetzenliste(besitzer, {modus, SaisonDaten.AktuellerSpieltag, true});
        });
    }
    befehle.fenster<TEwigeTabelle>(Befehl::EwigeTabelle);
    befehle.fenster<TSaisonTabellenVergleichAuswahl>(Befehl::TabellengrafikVergleich);
    befehle.Tabellengrafik.fenster<TTabellengrafik>([](TTabellengrafik& w, const TabellengrafikAufruf& a) {
        w.VereinsNummer = a.VereinsNummer;
        w.VereinsNameVorgabe = a.VereinsName;
        w.TabellenArt = a.TabellenArt;
        w.RundenLigaName = a.RundenLigaName;
        w.MitRunde = a.MitRunde;
    });

    befehle.fensterNachSpieltag<TSaisonSpielplanAnzeigen>(
        Befehl::SpielplanAnzeigen, QStringLiteral("Spielplan anzeigen"), [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSaisonSpielplanAnzeigen& w, std::uint8_t spieltag) { w.SetzeSpieltag(spieltag); });
    befehle.fenster<TSaisonSpielplanMannschaft>(Befehl::SpielplanMannschaft);
    // Same window class as the command above, but opened through the service with a club already
    // chosen; the plain command leaves the choice to the window.
    befehle.MannschaftSpielplan.fenster<TSaisonSpielplanMannschaft>(
        [](TSaisonSpielplanMannschaft& w, const VereinsAufruf& a) { w.SetzeVorauswahlVerein(a.VereinsNummer); });
    befehle.fenster<TSaisonRestprogramm>(Befehl::Restprogramm);
}
