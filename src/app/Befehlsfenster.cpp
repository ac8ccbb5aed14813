// The windows of the main window's commands and the window services. Each window that exists
// registers here, one line per command or service; commands and services without a line stay
// disabled.

#include "app/Befehlsfenster.h"

#include "clubs/MaNameAenderungForm.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "clubs/MannschaftdatenAendernForm.h"
#include "clubs/GlobaleMannschaftsSucheForm.h"
#include "clubs/MannschaftErfolgsstatistikForm.h"
#include "clubs/MannschaftErfolgsueberblickForm.h"
#include "clubs/MannschaftErgebnisChronikForm.h"
#include "clubs/MannschaftSaisonUeberblickForm.h"
#include "clubs/MannschaftLigaLoeschenForm.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpieltagTabelleDetailForm.h"
#include "matchdetails/StatistikNeuBerechnenForm.h"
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
#include "seasonextras/InternationaleWettbewerbeForm.h"
#include "seasonextras/InternationaleWettbewerbeVereinForm.h"
#include "seasonextras/LandesChampionForm.h"
#include "seasonextras/SaisonBonuspunkteForm.h"
#include "seasonextras/SaisonMannschaftStatusForm.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "seasonextras/SaisonSportgerichtForm.h"
#include "seasonextras/SaisonVerwarnungenVereinForm.h"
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

void RegistriereBefehlsfenster(BefehlsRegister& befehle) {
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
    befehle.fenster<TMaNameAenderung>(Befehl::Namensaenderung);
    befehle.fenster<TSaisonMannschaftZurueckziehen>(Befehl::VereinSaisonZurueckziehen);
    befehle.fenster<TMannschaftdatenAendern>(Befehl::VereinsdatenAendern);
    befehle.fenster<TMannschaftSaisonUeberblick>(Befehl::VereinSaisonUeberblick);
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
    befehle.Vereinschronik.fenster<TMannschaftErgebnisChronik>(
        [](TMannschaftErgebnisChronik& w, const VereinschronikAufruf& a) { w.SetzeVereine(a.HeimVerein, a.GastVerein); });

    befehle.fenster<TSpieltagErgebnisse>(Befehl::ErgebnisseEingeben,
                                         [](TSpieltagErgebnisse& w) { w.SetzeModus(ErgebnisModus::Eingeben); });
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
    befehle.SpieltagTorschuetzenliste.fenster<TSpieltagTorschuetzenliste>(
        [](TSpieltagTorschuetzenliste& w, const TorschuetzenlisteAufruf& a) {
            w.SetzeSpieltag(static_cast<std::uint8_t>(a.Spieltag));
            w.SetzeModus(a.Modus);
            if (a.AusTabelle) w.SetzeAusTabelle();
        });
    for (const auto& [befehl, modus] : {std::pair{Befehl::Torschuetzenstatistik, TorschuetzenModus::Tore},
                                        std::pair{Befehl::Eigentorschuetzen, TorschuetzenModus::Eigentore},
                                        std::pair{Befehl::Elfmetertorschuetzen, TorschuetzenModus::Elfmetertore}}) {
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

    befehle.fenster<TSaisonSpielplan>(Befehl::SpielplanErstellen,
                                      [](TSaisonSpielplan& w) { w.setWindowTitle(QStringLiteral("Spielplan anlegen")); });
    befehle.fensterNachSpieltag<TSaisonSpielplan>(
        Befehl::SpielplanAendern, QStringLiteral("Spielplan ändern"), [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSaisonSpielplan& w, std::uint8_t) { w.setWindowTitle(QStringLiteral("Spielplan ändern")); });
    befehle.fensterNachSpieltag<TSpielplanZusatzInfo>(
        Befehl::SpielplanZusatzangaben, QStringLiteral("Spielplan Zusatzangaben eingeben"),
        [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSpielplanZusatzInfo& w, std::uint8_t spieltag) { w.SetzeSpieltag(spieltag); });
    befehle.fenster<TSaisonSpieltageTauschen>(Befehl::SpieltageTauschen);
    befehle.fensterNachSpieltag<TSaisonSpielplanAnzeigen>(
        Befehl::SpielplanAnzeigen, QStringLiteral("Spielplan anzeigen"), [] { return LigaControl.LetzterSpielplanSpieltag; },
        [](TSaisonSpielplanAnzeigen& w, std::uint8_t spieltag) { w.SetzeSpieltag(spieltag); });
    befehle.fenster<TSaisonSpielplanMannschaft>(Befehl::SpielplanMannschaft);
    befehle.MannschaftSpielplan.fenster<TSaisonSpielplanMannschaft>(
        [](TSaisonSpielplanMannschaft& w, const VereinsAufruf& a) { w.SetzeVorauswahlVerein(a.VereinsNummer); });
    befehle.fenster<TSaisonRestprogramm>(Befehl::Restprogramm);

    befehle.SpielplanZusatzInfo.fenster<TSpielplanZusatzInfo>(
        [](TSpielplanZusatzInfo& w, const SpielplanZusatzAufruf& a) {
            w.SetzeModus(a.Modus);
            w.SetzeDatum(a.Datum);
            w.SetzeSpieltag(a.Spieltag);
            w.SetzeSpielNummer(a.SpielNummer);
            w.SetzeMannschaftsnamen(a.HeimName, a.GastName);
        },
        [](TSpielplanZusatzInfo& w, int ergebnis) {
            const bool gespeichert = ergebnis == QDialog::Accepted;
            return SpielplanZusatzAntwort{gespeichert, gespeichert ? w.HoleDatum() : QString()};
        });

    befehle.fenster<TSaisonSportgericht>(Befehl::Sportgericht);
    befehle.fenster<TRelegationsspiele>(Befehl::Relegationsspiele);
    befehle.fenster<TSaisonBonuspunkte>(Befehl::Bonuspunkte);
    befehle.fenster<TSaisonVerwarnungenVerein>(Befehl::VerwarnungenVerein);
    befehle.fenster<TInternationaleWettbewerbe>(Befehl::UefaTeilnehmer);
    befehle.fenster<TInternationaleWettbewerbeVerein>(Befehl::UefaTeilnahmeVerein);
    befehle.fenster<TSaisonMannschaftStatus>(Befehl::Mannschaftsstatus);
    befehle.fenster<TLandesChampion>(Befehl::Meister, [](TLandesChampion& w) { w.Titelart = QStringLiteral("Meister"); });
    befehle.fenster<TLandesChampion>(Befehl::Pokalsieger,
                                     [](TLandesChampion& w) { w.Titelart = QStringLiteral("Pokalsieger"); });
    befehle.fenster<TLandesChampion>(Befehl::Supercupsieger,
                                     [](TLandesChampion& w) { w.Titelart = QStringLiteral("Supercupsieger"); });
    befehle.fenster<TStatistikNeuBerechnen>(Befehl::StatistikenNeuBerechnen);

    befehle.SpielAnsicht.fenster<TSpieltagTabelleDetail>(
        [](TSpieltagTabelleDetail& w, const SpielAnsichtAufruf& a) { w.SetzeAufruf(a); });
    befehle.SpielDetailEditor.fenster<TSpielpaarungDetail>(
        [](TSpielpaarungDetail& w, const SpielDetailAufruf& a) { w.SetzeAufruf(a); },
        [](TSpielpaarungDetail& w, int) { return w.Antwort(); });
}
