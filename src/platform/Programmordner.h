#pragma once
// The program directory: the executable's directory, or FEDRANO_HOME when set. A native path
// ending in "/", set once at start (core's SetzeBasisPfad derives the picture directories from
// it); the save dialogs open there.

#include <QString>

extern QString BasisPfad;

// FEDRANO_HOME when set and not empty, else `programmVerzeichnis`.
QString ErmittleProgrammVerzeichnis(const QString& programmVerzeichnis);
