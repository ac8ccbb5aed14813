#pragma once
// The club windows for their commands and window services. A new window of this folder registers
// here.

class BefehlsRegister;

void RegistriereVereinsFenster(BefehlsRegister& befehle);
