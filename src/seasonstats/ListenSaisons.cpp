/*
 * Walks a season list entry by entry, loading each season over the one before it in memory, so a
 * callback must take what it needs before it returns.
 */
#include "seasonstats/ListenSaisons.h"

#include "core/ListenSaison.h"

#include <algorithm>

#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

void FuerJedenListenEintrag(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                            const std::function<void(const TLigaSaisonEintrag&)>& tue) {
    const int anzahl = liste.AnzahlSaisons();
    // Entries count from 1, and the progress is reported before the work on the entry, so "n of n"
    // still precedes the last load.
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        tue(liste.Eintrag(i));
    }
}

void FuerJedeListenSaison(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                          const std::function<void(const TLigaSaisonEintrag&, bool geladen)>& tue) {
    FuerJedenListenEintrag(liste, fortschritt, [&tue](const TLigaSaisonEintrag& e) {
        const bool geladen = LadeListenSaison(e);
        tue(e, geladen);
    });
}

int SetzeLetztenSpielplanSpieltag() {
    const int anzahl = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
    // Searching downwards makes the first hit the highest: with fixtures on matchdays 1 to 30 of
    // 34, the loop passes 34 to 31 and stores 30.
    for (int d = anzahl; d >= 1; --d) {
        if (Spieltage[d].Spieltagnummer != 0) {
            LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(d);
            break;
        }
    }
    return std::min<int>(LigaControl.LetzterSpielplanSpieltag, 46);
}

QString FamilienLigaName() { return LigaNameTextVonExt(LigaControl.StammExt.sv()); }
