#pragma once
// The player windows for their commands and window services. A new window of this folder registers here.

class BefehlsRegister;

void RegistriereSpielerFenster(BefehlsRegister& befehle);
