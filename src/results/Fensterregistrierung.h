#pragma once
// The windows of results, fixture views and tables for their commands and window services. A new
// window of this folder registers here.

class BefehlsRegister;

void RegistriereErgebnisFenster(BefehlsRegister& befehle);
