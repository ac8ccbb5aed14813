#pragma once
// Where the files of the open season lie: the season name and league extension that name
// them and the full path of one of them. Every writer of a season file (and the matchday
// statistics search) takes the names from here.

#include <QString>
#include <optional>
#include <string>

#include "core/RecordDatei.h"

class Dateipuffer;

// The season of the open season record (SaisonDaten) as file names use it: a season over two years as it is,
// any other season by its first four characters.
std::string OffeneSaison();
// The league extension of the open season record.
std::string OffeneSaisonExt();

// The season file of kind `art` of the open season in `verzeichnis`; nothing when the
// directory does not exist.
std::optional<QString> OffeneSaisonDatei(char art, const QString& verzeichnis);
// The same in the data directory of the current league.
std::optional<QString> OffeneSaisonDatei(char art);

// That file opened to be read, as RecordDatei::lesenIn opens a file: nothing when the
// directory does not exist, not vorhanden() where no regular file lies.
std::optional<RecordDatei> LeseOffeneSaisonDatei(char art, qint64 satzgroesse, const QString& verzeichnis);
// The same in the data directory of the current league.
std::optional<RecordDatei> LeseOffeneSaisonDatei(char art, qint64 satzgroesse);

// The season file of kind `art` of the open season in the data directory of the current league,
// opened to be written as RecordDatei::schreibenIn opens a file (created when missing); nothing
// when the directory does not exist.
std::optional<RecordDatei> OffeneSaisonDateiZumSchreiben(char art, qint64 satzgroesse);

// Holds the season file of kind `art` of the open season in the data directory of the current
// league in `puffer` (Dateipuffer.h), under the names its readers and writers give it; `neu`:
// held as missing, to be built afresh.
void HalteOffeneSaisonDatei(Dateipuffer& puffer, char art, bool neu = false);
