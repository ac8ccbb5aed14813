/*
 * Keeps the picture directories' paths, which stay empty until SetzeBasisPfad runs.
 */
#include "core/Programmpfade.h"

#include "core/Pfade.h"

QString WappenPfad;
QString WappenKleinPfad;
QString FlaggenPfad;

void SetzeBasisPfad(const QString& programmVerzeichnis) {
    // Must come first; an empty directory stays empty, making the paths below relative.
    BasisPfad = pfad::mitTrenner(programmVerzeichnis);
    WappenPfad = BasisPfad + QStringLiteral("WAPPEN/");
    WappenKleinPfad = WappenPfad + QStringLiteral("klein/");
    FlaggenPfad = BasisPfad + QStringLiteral("Flaggen/");
}
