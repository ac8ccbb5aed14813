// The league index: loading it and making each of its leagues current (stored paths included).
#include <cstdint>

#include "FuzzUmgebung.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/TLiga.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto& u = FuzzUmgebung::get();
    u.beginne({"LIGA.DAT"}, daten, groesse);
    versuche([] {
        if (LadeLigaDat()) {
            for (std::size_t i = 1; i <= LigenInListe(); ++i) {
                WaehleLiga(LigaListe[i].LigaName.sv());
                WaehleLigaNachExt(LigaListe[i].LigaExt.sv());
            }
        }
    });
    u.setzeLigaZurueck();
    return 0;
}
