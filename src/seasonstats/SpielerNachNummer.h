#pragma once
// The player records a statistics view needs, fetched by player number. The views collect
// player numbers (from squads, details, scorer files) and look each row's player up by his
// number in the answer, never by his position in a buffer: a deleted player leaves no gap that
// would shift the records of the others.
//
//     const std::map<std::uint16_t, TSpieler> spieler = LadeSpielerNachNummer(nummern);
//     if (const auto it = spieler.find(zeile.SpielerNummer); it != spieler.end()) ...

#include <cstdint>
#include <map>
#include <span>

#include "core/TSpieler.h"

// The records of the players `nummern` from the player file of the current league family
// (LigaControl.StammExt), keyed by player number, as LadeSaisonSpieler would take them into
// SaisonSpieler (LeseSpielerNachNummern: one open, nearby records read in one piece). A number
// without a record of status "A" (deleted, beyond the file, 0, no player file) has no entry;
// repeated numbers are read once. SaisonSpieler is not touched; IoFehler when the file cannot be
// read.
std::map<std::uint16_t, TSpieler> LadeSpielerNachNummer(std::span<const std::uint16_t> nummern);
