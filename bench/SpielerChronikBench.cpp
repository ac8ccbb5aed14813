// A club's player chronicle over two generated league families of 60 seasons each (18 clubs,
// player careers; every second player of the second family is a person of the first): the rows
// of one club, as a club choice in the window builds them (the squad file of every season of both
// families, the other family's club file, both player files and their picture stores, merged and
// sorted by name), next to reading the bytes of those files. The counter "Faktor" is the time of
// the rows divided by the time of reading.
//
// The own-goal scan of one player (the first of the all-time own-goal list, as its button hands
// him over) on the generated league of 60 seasons with match details and its related league
// (StatistikUmgebung): the season record, matchdays and squad of every season of the family
// within his years, and the detail index and details of each season in which he has a listed own
// goal, next to reading the bytes of those files.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"
#include "StatistikUmgebung.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/VereinsLookups.h"
#include "history/LigaMeistenEigentore.h"
#include "players/SpielerChronik.h"
#include "players/SpielerEreignisScan.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 7, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                                 .karrieren = true});
        const TestLiga::Daten zweite = TestLiga::erzeuge(
            tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 9, .ersteSaison = 1963, .ligaName = "Zweite Liga",
                          .ligaExt = "002", .details = false, .karrieren = true, .personenAus = "001"});
        for (const TestLiga::Daten* liga : {static_cast<const TestLiga::Daten*>(&erste_), &zweite}) {
            for (const std::string& saison : liga->saisons) {
                nimm(liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, 'N', liga->ligaExt)));
            }
            const QString ext = QString::fromStdString(liga->ligaExt);
            for (const QString& name : {QStringLiteral("Spieler."), QStringLiteral("BilderInfo."),
                                        QStringLiteral("ZusatzInfo.")}) {
                nimm(liga->datenPfad, name + ext);
            }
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
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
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

int zeilenDesVereins(std::uint16_t verein) {
    SpielerChronik chronik;
    chronik.Ermittle(VereinsName(verein));
    chronik.Filtere(SpielerChronik::AlleLigen);
    return chronik.AnzahlZeilen();
}

void BM_SpielerChronik(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const KontextWache wache;
    messeGegenLesen(state, u.dateien(), [&u] { return zeilenDesVereins(u.verein()); }, [&u] { return u.lese(); });
}
BENCHMARK(BM_SpielerChronik)->Unit(benchmark::kMillisecond);

// The files the own-goal scan of `scan`'s player reads: C, E and N of every season of the family
// within his years, I and D of the seasons of his rows.
std::vector<QString> scanDateien(const StatistikUmgebung& u, const SpielerEreignisScan& scan) {
    const QString von = scan.Spieler().ErsteSaison.left(4);
    const QString bis = scan.Spieler().LetzteSaison.left(4);
    std::set<std::pair<std::string, std::string>> mitDetails;
    for (const TSpielerEreignisZeile& z : scan.Zeilen()) mitDetails.insert({z.Saison.str(), z.LigaExt.str()});
    std::vector<QString> dateien;
    for (const TestLiga::Daten* l : {&u.liga(), &u.verwandte()}) {
        for (const std::string& saison : l->saisons) {
            const QString jahr = QString::fromStdString(saison.substr(0, 4));
            if (jahr < von || jahr > bis) continue;
            std::string arten = "CEN";
            if (mitDetails.count({saison, l->ligaExt}) != 0) arten += "ID";
            for (const char art : arten) {
                const auto datei =
                    dateiImVerzeichnis(l->datenPfad, cp1252::zuQString(Saisondateiname(saison, art, l->ligaExt)));
                if (datei && QFileInfo(*datei).isFile()) dateien.push_back(*datei);
            }
        }
    }
    return dateien;
}

void BM_SpielerEigentoreScan(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    LigaMeistenEigentore liste;
    liste.BerechneStatistik();
    if (liste.Zeilenanzahl() == 0) throw std::runtime_error("no player with own goals");
    SpielerEreignisScan scan = SpielerEreignisScan::Von(LigaMeistenEigentore::EigentoreAufruf(liste.HoleZeile(1)));
    for (auto _ : state) {
        scan.Scanne();
        benchmark::DoNotOptimize(scan.Zeilenanzahl());
    }
    const std::vector<QString> dateien = scanDateien(u, scan);
    const Zeiten z = zeitenImWechsel(
        [&scan] { scan.Scanne(); },
        [&dateien] { benchmark::DoNotOptimize(StatistikUmgebung::lese(dateien)); }, Laeufe{}.anzahl);
    state.counters["Zeilen"] = static_cast<double>(scan.Zeilenanzahl());
    setzeFaktor(state, z.rechnen, z.lesen, dateien.size());
}
BENCHMARK(BM_SpielerEigentoreScan)->Unit(benchmark::kMillisecond);

}  // namespace
