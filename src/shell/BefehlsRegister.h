#pragma once
// The windows the main window's commands open, and the window services through which a window
// opens a window of another subsystem.
//
// Commands. A window registers itself for its command with a factory that creates it with the
// main window as owner, sets what the command sets before showing it, shows it modally and
// destroys it. A command whose window is not registered stays disabled in the menus and on the
// tool bar.
//
//     register.fenster<TTrainerNeu>(Befehl::TrainerNeu);
//     register.fenster<TLandesChampion>(Befehl::Meister,
//         [](TLandesChampion& w) { w.Titelart = QStringLiteral("Meister"); });
//     register.fensterNachSpieltag<TSaisonSpielplan>(Befehl::SpielplanAendern,
//         QStringLiteral("Spielplan ändern"), [] { return LigaControl.LetzterSpielplanSpieltag; },
//         [](TSaisonSpielplan& w, std::uint8_t) { w.setWindowTitle(QStringLiteral("Spielplan ändern")); });
//     register.registriere(Befehl::Info, [](QWidget* besitzer) { ...; return ok; });
//
// Window services. A window that other subsystems open with parameters, or whose answer they
// read back, is a window service: a plain parameter struct (what the callers set before
// showing it), a plain answer struct (what they read back afterwards; none when they read
// nothing), and here a `hat…()` and an `oeffne…(besitzer, parameters)`. The window registers
// it in its folder's Fensterregistrierung.cpp beside the commands:
//
//     befehle.SpielDetailEditor.fenster<TSpielpaarungDetail>(
//         [](TSpielpaarungDetail& w, const SpielDetailAufruf& a) { w.SetzeAufruf(a); },
//         [](TSpielpaarungDetail& w, int) { return w.Antwort(); });
//
// A caller enables its button with `Befehlsregister().hat…()` (a button whose service is not
// registered stays disabled; there is no stand-in window) and opens it with
// `Befehlsregister().oeffne…(this, parameters)`, which answers nothing when the service is not
// registered. A window that is a menu command and takes no parameters is reached through its
// command (`hat(Befehl::…)`, `oeffne(Befehl::…, this)`), not through a second service (so the
// matchday page opens "Alle Trainer einer Saison" as Befehl::TrainerSaison). A window that is
// both registers its service and lets its command open the service with the command's values:
//
//     befehle.registriere(Befehl::KartenSpieler, [&befehle](QWidget* besitzer) {
//         return befehle.oeffneSaisonKartenSpieler(besitzer, {SaisonDaten.AktuellerSpieltag});
//     });
//
// Adding a service: the two plain structs in the header of the window's subsystem under
// shell/dienste/ (no widget, no subsystem logic: the subsystem's own logic includes them from
// there, never the other way round), a `Fensterdienst<Aufruf, Antwort>` member named after the
// service, its `hat…`/`oeffne…` pair, and the registration in the subsystem's
// Fensterregistrierung.cpp once the window exists. Tests of a caller replace the service with a
// recording one (tests/support/DienstAttrappe.h) and check the parameters and that the answer
// is applied.

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "shell/Befehle.h"
#include "shell/Fensterdienst.h"
#include "shell/SelectSpieltagForm.h"
#include "shell/dienste/Allgemein.h"
#include "shell/dienste/ErgebnisDienste.h"
#include "shell/dienste/LigaDienste.h"
#include "shell/dienste/SaisonStatistikDienste.h"
#include "shell/dienste/SchiedsrichterDienste.h"
#include "shell/dienste/SpielDetailDienste.h"
#include "shell/dienste/SpielerDienste.h"
#include "shell/dienste/TrainerDienste.h"
#include "shell/dienste/VereinsDienste.h"

class BefehlsRegister {
public:
    // Creates the window, shows it modally, destroys it; true when it closed with OK.
    using Fabrik = std::function<bool(QWidget* besitzer)>;

    // Registers (or replaces) the window of `befehl`.
    void registriere(Befehl befehl, Fabrik fabrik);

    // A dialog class constructed from its owner; `vorbereiten` sets its inputs before it is shown.
    template <typename Fenster>
    void fenster(Befehl befehl) {
        fenster<Fenster>(befehl, [](Fenster&) {});
    }
    template <typename Fenster, typename Vorbereitung>
    void fenster(Befehl befehl, Vorbereitung vorbereiten) {
        registriere(befehl, [vorbereiten](QWidget* besitzer) {
            Fenster f(besitzer);
            vorbereiten(f);
            return f.exec() == QDialog::Accepted;
        });
    }

    // A command that asks for a matchday first: the chooser with `titel` and the highest matchday
    // `hoechsterSpieltag()` offers; only a choice creates the window, which `vorbereiten` gets
    // with the chosen matchday. The chooser stays alive (as SelectSpieltag) until the window
    // has closed and is destroyed last. A cancelled choice counts as a window closed without OK.
    template <typename Fenster, typename Hoechster, typename Vorbereitung>
    void fensterNachSpieltag(Befehl befehl, const QString& titel, Hoechster hoechsterSpieltag,
                             Vorbereitung vorbereiten) {
        registriere(befehl, [titel, hoechsterSpieltag, vorbereiten](QWidget* besitzer) {
            TSelectSpieltag wahl(besitzer);
            wahl.SetzeTitel(titel);
            wahl.SetzeMaxSpieltag(static_cast<std::uint8_t>(hoechsterSpieltag()));
            if (wahl.exec() != QDialog::Accepted || wahl.GewaehlterSpieltag == 0) return false;
            Fenster f(besitzer);
            vorbereiten(f, wahl.GewaehlterSpieltag);
            return f.exec() == QDialog::Accepted;
        });
    }

    bool hat(Befehl befehl) const;

    // Runs the window of `befehl` for the window `besitzer`: its result, or nothing when no window
    // is registered. What the owner holds in the shared memory (OeffnerStand) is as before once
    // the window has closed, but for what it saved. Exceptions of the window pass through; the
    // window is destroyed on the way.
    std::optional<bool> oeffne(Befehl befehl, QWidget* besitzer) const;
    // Runs the window of `befehl` as the main window's command: what it makes current (a league,
    // a season it opens) stays.
    std::optional<bool> fuehreAus(Befehl befehl, QWidget* hauptfenster) const;

    // Window services.

    // The match-detail editor, for a league match or a relegation or decider match.
    Fensterdienst<SpielDetailAufruf, SpielDetailAntwort> SpielDetailEditor;
    bool hatSpielDetailEditor() const { return SpielDetailEditor.hat(); }
    std::optional<SpielDetailAntwort> oeffneSpielDetailEditor(QWidget* besitzer,
                                                              const SpielDetailAufruf& aufruf) const {
        return SpielDetailEditor.oeffne(besitzer, aufruf);
    }

    // The read-only match view.
    Fensterdienst<SpielAnsichtAufruf> SpielAnsicht;
    bool hatSpielAnsicht() const { return SpielAnsicht.hat(); }
    bool oeffneSpielAnsicht(QWidget* besitzer, const SpielAnsichtAufruf& aufruf) const {
        return SpielAnsicht.oeffne(besitzer, aufruf);
    }

    // The fixture-extras dialog.
    Fensterdienst<SpielplanZusatzAufruf, SpielplanZusatzAntwort> SpielplanZusatzInfo;
    bool hatSpielplanZusatzInfo() const { return SpielplanZusatzInfo.hat(); }
    std::optional<SpielplanZusatzAntwort> oeffneSpielplanZusatzInfo(QWidget* besitzer,
                                                                     const SpielplanZusatzAufruf& aufruf) const {
        return SpielplanZusatzInfo.oeffne(besitzer, aufruf);
    }

    // The table-position chart.
    Fensterdienst<TabellengrafikAufruf> Tabellengrafik;
    bool hatTabellengrafik() const { return Tabellengrafik.hat(); }
    bool oeffneTabellengrafik(QWidget* besitzer, const TabellengrafikAufruf& aufruf) const {
        return Tabellengrafik.oeffne(besitzer, aufruf);
    }

    // A club's season overview.
    Fensterdienst<MannschaftSaisonUeberblickAufruf> MannschaftSaisonUeberblick;
    bool hatMannschaftSaisonUeberblick() const { return MannschaftSaisonUeberblick.hat(); }
    bool oeffneMannschaftSaisonUeberblick(QWidget* besitzer, const MannschaftSaisonUeberblickAufruf& aufruf) const {
        return MannschaftSaisonUeberblick.oeffne(besitzer, aufruf);
    }

    // A club's titles overview.
    Fensterdienst<MannschaftErfolgsueberblickAufruf> MannschaftErfolgsueberblick;
    bool hatMannschaftErfolgsueberblick() const { return MannschaftErfolgsueberblick.hat(); }
    bool oeffneMannschaftErfolgsueberblick(QWidget* besitzer, const MannschaftErfolgsueberblickAufruf& aufruf) const {
        return MannschaftErfolgsueberblick.oeffne(besitzer, aufruf);
    }

    // The head-to-head chronicle of two clubs.
    Fensterdienst<VereinschronikAufruf> Vereinschronik;
    bool hatVereinschronik() const { return Vereinschronik.hat(); }
    bool oeffneVereinschronik(QWidget* besitzer, const VereinschronikAufruf& aufruf) const {
        return Vereinschronik.oeffne(besitzer, aufruf);
    }

    // One club's fixtures and results of the season in memory, the club chosen and fixed.
    Fensterdienst<VereinsAufruf> MannschaftSpielplan;
    bool hatMannschaftSpielplan() const { return MannschaftSpielplan.hat(); }
    bool oeffneMannschaftSpielplan(QWidget* besitzer, const VereinsAufruf& aufruf) const {
        return MannschaftSpielplan.oeffne(besitzer, aufruf);
    }

    // The squad view of one club of the season in memory.
    Fensterdienst<SpielerkaderAufruf> Spielerkader;
    bool hatSpielerkader() const { return Spielerkader.hat(); }
    bool oeffneSpielerkader(QWidget* besitzer, const SpielerkaderAufruf& aufruf) const {
        return Spielerkader.oeffne(besitzer, aufruf);
    }

    // The squad tool window that adds players to one club's squad.
    Fensterdienst<VereinsAufruf, SpielerkaderErweiternAntwort> SpielerkaderErweitern;
    bool hatSpielerkaderErweitern() const { return SpielerkaderErweitern.hat(); }
    std::optional<SpielerkaderErweiternAntwort> oeffneSpielerkaderErweitern(QWidget* besitzer,
                                                                             const VereinsAufruf& aufruf) const {
        return SpielerkaderErweitern.oeffne(besitzer, aufruf);
    }

    // A player's history.
    Fensterdienst<SpielerAufruf> SpielerHistorie;
    bool hatSpielerHistorie() const { return SpielerHistorie.hat(); }
    bool oeffneSpielerHistorie(QWidget* besitzer, const SpielerAufruf& aufruf) const {
        return SpielerHistorie.oeffne(besitzer, aufruf);
    }

    // A player's own goals season by season.
    Fensterdienst<SpielerEigentoreAufruf> SpielerEigentore;
    bool hatSpielerEigentore() const { return SpielerEigentore.hat(); }
    bool oeffneSpielerEigentore(QWidget* besitzer, const SpielerEigentoreAufruf& aufruf) const {
        return SpielerEigentore.oeffne(besitzer, aufruf);
    }

    // A player's sendings-off season by season.
    Fensterdienst<SpielerPlatzverweiseAufruf> SpielerPlatzverweise;
    bool hatSpielerPlatzverweise() const { return SpielerPlatzverweise.hat(); }
    bool oeffneSpielerPlatzverweise(QWidget* besitzer, const SpielerPlatzverweiseAufruf& aufruf) const {
        return SpielerPlatzverweise.oeffne(besitzer, aufruf);
    }

    // A player's matches with converted and missed penalties.
    Fensterdienst<SpielerElfmeterAufruf> SpielerElfmeter;
    bool hatSpielerElfmeter() const { return SpielerElfmeter.hat(); }
    bool oeffneSpielerElfmeter(QWidget* besitzer, const SpielerElfmeterAufruf& aufruf) const {
        return SpielerElfmeter.oeffne(besitzer, aufruf);
    }

    // A player's season information for one club.
    Fensterdienst<SpielerAufruf> SpielerSaisonInfo;
    bool hatSpielerSaisonInfo() const { return SpielerSaisonInfo.hat(); }
    bool oeffneSpielerSaisonInfo(QWidget* besitzer, const SpielerAufruf& aufruf) const {
        return SpielerSaisonInfo.oeffne(besitzer, aufruf);
    }

    // The squad from the player database, preset with a club and a surname.
    Fensterdienst<SpielerUebernahmeAufruf> KaderAusDatenbank;
    bool hatKaderAusDatenbank() const { return KaderAusDatenbank.hat(); }
    bool oeffneKaderAusDatenbank(QWidget* besitzer, const SpielerUebernahmeAufruf& aufruf) const {
        return KaderAusDatenbank.oeffne(besitzer, aufruf);
    }

    // Players from another league, preset with a club, the league and a surname.
    Fensterdienst<SpielerUebernahmeAufruf> KaderAusAndererLiga;
    bool hatKaderAusAndererLiga() const { return KaderAusAndererLiga.hat(); }
    bool oeffneKaderAusAndererLiga(QWidget* besitzer, const SpielerUebernahmeAufruf& aufruf) const {
        return KaderAusAndererLiga.oeffne(besitzer, aufruf);
    }

    // The coach tool window "Neue Trainer"; the caller reads the coach file again afterwards.
    Fensterdienst<OhneParameter> TrainerErweitern;
    bool hatTrainerErweitern() const { return TrainerErweitern.hat(); }
    bool oeffneTrainerErweitern(QWidget* besitzer) const { return TrainerErweitern.oeffne(besitzer, {}); }

    // A coach's history across every league.
    Fensterdienst<TrainerAufruf> TrainerHistorie;
    bool hatTrainerHistorie() const { return TrainerHistorie.hat(); }
    bool oeffneTrainerHistorie(QWidget* besitzer, const TrainerAufruf& aufruf) const {
        return TrainerHistorie.oeffne(besitzer, aufruf);
    }

    // The duplicate dialog of the players over the coaches found for a new coach.
    Fensterdienst<TrainerDuplikatAufruf, TrainerDuplikatAntwort> TrainerDuplikat;
    bool hatTrainerDuplikat() const { return TrainerDuplikat.hat(); }
    std::optional<TrainerDuplikatAntwort> oeffneTrainerDuplikat(QWidget* besitzer,
                                                                const TrainerDuplikatAufruf& aufruf) const {
        return TrainerDuplikat.oeffne(besitzer, aufruf);
    }

    // The change of one coach, opened on him; it closes after saving or cancelling.
    Fensterdienst<TrainerAufruf, TrainerdatenAendernAntwort> TrainerdatenAendern;
    bool hatTrainerdatenAendern() const { return TrainerdatenAendern.hat(); }
    std::optional<TrainerdatenAendernAntwort> oeffneTrainerdatenAendern(QWidget* besitzer,
                                                                         const TrainerAufruf& aufruf) const {
        return TrainerdatenAendern.oeffne(besitzer, aufruf);
    }

    // The information page of one coach of the current league.
    Fensterdienst<TrainerInformationAufruf> TrainerInformation;
    bool hatTrainerInformation() const { return TrainerInformation.hat(); }
    bool oeffneTrainerInformation(QWidget* besitzer, const TrainerInformationAufruf& aufruf) const {
        return TrainerInformation.oeffne(besitzer, aufruf);
    }

    // The coach database list, all coaches or those of one nationality.
    Fensterdienst<TrainerDatenbankAufruf> TrainerDatenbank;
    bool hatTrainerDatenbank() const { return TrainerDatenbank.hat(); }
    bool oeffneTrainerDatenbank(QWidget* besitzer, const TrainerDatenbankAufruf& aufruf) const {
        return TrainerDatenbank.oeffne(besitzer, aufruf);
    }

    // The coach chronicle of one club.
    Fensterdienst<VereinsTrainerChronikAufruf> VereinsTrainerChronik;
    bool hatVereinsTrainerChronik() const { return VereinsTrainerChronik.hat(); }
    bool oeffneVereinsTrainerChronik(QWidget* besitzer, const VereinsTrainerChronikAufruf& aufruf) const {
        return VereinsTrainerChronik.oeffne(besitzer, aufruf);
    }

    // The referee tool window; the caller reads the referee file again afterwards.
    Fensterdienst<OhneParameter> SchiedsrichterErweitern;
    bool hatSchiedsrichterErweitern() const { return SchiedsrichterErweitern.hat(); }
    bool oeffneSchiedsrichterErweitern(QWidget* besitzer) const { return SchiedsrichterErweitern.oeffne(besitzer, {}); }

    // A referee's information card with his seasons.
    Fensterdienst<SchiedsrichterAufruf> SchiedsrichterInfo;
    bool hatSchiedsrichterInfo() const { return SchiedsrichterInfo.hat(); }
    bool oeffneSchiedsrichterInfo(QWidget* besitzer, const SchiedsrichterAufruf& aufruf) const {
        return SchiedsrichterInfo.oeffne(besitzer, aufruf);
    }

    // The referees' appearances in the open season up to a matchday.
    Fensterdienst<SpieltagAufruf> SchiedsrichterSaisonEinsaetze;
    bool hatSchiedsrichterSaisonEinsaetze() const { return SchiedsrichterSaisonEinsaetze.hat(); }
    bool oeffneSchiedsrichterSaisonEinsaetze(QWidget* besitzer, const SpieltagAufruf& aufruf) const {
        return SchiedsrichterSaisonEinsaetze.oeffne(besitzer, aufruf);
    }

    // The cards per player of the open season up to a matchday.
    Fensterdienst<SpieltagAufruf> SaisonKartenSpieler;
    bool hatSaisonKartenSpieler() const { return SaisonKartenSpieler.hat(); }
    bool oeffneSaisonKartenSpieler(QWidget* besitzer, const SpieltagAufruf& aufruf) const {
        return SaisonKartenSpieler.oeffne(besitzer, aufruf);
    }

    // The penalty heroes of the open season up to a matchday.
    Fensterdienst<SpieltagAufruf> SaisonElfmeterhelden;
    bool hatSaisonElfmeterhelden() const { return SaisonElfmeterhelden.hat(); }
    bool oeffneSaisonElfmeterhelden(QWidget* besitzer, const SpieltagAufruf& aufruf) const {
        return SaisonElfmeterhelden.oeffne(besitzer, aufruf);
    }

    // The penalty takers of one club of the open season; the club is chosen and locked.
    Fensterdienst<VereinsAufruf> ElfmeterschuetzenVerein;
    bool hatElfmeterschuetzenVerein() const { return ElfmeterschuetzenVerein.hat(); }
    bool oeffneElfmeterschuetzenVerein(QWidget* besitzer, const VereinsAufruf& aufruf) const {
        return ElfmeterschuetzenVerein.oeffne(besitzer, aufruf);
    }

    // The spectators of one club of the open season; a club other than 0 is chosen and locked.
    Fensterdienst<VereinsAufruf> SaisonZuschauerMannschaft;
    bool hatSaisonZuschauerMannschaft() const { return SaisonZuschauerMannschaft.hat(); }
    bool oeffneSaisonZuschauerMannschaft(QWidget* besitzer, const VereinsAufruf& aufruf) const {
        return SaisonZuschauerMannschaft.oeffne(besitzer, aufruf);
    }

    // A scorer list up to a matchday.
    Fensterdienst<TorschuetzenlisteAufruf> SpieltagTorschuetzenliste;
    bool hatSpieltagTorschuetzenliste() const { return SpieltagTorschuetzenliste.hat(); }
    bool oeffneSpieltagTorschuetzenliste(QWidget* besitzer, const TorschuetzenlisteAufruf& aufruf) const {
        return SpieltagTorschuetzenliste.oeffne(besitzer, aufruf);
    }

    // The matchday statistics chart.
    Fensterdienst<StatistikGrafikAufruf> SpieltagStatistikGrafik;
    bool hatSpieltagStatistikGrafik() const { return SpieltagStatistikGrafik.hat(); }
    bool oeffneSpieltagStatistikGrafik(QWidget* besitzer, const StatistikGrafikAufruf& aufruf) const {
        return SpieltagStatistikGrafik.oeffne(besitzer, aufruf);
    }

private:
    std::array<Fabrik, AnzahlBefehle> fabriken_;
};

// The program's registry, filled by RegistriereBefehlsfenster.
BefehlsRegister& Befehlsregister();
