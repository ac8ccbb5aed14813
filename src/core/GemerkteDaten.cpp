/*
 * Converts date texts through DatumUmwandeln and keeps each non-blank result in a hash keyed by
 * the unaltered input, so a repeated text skips the conversion.
 */
#include "core/GemerkteDaten.h"

#include <utility>

#include "core/DatumRoutinen.h"

GemerkteDaten::GemerkteDaten(QString zielMaske, QString quellMaske)
    : ziel_(std::move(zielMaske)), quelle_(std::move(quellMaske)) {}

QString GemerkteDaten::umgewandelt(const QString& wert) {
    const auto bekannt = bekannt_.constFind(wert);
    if (bekannt != bekannt_.cend()) return *bekannt;
    QString ergebnis = DatumUmwandeln(ziel_, quelle_, wert);
    if (!ergebnis.trimmed().isEmpty()) bekannt_.insert(wert, ergebnis);
    return ergebnis;
}
