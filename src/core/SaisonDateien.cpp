/*
 * Moves the season record and the matchdays between their files and the globals SaisonDaten and
 * Spieltage. The season record must be loaded first, because its AnzahlSpieltage limits how many
 * matchdays are read or written. Loads fill a local copy and assign it to the global at the end;
 * saves build the whole content in memory and hand it to ersetzeDatei.
 */
#include "core/SaisonDateien.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <string>

#include "core/Cp1252.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/Ruecksetzpruefung.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

namespace {

std::optional<RecordDatei> leseDatei(const QString& verzeichnis, std::string_view saison, char art, std::string_view ext,
                                     qint64 satzgroesse) {
    return RecordDatei::lesenIn(verzeichnis, cp1252::zuQString(Saisondateiname(saison, art, ext)), satzgroesse);
}

// Whether `verzeichnis` is the data directory of the current league.
bool istDatenPfad(const QString& verzeichnis) {
    // Canonical paths make different spellings and symbolic links of one directory compare equal.
    // They are empty for a path that does not exist, hence the test, or two missing directories
    // would count as the same.
    const QString daten = QFileInfo(pfad::finde(LigaControl.DatenPfad)).canonicalFilePath();
    return !daten.isEmpty() && daten == QFileInfo(verzeichnis).canonicalFilePath();
}

// Saves `inhalt` as the season file of kind `art` of the open season record in DatenPfad.
bool speichereSaisonDatei(char art, const QByteArray& inhalt) {
    const std::string_view saison = SaisonDaten.Saison.sv();
    const auto pfad = dateiImVerzeichnis(
        LigaControl.DatenPfad,
        cp1252::zuQString(SaisondateinameZumSchreiben(saison, art, SaisonDaten.LigaExt.sv())));
    if (!pfad) return false;
    ersetzeDatei(*pfad, cp1252::zuQString(SaisonTmpName(saison, art)), inhalt);
    return true;
}

}  // namespace

bool LadeSaisonDaten(std::string_view saisonText, std::string_view extText, const QString& verzeichnis) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::SaisonDaten, "LadeSaisonDaten", saisonText, extText, verzeichnis);
    // Copies: both are read again after SaisonDaten is replaced.
    const std::string saison(saisonText);
    const std::string ext(extText);
    QString pfad;
    TSaisonDaten gelesen;
    {
        // The block closes the file before it may be replaced below; an open file can block its
        // replacement on Windows.
        std::optional<RecordDatei> datei =
            leseDatei(verzeichnis, saison, Saisondateiart::Saisondatei, ext, sizeof(TSaisonDaten));
        if (!datei || !datei->vorhanden()) return false;
        pfad = datei->pfad();
        // A file that exists but is too short for one record is an error, not a missing season.
        // SaisonDaten is still untouched at this point.
        if (!datei->lese(0, gelesen)) throw IoFehler(pfad, QStringLiteral("Lesen über das Dateiende hinaus"));
    }
    SaisonDaten = gelesen;
    if (SaisonDaten.LigaExt.sv() != ext) {
        SaisonDaten.LigaExt = ext;
        // The corrected extension then stays in memory only, and the load still counts as
        // successful.
        if (!istDatenPfad(QFileInfo(pfad).absolutePath())) return true;
        QByteArray inhalt;
        haengeAn(inhalt, SaisonDaten);
        ersetzeDatei(pfad, cp1252::zuQString(SaisonTmpName(saison, Saisondateiart::Saisondatei)), inhalt);
    }
    return true;
}

bool SpeichereSaisonDaten() {
    QByteArray inhalt;
    haengeAn(inhalt, SaisonDaten);
    return speichereSaisonDatei(Saisondateiart::Saisondatei, inhalt);
}

int LadeSpieltage(std::string_view saison, std::string_view ext, const QString& verzeichnis) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::Spieltage, "LadeSpieltage", saison, ext, verzeichnis);
    std::optional<RecordDatei> datei = leseDatei(verzeichnis, saison, Saisondateiart::Spielplandatei, ext, sizeof(TSpieltag));
    if (!datei || !datei->vorhanden()) return 0;
    // The smallest of three limits: 40 records in the file with AnzahlSpieltage at 34 gives 34.
    const qint64 n = std::min<qint64>({datei->anzahl(), SaisonDaten.AnzahlSpieltage,
                                       static_cast<qint64>(decltype(Spieltage)::groesse)});
    // Starts as a copy of Spieltage, so elements beyond `n` keep their content on assignment, and
    // an exception while reading leaves the global as it was.
    auto gelesen = std::make_unique<decltype(Spieltage)>(Spieltage);
    // Matchday 1 is record 0 of the file.
    for (qint64 k = 1; k <= n; ++k) datei->lese(k - 1, (*gelesen)[k]);
    Spieltage = *gelesen;
    return static_cast<int>(n);
}

bool SpeichereSpieltage() {
    const long long grenze =
        std::min<long long>(SaisonDaten.AnzahlSpieltage, static_cast<long long>(decltype(Spieltage)::groesse));
    // Loading knows a matchday only by its position, so gaps must be written as well. If only 1, 2
    // and 5 have a number, `letzter` is 5 and five records go out, 3 and 4 being empty. If none
    // has one, the content is empty.
    long long letzter = 0;
    for (long long k = 1; k <= grenze; ++k) {
        if (Spieltage[k].Spieltagnummer != 0) letzter = k;
    }
    QByteArray inhalt;
    for (long long k = 1; k <= letzter; ++k) haengeAn(inhalt, Spieltage[k]);
    return speichereSaisonDatei(Saisondateiart::Spielplandatei, inhalt);
}
