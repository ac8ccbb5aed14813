// A club's season overview over two generated leagues of 60 seasons each (18 clubs, 34
// matchdays, rulings and bonus points in every season of the first): the rows of one club, as
// a club choice in the window builds them (the season lists, then every season record, matchday
// file, rulings, start table, fixture extras, relegation matches and bonus points read and every final table computed, the other
// league's club file, the champions files, and the open season read back at the end), next to
// reading the bytes of those files. The counter "Faktor" is the time of the rows divided by the
// time of reading.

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

#include "clubs/SaisonUeberblick.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/VereinsLookups.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                                 .urteile = true, .bonuspunkte = true, .meister = true});
        const TestLiga::Daten zweite =
            TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 5, .ersteSaison = 1963,
                                            .ligaName = "Zweite Liga", .ligaExt = "002", .details = false});
        for (const TestLiga::Daten* liga : {static_cast<const TestLiga::Daten*>(&erste_), &zweite}) {
            for (const std::string& saison : liga->saisons) {
                for (const char art : {'C', 'E', 'G', 'B', 'Z', 'F', 'R'}) {
                    nimm(liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga->ligaExt)));
                }
            }
            nimm(liga->datenPfad, QStringLiteral("Champion.") + QString::fromStdString(liga->ligaExt));
        }
        nimm(zweite.datenPfad, QStringLiteral("Mannschaft.002"));
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(erste_.ligaName, erste_.saisons.back())) throw std::runtime_error("the season does not open");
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

    std::uint16_t verein() const { return erste_.vereine[4]; }
    std::size_t dateien() const { return dateien_.size(); }

private:
    void nimm(const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten erste_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t zeilenDesVereins(std::uint16_t verein) {
    TSaisonUeberblick u;
    u.NeuerVerein(verein, VereinsName(verein));
    u.LadeSaisonsDerLiga();
    u.LadeSaisonsAndererLigen();
    return u.Zeilen.size();
}

void BM_SaisonUeberblick(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const KontextWache wache;
    messeGegenLesen(state, u.dateien(), [&u] { return zeilenDesVereins(u.verein()); }, [&u] { return u.lese(); });
}
BENCHMARK(BM_SaisonUeberblick)->Unit(benchmark::kMillisecond);

}  // namespace
