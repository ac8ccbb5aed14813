#pragma once
// The squad file of a season (letter N): the squad entries of "A", "G", "T" and "V" status.

#include <QString>
#include <string_view>
#include <vector>

#include "core/TKaderEintrag.h"

class Dateipuffer;

// Reads the squad file of `saison` with extension `ext` (callers pass RundenStammExt for a
// promotion or relegation round) in `verzeichnis` into Kader from element 1, at most 750
// entries. Kader is not cleared first; a missing file leaves it unchanged.
void LadeKader(std::string_view saison, std::string_view ext, const QString& verzeichnis);

// The same squad file's entries as LadeKader reads them (at most 750, in file order), into
// `ziel` instead of Kader; a missing file gives none. Kader stays as it is.
void LeseKaderSaetze(std::string_view saison, std::string_view ext, const QString& verzeichnis,
                     std::vector<TKaderEintrag>& ziel);

// Replaces the squad file of the open season in DatenPfad by the entries of Kader whose
// status is "A", "G", "T" or "V", in order; with no such entry the file is deleted. A
// promotion or relegation round writes under RundenStammExt.
void SpeichereKader();

// Holds the squad file of the open season as SpeichereKader names it (a promotion or relegation
// round's under RundenStammExt) in `puffer` (Dateipuffer.h), also under the name LadeKader gives
// it for that season and extension.
void HalteKaderDatei(Dateipuffer& puffer);
