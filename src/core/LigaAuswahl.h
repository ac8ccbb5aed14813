#pragma once
// Making a league of the index the current one.

#include <QString>
#include <string_view>

// What choosing a league sets: everything, or everything but its picture directories and its
// flag picture, which cost a look at the disk each and stay as cleared (no directory, "NONE"):
// for a run that reads only the files of the league's data directories and gives the context
// back afterwards.
enum class LigaWahl { Ganz, OhneBilder };

// Makes the first league of LigaListe whose name equals `ligaName` exactly (Windows-1252
// bytes, case-sensitive) the current one: LigaControl is cleared, then takes the league's
// name, extension, country code, linked extension, women's and junior flags and junior class,
// its directories as native paths ending in "/" (VonZPfad), its flag picture, the champion
// and qualifier flags from the season-end mode, and the name and data directory of the league
// whose club and person files it uses. No season is opened. An unknown name leaves
// LigaControl cleared. A picture directory that is not stored stays empty (no directory).
// The name is taken before LigaControl is cleared; a view of LigaControl is a caller's fault that
// the Debug check reports (core/Ruecksetzpruefung.h).
void WaehleLiga(std::string_view ligaName, LigaWahl wahl = LigaWahl::Ganz);

// The same, the league chosen by its extension.
void WaehleLigaNachExt(std::string_view ligaExt, LigaWahl wahl = LigaWahl::Ganz);

// The flag picture of the first league of that name: BasisPfad + "BMP/" + its country code +
// ".BMP" (found without regard to case) when that file exists; "NONE" otherwise, also when
// no league has that name.
QString LigaFlaggenDatei(std::string_view ligaName);

// The flag picture of a country code: BasisPfad + "BMP/" + code + ".BMP" (found without regard
// to case) when that file exists; "NONE" otherwise.
QString LandFlaggenDatei(const QString& kuerzel);
