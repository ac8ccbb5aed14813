// Opening a season of a generated league of 18 clubs whose data directory holds 5 or 60
// seasons (about a dozen files each: details, bonus points, club cautions), next to reading
// the bytes of the files an opening reads with plain reads. As in real data, the season has no
// rulings file and the club file is spelled in capitals, as Windows left it, so the lookups
// also go the way of names not spelled as asked. The counter "Faktor" is
// the time of an opening divided by the time of reading those files; "Zu5Saisons" (60 seasons
// only) is the time of an opening divided by the time of opening the same season in the
// directory of 5 seasons; "Leeren_us" is the time of clearing the season model alone (as
// closing a season does), a part of every opening. The directories are left to age two
// seconds first, as data lie on disk: where the file system offers no change watch, the file
// lookups keep a directory listing only when the directory is older than that.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    explicit Umgebung(int saisons) {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = saisons, .vereine = 18, .seed = 1, .ersteSaison = 1960,
                                                .spielerProVerein = 30, .bonuspunkte = true,
                                                .vereinsVerwarnungen = true});
        const QString ext = QString::fromStdString(liga_.ligaExt);
        if (!QFile::rename(liga_.datenPfad + QStringLiteral("Mannschaft.") + ext,
                           liga_.datenPfad + QStringLiteral("MANNSCHAFT.") + ext)) {
            throw std::runtime_error("cannot rename the club file");
        }
        // The same season in both directories: the fifth.
        saison_ = liga_.saisons.at(4);

        // The files an opening reads: season record, clubs, matchdays, extras, squad.
        dateien_.push_back(liga_.datenPfad + QStringLiteral("MANNSCHAFT.") + ext);
        for (const char art : {'C', 'E', 'F', 'N'}) {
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

// Both directories, generated once and aged together.
const Umgebung& umgebung(int saisons) {
    static const std::map<int, std::unique_ptr<Umgebung>> umgebungen = [] {
        std::map<int, std::unique_ptr<Umgebung>> u;
        u[5] = std::make_unique<Umgebung>(5);
        u[60] = std::make_unique<Umgebung>(60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        return u;
    }();
    return *umgebungen.at(saisons);
}

void BM_SaisonOeffnen(benchmark::State& state) {
    const int saisons = static_cast<int>(state.range(0));
    const Umgebung& u = umgebung(saisons);
    for (auto _ : state) {
        u.oeffne();
        benchmark::ClobberMemory();
    }
    const Zeiten z = zeitenImWechsel([&u] { u.oeffne(); }, [&u] { benchmark::DoNotOptimize(u.lese()); }, 300);
    state.counters["Oeffnen_us"] = z.rechnen;
    state.counters["Lesen_us"] = z.lesen;
    state.counters["Faktor"] = z.rechnen / z.lesen;
    state.counters["Leeren_us"] = mikrosekundenJeLauf([] { SchliesseSaison(); }, 300);
    if (saisons != 5) {
        // The same opening in both directories, in turns as well.
        const Umgebung& fuenf = umgebung(5);
        const Zeiten v = zeitenImWechsel([&u] { u.oeffne(); }, [&fuenf] { fuenf.oeffne(); }, 300);
        state.counters["Zu5Saisons"] = v.rechnen / v.lesen;
    }
    SchliesseSaison();
}
BENCHMARK(BM_SaisonOeffnen)->Arg(5)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_SaisonDateienLesen(benchmark::State& state) {
    const Umgebung& u = umgebung(static_cast<int>(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = u.lese();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaisonDateienLesen)->Arg(5)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
