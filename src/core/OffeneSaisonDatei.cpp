/*
 * Derives file names from the season and extension in SaisonDaten and opens or locates the files
 * under them, by default in the data directory of LigaControl. Both globals must therefore
 * describe the same season when a function here is called. Nearly all paths go through the cached
 * dateiname, which yields the name used for writing, so readers and writers meet at the same file.
 */
#include "core/OffeneSaisonDatei.h"

#include <array>
#include <string>

#include "core/Cp1252.h"
#include "core/Dateipuffer.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

std::string OffeneSaison() {
    std::string saison = SaisonDaten.Saison.str();
    // Seven characters mark a season over two years: "2023/24" stays whole, while a longer or
    // shorter text such as "202324" becomes "2023". Four characters or fewer stay as they are.
    if (saison.size() != 7 && saison.size() > 4) saison.resize(4);
    return saison;
}

std::string OffeneSaisonExt() { return SaisonDaten.LigaExt.str(); }

namespace {

// The name of the open season's file of the kind. Asked for at every record a season's upkeep
// reads or writes, it is built once per season, league and kind and kept for the next asks.
QString dateiname(char art) {
    struct Gemerkt {
        std::string saison;
        std::string ext;
        char art = 0;
        QString name;
        bool belegt = false;
    };
    static std::array<Gemerkt, 8> gemerkt;
    static std::size_t naechster = 0;
    const std::string_view saison = SaisonDaten.Saison.sv();
    const std::string_view ext = SaisonDaten.LigaExt.sv();
    // Season and extension are part of the key, so opening another season needs no reset of the
    // cache: its names simply do not match the old entries.
    for (const Gemerkt& g : gemerkt) {
        if (g.belegt && g.art == art && g.saison == saison && g.ext == ext) return g.name;
    }
    // Places are reused in turn, whatever was asked for last: the ninth new name has index 8 % 8 =
    // 0 and replaces the first.
    Gemerkt& g = gemerkt[naechster++ % gemerkt.size()];
    g = {std::string(saison), std::string(ext), art,
         cp1252::zuQString(SaisondateinameZumSchreiben(saison, art, ext)), true};
    return g.name;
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

std::optional<RecordDatei> OffeneSaisonDateiZumSchreiben(char art, qint64 satzgroesse) {
    return RecordDatei::schreibenIn(LigaControl.DatenPfad, dateiname(art), satzgroesse);
}

void HalteOffeneSaisonDatei(Dateipuffer& puffer, char art, bool neu) {
    const std::string_view saison = SaisonDaten.Saison.sv();
    // Saisondateiname may give another name than the one for writing in dateiname, so the buffer
    // is told both and can answer for either.
    const QString leseName = cp1252::zuQString(Saisondateiname(saison, art, SaisonDaten.LigaExt.sv()));
    puffer.halte(LigaControl.DatenPfad, {dateiname(art), leseName}, cp1252::zuQString(SaisonTmpName(saison, art)), neu);
}
