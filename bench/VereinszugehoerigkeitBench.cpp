// The player service runs on a generated league of 60 seasons (18 clubs, careers) and a second
// league with files of its own that shares half its players as persons: the club-membership
// recalculation (every season record, squad and player file of both leagues read, the open
// league's squad files and player file written), the nationality takeover into the second
// league (both player files read, the target's written) and the league-mode nationality count
// (the player file read). Each next to reading the bytes of the files it needs; the counter "Faktor" is the
// time of the work divided by the time of reading.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "players/NationalitaetenStatistik.h"
#include "players/SpielerNationalitaetUebernahme.h"
#include "players/VereinszugehoerigkeitBerechnung.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                                 .karrieren = true});
        zweite_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 5, .ersteSaison = 1963,
                                                  .ligaName = "Zweite Liga", .ligaExt = "002", .details = false,
                                                  .karrieren = true, .personenAus = "001"});
        for (const TestLiga::Daten* liga : {&erste_, &zweite_}) {
            for (const std::string& saison : liga->saisons) {
                // The matchday files only name the seasons: the listing of the directory finds
                // them, their bytes are not read.
                for (const char art : {'C', 'N'}) {
                    nimm(lauf_, liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga->ligaExt)));
                }
            }
            const QString ext = QString::fromStdString(liga->ligaExt);
            nimm(lauf_, liga->datenPfad, QStringLiteral("Mannschaft.") + ext);
            nimm(lauf_, liga->datenPfad, QStringLiteral("Spieler.") + ext);
            nimm(uebernahme_, liga->datenPfad, QStringLiteral("Spieler.") + ext);
        }
        // The run gives the open season back at its end, reading its matchdays ("E") and fixture
        // extras ("F") too.
        for (const char art : {'E', 'F'}) {
            const std::string name = Saisondateiname(erste_.saisons.back(), art, erste_.ligaExt);
            nimm(lauf_, erste_.datenPfad, cp1252::zuQString(name));
        }
        nimm(zaehlung_, erste_.datenPfad, QStringLiteral("Spieler.001"));
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(erste_.ligaName, erste_.saisons.back())) throw std::runtime_error("the season does not open");
    }
    const std::string& zielLiga() const { return zweite_.ligaName; }

    static qint64 lese(const std::vector<QString>& dateien) {
        qint64 bytes = 0;
        for (const QString& pfad : dateien) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

    std::vector<QString> lauf_;
    std::vector<QString> uebernahme_;
    std::vector<QString> zaehlung_;

private:
    static void nimm(std::vector<QString>& liste, const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) liste.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten erste_;
    TestLiga::Daten zweite_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

template <typename F>
void miss(benchmark::State& state, const std::vector<QString>& dateien, F arbeit) {
    for (auto _ : state) arbeit();
    const Zeiten z = zeitenImWechsel(
        arbeit, [&dateien] { benchmark::DoNotOptimize(Umgebung::lese(dateien)); }, 3);
    setzeFaktor(state, z.rechnen, z.lesen, dateien.size());
}

void BM_Vereinszugehoerigkeit(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    // The first run writes the results; the runs measured find them and write nothing, in a
    // directory that has been still as long as the file layer waits before it keeps its listing.
    int vereine = VereinszugehoerigkeitErmitteln().Vereine;
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    miss(state, u.lauf_, [&vereine] { vereine = VereinszugehoerigkeitErmitteln().Vereine; });
    state.counters["Vereine"] = vereine;
}
BENCHMARK(BM_Vereinszugehoerigkeit)->Unit(benchmark::kMillisecond);

void BM_NationalitaetUebernahme(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    miss(state, u.uebernahme_, [&u] { benchmark::DoNotOptimize(UebernehmeInLiga(u.zielLiga()).Gesamt); });
}
BENCHMARK(BM_NationalitaetUebernahme)->Unit(benchmark::kMillisecond);

void BM_LigaNationalitaeten(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    miss(state, u.zaehlung_, [] {
        NationalitaetenStatistik s;
        s.ZaehleLiga();
        benchmark::DoNotOptimize(s.Zeilenanzahl());
    });
}
BENCHMARK(BM_LigaNationalitaeten)->Unit(benchmark::kMillisecond);

}  // namespace
