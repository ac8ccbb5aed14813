#pragma once
// Which commands of the main window are usable: the start state, the menu update after each
// window and the state after closing the season. Plain data in, plain data out; the main window
// applies the result to its menu entries and tool buttons.

#include <QString>
#include <array>
#include <cstdint>

#include "shell/Befehle.h"

// What the menu update looks at: the open season and the availability flags.
struct MenueLage {
    bool saisonOffen = false;                  // the season of LigaControl is not blank
    bool relegationMitAndererLiga = false;     // the first relegation pairing names a league
    bool spieltag1HatPaarungen = false;        // matchday 1 has fixtures
    bool letzterSpieltagHatPaarungen = false;  // the season's last matchday has fixtures
    bool istMeisterLiga = false;
    bool kaderLeer = true;                     // the first squad entry is free
    int aktuellerSpieltag = 0;
    int anzahlSpieltage = 0;
    bool offeneSpieleVorAktuellemSpieltag = false;       // an open match, not ruled on, before the current matchday
    bool letzterSpielplanSpieltagHatOffeneSpiele = false;  // an open match on the last matchday with fixtures
    std::array<std::uint8_t, 20> flags{};
    QString landesAdjektiv;
};

struct MenueZustand {
    std::array<bool, AnzahlBefehle> aktiv{};
    std::array<bool, AnzahlKnoepfe> knopfAktiv{};
    std::array<QString, AnzahlBefehle> text;
    std::array<QString, AnzahlKnoepfe> hinweis;

    bool& operator[](Befehl b) { return aktiv[static_cast<std::size_t>(nr(b))]; }
    bool operator[](Befehl b) const { return aktiv[static_cast<std::size_t>(nr(b))]; }
    bool& operator[](Knopf k) { return knopfAktiv[static_cast<std::size_t>(nr(k))]; }
    bool operator[](Knopf k) const { return knopfAktiv[static_cast<std::size_t>(nr(k))]; }
    QString& textVon(Befehl b) { return text[static_cast<std::size_t>(nr(b))]; }
    const QString& textVon(Befehl b) const { return text[static_cast<std::size_t>(nr(b))]; }
    QString& hinweisVon(Knopf k) { return hinweis[static_cast<std::size_t>(nr(k))]; }
    const QString& hinweisVon(Knopf k) const { return hinweis[static_cast<std::size_t>(nr(k))]; }

    bool operator==(const MenueZustand&) const = default;
};

// The situation of the open league and season as the season model, the league context and
// DatenVerfuegbarkeit hold it; `landesAdjektiv` as the main window computed it.
MenueLage ErmittleMenueLage(const QString& landesAdjektiv);

// The state the main window starts with: the menus of the menu bar, Liga > "&Neu", "&Beenden",
// the help menu, the first two tool buttons, and the tag-0 entries below a submenu with tag 1
// (which cannot be reached while their submenu is disabled).
MenueZustand StartZustand();

// The menu update for a reason word ("Start", "LigaNeu", "SaisonNeu", ... or empty). Only "Start"
// and "LigaNeu" are told apart; every other word runs the rules of an open season.
void MenueAktualisieren(MenueZustand& zustand, const QString& grund, const MenueLage& lage);

// After the season is closed: every entry and button with tag 1 disabled, Liga > "Än&dern" and
// "&Löschen" enabled, the champions captions and hints back to their plain form.
void MenueNachSaisonSchliessen(MenueZustand& zustand);
