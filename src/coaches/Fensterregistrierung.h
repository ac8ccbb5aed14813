#pragma once
// The coach windows for their commands and window services. A new window of this folder registers here.

class BefehlsRegister;

void RegistriereTrainerFenster(BefehlsRegister& befehle);
