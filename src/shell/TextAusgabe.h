#pragma once
// The text file of an output dialog ("Ausgabe in eine Textdatei"): `fuelle` builds the lines in
// AusgabeZeilen and gives their number, they are written to `dateiname`, and the line store is
// freed whatever happens. The user is told that the file was written, or why it was not.
//
//     SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return EwigeTabelleExport(tabelle_, titel_); });

#include <QString>
#include <functional>

// Returns whether the file was written.
bool SchreibeTextAusgabe(const QString& dateiname, const std::function<int()>& fuelle);
