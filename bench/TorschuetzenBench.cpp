// The own-goal list of a generated 18-club season at its last matchday against reading the
// detail chains of its played and annulled matches alone. The counter "Faktor" is the ratio of
// the two times; the goal is at most 2.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Messung.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "results/Torschuetzenliste.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        const TestLiga::Daten liga = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 18, .seed = 3});
        if (!OeffneSaison(liga.ligaName, liga.saisons.front())) throw std::runtime_error("the season does not open");
    }

    // Reads the chain of every played or annulled match, as the own-goal list does.
    static int leseKetten() {
        int saetze = 0;
        for (int d = 1; d <= SaisonDaten.AnzahlSpieltage; ++d) {
            for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
                int position = 0;
                if ((s.Spielstatus != 1 && s.Spielstatus != 2) || !SucheSpielIndex(s.Spielnummer, position)) continue;
                ClearEreignisse();
                DetailAnzahlen anzahlen{};
                DetailSatznummern nummern{};
                LadeSpielDetails(anzahlen, nummern);
                saetze += anzahlen[9];
            }
        }
        return saetze;
    }

private:
    QTemporaryDir tmp_;
};

void BM_EigentoreLetzterSpieltag(benchmark::State& state) {
    static const Umgebung u;
    int eintraege = 0;
    for (auto _ : state) {
        Torschuetzenliste liste;
        liste.SetzeModus(TorschuetzenModus::Eigentore);
        liste.SetzeSpieltag(SaisonDaten.AnzahlSpieltage);
        liste.Berechne();
        eintraege = liste.AnzahlTorschuetzen();
        benchmark::DoNotOptimize(eintraege);
    }
    const Zeiten z = zeitenImWechsel(
        [] {
            Torschuetzenliste l;
            l.SetzeModus(TorschuetzenModus::Eigentore);
            l.SetzeSpieltag(SaisonDaten.AnzahlSpieltage);
            l.Berechne();
        },
        [] { benchmark::DoNotOptimize(Umgebung::leseKetten()); }, Laeufe{}.anzahl);
    state.counters["Eintraege"] = eintraege;
    state.counters["Liste_us"] = z.rechnen;
    state.counters["Lesen_us"] = z.lesen;
    state.counters["Faktor"] = z.rechnen / z.lesen;
}
BENCHMARK(BM_EigentoreLetzterSpieltag)->Unit(benchmark::kMillisecond);

}  // namespace
