#pragma once
// Timing a statistics list of the shared league against plainly reading its files.

#include <QString>
#include <benchmark/benchmark.h>

#include <vector>

#include "Messung.h"
#include "StatistikUmgebung.h"

// Times `rechne` (which gives the rows of its list) against plainly reading `dateien`.
template <typename Rechne>
void messeGegenDateien(benchmark::State& state, const std::vector<QString>& dateien, Rechne rechne,
                       Laeufe laeufe = {}) {
    messeGegenLesen(state, dateien.size(), rechne, [&dateien] { return StatistikUmgebung::lese(dateien); }, laeufe);
}
