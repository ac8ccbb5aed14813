#include "app/Befehlsfenster.h"

#include "clubs/Fensterregistrierung.h"
#include "matchdetails/Fensterregistrierung.h"
#include "results/Fensterregistrierung.h"
#include "seasonextras/Fensterregistrierung.h"
#include "shell/Fensterregistrierung.h"

void RegistriereBefehlsfenster(BefehlsRegister& befehle) {
    RegistriereLigaFenster(befehle);
    RegistriereErgebnisFenster(befehle);
    RegistriereSpielDetailFenster(befehle);
    RegistriereVereinsFenster(befehle);
    RegistriereSaisonZusatzFenster(befehle);
}
