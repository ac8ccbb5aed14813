#include "history/Fensterregistrierung.h"

#include "shell/BefehlsRegister.h"

void RegistriereLigaHistorieFenster(BefehlsRegister& /*befehle*/) {}
