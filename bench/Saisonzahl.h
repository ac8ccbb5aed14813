#pragma once
// How many seasons the generated leagues of the benchmarks hold: 60, or what the environment
// variable FEDRANO_BENCH_SAISONS says (1 to 200), so that one build shows how each list grows
// with the history it reads:
//
//     FEDRANO_BENCH_SAISONS=30 build/release/bench/fedrano_bench --benchmark_filter=Platzverweise
//
// A benchmark with leagues of several lengths takes them as shares of this count.

#include <cstdio>
#include <cstdlib>

inline int BenchSaisons() {
    static const int saisons = [] {
        const char* wert = std::getenv("FEDRANO_BENCH_SAISONS");
        if (!wert || !*wert) return 60;
        char* ende = nullptr;
        const long n = std::strtol(wert, &ende, 10);
        if (*ende != '\0' || n < 1 || n > 200) {
            std::fprintf(stderr, "FEDRANO_BENCH_SAISONS must be a number from 1 to 200, not \"%s\"\n", wert);
            std::exit(2);
        }
        return static_cast<int>(n);
    }();
    return saisons;
}
