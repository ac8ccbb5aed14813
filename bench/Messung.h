#pragma once
// The processor time of a piece of work, and the ratio counters of the benchmarks.
//
// Every ratio benchmark times by the processor time of the thread that does the work: its user
// and its kernel time together, so the plain reading, which is mostly system calls on cached
// files, counts whole. On a machine shared with other work the wall clock also runs while the
// thread waits for a processor that another process holds, and a run of some milliseconds is
// cut into several turns; the thread's processor time does not count those waits, so a busy
// machine times the same work as an idle one, apart from the caches that other work leaves
// colder.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

// The processor time the calling thread has used so far, user and kernel time, in microseconds.
inline double prozessorMikrosekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The processor time of one run of `f`, in microseconds.
template <typename F>
double mikrosekundenEinesLaufs(F&& f) {
    const double start = prozessorMikrosekunden();
    f();
    return prozessorMikrosekunden() - start;
}

// The processor time of the fastest of `laeufe` runs of `f`, in microseconds. What other work
// on a shared machine leaves behind (colder caches, a turn given up and taken back) only ever
// adds time to a run, so the fastest run is the one that shows the work's own cost.
template <typename F>
double mikrosekundenJeLauf(F f, int laeufe) {
    double schnellster = std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::max(laeufe, 1); ++i) schnellster = std::min(schnellster, mikrosekundenEinesLaufs(f));
    return schnellster;
}

// The counters every ratio benchmark reports: the computation's time, the time to read its
// files plainly (both in microseconds of processor time), their ratio "Faktor" and the number
// of files.
inline void setzeFaktor(benchmark::State& state, double rechnen, double lesen, std::size_t dateien) {
    state.counters["Dateien"] = static_cast<double>(dateien);
    state.counters["Rechnen_us"] = rechnen;
    state.counters["Lesen_us"] = lesen;
    state.counters["Faktor"] = rechnen / lesen;
}

// How often a ratio benchmark times its computation and its reading at least: both the same
// number of times, so that each side's time is taken from as many tries.
struct Laeufe {
    int anzahl = 7;
};

// Processor time that the alternating runs of a ratio benchmark take together at least (both
// sides, in microseconds), and the most rounds they take for it. A short piece of work is run
// far more often than `Laeufe` says: its fast runs are then ones that other work on the machine
// did not touch. Since the rounds are counted in processor time, a busy machine runs as many of
// them as an idle one.
constexpr double MindestensProzessorzeit_us = 1e6;
constexpr int HoechstensRunden = 2000;

// The time of a run that is faster than nine in ten of `laeufe`: the fastest run of ten or fewer.
// Not the fastest of many: on a busy machine the thread's processor clock now and then counts a
// run short, and the fastest of two thousand runs is then such a run (a read of 10 microseconds
// timed at 0, another at half its time). One run in ten is far more than those.
inline double schnellesZehntel(std::vector<double> laeufe) {
    if (laeufe.empty()) return 0;
    const auto stelle = laeufe.begin() + static_cast<std::ptrdiff_t>(laeufe.size() / 10);
    std::nth_element(laeufe.begin(), stelle, laeufe.end());
    return *stelle;
}

// The computation and the reading timed in turns (computation, reading, computation, ...), in
// microseconds of processor time: at least `laeufe` rounds, and more until they have taken
// `MindestensProzessorzeit_us` together; each side's time is its `schnellesZehntel`. Load that
// comes and goes falls on both sides alike.
struct Zeiten {
    double rechnen = 0;
    double lesen = 0;
};

template <typename Rechne, typename Lese>
Zeiten zeitenImWechsel(Rechne rechne, Lese lese, int laeufe) {
    std::vector<double> rechnen;
    std::vector<double> lesen;
    double verbraucht = 0;
    for (int runde = 0; runde < HoechstensRunden && (runde < std::max(laeufe, 1) || verbraucht < MindestensProzessorzeit_us);
         ++runde) {
        rechnen.push_back(mikrosekundenEinesLaufs(rechne));
        lesen.push_back(mikrosekundenEinesLaufs(lese));
        verbraucht += rechnen.back() + lesen.back();
    }
    return {schnellesZehntel(std::move(rechnen)), schnellesZehntel(std::move(lesen))};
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
    const Zeiten z = zeitenImWechsel([&rechne] { benchmark::DoNotOptimize(rechne()); },
                                         [&lese] { benchmark::DoNotOptimize(lese()); }, laeufe.anzahl);
    state.counters[zaehler] = anzahl;
    setzeFaktor(state, z.rechnen, z.lesen, dateien);
}
