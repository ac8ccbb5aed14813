#pragma once
// The program's composition root: registers every window of every subsystem for its commands and
// window services. Each subsystem registers its own windows in its Fensterregistrierung unit;
// this calls them all, from the shell up.

class BefehlsRegister;

void RegistriereBefehlsfenster(BefehlsRegister& befehle);
