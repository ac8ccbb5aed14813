#include "players/Fensterregistrierung.h"

#include "shell/BefehlsRegister.h"

void RegistriereSpielerFenster(BefehlsRegister& /*befehle*/) {}
