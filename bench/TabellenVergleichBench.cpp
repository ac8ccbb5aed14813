// The table comparison on a generated league of 60 seasons (18 clubs, 34 matchdays): choosing a
// club (every season record of the league read to mark the club's seasons) and the season
// comparison of four seasons (each season's matchdays added and sorted after every matchday).

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "Saisonzahl.h"

#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "results/TabellenVergleich.h"
#include "support/TestLiga.h"

namespace {

// Holds one generated league in a temporary directory. QTemporaryDir deletes its directory when
// destroyed, so the season files exist only as long as this object.
class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 8, .ersteSaison = 1963,
                                                .ligaName = "Erste Liga", .details = false});
    }
    // Opens the last season in the league's list. The constructor opens none, so each benchmark
    // calls this before it builds its season list.
    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }
    std::uint16_t verein() const { return liga_.vereine.front(); }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

// The league is generated on the first call and then shared by both benchmarks. Each makes that
// call ahead of its timed loop, so generation is not measured.
const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

void BM_SaisonsDesVereins(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    TLigaSaisonList liste(LigaControl);
    // The search runs once before the loop, which leaves only the marking of the club's seasons in
    // the measured time.
    liste.Suchen(QStringLiteral("*C."));
    std::size_t saisons = 0;
    for (auto _ : state) {
        saisons = SaisonsDesVereins(liste, u.verein()).size();
        benchmark::DoNotOptimize(saisons);
    }
    state.counters["Saisons"] = static_cast<double>(saisons);
}
BENCHMARK(BM_SaisonsDesVereins)->Unit(benchmark::kMillisecond);

void BM_Saisonvergleich(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*C."));
    std::vector<TLigaSaisonEintrag> saisons;
    // Entries count from 1, and the walk goes down from the last in steps of 15: 60 entries give
    // 60, 45, 30 and 15. With fewer than 46 entries, fewer than four seasons are compared.
    for (int i = liste.AnzahlSaisons(); i >= 1 && saisons.size() < 4; i -= 15) saisons.push_back(liste.Eintrag(i));
    const KontextWache wache;
    for (auto _ : state) {
        const TabellenVergleichDaten d = BerechneSaisonvergleich(u.verein(), QStringLiteral("Verein"), saisons, {});
        benchmark::DoNotOptimize(d.Anzahl);
    }
}
BENCHMARK(BM_Saisonvergleich)->Unit(benchmark::kMillisecond);

}  // namespace
