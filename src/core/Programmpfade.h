#pragma once
// The program directory and the picture directories below it. All are native paths ending
// in "/". The program directory is the executable's directory, or FEDRANO_HOME when set.

#include <QString>

extern QString BasisPfad;
extern QString WappenPfad;       // "WAPPEN/" below BasisPfad
extern QString WappenKleinPfad;  // "klein/" below WappenPfad
extern QString FlaggenPfad;      // "Flaggen/" below BasisPfad

// Sets BasisPfad (a trailing "/" is added) and derives the picture directories from it.
void SetzeBasisPfad(const QString& programmVerzeichnis);

// FEDRANO_HOME when set and not empty, else `programmVerzeichnis`.
QString ErmittleProgrammVerzeichnis(const QString& programmVerzeichnis);
