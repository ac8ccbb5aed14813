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
// it in Befehlsfenster.cpp beside the commands:
//
//     befehle.SpielDetailEditor.fenster<TSpielpaarungDetail>(
//         [](TSpielpaarungDetail& w, const SpielDetailAufruf& a) { w.SetzeAufruf(a); },
//         [](TSpielpaarungDetail& w, int) { return w.Antwort(); });
//
// A caller enables its button with `Befehlsregister().hat…()` (a button whose service is not
// registered stays disabled; there is no stand-in window) and opens it with
// `Befehlsregister().oeffne…(this, parameters)`, which answers nothing when the service is not
// registered. A window that is a menu command and takes no parameters is reached through its
// command (`hat(Befehl::…)`, `oeffne(Befehl::…, this)`), not through a second service.
//
// Adding a service: the two plain structs (in a header of the window's subsystem without
// widgets when its own logic uses them too, else below), a `Fensterdienst<Aufruf, Antwort>`
// member named after the service, its `hat…`/`oeffne…` pair, and the registration in
// Befehlsfenster.cpp once the window exists. Tests of a caller replace the service with a
// recording one (tests/support/DienstAttrappe.h) and check the parameters and that the answer
// is applied.

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "matchdetails/SpielDetailAufruf.h"
#include "shell/Befehle.h"
#include "shell/Fensterdienst.h"
#include "shell/SelectSpieltagForm.h"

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

    // Runs the window of `befehl`: its result, or nothing when no window is registered.
    // Exceptions of the window pass through; the window is destroyed on the way.
    std::optional<bool> oeffne(Befehl befehl, QWidget* besitzer) const;

    // Window services.

    // The match-detail editor, for a league match or a relegation or decider match.
    Fensterdienst<SpielDetailAufruf, SpielDetailAntwort> SpielDetailEditor;
    bool hatSpielDetailEditor() const { return SpielDetailEditor.hat(); }
    std::optional<SpielDetailAntwort> oeffneSpielDetailEditor(QWidget* besitzer, const SpielDetailAufruf& aufruf) const {
        return SpielDetailEditor.oeffne(besitzer, aufruf);
    }

private:
    std::array<Fabrik, AnzahlBefehle> fabriken_;
};

// The program's registry, filled by RegistriereBefehlsfenster.
BefehlsRegister& Befehlsregister();

// Registers every window the program has for its commands; a new window adds its line here.
void RegistriereBefehlsfenster(BefehlsRegister& befehle);
