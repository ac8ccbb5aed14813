/*
 * Lets code look into another league or season and come back. A push copies only LigaControl; a
 * pop puts that copy back and reads the season's data from its files again, so changes held only
 * in memory do not survive the round trip. The backups of season record and clubs are separate
 * from the stack: they copy memory to memory and touch no file.
 */
#include "core/LigaBackup.h"

#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TSaisonDaten.h"

namespace {

// Entries 1 to depth are in use; entry 0 is never used, and at depth 0 nothing is held.
std::vector<TLigaControl> LigaControlStack;
// Eight bits just hold the limit of 255; a higher MaxLigaControlTiefe needs a wider type, or the
// depth would wrap to 0.
std::uint8_t LigaControlStackTiefe = 0;

std::optional<TSaisonDaten> SaisonDatenSicherung;
std::unique_ptr<TMannschaftsListe> MannschaftenSicherung;

}  // namespace

bool PushLigaControl() {
    if (LigaControlStackTiefe >= MaxLigaControlTiefe) {
        qWarning("PushLigaControl: the context stack is full (%d); the context is not saved", MaxLigaControlTiefe);
        return false;
    }
    ++LigaControlStackTiefe;
    // One element more than the depth, as entry 0 is unused: depth 1 needs size 2.
    LigaControlStack.resize(LigaControlStackTiefe + 1u);
    LigaControlStack[LigaControlStackTiefe] = LigaControl;
    return true;
}

bool PopLigaControl() {
    if (LigaControlStackTiefe == 0) {
        qWarning("PopLigaControl: the context stack is empty; nothing is restored");
        return false;
    }
    // Has to come before the resize below, which destroys this entry.
    LigaControl = LigaControlStack[LigaControlStackTiefe];
    --LigaControlStackTiefe;
    if (LigaControlStackTiefe > 0) {
        LigaControlStack.resize(LigaControlStackTiefe + 1u);
    } else {
        // Swapping with an empty vector gives the memory back, which clear would not do.
        std::vector<TLigaControl>().swap(LigaControlStack);
    }
    try {
        LadeOffeneSaisonNeu();
    } catch (const IoFehler&) {
        SchliesseSaison();
        throw;
    }
    return true;
}

KontextWache::~KontextWache() {
    // After a refused push nothing of this guard is on the stack, and a pop would take a context
    // that someone else saved.
    if (!aktiv_) return;
    try {
        PopLigaControl();
    } catch (const IoFehler&) {
        // The error that ends the scope is on its way; this one cannot be reported too.
    }
}

void KontextWache::beende() {
    if (!aktiv_) return;
    // Reset before the pop: if the reload throws, the destructor still runs and would otherwise
    // pop a second context.
    aktiv_ = false;
    PopLigaControl();
}

int LigaControlTiefe() { return LigaControlStackTiefe; }

bool ObersterKontextHatSaison() {
    return LigaControlStackTiefe > 0 && !LigaControlStack[LigaControlStackTiefe].Saison.empty();
}

TLigaControl OffenerKontext() { return LigaControlStackTiefe > 0 ? LigaControlStack[1] : LigaControl; }

void LadeOffeneSaisonNeu() {
    // Clearing comes first because a loader may leave its target untouched when the file is
    // missing, as LadeKader does; the previous season's entries would then remain.
    ClearSaisonDaten();
    ClearMannschaften();
    ClearSpieltage();
    ClearKader();

    const TLigaControl& lc = LigaControl;
    LadeSaisonDaten(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    LadeMannschaften();
    LadeSpieltage(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    // The same choice of extension for a round as kaderExt makes when saving.
    LadeKader(lc.Saison.sv(), lc.IstRundenliga ? lc.RundenStammExt.sv() : lc.LigaExt.sv(), lc.DatenPfad);
    Sportgericht.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    SpielplanZusatz.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
}

void SichereSaisonDaten() { SaisonDatenSicherung = SaisonDaten; }

bool StelleSaisonDatenWiederHer() {
    if (!SaisonDatenSicherung) return false;
    SaisonDaten = *SaisonDatenSicherung;
    SaisonDatenSicherung.reset();
    return true;
}

void SichereMannschaften() { MannschaftenSicherung = std::make_unique<TMannschaftsListe>(Mannschaften); }

bool StelleMannschaftenWiederHer() {
    if (!MannschaftenSicherung) return false;
    Mannschaften = *MannschaftenSicherung;
    MannschaftenSicherung.reset();
    return true;
}
