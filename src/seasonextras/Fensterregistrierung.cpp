/*
 * Ties menu commands to the window classes that the command register opens for them, one
 * registration per command.
 */
#include "seasonextras/Fensterregistrierung.h"

#include "seasonextras/InternationaleWettbewerbeForm.h"
#include "seasonextras/InternationaleWettbewerbeVereinForm.h"
#include "seasonextras/LandesChampionForm.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "seasonextras/SaisonBonuspunkteForm.h"
#include "seasonextras/SaisonMannschaftStatusForm.h"
#include "seasonextras/SaisonSportgerichtForm.h"
#include "seasonextras/SaisonVerwarnungenVereinForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSaisonZusatzFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSaisonSportgericht>(Befehl::Sportgericht);
    befehle.fenster<TRelegationsspiele>(Befehl::Relegationsspiele);
    befehle.fenster<TSaisonBonuspunkte>(Befehl::Bonuspunkte);
    befehle.fenster<TSaisonVerwarnungenVerein>(Befehl::VerwarnungenVerein);
    befehle.fenster<TInternationaleWettbewerbe>(Befehl::UefaTeilnehmer);
    befehle.fenster<TInternationaleWettbewerbeVerein>(Befehl::UefaTeilnahmeVerein);
    befehle.fenster<TSaisonMannschaftStatus>(Befehl::Mannschaftsstatus);
    // One window class serves three commands, so a callback gives the window its mode through
    // Titelart. The three texts are the mode texts that Champions.h lists for TitelartVonModus; a
    // different spelling here would no longer agree with that list.
    befehle.fenster<TLandesChampion>(Befehl::Meister, [](TLandesChampion& w) { w.Titelart = QStringLiteral("Meister"); });
    befehle.fenster<TLandesChampion>(Befehl::Pokalsieger,
                                     [](TLandesChampion& w) { w.Titelart = QStringLiteral("Pokalsieger"); });
    befehle.fenster<TLandesChampion>(Befehl::Supercupsieger,
                                     [](TLandesChampion& w) { w.Titelart = QStringLiteral("Supercupsieger"); });
}
