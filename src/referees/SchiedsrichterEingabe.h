#pragma once
// What the two referee editors (new referee, change referee) share: the check of a typed
// picture name, the picture choice with the referee texts, the picture shown for a name, the
// date buttons' captions and the remark as the record stores it.

#include <QString>
#include <optional>

#include "players/PersonenBildWahl.h"

namespace schiri {

// The caption of a date button without a date.
inline const QString KeinDatum = QStringLiteral("Datum");
// The most characters of a picture name in the referee record.
inline constexpr int MaxBildname = 25;

// The refusal of a typed picture name, before anything is written: a name with the extension
// of a picture file (".BMP" or ".JPG" in any case within its first 25 characters), then a name
// that is not a plain file name. None for an empty name and every other one.
std::optional<QString> BildnameEinwand(const QString& bild);

// The choice of a picture in the referee picture directory for the referee of that name.
TPersonenBildWahl BildWahl(const QString& bild, const QString& vorname, const QString& name);

// The picture file shown for a picture name: the ".jpg" or else the ".bmp" file in the referee
// picture directory; empty when the league has no such directory or the file does not exist.
QString BildDatei(const QString& bild);

// The first header line of the date dialog: first name, a blank and name, or the name alone.
QString DatumsUeberschrift(const QString& vorname, const QString& name);

// A button's caption from a stored date in `maske`: "TT.MM.JJJJ", or "Datum" for none.
QString KnopfAusDatum(const QString& datum, const QString& maske);

// The remark as the record stores it (line breaks as CR LF, at most 200 characters) from the
// text of the remark field, and back.
QString BemerkungFuerSatz(const QString& text);
QString BemerkungAusSatz(const QString& gespeichert);

}  // namespace schiri
