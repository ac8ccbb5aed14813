#pragma once
// The leagues and clubs of the open season the season views walk: the current league and the
// promotion and relegation leagues of the same season that share its data directory.

#include <QStringList>
#include <functional>

#include "core/TLigaSaisonListClass.h"
#include "seasonstats/ListenSaisons.h"

// For every league of the open season with a file of kind `art` in the data directory of
// LigaControl, in the order of the season list, with the progress per entry: loads the entry
// into the season in memory (LadeListenSaison) and, when its season record could be read,
// calls `tue` with it. The caller holds the league context pushed and gets the open season
// back afterwards.
void FuerJedeLigaDerSaison(char art, const Fortschritt& fortschritt,
                           const std::function<void(const TLigaSaisonEintrag&)>& tue);

// Whether an entry of the open season's list holds the open league's own season: the open
// league (for a promotion or relegation round of the split season its base league) or one of
// that league's rounds. Another league of the family that shares the data directory plays a
// season of its own: its matchdays are not the open league's.
bool GehoertZurOffenenSaison(const TLigaSaisonEintrag& e);

// For every league of the open season with a detail file in the data directory of LigaControl,
// with the progress per entry: the entry's season record and matchdays from that directory in
// memory, then `tue` with the entry and the directory; an entry whose season record cannot be
// read is passed over. The caller holds the league context pushed.
void FuerJedeDetailLigaDerSaison(const Fortschritt& fortschritt,
                                 const std::function<void(const TLigaSaisonEintrag&, const QString&)>& tue);

// The names of the open season's clubs, each once, cut to `laenge` characters (all of them for
// a negative `laenge`), in the program's name order (SortiereNamen): the club list of a season
// view.
QStringList SaisonVereinsliste(int laenge);
