#pragma once
// What a window holds in the program's shared memory while it opens another window: the league
// context with the open season in memory (season record, clubs, matchdays, squad, rulings,
// fixture extras), the players in SaisonSpieler and SpielerPuffer, and the loaded match's
// details. The other window may load other leagues, seasons, players and matches into the same
// memory, and its own context, given back, reads the open season again from its files; once it
// has closed, saved or cancelled, the opener finds what it held:
//
//     OeffnerStand stand;          // before the window opens
//     fenster.exec();
//     stand.gibZurueck();          // once it has closed (or on the way out of the scope)
//
// What the window saved is kept: each part of the open season whose file the window wrote is
// read again from it; the other parts come back as the opener held them (its own order of the
// squad, changes it has not saved yet). The registry keeps it around every window it opens for
// another window.

#include <QByteArray>
#include <memory>

class OeffnerStand {
public:
    OeffnerStand();
    // Gives back what it took, unless that was done already.
    ~OeffnerStand();
    OeffnerStand(const OeffnerStand&) = delete;
    OeffnerStand& operator=(const OeffnerStand&) = delete;

    // Gives back what it took (once). An error reading the open season again is shown; the
    // season is then closed, as when opening it fails.
    void gibZurueck();

private:
    struct Stand;
    std::unique_ptr<Stand> stand_;
};
