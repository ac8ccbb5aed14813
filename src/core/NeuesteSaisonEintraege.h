#pragma once
// The end of a season search without the search: for a caller that only needs the newest
// season's entries of a league family and whether more than one season file was found.

#include <QString>
#include <cstddef>
#include <vector>

#include "core/TLigaSaisonListClass.h"

struct TNeuesteSaisonEintraege {
    std::size_t Anzahl = 0;                     // the number of entries of the whole search
    std::vector<TLigaSaisonEintrag> Eintraege;  // those of the highest season, by league extension
};

// The entries of the highest season that liste.Suchen(maske) would leave at the end of its list,
// ordered by league extension, and the number of entries of that list, found without building
// or sorting the list (with the list's year range and search directory).
TNeuesteSaisonEintraege NeuesteSaisonEintraege(const TLigaSaisonList& liste, const QString& maske);
