#include "seasonstats/Fensterregistrierung.h"

#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSaisonStatistikFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSaisonZuschauerUeberblick>(Befehl::ZuschauerUeberblick);
}
