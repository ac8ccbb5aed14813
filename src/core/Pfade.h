#pragma once
// Paths in memory are native ("/" as separator). Data written on Windows may name a file or
// directory in any letter case; every path built from stored text is found here, one
// component at a time, without regard to case when the exact spelling does not exist.

#include <QString>

namespace pfad {

// The existing path that matches `pfad` component by component, the exact spelling first,
// otherwise the first entry equal without regard to case. Components that do not exist
// are kept as given, so the result can also name a file about to be created.
QString finde(const QString& pfad);

// `verzeichnis` and a bare file name joined and found as above.
QString datei(const QString& verzeichnis, const QString& name);

// `verzeichnis` with exactly one trailing "/" (an empty one stays empty).
QString mitTrenner(const QString& verzeichnis);

bool istVerzeichnis(const QString& pfad);
bool istDatei(const QString& pfad);

}  // namespace pfad
