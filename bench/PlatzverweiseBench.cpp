// The players with the most sendings-off on the league family of the statistics benchmarks (60
// seasons and a related league of 20, its squad counters built through the program's upkeep),
// computed as its window computes it, next to reading the bytes of the files it needs: the squad
// files of every season and the player file. The counter "Faktor" is the time of the list
// divided by the time of reading.

#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "Messung.h"
#include "StatistikMessung.h"
#include "StatistikUmgebung.h"
#include "history/LigaMeistenPlatzverweise.h"

namespace {

void BM_MeistenPlatzverweise(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const std::vector<QString> dateien = u.dateien("N", {QStringLiteral("Spieler")});
    const auto rechne = [] {
        LigaMeistenPlatzverweise liste;
        liste.BerechneStatistik();
        return liste.Zeilen().size();
    };
    messeGegenDateien(state, dateien, rechne, {.anzahl = 5});
}
BENCHMARK(BM_MeistenPlatzverweise)->Unit(benchmark::kMillisecond);

}  // namespace
