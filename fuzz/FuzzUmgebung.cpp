/*
 * Gives fuzz targets one temporary directory and the global league and season state that goes with
 * it. The first get() sets up the directory, base path, message handler and league. Each beginne()
 * then empties the directory before writing, so no file of an earlier input remains; the season is
 * reset separately through setzeSaisonZurueck().
 */
#include "FuzzUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/BeschaedigteDatei.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/Meldungen.h"

FuzzUmgebung& FuzzUmgebung::get() {
    static FuzzUmgebung umgebung;
    return umgebung;
}

FuzzUmgebung::FuzzUmgebung() {
    // On Linux /dev/shm lives in memory, which spares the disk a rewrite per input.
    static QTemporaryDir tmp(QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/fedrano-fuzz-XXXXXX")
                                                                      : QDir::tempPath() + "/fedrano-fuzz-XXXXXX");
    // schreibe() appends the bare file name, so the path must end in a slash.
    verzeichnis_ = tmp.path() + QStringLiteral("/");
    SetzeBasisPfad(verzeichnis_);
    // Answering Nein at once keeps a run from waiting for a user.
    meldung::setzeHandler([](const meldung::Meldung&) { return meldung::Antwort::Nein; });
    setzeLigaZurueck();
}

void FuzzUmgebung::setzeLigaZurueck() {
    ClearLigaControl();
    LigaControl.LigaName = "Fuzzliga";
    LigaControl.LigaExt = "001";
    LigaControl.StammExt = "001";
    LigaControl.Saison = "2000/01";
    LigaControl.DatenPfad = verzeichnis_;
    LigaControl.StammPfad = verzeichnis_;
}

void FuzzUmgebung::setzeSaisonZurueck() {
    ClearSaisonDaten();
    SaisonDaten.Saison = "2000/01";
    SaisonDaten.LigaExt = "001";
}

void FuzzUmgebung::beginne(std::initializer_list<const char*> namen, const std::uint8_t* inhalt, std::size_t laenge) {
    leere();
    // Each name receives the same bytes.
    for (const char* name : namen) schreibe(QString::fromLatin1(name), inhalt, laenge);
}

void FuzzUmgebung::schreibe(const QString& name, const std::uint8_t* daten, std::size_t groesse) {
    QFile datei(verzeichnis_ + name);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
    datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
}

void FuzzUmgebung::leere() {
    QDir dir(verzeichnis_);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
    VergissBeschaedigteDateien();
}
