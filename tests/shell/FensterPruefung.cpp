/*
 * Joins the subsystems' rows into one list: calls each subsystem's function in turn and moves the
 * rows out of the temporary vector it returns, so the order of the calls is the order of the rows.
 */
#include "FensterPruefung.h"

namespace fensterpruefung {

std::vector<Fenster> AlleFenster() {
    std::vector<Fenster> alle;
    for (std::vector<Fenster> (*teil)() : {FensterShell, FensterResults, FensterMatchdetails, FensterClubs,
                                           FensterSeasonextras, FensterPlayers, FensterCoaches, FensterReferees,
                                           FensterSeasonstats, FensterHistory}) {
        for (Fenster& f : teil()) alle.push_back(std::move(f));
    }
    return alle;
}

}  // namespace fensterpruefung
