#pragma once
// The setting every fuzz target reads in: a private program and league directory, a current
// league "001" with an open season, and a message module that stays silent.

#include <QString>
#include <cstddef>
#include <cstdint>

class FuzzUmgebung {
public:
    // The one environment of the process, made on first use.
    static FuzzUmgebung& get();

    // Writes the fuzz input as file `name` of the league directory (replacing an older one).
    void schreibe(const QString& name, const std::uint8_t* daten, std::size_t groesse);
    // Removes every file of the league directory and forgets the damaged files reported, so that
    // each input starts from nothing.
    void leere();
    // Puts the current league and open season back to their start values.
    void setzeLigaZurueck();

    const QString& verzeichnis() const { return verzeichnis_; }

private:
    FuzzUmgebung();
    QString verzeichnis_;
};
