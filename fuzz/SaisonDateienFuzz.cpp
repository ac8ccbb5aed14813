// The season record, the matchday file and the club file of a season.
#include <cstdint>

#include "FuzzUmgebung.h"
#include "core/IoFehler.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto& u = FuzzUmgebung::get();
    u.leere();
    // The same bytes as all three files: each reader gets records of its own size.
    u.schreibe(QStringLiteral("2000-01C.001"), daten, groesse);
    u.schreibe(QStringLiteral("2000-01E.001"), daten, groesse);
    u.schreibe(QStringLiteral("Mannschaft.001"), daten, groesse);
    ClearSaisonDaten();
    ClearSpieltage();
    ClearMannschaften();
    try {
        LadeSaisonDaten("2000/01", "001", u.verzeichnis());
    } catch (const IoFehler&) {
    }
    SaisonDaten.AnzahlSpieltage = 46;
    try {
        LadeSpieltage("2000/01", "001", u.verzeichnis());
    } catch (const IoFehler&) {
    }
    try {
        LadeMannschaften();
    } catch (const IoFehler&) {
    }
    return 0;
}
