// The league's history season by season (spectators, penalties, cards, goals) and the club with
// most goals per season on the league family of the statistics benchmarks (60 seasons and a
// related league of 20, the matchday statistics built through the program's upkeep), each
// computed as its window computes it, next to reading the bytes of the files it needs: the
// season records and statistics files of every season, with the matchday files for the
// spectators and the goals (the club with most goals: season records, matchday files, rulings,
// bonus points and start tables). The counter "Faktor"
// is the time of the computation divided by the time of reading.

#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "Messung.h"
#include "StatistikMessung.h"
#include "StatistikUmgebung.h"
#include "core/LigaBackup.h"
#include "history/LigaHistorie.h"
#include "history/LigaMeistenSaisonTore.h"

namespace {

template <typename Liste>
void miss(benchmark::State& state, const char* arten) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    const std::vector<QString> dateien = u.dateien(arten);
    const auto rechne = [] {
        Liste liste;
        liste.BerechneStatistik();
        return liste.Zeilenanzahl();
    };
    messeGegenDateien(state, dateien, rechne, {.anzahl = 5});
}

void BM_LigaZuschauerHistorie(benchmark::State& state) { miss<LigaZuschauerHistorie>(state, "CES"); }
void BM_LigaElfmeterHistorie(benchmark::State& state) { miss<LigaElfmeterHistorie>(state, "CS"); }
void BM_LigaKartenHistorie(benchmark::State& state) { miss<LigaKartenHistorie>(state, "CS"); }
void BM_LigaToreHistorie(benchmark::State& state) { miss<LigaToreHistorie>(state, "CES"); }
void BM_LigaMeistenSaisonTore(benchmark::State& state) { miss<LigaMeistenSaisonTore>(state, "CEGBZ"); }
BENCHMARK(BM_LigaZuschauerHistorie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigaElfmeterHistorie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigaKartenHistorie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigaToreHistorie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigaMeistenSaisonTore)->Unit(benchmark::kMillisecond);

}  // namespace
