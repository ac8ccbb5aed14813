// Opening a season of a generated league of 20 clubs, next to reading the bytes of the same
// files with plain reads. The counter "Faktor" is the time of an opening divided by the time
// of reading those files.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"

#include <chrono>
#include <stdexcept>

#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TSportgerichtClass.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 20, .seed = 1, .spielerProVerein = 30});
        saison_ = liga_.saisons.front();

        TSportgericht urteile;
        urteile.Oeffnen(saison_, liga_.ligaExt, liga_.datenPfad);
        TUrteil urteil = TSportgericht::LeererEintrag();
        urteil.Urteilsart = Urteilsart::Punktabzug;
        urteil.Spieltag = 10;
        urteil.Verein1 = liga_.vereine.front();
        urteil.Punktabzug = 2;
        urteile.Hinzufuegen(urteil);

        // The files an opening reads: season record, clubs, matchdays, rulings, extras, squad.
        dateien_.push_back(liga_.datenPfad + QStringLiteral("Mannschaft.") + QString::fromStdString(liga_.ligaExt));
        for (const char art : {'C', 'E', 'G', 'F', 'N'}) {
            const auto datei = dateiImVerzeichnis(
                liga_.datenPfad, cp1252::zuQString(Saisondateiname(saison_, art, liga_.ligaExt)));
            if (!datei || !QFileInfo(*datei).isFile()) throw std::runtime_error("season file missing");
            dateien_.push_back(*datei);
        }
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, saison_)) throw std::runtime_error("the season does not open");
    }

    qint64 lese() const {
        qint64 bytes = 0;
        for (const QString& pfad : dateien_) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a season file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::string saison_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

void BM_SaisonOeffnen(benchmark::State& state) {
    const Umgebung& u = umgebung();
    for (auto _ : state) {
        u.oeffne();
        benchmark::ClobberMemory();
    }
    constexpr int laeufe = 300;
    const double oeffnen = mikrosekundenJeLauf([&] { u.oeffne(); }, laeufe);
    const double lesen = mikrosekundenJeLauf([&] { benchmark::DoNotOptimize(u.lese()); }, laeufe);
    state.counters["Oeffnen_us"] = oeffnen;
    state.counters["Lesen_us"] = lesen;
    state.counters["Faktor"] = oeffnen / lesen;
    SchliesseSaison();
}
BENCHMARK(BM_SaisonOeffnen)->Unit(benchmark::kMicrosecond);

void BM_SaisonDateienLesen(benchmark::State& state) {
    const Umgebung& u = umgebung();
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = u.lese();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaisonDateienLesen)->Unit(benchmark::kMicrosecond);

}  // namespace

