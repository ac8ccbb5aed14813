#pragma once
// The windows of the season extras and titles for their commands. A new window of this folder
// registers here.

class BefehlsRegister;

void RegistriereSaisonZusatzFenster(BefehlsRegister& befehle);
