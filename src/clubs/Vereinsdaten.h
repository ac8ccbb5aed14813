#pragma once
// Correcting a club's record without a window: the fields the dialog shows for a club, the
// checks of its input and the record it stores.

#include <QString>
#include <QStringList>

#include "core/TMannschaft.h"

// The names of the clubs in memory (Mannschaften) up to the first without one, sorted: the list
// a club is chosen from to be corrected, renamed or deleted.
QStringList SortierteVereinsnamen();

// The dialog's fields: the chosen club, its new name, the crest valid before a change of crest,
// the newer crest and its first season.
struct VereinsdatenFelder {
    QString alterName;  // the chosen list entry; empty: none chosen
    QString name;
    QString wappen;
    QString neuesWappen;
    QString wappenAbSaison;
};

enum class VereinsdatenFeld { ComboBox1, Edit1, Edit2, Edit3, Edit4 };

struct VereinsdatenPruefung {
    bool ok = true;
    QString text;
    VereinsdatenFeld feld = VereinsdatenFeld::ComboBox1;
};

// The fields for a club: a previous crest other than "NONE" (an empty one too) means two crests.
VereinsdatenFelder FelderAusVerein(const TMannschaft& verein);

// The checks, in order, on trimmed fields; `liste` is the club list the new name must not clash with.
VereinsdatenPruefung PruefeVereinsdaten(const VereinsdatenFelder& f, const TMannschaftsListe& liste);

// Stores the fields in the first club of `liste` whose name equals the chosen name; false when
// no club has that name.
bool UebernehmeVereinsdaten(const VereinsdatenFelder& f, TMannschaftsListe& liste);
