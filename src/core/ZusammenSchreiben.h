#pragma once
// Several records of one file written as one: after a failed write every record is as before.

#include <QByteArray>
#include <QtGlobal>
#include <span>
#include <vector>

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

// Records of one or more files written in a chosen order, and files cut, as one save: the steps
// are carried out in the order given, so that a save whose every prefix leaves readable files
// stays so when it is ended at any step; a record that holds its new bytes already is not
// written again. When a step fails, the records written before it get their old bytes back,
// newest first, and every file its old length; then the IoFehler is thrown, with a last line
// saying so when the files could not be put back. The files live until schreibe returns.
class Schreibfolge {
public:
    // Record `nr` of `datei` (records of `satzgroesse` bytes) gets the bytes `satz` points at.
    void setze(RecordDatei& datei, qint64 satzgroesse, qint64 nr, const void* satz);
    // `datei` is cut to `saetze` records.
    void kuerze(RecordDatei& datei, qint64 satzgroesse, qint64 saetze);

    void schreibe();

private:
    struct Schritt {
        RecordDatei* datei;
        qint64 satzgroesse;
        qint64 nr;         // the record written, or the number of records cut to
        bool kuerzen;
        QByteArray bytes;  // the new bytes of the record
    };
    std::vector<Schritt> schritte_;
};
