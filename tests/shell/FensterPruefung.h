#pragma once
// The rows of the window check (FensterPruefungTest.cpp): one per window, each subsystem's in its
// own file FensterPruefung<Subsystem>.cpp, in alphabetical order of their classes. The same rows
// are driven through their choices (WahlwechselTest.cpp) and their questions (NeinUndAbbruchTest.cpp).

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace fensterpruefung {

// A window of the check (its fields are explained at the head of FensterPruefungTest.cpp).
struct Fenster {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> erzeuge;
    const char* standardKnopf = "OkButton";
    bool modal = true;
    bool liga = false;
    int hilfe = -1;
    bool alleSpalten = false;
};

std::vector<Fenster> FensterShell();         // shell/ and platform/
std::vector<Fenster> FensterResults();       // results/
std::vector<Fenster> FensterMatchdetails();  // matchdetails/
std::vector<Fenster> FensterClubs();         // clubs/
std::vector<Fenster> FensterSeasonextras();  // seasonextras/
std::vector<Fenster> FensterPlayers();       // players/
std::vector<Fenster> FensterCoaches();       // coaches/
std::vector<Fenster> FensterReferees();      // referees/
std::vector<Fenster> FensterSeasonstats();   // seasonstats/
std::vector<Fenster> FensterHistory();       // history/

// A row named in the checks' messages.
inline void PrintTo(const Fenster& f, std::ostream* os) { *os << f.name; }

// Every window of the check, subsystem by subsystem in the order above.
std::vector<Fenster> AlleFenster();

}  // namespace fensterpruefung
