// The statistics rebuild of a generated league of 60 seasons (18 clubs, every played match with
// details, club cautions) against reading every file the rebuild reads and writing every file
// it rewrites, once each. The counter "Faktor" is the ratio of the two times; the goal is at
// most 3.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "Messung.h"
#include "core/SaisonOeffnen.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = 60, .vereine = 18, .seed = 60, .vereinsVerwarnungen = true});
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    static void neuBerechnen() {
        NeuberechnungStatistiken([](const QString&, const QString&) {});
    }

    // Every file of the league read once; the squad, detail, scorer and matchday-statistics files
    // and the player, referee and coach files written once.
    void leseUndSchreibe() const {
        for (const QString& pfad : liga_.dateien) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = datei.readAll();
            datei.close();
            const QString name = QFileInfo(pfad).fileName().toUpper();
            const QString art = name.section(u'.', 0, 0).right(1);
            const bool personen = name.startsWith(QStringLiteral("SPIELER.")) ||
                                  name.startsWith(QStringLiteral("SCHIEDSRICHTER.")) ||
                                  name.startsWith(QStringLiteral("TRAINER."));
            const bool saison = name.startsWith(QStringLiteral("19")) || name.startsWith(QStringLiteral("20"));
            if (!personen && !(saison && QStringLiteral("NDSX").contains(art))) continue;
            if (!datei.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write a file");
            datei.write(bytes);
        }
    }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

void BM_StatistikNeuBerechnen60Saisons(benchmark::State& state) {
    static const Umgebung u;
    for (auto _ : state) Umgebung::neuBerechnen();
    const double neuberechnung = mikrosekundenJeLauf([] { Umgebung::neuBerechnen(); }, 1);
    const double dateien = mikrosekundenJeLauf([] { u.leseUndSchreibe(); }, 3);
    state.counters["Neuberechnung_us"] = neuberechnung;
    state.counters["Dateien_us"] = dateien;
    state.counters["Faktor"] = neuberechnung / dateien;
}
BENCHMARK(BM_StatistikNeuBerechnen60Saisons)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
