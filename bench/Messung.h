#pragma once
// Wall-clock time of a piece of work, for the ratio counters of the benchmarks.

#include <chrono>

// The mean time of one run of `f` over `laeufe` runs, in microseconds.
template <typename F>
double mikrosekundenJeLauf(F f, int laeufe) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < laeufe; ++i) f();
    const std::chrono::duration<double, std::micro> dauer = std::chrono::steady_clock::now() - start;
    return dauer.count() / laeufe;
}
