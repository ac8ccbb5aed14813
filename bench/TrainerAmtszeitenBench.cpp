// A club's coach chronicle and the longest terms in office over three generated leagues of 60
// seasons each, each with files of its own and coach careers (every league's coach file holds
// some coaches of the others; neither view reads the statistics files): the computations
// as the windows run them, next to reading the bytes of the files each needs. The counter
// "Faktor" is the time of the computation divided by the time of reading.
//
//   Chronik:    every league's club file and coach file, the season records of every league
//               that knows the club, and the open season read back at the end (as below);
//   Amtszeiten: every league's club file and coach file, and the open season read back (its
//               season record, matchdays, squad, rulings and fixture extras).

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Messung.h"
#include "Saisonzahl.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "coaches/TrainerLaengsteAmtszeit.h"
#include "coaches/VereinsTrainerChronik.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/TMannschaft.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        const char* namen[] = {"Erste Liga", "Zweite Liga", "Dritte Liga"};
        const char* exts[] = {"001", "002", "003"};
        for (int i = 0; i < 3; ++i) {
            ligen_.push_back(TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(),
                                                             .vereine = 12,
                                                             .seed = static_cast<std::uint64_t>(11 + 2 * i),
                                                             .ersteSaison = 1963,
                                                             .ligaName = namen[i],
                                                             .ligaExt = exts[i],
                                                             .trainerKarrieren = true}));
        }
        const TestLiga::Daten& erste = ligen_.front();
        for (const TestLiga::Daten& liga : ligen_) {
            const QString ext = QString::fromStdString(liga.ligaExt);
            for (std::vector<QString>* liste : {&chronik_, &amtszeiten_}) {
                nimm(*liste, liga.datenPfad, QStringLiteral("Trainer.") + ext);
                nimm(*liste, liga.datenPfad, QStringLiteral("Mannschaft.") + ext);
            }
            // The season records, where the chronicle looks for the club's seasons.
            for (const QString& name : QDir(liga.datenPfad).entryList(QDir::Files)) {
                if (name.size() >= 9 && name.at(name.size() - 5) == u'C') nimm(chronik_, liga.datenPfad, name);
            }
        }
        // The open season, which both read back when they are done: its season record (the
        // chronicle's list holds it already), matchdays, squad, rulings and fixture extras, not its
        // match details and their index.
        const QString stamm = QString::fromStdString(erste.saisons.back()).replace(u'/', u'-').left(7);
        for (const QChar art : {u'C', u'E', u'N', u'G', u'F'}) {
            const QString name = stamm + art + u'.' + QString::fromStdString(erste.ligaExt);
            if (art != u'C') nimm(chronik_, erste.datenPfad, name);
            nimm(amtszeiten_, erste.datenPfad, name);
        }
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        const TestLiga::Daten& erste = ligen_.front();
        if (!OeffneSaison(erste.ligaName, erste.saisons.back())) throw std::runtime_error("the season does not open");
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

    const std::vector<QString>& chronikDateien() const { return chronik_; }
    const std::vector<QString>& amtszeitenDateien() const { return amtszeiten_; }

private:
    static void nimm(std::vector<QString>& liste, const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) liste.push_back(*datei);
    }

    QTemporaryDir tmp_;
    std::vector<TestLiga::Daten> ligen_;
    std::vector<QString> chronik_;
    std::vector<QString> amtszeiten_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

// The club of the open league with the most rows in its chronicle.
QString vereinMitDenMeistenZeilen() {
    QString bester;
    std::size_t meiste = 0;
    for (const QString& verein : VereinsTrainerChronik::VereinsListe()) {
        VereinsTrainerChronik c;
        c.Ermittle(verein);
        if (c.Zeilen().size() > meiste) {
            meiste = c.Zeilen().size();
            bester = verein;
        }
    }
    if (bester.isEmpty()) throw std::runtime_error("no club with coaches");
    return bester;
}

std::size_t zeilenDerChronik(const QString& verein) {
    VereinsTrainerChronik c;
    c.Ermittle(verein);
    return c.Zeilen().size();
}

std::size_t amtszeiten() {
    TrainerLaengsteAmtszeit a;
    a.Ermittle();
    return a.Anzahl();
}

void BM_VereinsTrainerChronik(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const QString verein = vereinMitDenMeistenZeilen();
    messeGegenLesen(state, u.chronikDateien().size(), [&verein] { return zeilenDerChronik(verein); },
                    [&u] { return Umgebung::lese(u.chronikDateien()); });
}
BENCHMARK(BM_VereinsTrainerChronik)->Unit(benchmark::kMillisecond);

void BM_TrainerLaengsteAmtszeit(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messeGegenLesen(state, u.amtszeitenDateien().size(), amtszeiten,
                    [&u] { return Umgebung::lese(u.amtszeitenDateien()); }, {}, "Amtszeiten");
}
BENCHMARK(BM_TrainerLaengsteAmtszeit)->Unit(benchmark::kMillisecond);

}  // namespace
