// The match details of the open season as the views read them: the detail index and the detail
// file read whole, a match's chain loaded into the detail groups and followed record by record.
#include <cstdint>
#include <vector>

#include "FuzzUmgebung.h"
#include "core/IoFehler.h"
#include "core/SaisonDetailLeser.h"
#include "core/TSaisonDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    auto& u = FuzzUmgebung::get();
    u.leere();
    ClearSaisonDaten();
    SaisonDaten.Saison = "2000/01";
    SaisonDaten.LigaExt = "001";
    const std::uint16_t nummer = static_cast<std::uint16_t>(daten[0] | (daten[1] << 8));
    for (const char* name : {"2000-01I.001", "2000-01D.001"}) {
        u.schreibe(QString::fromLatin1(name), daten + 2, groesse - 2);
    }
    try {
        SaisonDetailLeser details;
        std::vector<const TDetailDatensatz*> kette;
        for (const std::uint16_t spiel : {nummer, std::uint16_t{1}, std::uint16_t{0}}) {
            if (details.LeseKette(spiel, kette)) {
                for (const TDetailDatensatz* satz : kette) static_cast<void>(satz->NaechsterSatz);
            }
            details.LadeSpiel(spiel);
        }
    } catch (const IoFehler&) {
    }
    return 0;
}
