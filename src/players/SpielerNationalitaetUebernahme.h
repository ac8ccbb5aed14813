#pragma once
// The nationality takeover: the nationalities of the open league's active players copied into
// the records of the same persons (surname and first name equal in upper case, birth date equal
// as text) in the player file of another league with files of its own, where those records have
// none yet. Of several records of one person in the target file the last in file order is
// filled; only the target file is written.
//
// The open league's players are taken in blocks of 200 numbers, as the progress shows them; the
// target file is read once into an index by person, kept up to date with what is filled, and
// written once at the end.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string_view>

struct TUebernahmeZahlen {
    std::uint16_t Gesamt = 0;   // records of the target player file, deleted ones included
    std::uint16_t Updates = 0;  // target records filled
    std::uint16_t Ohne = 0;     // active target players without a first nationality afterwards
};

// The progress text of a block: "Update der Spieler Nationalität in der \r" + league +
// "\r wurde gestartet.", from the second block on with "\r\rVerarbeitet : " + percent + "%".
QString UebernahmeFortschrittText(const QString& ligaName, std::int64_t prozent);

// The percentage of `verarbeitet` of `gesamt` numbers, rounded half to even.
std::int64_t UebernahmeProzent(int verarbeitet, int gesamt);

// Takes the nationalities over into the league `zielLiga` (a name of the league index). LigaControl
// is the open league's context and is given back. `melde` gets each progress text. Input/output
// errors throw IoFehler; nothing of the target is written then.
TUebernahmeZahlen UebernehmeInLiga(std::string_view zielLiga, const std::function<void(const QString&)>& melde = {});

// What the error box adds when the takeover into `liga` failed: that league's player file is as
// it was; the leagues done before it in this run (`fertig`) keep what they took over; the
// takeover is to be started again for that league and the chosen ones after it.
QString NationalitaetAbbruchText(const QStringList& fertig, const QString& liga);
