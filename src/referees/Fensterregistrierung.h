#pragma once
// The referee windows for their commands and window services. A new window of this folder registers here.

class BefehlsRegister;

void RegistriereSchiedsrichterFenster(BefehlsRegister& befehle);
