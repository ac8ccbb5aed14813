#include "seasonstats/SaisonMasken.h"

#include "core/Cp1252.h"
#include "core/Saisondatei.h"

QString SaisonDateiMaske(std::string_view saison, char art) {
    // The name of the file without its extension: the stem, the letter and the point.
    return cp1252::zuQString(Saisondateiname(saison, art, std::string_view()));
}

QString AlleSaisonsMaske(char art) { return QStringLiteral("*") + QChar::fromLatin1(art) + u'.'; }

QString ZeilenSaisonMaske(const QString& zeilenSaison, char art) {
    return SaisonDateiMaske(cp1252::vonQString(zeilenSaison.trimmed()), art);
}
