#pragma once
// A league's extension names every file of the league, and other files name the league by it:
// the relegation pairings of season records, the two sides of relegation matches, the leagues of
// the coaches named in match details, the league whose club file holds a club of a European
// participation, the league whose person file holds a person with a picture of the user's. A
// change of the extension renames the league's files and rewrites every such reference, in the
// files of every league of the index.

#include <QString>
#include <QStringList>
#include <optional>

class Dateitransaktion;

// A league extension as it may be typed: one to three ASCII digits with a value of at least 1.
bool ErweiterungGueltig(const QString& ext);

// The refusal of an extension that is not valid; nothing was changed.
QString UngueltigeErweiterungText(const QString& ext);

// The names of the files in `verzeichnis` that belong to extension `ext`: the part of the
// name after its last "." equals `ext`. Sorted by name.
QStringList DateienMitErweiterung(const QString& verzeichnis, const QString& ext);

// Renames every file of extension `alt` in `verzeichnis` to the part of its name up to and
// including its first "." followed by `neu`. Nothing is renamed when an extension is invalid or
// a new name exists already or is shared by two files; a rename that fails midway renames back
// what was done. The error text when the files could not be renamed (it names those still
// renamed when renaming back failed too), else none.
std::optional<QString> BenenneDateienUm(const QString& verzeichnis, const QString& alt, const QString& neu);

// Plans into `t` every file of the leagues of the index (LigaListe, which already holds the
// league under `neu`) that names the extension `alt`, rewritten to name `neu`: the season records
// (the other league of both relegation pairings, and the league's own extension in its own
// records), the relegation files (the leagues of both sides of each match, the coaches' leagues
// in their coach records), the detail files (the coaches' leagues) and the European
// participations (the league of the club's club file) of every season in each league's data
// directory, and the user's picture references ("ZusatzInfo.") of each league. Nothing for an
// invalid `alt`. Throws IoFehler when a file cannot be read.
void PlaneErweiterungswechsel(Dateitransaktion& t, const QString& alt, const QString& neu);

// Plans into `t` the files of extension `neu` in `verzeichnis` rewritten as PlaneErweiterungswechsel
// rewrites them: data of a league that came with the extension `alt` and now has `neu`. Throws
// IoFehler when a file cannot be read.
void PlaneErweiterungswechselIn(Dateitransaktion& t, const QString& verzeichnis, const QString& alt,
                                const QString& neu);

// Which files name the league whose extension changes: those of every league of the index (a
// league's extension changed), or only the league's own files in its directory (data found in a
// directory taken over under another extension, whose own extension is another league's).
enum class Erweiterungsumfang { AlleLigen, NurDasVerzeichnis };

// Changes a league's extension from `alt` to `neu` on disk. LigaListe already holds the change
// (the league's extension and the links of the leagues that use its files). First a note of the
// change goes to the program directory (ErweiterungswechselNotiz), then the league's files in
// `verzeichnis` (its data directory, native; nothing to rename when it is missing) are renamed,
// the files that name `alt` (of the `umfang` given) and the league index last are written as one
// transaction, and the note is removed. On a failure whatever was written is put back and the
// files are renamed back; the error text says what failed, then `nichtGemacht`, and which files
// are still changed when putting back failed too: the note then stays, and the next opening of
// the index finishes the change (VollendeErweiterungswechsel), as it does after a change the
// program was ended in. None when the change went through.
std::optional<QString> WechsleErweiterung(const QString& verzeichnis, const QString& alt, const QString& neu,
                                          Erweiterungsumfang umfang, const QString& nichtGemacht);

// The name of the note of an extension change under way, in the program directory.
extern const QString ErweiterungswechselNotiz;  // "ERWEITERUNGSWECHSEL.DAT"

// What VollendeErweiterungswechsel did: `fertig` when no change is left half done; `text` what
// the user is to be told (empty: nothing).
struct Erweiterungsvollendung {
    bool fertig = true;
    QString text;
};

// Looks for the note of an extension change left half done (WechsleErweiterung ended on the way)
// and finishes the change: while the league index is as it was before the change, the league's
// files still under the old extension are renamed, the files that name it rewritten and the
// index written as the change would have left it; then the note goes and the text says what was
// finished. When that fails the note stays and the text says what failed and what to do. A
// note of a change that went through goes without a word; one whose index was written again
// since (a change that failed on a failing disk, and the program went on) goes when no file of
// the data directory carries the new extension or a league has it now, and otherwise stays with
// a text that tells how to bring the league's files under one extension. Reads and writes files;
// LigaListe is as before. Call it before the index is read.
Erweiterungsvollendung VollendeErweiterungswechsel();

// Whether the note of an extension change left half done names the extension `ext` (as the old
// or the new one).
bool ErweiterungswechselOffen(const QString& ext);
