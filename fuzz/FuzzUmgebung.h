#pragma once
// The setting every fuzz target reads in: a private program and league directory, a current
// league "001" with an open season, and a message module that stays silent.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/IoFehler.h"

// Runs `f`; the IoFehler a damaged file gives is the reader's answer and ends only this step.
template <typename F>
void versuche(F&& f) {
    try {
        f();
    } catch (const IoFehler&) {
    }
}

// The number the first two bytes of an input give (little-endian): the targets look it up.
inline std::uint16_t NummerDerEingabe(const std::uint8_t* daten) {
    return static_cast<std::uint16_t>(daten[0] | (daten[1] << 8));
}

class FuzzUmgebung {
public:
    // The one environment of the process, made on first use.
    static FuzzUmgebung& get();

    // Starts an input: empties the league directory and writes `inhalt` as each of the files
    // `namen`; every reader takes records of its own size from the same bytes.
    void beginne(std::initializer_list<const char*> namen, const std::uint8_t* inhalt, std::size_t laenge);
    // Removes every file of the league directory and forgets the damaged files reported, so that
    // each input starts from nothing.
    void leere();
    // Puts the current league and open season back to their start values.
    void setzeLigaZurueck();
    // Clears the season in memory and names it season 2000/01 of league 001, whose files the
    // targets write.
    static void setzeSaisonZurueck();

    const QString& verzeichnis() const { return verzeichnis_; }

private:
    FuzzUmgebung();
    // Writes the bytes as file `name` of the league directory (replacing an older one).
    void schreibe(const QString& name, const std::uint8_t* daten, std::size_t groesse);
    QString verzeichnis_;
};
