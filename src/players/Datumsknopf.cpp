/*
 * Converts captions to stored dates and back through DatumUmwandeln, with a blank stored date and
 * the caption DatumKnopfLeer matching each other.
 */
#include "players/Datumsknopf.h"

#include "core/DatumRoutinen.h"

QString DatumAusKnopf(const QString& knopf, const QString& maske) {
    // The target mask comes first, the mask of the given text second.
    return knopf == DatumKnopfLeer ? QString() : DatumUmwandeln(maske, QStringLiteral("TT.MM.JJJJ"), knopf);
}

QString KnopfAusDatum(const QString& gespeichert, const QString& maske) {
    const QString datum = gespeichert.trimmed();
    return datum.isEmpty() ? DatumKnopfLeer : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), maske, datum);
}
