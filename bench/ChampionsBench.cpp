// Opening the champions list in the mode "Meister" on a generated league of 60 seasons (18
// clubs, 34 matchdays, rulings, bonus points and deciders in every season) with no champion
// stored yet: every season's champion computed from its final table and stored, each offered
// to the coach-title update (answered No), then the list loaded. Next to it the time of reading
// the bytes of the files that needs (season records, matchdays, rulings, bonus points, relegation
// files, the coach file). The counter "Faktor" is the time of opening divided by the time of
// reading; the second case opens the list again with every champion stored.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"

#include <stdexcept>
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
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = 60, .vereine = 18, .seed = 3, .ersteSaison = 1963,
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
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    // The list's opening: the champions computed, stored and loaded. Returns the rows.
    std::size_t oeffneListe(bool leer) const {
        if (leer) QFile::remove(liga_.datenPfad + QStringLiteral("Champion.") + QString::fromStdString(liga_.ligaExt));
        const KontextWache wache;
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
    for (auto _ : state) {
        zeilen = u.oeffneListe(leer);
        benchmark::DoNotOptimize(zeilen);
    }
    const double oeffnen = mikrosekundenJeLauf([&u, leer] { u.oeffneListe(leer); }, 5);
    const double lesen = mikrosekundenJeLauf([&u] { benchmark::DoNotOptimize(u.lese()); }, 50);
    state.counters["Meister"] = static_cast<double>(zeilen);
    state.counters["Oeffnen_us"] = oeffnen;
    state.counters["Lesen_us"] = lesen;
    state.counters["Faktor"] = oeffnen / lesen;
}

void BM_MeisterErmitteln(benchmark::State& state) { messe(state, true); }
void BM_MeisterListeErneut(benchmark::State& state) { messe(state, false); }
BENCHMARK(BM_MeisterErmitteln)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeisterListeErneut)->Unit(benchmark::kMillisecond);

}  // namespace
