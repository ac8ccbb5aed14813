/*
 * Switches the global league context to one league after another and loads its clubs, so that a
 * callback can work in each as if it were the open one.
 */
#include "clubs/AndereLigen.h"

#include <vector>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/ZPfad.h"

bool WaehleLigaMitVereinen(const TLiga& liga) {
    WaehleLiga(liga.LigaName.sv());
    ClearMannschaften();
    try {
        LadeMannschaften();
    } catch (const IoFehler&) {
        return false;
    }
    return true;
}

std::string StammLigaName(const TLigaControl& kontext) {
    return kontext.LigaExt == kontext.StammExt ? std::string(kontext.LigaName.sv())
                                               : LigaNameVonExt(kontext.StammExt.sv());
}

// `kontext` is read again for every league, so it must be a copy: a reference to the global
// LigaControl would change with each switch.
void MitAnderenLigen(const TLigaControl& kontext, const std::string& basis, const std::function<void()>& mitLiga) {
    std::vector<TLiga> ligen;
    // The index is copied before the first switch, so the loop does not depend on LigaListe
    // staying as it is while leagues are chosen and `mitLiga` runs.
    for (std::size_t l = 1; l <= LigenInListe(); ++l) ligen.push_back(LigaListe[l]);
    for (const TLiga& liga : ligen) {
        if (liga.LigaExt.sv() != liga.StammExt.sv() || liga.LigaName.sv() == basis) continue;
        if (liga.FrauenLiga != kontext.FrauenLiga || liga.JuniorenKlasse != kontext.JuniorenKlasse) continue;
        if (liga.LigaName.empty() || !pfad::istVerzeichnis(VonZPfad(liga.DatenPfad.q()))) continue;
        if (WaehleLigaMitVereinen(liga)) mitLiga();
    }
}
