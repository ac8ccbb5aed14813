// The season record, the matchday file and the club file of a season.
#include <cstdint>

#include "FuzzUmgebung.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto& u = FuzzUmgebung::get();
    u.beginne({"2000-01C.001", "2000-01E.001", "Mannschaft.001"}, daten, groesse);
    // These tables are global and outlive an input, so what the previous one loaded is cleared
    // first.
    ClearSaisonDaten();
    ClearSpieltage();
    ClearMannschaften();
    versuche([&] { LadeSaisonDaten("2000/01", "001", u.verzeichnis()); });
    // Set after the record is loaded, so the matchdays are read under 46 whatever count the input
    // gave.
    SaisonDaten.AnzahlSpieltage = 46;
    versuche([&] { LadeSpieltage("2000/01", "001", u.verzeichnis()); });
    versuche([] { LadeMannschaften(); });
    return 0;
}
