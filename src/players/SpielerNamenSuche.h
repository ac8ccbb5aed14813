#pragma once
// The incremental name search of the player database lists (the squad editor, the change and
// the deletion of stored players): the user types the beginning of a surname, later name or
// artist name; the list is read for the first letter and, while the further letters only
// narrow it, the selection moves to the first player whose surname or later name begins with
// the text. The list is read again when nothing is loaded yet, for a one-letter text, when the
// text's first letter differs from the first hit's surname as stored, and whenever the last
// reading filled all 750 places (it may have stopped before players that the longer text
// wants).

#include <QString>
#include <functional>
#include <vector>

#include "core/TSpieler.h"

class SpielerNamenSuche {
public:
    // A search text is cut to this many characters.
    static constexpr int MaxSchluessel = 30;

    // Reads the hits for the search key.
    using Leser = std::function<std::vector<TSpieler>(const QString& schluessel)>;
    // The reader of the player file of the current league: names, later and artist names
    // beginning with the key, sorted by name; `modus` 'S' every player, 'D' only players without
    // career games. The hits stay in SaisonSpieler from element 1 as well.
    static Leser Dateileser(char modus);
    // The reader of the one-player mode: the one player the opener put into SaisonSpieler[1],
    // read again from the file whatever the key (none when he is no longer stored).
    static std::vector<TSpieler> LeseEinenSpieler(const QString& schluessel);

    explicit SpielerNamenSuche(char modus = 'S') : leser_(Dateileser(modus)) {}
    explicit SpielerNamenSuche(Leser leser) : leser_(std::move(leser)) {}

    // The search key of a text: upper-cased (letters a to z), cut to 30 characters, trimmed.
    static QString Schluessel(const QString& text);

    struct Schritt {
        bool geleert = false;     // the text is empty: no list
        bool neuGelesen = false;  // the list was read again
        int auswahl = -1;         // the hit to select (from 0); -1: the selection stays
    };
    // The text of the search field changed.
    Schritt Eingabe(const QString& text);

    // Forgets the list; the next text reads it again.
    void Leere();
    // Keeps the list but lets the next text read it again (after a failed reading).
    void Vergessen() { gesucht_ = false; }
    // The list is SaisonSpieler from element 1 as it now stands, after a player in it was
    // changed or deleted there; nothing is read, the next text is checked against it.
    void UebernimmSaisonSpieler();

    bool Gesucht() const { return gesucht_; }
    const std::vector<TSpieler>& Treffer() const { return treffer_; }
    int Anzahl() const { return static_cast<int>(treffer_.size()); }

private:
    Leser leser_;
    std::vector<TSpieler> treffer_;
    std::size_t gelesen_ = 0;  // the number of hits of the last reading
    bool gesucht_ = false;
};
