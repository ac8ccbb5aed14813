/*
 * Converts between the league index in memory and a file of TLiga records, with the header as
 * record 0 and the leagues from record 1 on. Saving skips nameless leagues, so after a save and a
 * fresh load later leagues can stand at lower indices.
 */
#include "core/LigaDat.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/TLiga.h"

namespace {
const QString LigaDatName = QStringLiteral("LIGA.DAT");
const QString LigaTmpName = QStringLiteral("LIGA.TMP");
}  // namespace

bool LadeLigaDat() {
    const auto pfad = dateiImVerzeichnis(BasisPfad, LigaDatName);
    if (!pfad || !QFileInfo(*pfad).isFile()) return false;

    RecordDatei datei(*pfad, sizeof(TLiga), RecordDatei::Modus::Lesen);
    const qint64 saetze = datei.anzahl();
    TLiga kopf = LigaDatKopf;
    if (saetze > 0) datei.lese(0, kopf);
    // The header is not a league, so 5 records give 4 leagues; an empty file gives -1, which the
    // clamp raises to 0.
    const qint64 ligen = std::clamp<qint64>(saetze - 1, 0, std::numeric_limits<std::uint16_t>::max());
    std::vector<TLiga> liste(static_cast<std::size_t>(ligen) + 1, TLiga{});
    for (qint64 i = 1; i <= ligen; ++i) datei.lese(i, liste[static_cast<std::size_t>(i)]);

    // The globals change only after the last read, so a read that throws leaves the old index
    // whole.
    LigaDatKopf = kopf;
    LigaListe = std::move(liste);
    AnzahlLigen = static_cast<std::uint16_t>(ligen);
    return true;
}

bool SpeichereLigaDat() {
    const auto pfad = dateiImVerzeichnis(BasisPfad, LigaDatName);
    if (!pfad) return false;

    ersetzeDatei(*pfad, LigaTmpName, LigaDatInhalt());
    return true;
}

QByteArray LigaDatInhalt() {
    QByteArray inhalt;
    haengeAn(inhalt, LigaDatKopf);
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (!LigaListe[i].LigaName.empty()) haengeAn(inhalt, LigaListe[i]);
    }
    return inhalt;
}
