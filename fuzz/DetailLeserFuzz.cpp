// The match details of the open season as the views read them: the detail index and the detail
// file read whole, a match's chain loaded into the detail groups and followed record by record.
#include <cstdint>
#include <vector>

#include "FuzzUmgebung.h"
#include "core/SaisonDetailLeser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    FuzzUmgebung::get().beginne({"2000-01I.001", "2000-01D.001"}, daten + 2, groesse - 2);
    FuzzUmgebung::setzeSaisonZurueck();
    const std::uint16_t nummer = NummerDerEingabe(daten);
    versuche([nummer] {
        SaisonDetailLeser details;
        std::vector<const TDetailDatensatz*> kette;
        for (const std::uint16_t spiel : {nummer, std::uint16_t{1}, std::uint16_t{0}}) {
            if (details.LeseKette(spiel, kette)) {
                for (const TDetailDatensatz* satz : kette) static_cast<void>(satz->NaechsterSatz);
            }
            details.LadeSpiel(spiel);
        }
    });
    return 0;
}
