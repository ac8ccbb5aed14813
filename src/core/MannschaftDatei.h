#pragma once
// The club file "Mannschaft." + extension of a league.

#include <QString>
#include <string_view>

#include "core/TMannschaft.h"

// Reads the club file of the current league (StammPfad, "Mannschaft." + StammExt of
// LigaControl) into Mannschaften from element 1, at most 220 records; the elements after the
// last record read keep what they held. Returns the number of records read (0 when the
// directory or the file does not exist). Throws IoFehler on an input/output error, with
// Mannschaften unchanged.
int LadeMannschaften();

// The same for "Mannschaft." + `ext` in `verzeichnis`, into a caller's list.
int LadeMannschaftenVon(const QString& verzeichnis, std::string_view ext, TMannschaftsListe& liste);

// The same for the club file at `pfad` (a path already found), opened along the whole path:
// where a caller's operation looks at no other file of that directory, this spares opening the
// directory. Nothing is read where no regular file lies.
int LadeMannschaftenAus(const QString& pfad, TMannschaftsListe& liste);

// Writes the clubs of Mannschaften whose name is not empty, in order, to the club file of the
// current league (atomic replacement through "Mannschaft.TMP"). False, with nothing written,
// when the directory does not exist. Throws IoFehler on an input/output error (old file intact).
bool SpeichereMannschaften();
