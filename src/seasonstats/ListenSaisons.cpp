#include "seasonstats/ListenSaisons.h"

#include "core/ListenSaison.h"

#include <algorithm>

#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

void FuerJedeListenSaison(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                          const std::function<void(const TLigaSaisonEintrag&, bool geladen)>& tue) {
    const int anzahl = liste.AnzahlSaisons();
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        const bool geladen = LadeListenSaison(e);
        tue(e, geladen);
    }
}

int SetzeLetztenSpielplanSpieltag() {
    const int anzahl = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
    for (int d = anzahl; d >= 1; --d) {
        if (Spieltage[d].Spieltagnummer != 0) {
            LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(d);
            break;
        }
    }
    return std::min<int>(LigaControl.LetzterSpielplanSpieltag, 46);
}

QString FamilienLigaName() { return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv())); }
