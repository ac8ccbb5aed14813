#pragma once
// The titles a coach won in a season as the season rows of the coach views word them: the
// national titles that are set (Ligapokal, Superpokal, Meister, Pokalsieger), then the
// international ones, each followed by ", "; the text is cut to its length and its last two
// characters dropped.

#include <QString>

#include "core/TitelSaison.h"

enum class TitelSchreibung {
    Historie,           // the first international title only; 40 characters
    ChronikDetail,      // the same, with "UEFACup" written as one word
    ChronikUeberblick,  // every international club title, "Europa Cup ..."; 60 characters
};

QString SaisonTitelText(const TTitelFlags& titel, TitelSchreibung schreibung);
