#pragma once
// Single-level backups of the open season's squad, season players and loaded match details,
// taken by windows that load other data into the same globals. A second save before the
// restore replaces the first; a restore puts the saved data back and releases the backup;
// a restore without a saved backup changes nothing.

#include <cstddef>
#include <span>

#include "core/TSpieler.h"

// The 750 entries of Kader.
void SichereKader();
void StelleKaderWiederHer();

// Elements 1 to n of SaisonSpieler into elements 1 to n of the caller's buffer (numbered from
// 0), which are reset first; n is cut to what both hold. With n = 0 the buffer is untouched.
void SichereSaisonSpieler(std::span<TSpieler> puffer, std::size_t n);
// ClearSaisonSpieler, then elements 1 to n of the buffer back into SaisonSpieler.
void StelleSaisonSpielerWiederHer(std::span<const TSpieler> puffer, std::size_t n);

// SpielIndex and all detail groups.
void SichereSpielDetails();
// ClearSpielDetails, then SpielIndex and the detail groups as saved.
void StelleSpielDetailsWiederHer();
