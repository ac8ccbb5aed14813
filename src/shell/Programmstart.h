#pragma once
// The screen rules of the program start.

// True when a screen `breite` pixels wide is supported (1024 and more); otherwise shows the
// information box that tells the supported modes and returns false: the program then ends.
bool PruefeBildschirmbreite(int breite);

// True when the main window opens maximised on a screen `breite` pixels wide (below 1152).
bool HauptfensterMaximieren(int breite);
