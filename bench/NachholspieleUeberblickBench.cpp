// The scan of the open matches over every league: 12 generated leagues of 18 clubs with one
// half-played season of the same name and two postponed matches each, one of them open. The counter "JeLiga_us" is the time
// of one scan divided by the number of leagues.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TSaisonDaten.h"
#include "results/NachholspieleUeberblick.h"
#include "support/TestLiga.h"

namespace {

constexpr int AnzahlLigen = 12;

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        for (int i = 1; i <= AnzahlLigen; ++i) {
            const std::string ext = (i < 10 ? "00" : "0") + std::to_string(i);
            liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 18, .seed = static_cast<std::uint64_t>(i),
                                                    .ligaName = "Liga " + std::to_string(i), .ligaExt = ext,
                                                    .gespielteSpieltage = 17, .details = false});
            // Two postponed matches in every league.
            if (!OeffneSaison(liga_.ligaName, liga_.saisons.front())) throw std::runtime_error("no season");
            for (const int tag : {4, 11}) Spieltage[tag].Paarungen[2].Spielstatus = 0;
            SpeichereSpieltage();
        }
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.front())) throw std::runtime_error("the season does not open");
    }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

void BM_OffeneSpieleAllerLigen(benchmark::State& state) {
    static const Umgebung u;
    std::size_t spiele = 0;
    for (auto _ : state) {
        const TOffeneSpieleScan scan = ScanneOffeneSpiele();
        spiele = scan.spiele.size();
        benchmark::DoNotOptimize(spiele);
    }
    state.counters["Spiele"] = static_cast<double>(spiele);
    state.counters["JeLiga_us"] =
        benchmark::Counter(static_cast<double>(AnzahlLigen), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_OffeneSpieleAllerLigen)->Unit(benchmark::kMillisecond);

}  // namespace
