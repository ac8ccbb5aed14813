// The coach database list with "Aktive Trainer" on a generated league of 60 seasons with coach
// careers, its oldest season open: every coach and stations record read, the newest season's
// club slots read once and every coach judged, the list sorted
// by name (and the open season's record restored), next to reading the bytes of the coach file
// and the newest season record. The counter "Faktor" is the time of the list divided by the time
// of reading.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "coaches/TrainerDatenbank.h"
#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 17, .ersteSaison = 1963,
                                                .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                                .trainerKarrieren = true});
        const QString ext = QString::fromStdString(liga_.ligaExt);
        nimm(liga_.datenPfad, QStringLiteral("Trainer.") + ext);
        nimm(liga_.datenPfad, cp1252::zuQString(Saisondateiname(liga_.saisons.back(), 'C', liga_.ligaExt)));
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.front())) throw std::runtime_error("the season does not open");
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

    std::size_t dateien() const { return dateien_.size(); }

private:
    void nimm(const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t aktiveTrainer() {
    TrainerDatenbank db;
    db.Lade();
    db.BaueListe(TrainerFilter::Aktive, TrainerSortierung::Name);
    return db.Liste().size();
}

void BM_TrainerDatenbank(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messeGegenLesen(state, u.dateien(), aktiveTrainer, [&u] { return u.lese(); }, {.anzahl = 20});
}
BENCHMARK(BM_TrainerDatenbank)->Unit(benchmark::kMillisecond);

}  // namespace
