#pragma once
// The word to the user about a damaged data file whose readers go on with what they can read.

#include <QString>

// Tells the user that the file at `pfad`, a `dateiart` ("Spielerdatei"), is damaged and that
// only what can be read of it is used; `naeheres`, when given, follows on a line of its own
// (where the damage lies, what mends it). Once per file and opening of a season: while the file
// stays as it was (size and time of its last change), later calls say nothing.
void MeldeBeschaedigteDatei(const QString& pfad, const QString& dateiart, const QString& naeheres = {});

// Forgets which files were reported, so that a season opened afresh says it again.
void VergissBeschaedigteDateien();
