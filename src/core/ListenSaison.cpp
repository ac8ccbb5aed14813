/*
 * Puts a season picked from a season list in the place of the season in memory, working from the
 * entry's own season, extension and path. Loading is all or nothing: the season record decides,
 * then matchdays and rulings follow.
 */
#include "core/ListenSaison.h"

#include "core/IoFehler.h"
#include "core/Ruecksetzpruefung.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"

bool LadeListenSaison(const TLigaSaisonEintrag& e) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::SaisonDaten | ruecksetzen::Satz::Spieltage |
                                     ruecksetzen::Satz::Starttabelle | ruecksetzen::Satz::Sportgericht,
                                 "LadeListenSaison", e);
    ClearSaisonDaten();
    ClearSpieltage();
    ClearStarttabelle();
    Sportgericht.Leeren();
    try {
        if (LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) {
            LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            Sportgericht.Oeffnen(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            return true;
        }
    } catch (const IoFehler&) {
    }
    // Reached both when the season record was not loaded and when an IoFehler broke off one of the
    // later reads, so half a season never stays behind. The start table was emptied above and is
    // not loaded here.
    ClearSaisonDaten();
    ClearSpieltage();
    Sportgericht.Leeren();
    return false;
}

// The member sicherung_ is constructed before this body runs, so it is in place before the two
// fields are overwritten.
ImVerzeichnisDerSaison::ImVerzeichnisDerSaison(const TLigaSaisonEintrag& e) {
    LigaControl.LigaExt = e.LigaExt;
    LigaControl.DatenPfad = e.DatenPfad;
}
