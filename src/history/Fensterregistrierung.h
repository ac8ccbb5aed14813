#pragma once
// The league history windows for their commands and window services. A new window of this folder registers here.

class BefehlsRegister;

void RegistriereLigaHistorieFenster(BefehlsRegister& befehle);
