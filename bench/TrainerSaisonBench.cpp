// The coaches of the newest season and their dismissals in a generated league of 60 seasons
// with coach careers (its counters built by the statistics upkeep): each list as its window
// computes it (the coach file, the season records within the stations that reach the season,
// the season's matchday file, and the open season read back at the end), next to reading the
// bytes of those files. The counter "Faktor" is the time of the computation divided by the time
// of reading.

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Messung.h"
#include "Saisonzahl.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "coaches/TrainerSaison.h"
#include "coaches/TrainerSaisonEntlassungen.h"
#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

namespace {

using Station = TestLiga::TrainerKarriere::Station;

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(),
                                                .vereine = 18,
                                                .seed = 23,
                                                .ersteSaison = 1963,
                                                .ligaName = "Erste Liga",
                                                .ligaExt = "001",
                                                .trainerKarrieren = true});
        demo::BaueStatistikenAuf(liga_);
        const std::string& neueste = liga_.saisons.back();
        const QString von = QString::fromStdString(neueste.substr(0, 4)) + QStringLiteral("0701");
        const QString bis = QString::number(std::stoi(neueste.substr(0, 4)) + 1) + QStringLiteral("0631");
        const auto imFenster = [&](const Station& s) {
            return s.verein != 0 && (s.ende.isEmpty() || s.ende >= von) && s.beginn <= bis;
        };
        std::set<std::string> alle;
        std::set<std::string> entlassungen;
        for (const TestLiga::TrainerKarriere& k : liga_.trainerKarrieren) {
            const bool kandidat = std::any_of(k.stationen.begin(), k.stationen.end(), imFenster);
            for (const Station& s : k.stationen) {
                if (s.verein == 0) continue;
                if (kandidat) saisonenIn(s, alle);
                if (s.funktion != 3 && s.abgang != 0 && von < s.ende && s.ende < bis) saisonenIn(s, entlassungen);
            }
        }
        for (const auto& [liste, saisons] : {std::pair{&alle_, &alle}, std::pair{&entlassungen_, &entlassungen}}) {
            nimm(*liste, QStringLiteral("Trainer.001"));
            for (const std::string& saison : *saisons) {
                nimm(*liste, cp1252::zuQString(Saisondateiname(saison, 'C', liga_.ligaExt)));
            }
            // The open season, which the view reads and reads back when it is done.
            const QString stamm = QString::fromStdString(neueste).replace(u'/', u'-').left(7);
            for (const QString& name : QDir(liga_.datenPfad).entryList(QDir::Files)) {
                if (name.startsWith(stamm) && !name.startsWith(stamm + u'C')) nimm(*liste, name);
            }
        }
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    static qint64 lese(const std::vector<QString>& dateien) {
        qint64 bytes = 0;
        for (const QString& pfad : dateien) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

    const std::vector<QString>& alle() const { return alle_; }
    const std::vector<QString>& entlassungen() const { return entlassungen_; }

private:
    // The seasons of the league within the station's period (the seasons span two years).
    void saisonenIn(const Station& s, std::set<std::string>& saisons) const {
        const int von = ersteJahr(s.beginn);
        const int bis = s.ende.isEmpty() ? 9999 : ersteJahr(s.ende);
        for (const std::string& saison : liga_.saisons) {
            const int jahr = std::stoi(saison.substr(0, 4));
            if (jahr >= von && jahr <= bis) saisons.insert(saison);
        }
    }
    static int ersteJahr(const QString& datum) {
        const int jahr = datum.left(4).toInt();
        return datum.size() >= 6 && datum.mid(4, 2).toInt() < 7 ? jahr - 1 : jahr;
    }
    void nimm(std::vector<QString>& liste, const QString& name) const {
        const auto datei = dateiImVerzeichnis(liga_.datenPfad, name);
        if (datei && QFileInfo(*datei).isFile()) liste.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::vector<QString> alle_;
    std::vector<QString> entlassungen_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

int alleTrainer() {
    TrainerSaison s;
    s.Ermittle();
    s.Sortiere(TrainerSaisonSortierung::Verein);
    return s.Anzahl();
}

int entlassungen() {
    TrainerSaisonEntlassungen e;
    e.Ermittle();
    e.SortiereNachSpieltag();
    return e.Anzahl();
}

template <int (*Liste)()>
void messe(benchmark::State& state, const std::vector<QString>& dateien) {
    messeGegenLesen(state, dateien.size(), Liste, [&dateien] { return Umgebung::lese(dateien); }, {}, "Eintraege");
}

void BM_TrainerSaison(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messe<alleTrainer>(state, u.alle());
}
BENCHMARK(BM_TrainerSaison)->Unit(benchmark::kMillisecond);

void BM_TrainerSaisonEntlassungen(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messe<entlassungen>(state, u.entlassungen());
}
BENCHMARK(BM_TrainerSaisonEntlassungen)->Unit(benchmark::kMillisecond);

}  // namespace
