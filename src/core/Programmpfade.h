#pragma once
// The picture directories below the program directory (platform/Programmordner.h). All are
// native paths ending in "/".

#include <QString>

#include "platform/Programmordner.h"

extern QString WappenPfad;       // "WAPPEN/" below BasisPfad
extern QString WappenKleinPfad;  // "klein/" below WappenPfad
extern QString FlaggenPfad;      // "Flaggen/" below BasisPfad

// Sets BasisPfad (a trailing "/" is added) and derives the picture directories from it.
void SetzeBasisPfad(const QString& programmVerzeichnis);
