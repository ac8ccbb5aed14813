// One club's European participations over a generated league of 60 seasons (18 clubs, the
// club renamed in season 30), each season's participations file holding four participations:
// the rows of the club, as a club choice in the window collects them (the season list searched,
// every participations file read, the club followed through its name change).

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Saisonzahl.h"

#include "core/SaisonOeffnen.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "seasonextras/VereinsTeilnahmen.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 11, .ersteSaison = 1963,
                                                .details = false, .namensaenderung = BenchSaisons() / 2});
        for (std::size_t s = 0; s < liga_.saisons.size(); ++s) {
            TUEFA_Wettbewerb store(liga_.saisons[s], liga_.ligaExt, liga_.datenPfad);
            const std::uint16_t verein = s + 1 >= static_cast<std::size_t>(BenchSaisons() / 2) ? liga_.namensaenderung.neu : liga_.namensaenderung.alt;
            for (const std::uint16_t v : {verein, liga_.vereine[3], liga_.vereine[5], liga_.vereine[7]}) {
                TWettbewerbsAnzeige t{v, QString::fromStdString(liga_.ligaExt), store.WettbewerbName(1),
                                      QStringLiteral("Finale"), 0};
                if (!store.Hinzufuegen(t)) throw std::runtime_error("participation refused");
            }
        }
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    std::uint16_t verein() const { return liga_.namensaenderung.neu; }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

void BM_VereinsTeilnahmen(benchmark::State& state) {
    static const Umgebung u;
    std::size_t zeilen = 0;
    for (auto _ : state) {
        zeilen = SammleVereinsTeilnahmen(u.verein()).size();
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(BM_VereinsTeilnahmen)->Unit(benchmark::kMillisecond);

}  // namespace
