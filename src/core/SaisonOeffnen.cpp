/*
 * Moves the global season model from one season to the next. OeffneSaison clears the model and
 * puts league and season into LigaControl; ladeSaison then reads the files by the keys it finds
 * there, so the keys must be set after the clear and before the first load. A failed load ends in
 * SchliesseSaison. LadeSaisonEintrag takes a shorter way: it replaces only part of the model, with
 * the keys coming from a list entry.
 */
#include "core/SaisonOeffnen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/BeschaedigteDatei.h"
#include "core/BitmapNamen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Ruecksetzpruefung.h"
#include "core/SaisonDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"

namespace {

bool ligaVorhanden(std::string_view ligaName) {
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (LigaListe[i].LigaName.sv() == ligaName) return true;
    }
    return false;
}

// Searches from the top down, so gaps below do not matter: with 34 matchdays of which 1 to 20 and
// 25 are filled, the result is 25. The count is first held to the size of Spieltage, so a larger
// stored count cannot index past it; 0 means that no matchday is filled.
std::uint8_t letzterSpieltagMitPaarungen() {
    const int anzahl = std::min<int>(SaisonDaten.AnzahlSpieltage, static_cast<int>(Spieltage.groesse));
    for (int tag = anzahl; tag >= 1; --tag) {
        if (Spieltage[tag].Spieltagnummer != 0) return static_cast<std::uint8_t>(tag);
    }
    return 0;
}

// Empties the memory of the open season; the match index only where `mitSpielIndex`.
void leereSaison(bool mitSpielIndex) {
    ClearLigaControl();
    ClearMannschaften();
    ClearSpieltage();
    ClearStarttabelle();
    ClearSaisonDaten();
    ClearKader();
    ClearSpielerPuffer();
    if (mitSpielIndex) ClearSpielIndex();
    ClearSpielDetails();
}

void ladeSaison() {
    TLigaControl& lc = LigaControl;
    LadeSaisonDaten(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    LadeMannschaften();
    LadeSpieltage(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    Sportgericht.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    SpielplanZusatz.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    LadeKader(lc.Saison.sv(), lc.IstRundenliga ? lc.RundenStammExt.sv() : lc.LigaExt.sv(), lc.DatenPfad);
    // Reads AnzahlSpieltage and Spieltage, so it has to follow the loads of both.
    lc.LetzterSpielplanSpieltag = letzterSpieltagMitPaarungen();
}

}  // namespace

bool OeffneSaison(std::string_view ligaNameText, std::string_view saisonText) {
    ruecksetzen::PruefeArgumente(ruecksetzen::OffeneSaison, "OeffneSaison", ligaNameText, saisonText);
    // Copies: everything the texts could come from is cleared below.
    const std::string ligaName(ligaNameText);
    const std::string saison(saisonText);
    // Both refusals come before the first clear, so the season open until now survives them.
    if (saison.empty() || !ligaVorhanden(ligaName)) return false;
    const pfad::Vorgang vorgang;

    leereSaison(false);
    VergissBeschaedigteDateien();

    WaehleLiga(ligaName);
    LigaControl.Saison = saison;
    if (saison == "1991/92") {
        if (const std::optional<std::string> basisExt = IstAufAbstiegsrunde(LigaControl.LigaName.sv())) {
            LigaControl.IstRundenliga = 1;
            LigaControl.RundenStammExt = *basisExt;
        }
    }

    try {
        ladeSaison();
    } catch (const IoFehler&) {
        // The failure can come after some files were already read; closing clears that part before
        // the same exception goes on.
        SchliesseSaison();
        throw;
    }
    InitBitmapNamen();
    return true;
}

void SchliesseSaison() {
    leereSaison(true);
    Sportgericht.Leeren();
    SpielplanZusatz.Leeren();
}

bool LadeSaisonEintrag(const TLigaSaisonEintrag& e) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl | ruecksetzen::Satz::SaisonDaten |
                                     ruecksetzen::Satz::Spieltage | ruecksetzen::Satz::Starttabelle |
                                     ruecksetzen::Satz::Sportgericht,
                                 "LadeSaisonEintrag", e);
    const pfad::Vorgang vorgang;
    // Clubs, squad and fixture extras are neither cleared nor loaded here.
    ClearSaisonDaten();
    ClearSpieltage();
    ClearStarttabelle();
    Sportgericht.Leeren();
    LigaControl.LigaName = e.LigaName;
    LigaControl.LigaExt = e.LigaExt;
    LigaControl.DatenPfad = e.DatenPfad;
    LigaControl.Saison = e.Saison;
    // LigaControl already names the entry's league and season when this returns false.
    if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) return false;
    LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    Sportgericht.Oeffnen(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
    return true;
}
