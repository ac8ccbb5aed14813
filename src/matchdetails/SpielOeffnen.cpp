/*
 * Shows a match by bending the global league state to it: LigaControl is switched to the match's
 * league and season, the global stores are emptied and refilled from there, and the view reads
 * them. The order is fixed, since each load takes its season, extension and path from the
 * LigaControl set just before.
 */
#include "matchdetails/SpielOeffnen.h"

#include <optional>
#include <string>

#include "core/Cp1252.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "shell/BefehlsRegister.h"

bool OeffneSpiel(QWidget* besitzer, const TSpielVerweis& spiel) {
    if (!Befehlsregister().hatSpielAnsicht()) return false;
    // Has to stand before WaehleLigaNachExt, the first call that changes the context to be given
    // back.
    KontextWache wache;
    WaehleLigaNachExt(cp1252::vonQString(spiel.LigaExt));
    LigaControl.Saison.setQ(spiel.Saison);
    if (spiel.Saison == QStringLiteral("1991/92")) {
        const std::optional<std::string> basis = IstAufAbstiegsrunde(LigaControl.LigaName.sv());
        if (basis && !basis->empty()) {
            LigaControl.IstRundenliga = 1;
            LigaControl.RundenStammExt = *basis;
        }
    }
    const TLigaControl& lc = LigaControl;
    const std::string saison = lc.Saison.str();
    ClearSaisonDaten();
    ClearSpieltage();
    ClearKader();
    ClearMannschaften();
    LadeSaisonDaten(saison, lc.LigaExt.sv(), lc.DatenPfad);
    LadeMannschaften();
    LadeSpieltage(saison, lc.LigaExt.sv(), lc.DatenPfad);
    SpielplanZusatz.Oeffnen(saison, lc.LigaExt.sv(), lc.DatenPfad);
    // Only the squad comes from the base league; season record, matchdays and fixture extras stay
    // under the round's own extension.
    LadeKader(saison, lc.IstRundenliga ? lc.RundenStammExt.sv() : lc.LigaExt.sv(), lc.DatenPfad);
    Befehlsregister().oeffneSpielAnsicht(besitzer, {spiel.Spielmodus, spiel.Spieltag, spiel.SpielNummer});
    wache.beende();
    return true;
}
