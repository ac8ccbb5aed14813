#pragma once
// The type-ahead search of the player database lists (change and deletion of players): the
// user types the beginning of a surname, later name or artist name; the player file is read
// only when the first letter changes, for a one-letter text, and while the text is shorter
// than three letters after a search that filled every place. Further letters only move the
// selection. The hits stand in SaisonSpieler from element 1, sorted by display name.

#include <QString>
#include <cstdint>

// A search text is cut to this many characters.
inline constexpr int MaxSpielerSuchtext = 30;

// The text searched for: upper-cased (the letters a to z only), cut to 30 characters, trimmed.
QString SpielerSuchtext(const QString& eingabe);

struct TSpielerSuchSchritt {
    bool gelesen = false;  // the list was read again (or emptied): show it anew
    int auswahl = -1;      // the line to select (0-based); -1 none
};

class SpielerNamensuche {
public:
    // `modus`: 'S' every player, 'D' only players without career games. With `einSpieler` the
    // list is the one player the opener put into SaisonSpieler, read again from the file.
    explicit SpielerNamensuche(char modus, bool einSpieler = false) : modus_(modus), einSpieler_(einSpieler) {}

    // The search text changed to `eingabe`.
    TSpielerSuchSchritt Suche(const QString& eingabe);

    // The hits: SaisonSpieler[1..Anzahl()].
    int Anzahl() const;
    std::uint16_t Trefferzahl() const { return trefferzahl_; }
    bool ListeGeladen() const { return geladen_; }
    // Forgets the loaded list, so that the next text reads the file again.
    void Vergessen() { geladen_ = false; }

private:
    char modus_;
    bool einSpieler_;
    std::uint16_t trefferzahl_ = 0;
    bool geladen_ = false;
};
