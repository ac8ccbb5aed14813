#pragma once
// The season statistics windows for their commands and window services. A new window of this folder registers here.

class BefehlsRegister;

void RegistriereSaisonStatistikFenster(BefehlsRegister& befehle);
