/*
 * Hands one register to the registration functions of ten subsystems in turn and keeps nothing
 * itself.
 */
#include "app/Befehlsfenster.h"

#include "clubs/Fensterregistrierung.h"
#include "coaches/Fensterregistrierung.h"
#include "history/Fensterregistrierung.h"
#include "matchdetails/Fensterregistrierung.h"
#include "players/Fensterregistrierung.h"
#include "referees/Fensterregistrierung.h"
#include "results/Fensterregistrierung.h"
#include "seasonextras/Fensterregistrierung.h"
#include "seasonstats/Fensterregistrierung.h"
#include "shell/Fensterregistrierung.h"

// The caller owns the register and must keep it alive during the call. A new subsystem needs its
// include above and its call here; without the call its windows are not registered.
void RegistriereBefehlsfenster(BefehlsRegister& befehle) {
    RegistriereLigaFenster(befehle);
    RegistriereErgebnisFenster(befehle);
    RegistriereSpielDetailFenster(befehle);
    RegistriereVereinsFenster(befehle);
    RegistriereSaisonZusatzFenster(befehle);
    RegistriereSpielerFenster(befehle);
    RegistriereTrainerFenster(befehle);
    RegistriereSchiedsrichterFenster(befehle);
    RegistriereSaisonStatistikFenster(befehle);
    RegistriereLigaHistorieFenster(befehle);
}
