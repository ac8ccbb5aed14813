#pragma once
// Wall-clock time of a piece of work, and the ratio counters of the benchmarks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>

// The time of the fastest of `laeufe` runs of `f`, in microseconds. Other work on a shared
// machine only ever adds time to a run, so the fastest run is the one that shows the work's own
// cost, and the ratio of two such times moves least with the machine's load.
template <typename F>
double mikrosekundenJeLauf(F f, int laeufe) {
    double schnellster = std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::max(laeufe, 1); ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double, std::micro> dauer = std::chrono::steady_clock::now() - start;
        schnellster = std::min(schnellster, dauer.count());
    }
    return schnellster;
}

// The counters every ratio benchmark reports: the computation's time, the time to read its
// files plainly (both in microseconds), their ratio "Faktor" and the number of files.
inline void setzeFaktor(benchmark::State& state, double rechnen, double lesen, std::size_t dateien) {
    state.counters["Dateien"] = static_cast<double>(dateien);
    state.counters["Rechnen_us"] = rechnen;
    state.counters["Lesen_us"] = lesen;
    state.counters["Faktor"] = rechnen / lesen;
}

// How often the fastest-run timing runs the computation and the plain reading.
struct Laeufe {
    int rechnen = 5;
    int lesen = 20;
};

// The common shape of a ratio benchmark: `rechne`, which gives the number of rows (or hits,
// entries) of its result, is the benchmark's loop; then it is timed against `lese`, the plain
// reading of its `dateien` files, and its count is reported as the counter `zaehler`.
template <typename Rechne, typename Lese>
void messeGegenLesen(benchmark::State& state, std::size_t dateien, Rechne rechne, Lese lese, Laeufe laeufe = {},
                     const char* zaehler = "Zeilen") {
    double anzahl = 0;
    for (auto _ : state) {
        const auto n = rechne();
        benchmark::DoNotOptimize(n);
        anzahl = static_cast<double>(n);
    }
    const double rechnen = mikrosekundenJeLauf([&rechne] { benchmark::DoNotOptimize(rechne()); }, laeufe.rechnen);
    const double lesen = mikrosekundenJeLauf([&lese] { benchmark::DoNotOptimize(lese()); }, laeufe.lesen);
    state.counters[zaehler] = anzahl;
    setzeFaktor(state, rechnen, lesen, dateien);
}
