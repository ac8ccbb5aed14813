/*
 * Walks the leagues of the open season by searching the data directory with a season file mask and
 * loading each entry found into the global season data before the callback runs. The callbacks
 * therefore read SaisonDaten and the matchdays directly, and what they see holds only until the
 * next entry is loaded. The other functions tell the open league's own entries from those of its
 * relatives and build a sorted club list from the season in memory.
 */
#include "seasonstats/SaisonLigen.h"

#include <algorithm>

#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonMasken.h"

void FuerJedeLigaDerSaison(char art, const Fortschritt& fortschritt,
                           const std::function<void(const TLigaSaisonEintrag&)>& tue) {
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(SaisonDateiMaske(SaisonDaten.Saison.sv(), art));
    FuerJedeListenSaison(liste, fortschritt, [&tue](const TLigaSaisonEintrag& e, bool geladen) {
        if (geladen) tue(e);
    });
}

bool GehoertZurOffenenSaison(const TLigaSaisonEintrag& e) {
    const QString runde = LigaControl.RundenStammExt.q().trimmed();
    // In a round the base league's extension counts, otherwise the league's own. A round entry is
    // compared by its base extension too, so base league and rounds match each other from either
    // side.
    const QString haupt = runde.isEmpty() ? LigaControl.LigaExt.q() : runde;
    return (e.IstRundenliga == 1 ? e.RundenStammExt.q() : e.LigaExt.q()) == haupt;
}

void FuerJedeDetailLigaDerSaison(const Fortschritt& fortschritt,
                                 const std::function<void(const TLigaSaisonEintrag&, const QString&)>& tue) {
    TLigaSaisonList liste(LigaControl);
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(SaisonDateiMaske(SaisonDaten.Saison.sv(), Saisondateiart::Detaildatei));
    const QString verzeichnis = LigaControl.DatenPfad;
    FuerJedenListenEintrag(liste, fortschritt, [&tue, &verzeichnis](const TLigaSaisonEintrag& e) {
        // Both are cleared first, so that nothing of the previous entry remains when this one
        // cannot be read.
        ClearSaisonDaten();
        ClearSpieltage();
        if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), verzeichnis)) return;
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), verzeichnis);
        tue(e, verzeichnis);
    });
}

QStringList SaisonVereinsliste(int laenge) {
    QStringList namen;
    const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int i = 1; i <= anzahl; ++i) {
        // The name is cut before the duplicate test, so two clubs that agree in their first
        // `laenge` characters appear once.
        const QString name = VereinsName(SaisonDaten.VereinsNummern[i]).left(laenge);
        if (!name.isEmpty() && !namen.contains(name)) namen << name;
    }
    SortiereNamen(namen);
    return namen;
}
