#pragma once
// Writing a record at a 1-based position handed over from a search: position p is record
// p - 1, position 0 (or less) appends at the end. A position beyond the end of the file
// would leave a gap of undefined records and is refused as an input/output error.

#include <QString>

#include "core/IoFehler.h"
#include "core/RecordDatei.h"

// The 0-based record number of `position` in a file of `anzahl` records.
inline qint64 satzNummerZurPosition(const RecordDatei& datei, qint64 position, qint64 anzahl) {
    const qint64 nr = position > 0 ? position - 1 : anzahl;
    if (nr > anzahl) {
        throw IoFehler(datei.pfad(), QStringLiteral("Satzposition %1 liegt hinter dem Dateiende (%2 Sätze)")
                                         .arg(position)
                                         .arg(anzahl));
    }
    return nr;
}

// Writes `satz` and returns the 0-based record number written.
template <typename T>
qint64 schreibeAnPosition(RecordDatei& datei, qint64 position, const T& satz) {
    const qint64 nr = satzNummerZurPosition(datei, position, datei.anzahl());
    datei.schreibe(nr, satz);
    return nr;
}
