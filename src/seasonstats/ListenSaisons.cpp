#include "seasonstats/ListenSaisons.h"

#include "core/ListenSaison.h"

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
