#include "core/Programmpfade.h"

#include "core/Pfade.h"

QString BasisPfad;
QString WappenPfad;
QString WappenKleinPfad;
QString FlaggenPfad;

void SetzeBasisPfad(const QString& programmVerzeichnis) {
    BasisPfad = pfad::mitTrenner(programmVerzeichnis);
    WappenPfad = BasisPfad + QStringLiteral("WAPPEN/");
    WappenKleinPfad = WappenPfad + QStringLiteral("klein/");
    FlaggenPfad = BasisPfad + QStringLiteral("Flaggen/");
}

QString ErmittleProgrammVerzeichnis(const QString& programmVerzeichnis) {
    const QString home = qEnvironmentVariable("FEDRANO_HOME");
    return home.isEmpty() ? programmVerzeichnis : home;
}
