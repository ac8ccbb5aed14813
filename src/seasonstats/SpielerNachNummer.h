#pragma once
// The player records a statistics view needs, fetched by player number. The views collect
// player numbers (from squads, details, scorer files) and look each row's player up by his
// number in the answer, never by his position in a buffer: a deleted player leaves no gap that
// would shift the records of the others.
//
//     const SpielerNachNummern spieler = LadeSpielerNachNummer(nummern);
//     if (const TSpieler* satz = spieler.finde(zeile.SpielerNummer)) ...

#include <cstdint>
#include <span>

#include "core/SpielerDatei.h"

// The records of the players `nummern` from the player file of the current league family
// (LigaControl.StammExt), found by player number, as LadeSaisonSpieler would take them into
// SaisonSpieler (LeseSpielerSaetzeNachNummern: one open, nearby records read in one piece). A number
// without a record of status "A" (deleted, beyond the file, 0, no player file) has no entry;
// repeated numbers are read once. SaisonSpieler is not touched; IoFehler when the file cannot be
// read.
SpielerNachNummern LadeSpielerNachNummer(std::span<const std::uint16_t> nummern);
