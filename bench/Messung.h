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

// How often a ratio benchmark times its computation and its reading: both the same number of
// times, so that each side's fastest run is taken from as many tries.
struct Laeufe {
    int anzahl = 7;
};

// The fastest of `laeufe` runs of the computation and of the reading, in microseconds, run in
// turns (computation, reading, computation, ...): load that comes and goes on a shared machine
// falls on both sides alike, and their ratio moves least with it.
struct Zeiten {
    double rechnen = 0;
    double lesen = 0;
};

template <typename Rechne, typename Lese>
Zeiten schnellsteImWechsel(Rechne rechne, Lese lese, int laeufe) {
    Zeiten z{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int i = 0; i < std::max(laeufe, 1); ++i) {
        z.rechnen = std::min(z.rechnen, mikrosekundenJeLauf(rechne, 1));
        z.lesen = std::min(z.lesen, mikrosekundenJeLauf(lese, 1));
    }
    return z;
}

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
    const Zeiten z = schnellsteImWechsel([&rechne] { benchmark::DoNotOptimize(rechne()); },
                                         [&lese] { benchmark::DoNotOptimize(lese()); }, laeufe.anzahl);
    state.counters[zaehler] = anzahl;
    setzeFaktor(state, z.rechnen, z.lesen, dateien);
}
