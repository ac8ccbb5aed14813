#pragma once
// The date buttons of the person editors without a window: a radio button whose caption is the
// date "TT.MM.JJJJ", or "Datum" while there is none, and the stored dates it stands for.

#include <QString>

// The caption of a date button without a date.
inline const QString DatumKnopfLeer = QStringLiteral("Datum");

// A date button's caption as stored in `maske` ("JJJJMMTT", "TTMMJJJJ"); empty while the button
// shows no date.
QString DatumAusKnopf(const QString& knopf, const QString& maske);
// A date stored in `maske` as a date button's caption; "Datum" for none.
QString KnopfAusDatum(const QString& gespeichert, const QString& maske);
