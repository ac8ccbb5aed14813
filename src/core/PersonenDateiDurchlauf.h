#pragma once
// One pass over a person file of the current league, record by record, for the views and runs
// that look at every person once and need no list of them.

#include <cstdint>
#include <functional>

#include "core/TSpieler.h"
#include "core/TTrainer.h"

// Reads the coach file once, in file order and in large pieces, without building lists: each
// coach record goes to `trainer`, each stations record to `stationen` (an empty function passes
// them over). A missing file calls neither; input/output errors throw IoFehler.
void DurchlaufeTrainerDatei(const std::function<void(const TTrainer&)>& trainer,
                            const std::function<void(const TTrainerStationen&)>& stationen);

// Every record of the player file that LeseSpielerNachNummern would take for its own number, in
// file order, given to `spieler` with its number; the file is read once in large pieces and no
// list is built. Returns the number of records, as SucheSpieler counts them in mode "A". A
// missing file calls nothing and gives 0; input/output errors throw IoFehler.
std::uint16_t DurchlaufeSpielerDatei(const std::function<void(std::uint16_t nummer, const TSpieler& spieler)>& spieler);
