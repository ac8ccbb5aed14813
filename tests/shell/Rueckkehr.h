#pragma once
// The check that a window opened from a window changes nothing it should not
// (RueckkehrPruefungTest.cpp): what the opener holds, taken before the window opens and again
// once it has closed, and the helper that closes the opened window as a user would.
//
// One row per place where a window opens another: the source file and the window service or
// command it opens there (so that a test can check every such place of the code has its row),
// how the opener is created on the open demo season and brought to the point where it opens the
// window, the class of the window that opens, and, for a window that saves, how it saves.

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace rueckkehr {

// What the opener holds, in parts that are compared one by one.
struct Zustand {
    QStringList kontext;      // the league context, the depth of the context stack, whether a player history is open
    QStringList saison;       // the open season in memory: record, clubs, matchdays, squad, rulings, fixture extras
    QByteArray spieler;       // the players held in memory (SaisonSpieler)
    QByteArray details;       // the loaded match's details (index record and detail groups)
    QStringList arbeitskopie; // the working copy of every open match-detail editor
    QStringList listen;       // the visible lists of every window on screen: grid cells, list entries, combos

    // The names of the parts that differ from `vorher`, with the first differing list line.
    QStringList Unterschiede(const Zustand& vorher) const;
};

// The state now, of every visible window except `ohne`.
Zustand Erfasse(const QWidget* ohne = nullptr);

// How the opened window is closed.
enum class Schluss { Abbrechen, Speichern };

// The windows of one opening: those the check created (the opener first) and the one the
// steps act on.
struct Lauf {
    std::vector<std::unique_ptr<QWidget>> fenster;
    QWidget* aktuell = nullptr;
};

// A step of the way to the opening click, or the click itself. A step that opens a modal window
// on the way names its class: the steps after it, the opening and the check run inside that
// window, which is then cancelled.
struct Schritt {
    std::function<void(Lauf&)> tue;
    const char* modal = nullptr;
};

// The step `schritt`, which opens the modal window of class `klasse`.
Schritt Oeffnet(Schritt schritt, const char* klasse);

// A place where a window opens another.
struct Weg {
    const char* name;     // the test's name
    const char* datei;    // the opener's source file below src/
    const char* ziel;     // what it opens there: the service ("SpielAnsicht"), the command
                          // ("Befehl::Sportgericht") or the window class of a direct opening
    const char* fenster;  // the class of the window that opens
    // Creates the opener on the open demo season (the check shows it).
    std::function<std::unique_ptr<QWidget>()> oeffner;
    // Brings the opener to the point just before the opening.
    std::vector<Schritt> schritte;
    // The click (or key) that opens the window.
    Schritt oeffne;
    // For a window that saves: its save click. Empty: the window is only cancelled.
    std::function<void(QDialog&)> speichere = {};
    // The opener makes another season current for the window and keeps it until it closes
    // itself, as its Part says (a title season's squad, a season of a league history).
    bool laedtSaison = false;
};

// Steps. Each acts on the window `Lauf::aktuell`, finds its control by object name (a control
// on a page of a tab widget has its page brought to the front first), checks that it is enabled
// and acts as a user does; then it waits until what the windows on screen compute is in.
Schritt Klicke(const char* name);
// The button whose caption is `text` (the editor's input modes).
Schritt KlickeText(const char* text);
Schritt WaehleZeile(const char* grid, int zeile, int spalte = 0);
// Chooses the first row of the window's grids with a cell that reads `text`.
Schritt WaehleZeileMit(const QString& text);
// Chooses rows of the window's grids, from the first on, until the button `knopf` is enabled;
// nothing while it is enabled for the row the window has chosen itself.
Schritt WaehleZeileFuer(const char* knopf);
Schritt Doppelklicke(const char* grid, int zeile, int spalte = 0);
Schritt WaehleEintrag(const char* liste, int zeile);
Schritt DoppelklickeEintrag(const char* liste, int zeile);
Schritt WaehleAus(const char* combo, int index);
Schritt Tippe(const char* feld, const QString& text);
// The text `text()` gives when the step runs.
Schritt Tippe(const char* feld, std::function<QString()> text);
// The widget of that name (a picture, a label).
Schritt KlickeAuf(const char* name);
// In the match-detail editor: the pitch position of the home side's line-up player `platz`.
Schritt KlickeAufstellung(int platz);
// Types letters A to Z into the search field until the list shows an entry.
Schritt TippeBisTreffer(const char* feld, const char* liste);
// Clicks the first visible and enabled button whose object name begins with `praefix`.
Schritt KlickeErsten(const char* praefix);
// Double-clicks the first row of the first visible grid with rows whose object name begins with
// `praefix`, its page brought to the front.
Schritt DoppelklickeErsteZeile(const char* praefix);
// Brings the page of the widget `name` to the front.
Schritt ZeigeSeiteVon(const char* name);
// Chooses the entries of the list or combo box `auswahl` one after the other and runs `danach`
// until the button `knopf` is enabled (the step that clicks it checks that it is).
Schritt WaehleBis(const char* auswahl, std::vector<Schritt> danach, const char* knopf);
// The first visible label whose object name begins with `praefix` and that shows a text.
Schritt KlickeLabel(const char* praefix);
// Opens the window with the step `oeffne` once and cancels it: the opener prepares what it holds
// for such a window the first time (the editor takes the side's players into memory).
Schritt EinmalOeffnen(Schritt oeffne);
// `Lauf::aktuell` becomes the visible window of class `klasse`.
Schritt WechsleZu(const char* klasse);

// Waits until what the window computes after showing is in: its single-shot timers have run.
void WarteAufErgebnis(const QWidget& w);

inline void PrintTo(const Weg& w, std::ostream* os) { *os << w.name; }

// Every place, opener by opener.
std::vector<Weg> AlleWege();

// Closes the next modal window that opens while it lives, once it has computed what it shows
// after showing: cancelled (reject), or saved by `speichere` and, when still open, cancelled.
// Windows that open after it are cancelled too.
class Schliesser {
public:
    Schliesser(Schluss schluss, std::function<void(QDialog&)> speichere);
    Schliesser(const Schliesser&) = delete;
    Schliesser& operator=(const Schliesser&) = delete;

    // The classes of the windows it closed, in order.
    const QStringList& Klassen() const { return klassen_; }

private:
    void pruefe();

    Schluss schluss_;
    std::function<void(QDialog&)> speichere_;
    QSet<const QWidget*> vorhanden_;
    QPointer<QDialog> erstes_;
    QStringList klassen_;
    QTimer timer_;
};

}  // namespace rueckkehr
