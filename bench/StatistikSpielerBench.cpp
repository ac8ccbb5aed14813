// Player records fetched by number, as the all-time lists of the statistics views fetch the
// players of their rows: every player of the league family of the statistics benchmarks (two
// leagues, their players in one file), read in chunks of 750, next to reading the bytes of the
// player file. The counter "Faktor" is the time of the fetch divided by the time of reading.

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "Messung.h"
#include "StatistikUmgebung.h"
#include "seasonstats/SpielerNachNummer.h"

namespace {

void BM_SpielerNachNummer(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    std::vector<std::uint16_t> nummern(static_cast<std::size_t>(u.liga().spieler + u.verwandte().spieler));
    std::iota(nummern.begin(), nummern.end(), std::uint16_t{1});
    std::size_t gefunden = 0;
    for (auto _ : state) {
        gefunden = LadeSpielerNachNummer(nummern).size();
        benchmark::DoNotOptimize(gefunden);
    }
    const std::vector<QString> datei = u.dateien("", {QStringLiteral("Spieler")});
    const Zeiten z =
        zeitenImWechsel([&nummern] { LadeSpielerNachNummer(nummern); },
                            [&datei] { benchmark::DoNotOptimize(StatistikUmgebung::lese(datei)); }, Laeufe{}.anzahl);
    state.counters["Spieler"] = static_cast<double>(gefunden);
    state.counters["Holen_us"] = z.rechnen;
    state.counters["Lesen_us"] = z.lesen;
    state.counters["Faktor"] = z.rechnen / z.lesen;
}
BENCHMARK(BM_SpielerNachNummer)->Unit(benchmark::kMillisecond);

}  // namespace
