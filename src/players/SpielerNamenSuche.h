#pragma once
// The incremental name search of the player lists: the user types the beginning of a name, the
// list of the player database is read for the first letter and, while the further letters only
// narrow it, the selection moves to the first player whose name begins with the text. The list
// is read again when nothing is loaded yet, for a one-letter text, when the text's first letter
// differs from the first hit's surname as stored, and when the last reading filled all 750
// places and the text is shorter than three characters (the first letters may have cut the
// list short).

#include <QString>
#include <functional>
#include <vector>

#include "core/TSpieler.h"

class SpielerNamenSuche {
public:
    // Reads the hits for the search key; the standard reader scans the player file of the
    // current league (names beginning with the key, later and artist names too) and sorts the
    // hits by name. The hits stay in SaisonSpieler as well.
    using Leser = std::function<std::vector<TSpieler>(const QString& schluessel)>;
    static std::vector<TSpieler> LeseAusSpielerdatei(const QString& schluessel);

    explicit SpielerNamenSuche(Leser leser = LeseAusSpielerdatei) : leser_(std::move(leser)) {}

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
    bool Gesucht() const { return gesucht_; }
    const std::vector<TSpieler>& Treffer() const { return treffer_; }

private:
    Leser leser_;
    std::vector<TSpieler> treffer_;
    bool gesucht_ = false;
};
