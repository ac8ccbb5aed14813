#pragma once
// Reading and writing the league index "LIGA.DAT" in the program directory.

#include <QByteArray>

// Reads "LIGA.DAT" from BasisPfad into LigaDatKopf, LigaListe and AnzahlLigen. False, with
// memory unchanged, when the program directory or the file does not exist. A file too short
// for its header keeps LigaDatKopf and yields no leagues; a partial last record is ignored;
// at most 65535 leagues are read. Throws IoFehler on an input/output error (memory unchanged).
bool LadeLigaDat();

// Writes LigaDatKopf and every league 1..AnzahlLigen whose name is not empty, byte for byte
// as held in memory, to "LIGA.DAT" in BasisPfad (atomic replacement through "LIGA.TMP").
// Writes nothing and returns false when the program directory does not exist. Leagues with an
// empty name stay in LigaListe. Throws IoFehler on an input/output error (old file intact).
bool SpeichereLigaDat();

// The bytes SpeichereLigaDat writes, for a save that writes the index together with other files.
QByteArray LigaDatInhalt();
