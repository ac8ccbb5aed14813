#pragma once
// Paths in memory are native ("/" as separator). Data written on Windows may name a file or
// directory in any letter case; every path built from stored text is found here, one
// component at a time, without regard to case when the exact spelling does not exist.
//
// The exact spelling costs one look at the file system. For the other names each directory's
// listing is kept, case-folded, and read again when the directory's modification or status
// change time (to the nanosecond) is no longer the one it was read at, so a file another
// program creates, renames or deletes is seen; while it is valid, a name in that directory
// costs the one look at the directory. A listing read within two seconds of the
// directory's last change is not kept, since a change in the same tick of a coarse file
// system clock would leave the times as they were. The file layer also reports its own
// changes (geaendert). Not for use from several threads.

#include <QString>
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

// The file layer created, replaced, renamed or removed `datei`: the kept listing of its
// directory is dropped.
void geaendert(const QString& datei);

// `verzeichnis` and a bare file name joined and found as above.
QString datei(const QString& verzeichnis, const QString& name);

// `verzeichnis` with exactly one trailing "/" (an empty one stays empty).
QString mitTrenner(const QString& verzeichnis);

bool istVerzeichnis(const QString& pfad);
bool istDatei(const QString& pfad);

}  // namespace pfad
