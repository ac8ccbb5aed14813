// The head-to-head chronicle over all leagues and the global club search, on two generated
// leagues of 60 seasons each (18 clubs, 34 matchdays, rulings in every season of the first),
// each next to reading the bytes of the files it needs. The counter "Faktor" is the time of the
// work divided by the time of reading.
//
// The chronicle of two clubs reads every season record and, as both clubs play every season,
// every matchday file and rulings file of both leagues and the other league's club file; the
// window keeps the league context saved, so the open season is not read back. The search with a
// pattern that matches every club lists both data directories (the season list of each league),
// reads both club files and, as every club plays the newest season, the newest season record of
// each league, and reads the open season back when it gives the league context back.

#include <QDir>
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

#include "clubs/ErgebnisChronik.h"
#include "clubs/GlobaleSuche.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                                 .urteile = true});
        const TestLiga::Daten zweite =
            TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 5, .ersteSaison = 1963,
                                            .ligaName = "Zweite Liga", .ligaExt = "002", .details = false});
        for (const TestLiga::Daten* liga : {static_cast<const TestLiga::Daten*>(&erste_), &zweite}) {
            for (const std::string& saison : liga->saisons) {
                for (const char art : {'C', 'E', 'G'}) {
                    nimm(chronikDateien_, liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga->ligaExt)));
                }
            }
            const QString ext = QString::fromStdString(liga->ligaExt);
            nimm(suchDateien_, liga->datenPfad, QStringLiteral("Mannschaft.") + ext);
            nimm(suchDateien_, liga->datenPfad, cp1252::zuQString(Saisondateiname(liga->saisons.back(), 'C', liga->ligaExt)));
        }
        nimm(chronikDateien_, zweite.datenPfad, QStringLiteral("Mannschaft.002"));
        for (const char art : {'C', 'E', 'N', 'G', 'F'}) {
            nimm(suchDateien_, erste_.datenPfad, cp1252::zuQString(Saisondateiname(erste_.saisons.back(), art, erste_.ligaExt)));
        }
        nimm(suchDateien_, erste_.datenPfad, QStringLiteral("Mannschaft.001"));
        verzeichnisse_ = {erste_.datenPfad, zweite.datenPfad};
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(erste_.ligaName, erste_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    static qint64 lese(const std::vector<QString>& dateien, const std::vector<QString>& verzeichnisse = {}) {
        qint64 bytes = 0;
        for (const QString& v : verzeichnisse) bytes += QDir(v).entryList(QDir::Files).size();
        for (const QString& pfad : dateien) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

    const TestLiga::Daten& erste() const { return erste_; }
    const std::vector<QString>& chronikDateien() const { return chronikDateien_; }
    const std::vector<QString>& suchDateien() const { return suchDateien_; }
    const std::vector<QString>& verzeichnisse() const { return verzeichnisse_; }

private:
    static void nimm(std::vector<QString>& liste, const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) liste.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten erste_;
    std::vector<QString> chronikDateien_;
    std::vector<QString> suchDateien_;
    std::vector<QString> verzeichnisse_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t chronik(const TestLiga::Daten& liga) {
    TErgebnisChronik c;
    c.SetzeVereine(liga.vereine[2], liga.vereine[5]);
    c.Suche(true);
    c.Sortiere(true);
    benchmark::DoNotOptimize(c.BerechneBilanz());
    return c.Zeilen.size();
}

void BM_ErgebnisChronikAllerLigen(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const KontextWache wache;
    messeGegenLesen(state, u.chronikDateien().size(), [&u] { return chronik(u.erste()); },
                    [&u] { return Umgebung::lese(u.chronikDateien()); });
}
BENCHMARK(BM_ErgebnisChronikAllerLigen)->Unit(benchmark::kMillisecond);

std::size_t suche() {
    static const TSuchmuster alle = *SuchmusterAus(QStringLiteral("**"), false);
    return SucheVereine(alle).size();
}

void BM_GlobaleVereinsSuche(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messeGegenLesen(state, u.suchDateien().size(), [] { return suche(); },
                    [&u] { return Umgebung::lese(u.suchDateien(), u.verzeichnisse()); }, {}, "Treffer");
}
BENCHMARK(BM_GlobaleVereinsSuche)->Unit(benchmark::kMillisecond);

}  // namespace
