// The all-time table of a generated league of 60 seasons (18 clubs, 34 matchdays, rulings and
// bonus points in every season): the whole calculation of one kind, as every kind button of the
// window runs it (the season list, then every season record, matchday file, rulings and bonus
// points read and added up), next to reading the bytes of those files. The counter "Faktor" is
// the time of the calculation divided by the time of reading.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <stdexcept>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "results/EwigeTabelle.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                                .ligaName = "Erste Liga", .details = false, .urteile = true,
                                                .bonuspunkte = true});
        for (const std::string& saison : liga_.saisons) {
            for (const char art : {'C', 'E', 'G', 'B'}) {
                const auto datei =
                    dateiImVerzeichnis(liga_.datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga_.ligaExt)));
                if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
            }
        }
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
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

    std::size_t dateien() const { return dateien_.size(); }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

void BM_EwigeTabelle(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const KontextWache wache;
    messeGegenLesen(state, u.dateien(), [] { return BerechneEwigeTabelle(Tabellenart::Standard).Zeilen.size(); },
                    [&u] { return u.lese(); }, {.anzahl = 10});
}
BENCHMARK(BM_EwigeTabelle)->Unit(benchmark::kMillisecond);

}  // namespace
