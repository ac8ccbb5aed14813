#pragma once
// A club's name change without a window: the checks of the dialog, the link between the old
// club and its successor, the cascade that makes the change season's files of the league
// family name the successor's number, and the undo of a link.
//
// The change is planned whole before anything is written: the links on a copy of the club
// list, every touched file read and changed in memory. Only when all of that succeeded are the
// changed files saved, the club file with the links last; a failed save puts back what was
// already saved (Dateitransaktion).

#include <QString>
#include <cstdint>

#include "core/Dateitransaktion.h"
#include "core/TMannschaft.h"

struct NamensaenderungEingabe {
    QString alterName;  // as chosen in the list of old names
    QString neuerName;  // typed or chosen
    QString wappen;     // crest of the new club, without ".BMP"; empty: none
    QString saison;     // first season under the new name
};

enum class NamensaenderungFeld { AlterName, NeuerName, Wappen, Saison };

struct NamensaenderungPruefung {
    bool ok = true;
    QString text;  // the error box's text
    NamensaenderungFeld feld = NamensaenderungFeld::AlterName;
};

// The checks of a change (modus 0) or of an undo (modus 1), on trimmed input.
NamensaenderungPruefung PruefeNamensaenderung(const NamensaenderungEingabe& e, int modus);

struct NamensaenderungVerknuepfung {
    bool ok = false;
    QString fehler;          // why not, for an error box
    TMannschaftsListe liste;  // the club list with the new links
    std::uint16_t alt = 0;
    std::uint16_t neu = 0;
};

// The links of the change on a copy of `liste`: an existing club whose name has the new
// name's key becomes the successor, else a new club with the highest number + 1 in the first
// free record. Refused when the old name names no club or no record is free.
NamensaenderungVerknuepfung VerknuepfeNamensaenderung(const TMannschaftsListe& liste,
                                                      const NamensaenderungEingabe& e);

// Plans the cascade A -> B over the season `saison` of every league of the current league's
// family whose season record lies in the current league's data directory: season record,
// matchdays, squad, the squad players' last club, scorers, match details, rulings, club
// cautions, bonus points, fixture extras, start table, the relegation matches' sides and participations of
// leagues that share the club file;
// then the open coach stations of A. Nothing is written. Throws IoFehler for a file that
// cannot be read or a damaged detail chain.
void PlaneVereinsnummerErsetzen(Dateitransaktion& transaktion, std::uint16_t a, std::uint16_t b,
                                const QString& saison);

struct NamensaenderungErgebnis {
    bool ok = false;
    QString fehler;  // the error box's text when not ok
};

// The whole change on the current league: link, cascade, club file; Mannschaften takes the
// new links only when every file was saved. `schreiber` replaces the file saves in tests.
NamensaenderungErgebnis FuehreNamensaenderungDurch(const NamensaenderungEingabe& e,
                                                   Dateitransaktion::Schreiber schreiber = {});

// Whether the club of that name has a successor that a record carries.
bool HatNamensaenderung(const TMannschaftsListe& liste, const QString& alterName);

// Cuts the link of the club of that name to its successor (both records); false when there is
// no link.
bool LoeseNamensaenderung(TMannschaftsListe& liste, const QString& alterName);
