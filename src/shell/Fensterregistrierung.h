#pragma once
// The shell's windows for their commands and window services: leagues, seasons, fixture entry,
// the fixture extras and Info. A new window of the shell registers here.

class BefehlsRegister;

void RegistriereLigaFenster(BefehlsRegister& befehle);
