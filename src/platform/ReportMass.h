#pragma once
// Measures for report builders: how wide a text prints, and a column head fitted to its column.

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/ReportBand.h"
#include "platform/ReportElemente.h"

namespace report {

// The width a single-line text takes on the printed page, in `einheit`, measured as the printer
// draws it: a builder gives a column the room its texts need.
double textBreite(const QString& text, const QFont& schrift, Einheit einheit);

// The height of one line of text on the printed page, in `einheit`, measured as the printer draws
// it (ascent and descent of the font).
double zeilenHoehe(const QFont& schrift, Einheit einheit);

// The height of a text wrapped at the words to `breite`, in `einheit`, measured the same way.
double textHoehe(const QString& text, const QFont& schrift, Einheit einheit, double breite);

// The width of the widest of `texte` (textBreite), 0 for none: where the next column may start.
double breitesterText(const QStringList& texte, const QFont& schrift, Einheit einheit);

// Makes the label's font smaller by half points, down to `kleinste` points, where its text needs
// more than its frame's width: a column head that keeps over its narrow column.
void passeEin(Label& label, Einheit einheit, double kleinste = 6);

// A column head in `schrift` over the column `links`..`rechts` at `y`, aligned as the column's
// texts are, and fitted into the column (passeEin).
Label& spaltenkopf(Band& band, Einheit einheit, double links, double rechts, double y, const QString& text,
                   Qt::Alignment ausrichtung, const QFont& schrift);

}  // namespace report
