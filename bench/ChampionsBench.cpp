// Opening the champions list in the mode "Meister" on a generated league of 60 seasons (18
// clubs, 34 matchdays, rulings, bonus points and deciders in every season) with no champion
// stored yet: every season's champion computed from its final table and stored, each offered
// to the coach-title update (answered No), then the list loaded. Next to it the time of reading
// the bytes of the files that needs (season records, matchdays, rulings, bonus points, relegation
// files, the coach file). The counter "Faktor" is the time of opening divided by the time of
// reading; the second case opens the list again with every champion stored.
//
// Before each first opening the champions file is removed, which changes the data directory.
// A user opens the list in a league whose directory has been still for a while; the file layer
// keeps a directory's listing only once it has been still for two seconds, so the benchmark
// waits that long, untimed, before each opening. An opening after a pause finds the
// processor's caches cold, as a user's click does; so in this case the reading it is compared
// with is also timed once after such a pause, in each run. Once, after generating the league, it waits
// half a minute: on ext4 without a journal, creating a file skips inodes freed in the last
// thirty seconds, and generating a league frees thousands; a user's league has not just
// been written.
//
// Single timings after a pause vary more than the fastest of many runs. The case "OhnePause"
// opens the list again and again without pauses, with hot caches on both sides, and compares the
// medians of single openings and single readings: steadier, and the harder comparison, since
// reading gains more from hot caches than the opening does. Every time is the processor time of
// the thread that opens or reads (Messung.h).

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "platform/Meldungen.h"
#include "seasonextras/Champions.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                                .ligaName = "Erste Liga", .details = false, .urteile = true,
                                                .bonuspunkte = true, .entscheidungsspiel = true});
        for (const std::string& saison : liga_.saisons) {
            for (const char art : {'C', 'E', 'G', 'B', 'R'}) {
                const auto datei =
                    dateiImVerzeichnis(liga_.datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga_.ligaExt)));
                if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
            }
        }
        dateien_.push_back(liga_.datenPfad + QStringLiteral("Trainer.") + QString::fromStdString(liga_.ligaExt));
        meldung::setzeHandler([](const meldung::Meldung&) { return meldung::Antwort::Nein; });
        std::this_thread::sleep_for(std::chrono::seconds(31));
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    // Removes the stored champions.
    void leere() const {
        QFile::remove(liga_.datenPfad + QStringLiteral("Champion.") + QString::fromStdString(liga_.ligaExt));
    }

    // Waits until the directory has been still long enough; busily, since a processor left idle
    // for two seconds starts the next run slowed down.
    static void warte() {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(2100);
        while (std::chrono::steady_clock::now() < ende) {
        }
    }

    // The list's opening: the league context kept (the window gives it back when it closes,
    // through `wache`), the champions computed, stored and loaded. Returns the rows.
    std::size_t oeffneListe(std::optional<KontextWache>& wache) const {
        wache.emplace();
        TNationaleChampion store(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        ErmittleMeister(store);
        return LadeEintraege(store, 'M').size();
    }

    qint64 lese() const {
        qint64 bytes = 0;
        for (const QString& pfad : dateien_) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

void messe(benchmark::State& state, bool leer) {
    const Umgebung& u = umgebung();
    u.oeffne();
    std::size_t zeilen = 0;
    double oeffnen = 0;
    double lesen = 0;
    for (auto _ : state) {
        // Each opening is compared with one reading timed in the same run and in the same state
        // of the caches: after a pause when the opening follows one.
        state.PauseTiming();
        if (leer) {
            u.leere();
            Umgebung::warte();
        }
        lesen += mikrosekundenEinesLaufs([&u] { benchmark::DoNotOptimize(u.lese()); });
        if (leer) Umgebung::warte();
        state.ResumeTiming();
        std::optional<KontextWache> wache;
        oeffnen += mikrosekundenEinesLaufs([&] { zeilen = u.oeffneListe(wache); });
        benchmark::DoNotOptimize(zeilen);
        // Closing the window gives the open season back; that is not part of the opening.
        state.PauseTiming();
        wache.reset();
        state.ResumeTiming();
    }
    oeffnen /= static_cast<double>(state.iterations());
    lesen /= static_cast<double>(state.iterations());
    state.counters["Meister"] = static_cast<double>(zeilen);
    state.counters["Oeffnen_us"] = oeffnen;
    state.counters["Lesen_us"] = lesen;
    state.counters["Faktor"] = oeffnen / lesen;
}

double median(std::vector<double> werte) {
    std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(werte.size() / 2), werte.end());
    return werte[werte.size() / 2];
}

void messeOhnePause(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    std::vector<double> oeffnen;
    std::vector<double> lesen;
    std::size_t zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        u.leere();
        lesen.push_back(mikrosekundenEinesLaufs([&u] { benchmark::DoNotOptimize(u.lese()); }));
        state.ResumeTiming();
        std::optional<KontextWache> wache;
        oeffnen.push_back(mikrosekundenEinesLaufs([&] { zeilen = u.oeffneListe(wache); }));
        benchmark::DoNotOptimize(zeilen);
        state.PauseTiming();
        wache.reset();
        state.ResumeTiming();
    }
    state.counters["Meister"] = static_cast<double>(zeilen);
    state.counters["Oeffnen_us"] = median(oeffnen);
    state.counters["Lesen_us"] = median(lesen);
    state.counters["Faktor"] = median(oeffnen) / median(lesen);
}

void BM_MeisterErmitteln(benchmark::State& state) { messe(state, true); }
void BM_MeisterErmittelnOhnePause(benchmark::State& state) { messeOhnePause(state); }
void BM_MeisterListeErneut(benchmark::State& state) { messe(state, false); }
BENCHMARK(BM_MeisterErmitteln)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MeisterErmittelnOhnePause)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_MeisterListeErneut)->Unit(benchmark::kMillisecond);

}  // namespace
