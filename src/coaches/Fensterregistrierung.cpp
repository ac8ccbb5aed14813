#include "coaches/Fensterregistrierung.h"

#include "shell/BefehlsRegister.h"

void RegistriereTrainerFenster(BefehlsRegister& /*befehle*/) {}
