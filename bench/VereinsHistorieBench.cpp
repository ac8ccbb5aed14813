// One club's history season by season on the shared statistics data (a league of 60 seasons
// with match details and a related league): the rows of a club choice of each of the four
// windows (the spectators with the other leagues), next to reading the bytes of the files the
// choice needs: the season records and matchdays with the detail index and the detail chains
// (spectators: the statistics files that list the seasons, the index records; penalties and
// goals: the detail chains), or the season records and squads (cards). The counter "Faktor" is
// the time of the rows divided by the time of reading.

#include <benchmark/benchmark.h>

#include "Messung.h"
#include "StatistikMessung.h"
#include "StatistikUmgebung.h"

#include "core/LigaBackup.h"
#include "core/VereinsLookups.h"
#include "history/VereinsHistorie.h"

namespace {

template <typename Zeile>
int zeilen(std::uint16_t verein) {
    VereinsHistorie<Zeile> h;
    h.BerechneStatistik(verein, VereinsName(verein));
    if constexpr (IstVereinsZuschauer<Zeile>) {
        h.BerechneAndereLigen();
        h.WaehleLigen(true);
    }
    return h.Zeilenanzahl();
}

template <typename Zeile>
void miss(benchmark::State& state, std::string_view arten) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const std::vector<QString> dateien = u.dateien(arten, {QStringLiteral("Mannschaft")});
    const std::uint16_t verein = u.liga().vereine[4];
    const KontextWache wache;
    messeGegenDateien(state, dateien, [verein] { return zeilen<Zeile>(verein); });
}

void BM_VereinsHistorieZuschauer(benchmark::State& state) { miss<TVereinZuschauerZeile>(state, "CSEI"); }
void BM_VereinsHistorieElfmeter(benchmark::State& state) { miss<TVereinElfmeterZeile>(state, "CEID"); }
void BM_VereinsHistorieTore(benchmark::State& state) { miss<TVereinToreZeile>(state, "CEID"); }
void BM_VereinsHistorieKarten(benchmark::State& state) { miss<TVereinKartenZeile>(state, "CN"); }
BENCHMARK(BM_VereinsHistorieZuschauer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VereinsHistorieElfmeter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VereinsHistorieTore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VereinsHistorieKarten)->Unit(benchmark::kMillisecond);

}  // namespace
