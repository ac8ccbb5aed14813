#include "core/OffeneSaisonDatei.h"

#include "core/Cp1252.h"
#include "core/Dateipuffer.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

std::string OffeneSaison() {
    std::string saison = SaisonDaten.Saison.str();
    if (saison.size() != 7 && saison.size() > 4) saison.resize(4);
    return saison;
}

std::string OffeneSaisonExt() { return SaisonDaten.LigaExt.str(); }

namespace {

QString dateiname(char art) {
    return cp1252::zuQString(SaisondateinameZumSchreiben(SaisonDaten.Saison.sv(), art, SaisonDaten.LigaExt.sv()));
}

}  // namespace

std::optional<QString> OffeneSaisonDatei(char art, const QString& verzeichnis) {
    return dateiImVerzeichnis(verzeichnis, dateiname(art));
}

std::optional<QString> OffeneSaisonDatei(char art) { return OffeneSaisonDatei(art, LigaControl.DatenPfad); }

std::optional<RecordDatei> LeseOffeneSaisonDatei(char art, qint64 satzgroesse, const QString& verzeichnis) {
    return RecordDatei::lesenIn(verzeichnis, dateiname(art), satzgroesse);
}

std::optional<RecordDatei> LeseOffeneSaisonDatei(char art, qint64 satzgroesse) {
    return LeseOffeneSaisonDatei(art, satzgroesse, LigaControl.DatenPfad);
}

void HalteOffeneSaisonDatei(Dateipuffer& puffer, char art, bool neu) {
    const std::string_view saison = SaisonDaten.Saison.sv();
    const QString leseName = cp1252::zuQString(Saisondateiname(saison, art, SaisonDaten.LigaExt.sv()));
    puffer.halte(LigaControl.DatenPfad, {dateiname(art), leseName}, cp1252::zuQString(SaisonTmpName(saison, art)), neu);
}
