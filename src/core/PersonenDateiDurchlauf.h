#pragma once
// One pass over a person file of the current league, record by record, for the views and runs
// that look at every person once and need no list of them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/TSpieler.h"
#include "core/TTrainer.h"

// Reads the coach file once, in file order and in large pieces, without building lists: each
// coach record goes to `trainer`, each stations record to `stationen` (an empty function passes
// them over). A missing file calls neither; input/output errors throw IoFehler.
void DurchlaufeTrainerDatei(const std::function<void(const TTrainer&)>& trainer,
                            const std::function<void(const TTrainerStationen&)>& stationen);

// The player file read whole, in one piece: its first `Anzahl` records (as SucheSpieler counts
// them in mode "A"; numbers are 16 bits) in file order. The records DurchlaufeSpielerDatei passes
// on, those `gilt` names, are prepared as it passes them; the others are left as read.
struct SpielerDateiGanz {
    std::unique_ptr<TSpieler[]> Saetze;
    std::uint16_t Anzahl = 0;

    // Record i (from 0) holds the active player of its own number, i + 1.
    bool gilt(std::size_t i) const { return Saetze[i].SpielerNummer == i + 1 && Saetze[i].SpielerStatus == 'A'; }
};

// A missing file gives no records; input/output errors throw IoFehler.
SpielerDateiGanz LeseSpielerDateiGanz();
// The same with every record left as stored (blank texts not emptied), for callers that look only
// at fields the preparation leaves alone.
SpielerDateiGanz LeseSpielerDateiWieGespeichert();

// Every record of the player file that LeseSpielerNachNummern would take for its own number, in
// file order, given to `spieler` with its number; the file is read once, whole
// (LeseSpielerDateiGanz), and no list is built. Returns the number of records, as SucheSpieler
// counts them in mode "A". A missing file calls nothing and gives 0; input/output errors throw
// IoFehler.
std::uint16_t DurchlaufeSpielerDatei(const std::function<void(std::uint16_t nummer, const TSpieler& spieler)>& spieler);
