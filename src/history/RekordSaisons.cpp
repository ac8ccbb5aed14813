/*
 * Walks the fixture lists of a league family and loads single seasons into the global records that
 * the match records read. For each entry `LadeRekordSaison` comes first, then
 * `LadeRekordSpieltage`.
 */
#include "history/RekordSaisons.h"

#include <algorithm>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

void FuerJedeRekordSaison(const Fortschritt& fortschritt, const std::function<void(const TLigaSaisonEintrag&)>& tue) {
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    FuerJedenListenEintrag(liste, fortschritt, tue);
}

bool LadeRekordSaison(const TLigaSaisonEintrag& e) {
    ClearSaisonDaten();
    ClearSpieltage();
    try {
        return LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    } catch (const IoFehler&) {
        // A read that broke off may have filled part of the record.
        ClearSaisonDaten();
        return false;
    }
}

void LadeRekordSpieltage(const TLigaSaisonEintrag& e) {
    try {
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    } catch (const IoFehler&) {
        ClearSpieltage();
    }
}

void LadeSaisonDerZeile(std::string_view ligaExt, const PString<7>& saison, const std::function<void()>& dazu) {
    WaehleLigaNachExt(ligaExt);
    LigaControl.Saison = saison;
    ClearSaisonDaten();
    ClearSpieltage();
    // An IoFehler is not caught here, unlike in `LadeRekordSaison`, and reaches the caller.
    LadeSaisonDaten(saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    LadeSpieltage(saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    dazu();
    LigaControl.LetzterSpielplanSpieltag = 0;
    SetzeLetztenSpielplanSpieltag();
}

int RekordSpieltage() { return std::min<int>(SaisonDaten.AnzahlSpieltage, 46); }

// The span views the global matchdays, so loading another season changes what it shows.
std::span<const TSpielpaarung> RekordSpieleAm(int tag) {
    const std::size_t spiele = static_cast<std::size_t>(std::min<int>(SaisonDaten.SpieleProSpieltag, 12));
    return {Spieltage[tag].Paarungen.begin(), spiele};
}

bool SpieltRekordSaison(std::uint16_t nummer) {
    // Without this test, a slot holding 0 would make number 0 count as a club.
    if (nummer == 0) return false;
    for (int v = 1; v <= 24; ++v) {
        if (SaisonDaten.VereinsNummern[v] == nummer) return true;
    }
    return false;
}
