#include "seasonstats/Fensterregistrierung.h"

#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "shell/BefehlsRegister.h"

void RegistriereSaisonStatistikFenster(BefehlsRegister& befehle) {
    befehle.fenster<TSaisonZuschauerUeberblick>(Befehl::ZuschauerUeberblick);
    befehle.fenster<TSaisonKartenUeberblick>(Befehl::KartenUeberblick);
    befehle.fenster<TSaisonElfmeterUeberblick>(Befehl::ElfmeterUeberblick);
    befehle.fenster<TSaisonToreUeberblick>(Befehl::ToreUeberblick);
}
