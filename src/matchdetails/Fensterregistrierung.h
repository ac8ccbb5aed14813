#pragma once
// The windows of the match details for their commands and window services: the detail editor,
// the match view and the recalculation. A new window of this folder registers here.

class BefehlsRegister;

void RegistriereSpielDetailFenster(BefehlsRegister& befehle);
