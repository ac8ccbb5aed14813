#pragma once
// Paths in memory are native ("/" as separator). Data written on Windows may name a file or
// directory in any letter case; every path built from stored text is found here, one
// component at a time, without regard to case when the exact spelling does not exist.
//
// The exact spelling costs one look at the file system. For the other names each directory's
// listing is kept, case-folded, and used only while it is known to be current, so a file
// another program creates, renames or deletes is seen at the next lookup (the next operation,
// within a Vorgang): on local file
// systems a change watch reports every change of the directory's names (the file layer's own
// saves included, so they keep the listing); elsewhere the listing is read again when the
// directory's modification or status change time is no longer the one it was read at, and is
// not kept while the directory was changed less than two seconds before (a coarse file system
// clock may give a change in the same tick the same times). While a listing is current, a
// name in that directory costs one look at the directory. Not for use from several threads.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pfad {

// The existing path that matches `pfad` component by component, the exact spelling first,
// otherwise the entry equal without regard to case (of several, the first in code-unit
// order). Components that do not exist are kept as given, so the result can also name a file
// about to be created.
QString finde(const QString& pfad);

// The existing directory that matches `pfad` as finde finds it; none when there is no
// directory of that name.
std::optional<QString> verzeichnis(const QString& pfad);

// The file `name` (a bare name) in the existing directory that matches `verzeichnis`, both
// found as finde finds them; none when there is no such directory. While the directory's
// kept listing is valid, the name is looked up there without a look at the file.
std::optional<QString> dateiIn(const QString& verzeichnis, const QString& name);

// While an object of this class lives, one operation of the program runs (opening a season,
// say): each directory it looks up is looked at once, and the change watch once, so that its
// many files cost one check of their directory. A change another program makes meanwhile is
// seen by the next operation; a change of the file layer itself ends the reuse at once.
// Operations may nest; the outermost one counts.
class Vorgang {
public:
    Vorgang();
    ~Vorgang();
    Vorgang(const Vorgang&) = delete;
    Vorgang& operator=(const Vorgang&) = delete;
};

// The file `name` (a bare name) in the directory `verzeichnis`, answered from the directory's
// kept listing as the running operation checked it (the directory looked at once in the
// operation), without a look at the file: the path as dateiIn gives it, and whether the
// directory holds such an entry. None outside an operation, and where no current listing of
// the directory is kept.
struct Eintrag {
    QString verzeichnis;  // the directory as found
    QString name;         // the entry as the directory spells it; the name asked when none is there
    bool vorhanden;
    // The directory opened for the operation, so that its names open without a walk along the
    // path; -1 when it could not be opened, and where the entry is not there. Valid until the
    // operation ends or the file layer changes a file.
    int verzeichnisFd;

    QString pfad() const;
};
std::optional<Eintrag> ausGepruefterListe(const QString& verzeichnis, const QString& name);

// The file layer created, replaced, renamed or removed `datei`: the kept listing of its
// directory is dropped unless a change watch reports the change.
void geaendert(const QString& datei);

// Whether listings are kept under a change watch where the file system allows one (so by
// default); without, they are checked by the directory's times alone. Returns the setting
// before. Listings kept so far are dropped.
bool beobachteVerzeichnisse(bool ja);

// The names of the regular files (links followed) of the directory that matches `verzeichnis`
// as verzeichnis() finds it that `auswahl` accepts, in no particular order, from its listing
// (the kept one while it is current); an empty list when there is no such directory.
QStringList dateienIn(const QString& verzeichnis, const std::function<bool(const QString&)>& auswahl);

// `verzeichnis` and a bare file name joined and found as above.
QString datei(const QString& verzeichnis, const QString& name);

// `verzeichnis` with exactly one trailing "/" (an empty one stays empty).
QString mitTrenner(const QString& verzeichnis);
// mitTrenner(verzeichnis) + name, built in one piece.
QString verbindeName(const QString& verzeichnis, const QString& name);

// Whether `name` is a bare file name: not empty, without "/", neither "." nor "..".
bool istEinfacherName(const QString& name);

// `verzeichnis` and a bare file name joined, in the bytes the file system takes. The bytes of
// the last few directories are kept, so that reading many files of one directory converts
// its path once.
QByteArray lokal(const QString& verzeichnis, const QString& name);

bool istVerzeichnis(const QString& pfad);
bool istDatei(const QString& pfad);

}  // namespace pfad
