#include "core/OffeneSaisonDatei.h"

#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"

std::string OffeneSaison() {
    std::string saison = LigaControl.Saison.str();
    if (saison.size() != 7 && saison.size() > 4) saison.resize(4);
    return saison;
}

std::string OffeneSaisonExt() { return LigaControl.LigaExt.str(); }

std::optional<QString> OffeneSaisonDatei(char art, const QString& verzeichnis) {
    const std::string name = Saisondateiname(OffeneSaison(), art, OffeneSaisonExt());
    return dateiImVerzeichnis(verzeichnis, cp1252::zuQString(name));
}

std::optional<QString> OffeneSaisonDatei(char art) { return OffeneSaisonDatei(art, LigaControl.DatenPfad); }
