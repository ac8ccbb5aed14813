/*
 * Holds the current league's clubs and zeroes club lists in place.
 */
#include "core/TMannschaft.h"

#include "core/Bytes.h"

TMannschaftsListe Mannschaften{};

void ClearMannschaften() { ClearMannschaftsListe(Mannschaften); }

void ClearMannschaftsListe(TMannschaftsListe& liste) { nullen(liste); }
