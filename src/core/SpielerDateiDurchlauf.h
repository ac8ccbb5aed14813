#pragma once
// One pass over the player file of the linked leagues (SpielerDatei.h; implemented beside its
// other readers in SpielerDatei.cpp), for the lists of every player of a league family.
//
//     FuerJedenSpieler([&](const TSpieler& s) { zeilen.push_back(Zeile(s)); });

#include <functional>

#include "core/TSpieler.h"

// Calls `tue` with every record of the player file that LeseSpielerNachNummern would give for
// the numbers 1 to the file's records (of status "A", carrying the number of its place), in
// the order of the file, texts of blanks emptied; the file opened once and read in blocks. A
// missing file calls nothing; input/output errors throw IoFehler.
void FuerJedenSpieler(const std::function<void(const TSpieler&)>& tue);
