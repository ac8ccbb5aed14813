#pragma once
// Several records of one file written as one: after a failed write every record is as before.

#include <QtGlobal>
#include <span>

#include "core/RecordDatei.h"

struct Satzauftrag {
    qint64 nr;          // the record's place (0-based); the record count appends
    const void* satz;   // its bytes, one record's size
};

// Writes record `nr` of each order in turn (as RecordDatei::schreibe writes it, which leaves the
// file as before when it fails). When a write fails, the records written before it get their old
// bytes back and the file is cut to its old number of records; then the IoFehler is thrown, with
// a last line saying so when the file could not be put back. `satzgroesse` is the file's.
void schreibeZusammen(RecordDatei& datei, qint64 satzgroesse, std::span<const Satzauftrag> auftraege);
