#include "core/TMannschaft.h"

#include "core/Bytes.h"

TMannschaftsListe Mannschaften{};

void ClearMannschaften() { ClearMannschaftsListe(Mannschaften); }

void ClearMannschaftsListe(TMannschaftsListe& liste) {
    for (TMannschaft& m : liste) nullen(m);
}
