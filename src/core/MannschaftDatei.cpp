/*
 * Moves the club list between memory and its file of fixed-size TMannschaft records. The loading
 * functions differ only in how they find the file and share lade for the reading; saving builds
 * the whole content in memory first and then replaces the file in one go.
 */
#include "core/MannschaftDatei.h"

#include <algorithm>
#include <vector>

#include "core/Dateinamen.h"
#include "core/RecordDatei.h"
#include "core/TLigaControl.h"

namespace {

QString dateiname(std::string_view ext) { return Stammdateiname("Mannschaft", ext); }

}  // namespace

namespace {

// The records of an opened club file into `liste` from element 1 (all read before any is put
// there, so that an error leaves the list as it was).
int lade(RecordDatei& datei, TMannschaftsListe& liste) {
    if (!datei.vorhanden()) return 0;
    const qint64 n = std::min<qint64>(datei.anzahl(), MaxMannschaften);
    std::vector<TMannschaft> gelesen(static_cast<std::size_t>(n));
    for (qint64 i = 0; i < n; ++i) datei.lese(i, gelesen[static_cast<std::size_t>(i)]);
    // The file counts from 0 and the list from 1: record 0 becomes element 1, and 18 records fill
    // elements 1 to 18.
    for (qint64 i = 0; i < n; ++i) liste[i + 1] = gelesen[static_cast<std::size_t>(i)];
    return static_cast<int>(n);
}

}  // namespace

int LadeMannschaftenVon(const QString& verzeichnis, std::string_view ext, TMannschaftsListe& liste) {
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(verzeichnis, dateiname(ext), sizeof(TMannschaft));
    return datei ? lade(*datei, liste) : 0;
}

int LadeMannschaftenAus(const QString& pfad, TMannschaftsListe& liste) {
    RecordDatei datei(pfad, sizeof(TMannschaft), RecordDatei::Modus::LesenFallsDa);
    return lade(datei, liste);
}

int LadeMannschaften() { return LadeMannschaftenVon(LigaControl.StammPfad, LigaControl.StammExt.sv(), Mannschaften); }

bool SpeichereMannschaften() {
    const auto pfad = dateiImVerzeichnis(LigaControl.StammPfad, dateiname(LigaControl.StammExt.sv()));
    if (!pfad) return false;

    QByteArray inhalt;
    for (const TMannschaft& m : Mannschaften) {
        // Unnamed elements leave no gap in the file, so later clubs move up: with elements 1, 2
        // and 4 named, the club of element 4 is written as the third record and is loaded into
        // element 3 next time.
        if (!m.Name.empty()) haengeAn(inhalt, m);
    }
    ersetzeDatei(*pfad, QStringLiteral("Mannschaft.TMP"), inhalt);
    return true;
}
