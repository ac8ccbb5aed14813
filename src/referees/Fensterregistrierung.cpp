#include "referees/Fensterregistrierung.h"

#include "shell/BefehlsRegister.h"

void RegistriereSchiedsrichterFenster(BefehlsRegister& /*befehle*/) {}
