#include "seasonstats/Fensterregistrierung.h"

#include "shell/BefehlsRegister.h"

void RegistriereSaisonStatistikFenster(BefehlsRegister& /*befehle*/) {}
