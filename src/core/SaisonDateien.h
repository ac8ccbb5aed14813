#pragma once
// The season record file (C) and the matchday file (E) of a season.

#include <QString>
#include <string_view>

// Reads the season record of `saison` with extension `ext` from `verzeichnis` into SaisonDaten.
// False, with SaisonDaten unchanged, when the directory or the file does not exist. When the
// stored extension differs from `ext` (a league whose extension was changed), SaisonDaten takes
// `ext`; when `verzeichnis` is the DatenPfad of LigaControl, the corrected record is also written
// back to the file it was read from (a season read from any other directory is never written).
// Throws IoFehler for a file shorter than one record and on an input/output error.
bool LadeSaisonDaten(std::string_view saison, std::string_view ext, const QString& verzeichnis);

// Writes SaisonDaten to the C file named from its own season and extension in the DatenPfad of
// LigaControl (atomic replacement through the season's ".TMP" file). False, with nothing
// written, when the directory does not exist. Throws IoFehler on an input/output error.
bool SpeichereSaisonDaten();

// Reads up to AnzahlSpieltage of SaisonDaten (never more than 46) matchdays of the E file of
// that season into Spieltage from element 1 on; the other elements keep what they held.
// Returns the number of matchdays read (0 when the directory or the file does not exist).
// Throws IoFehler on an input/output error, with Spieltage unchanged.
int LadeSpieltage(std::string_view saison, std::string_view ext, const QString& verzeichnis);

// Writes matchdays 1 up to the last one with fixtures (number byte not 0, within
// AnzahlSpieltage) to the E file named from SaisonDaten in DatenPfad, every matchday in its
// place, empty ones between included. False, with nothing written, when the directory does
// not exist. Throws IoFehler on an input/output error.
bool SpeichereSpieltage();
