#pragma once
// A season of a league family's season list, taken into the season in memory for its tables.

#include "core/LigaBackup.h"
#include "core/TLigaSaisonListClass.h"

// Clears the season in memory (record, matchdays, start table, rulings) and loads the entry's
// season record, matchdays and rulings. False, with all of them cleared, when its record
// cannot be read.
bool LadeListenSaison(const TLigaSaisonEintrag& e);

// While it lives, LigaControl names the entry's own directory and extension, so that a season
// of a linked league finds its own start table and bonus points; afterwards LigaControl is as
// it was.
class ImVerzeichnisDerSaison {
public:
    explicit ImVerzeichnisDerSaison(const TLigaSaisonEintrag& e);

private:
    LigaControlSicherung sicherung_;
};
