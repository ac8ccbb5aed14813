// The history of the most travelled coach over two generated leagues of 60 seasons each, each
// with files of its own and coach careers (the second league's coach file holds a few of the
// first league's coaches), their counters built by the statistics upkeep from the match
// details: the leagues and rows as the window computes them (both coach files searched, the
// coach's records, the club files and the season record of every season within his stations
// read, and the open season read back at the end), next to reading the bytes of those files.
// The counter "Faktor" is the time of the computation divided by the time of reading.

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

#include "coaches/TrainerHistorie.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(),
                                                 .vereine = 10,
                                                 .seed = 11,
                                                 .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga",
                                                 .ligaExt = "001",
                                                 .trainerKarrieren = true});
        zweite_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(),
                                                  .vereine = 10,
                                                  .seed = 13,
                                                  .ersteSaison = 1963,
                                                  .ligaName = "Zweite Liga",
                                                  .ligaExt = "002",
                                                  .trainerKarrieren = true});
        demo::BaueStatistikenAuf(erste_);
        demo::BaueStatistikenAuf(zweite_);
        waehleTrainer();
        for (const TestLiga::Daten* liga : {&erste_, &zweite_}) {
            const QString ext = QString::fromStdString(liga->ligaExt);
            nimm(liga->datenPfad, QStringLiteral("Trainer.") + ext);
            nimm(liga->datenPfad, QStringLiteral("Mannschaft.") + ext);
            // The season records within his club stations in this league's coach file.
            std::set<std::string> saisons;
            for (const TestLiga::TrainerKarriere& k : liga->trainerKarrieren) {
                if (!istTrainer(k)) continue;
                for (const TestLiga::TrainerKarriere::Station& st : k.stationen) {
                    if (st.verein == 0) continue;
                    const int von = ersteJahr(st.beginn);
                    const int bis = st.ende.isEmpty() ? 9999 : ersteJahr(st.ende);
                    for (const std::string& saison : liga->saisons) {
                        const int jahr = std::stoi(saison.substr(0, 4));
                        if (jahr >= von && jahr <= bis) saisons.insert(saison);
                    }
                }
            }
            for (const std::string& saison : saisons) {
                nimm(liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, 'C', liga->ligaExt)));
            }
        }
        // The open season, which the view reads back when it is done.
        const QString stamm = QString::fromStdString(erste_.saisons.back()).replace(u'/', u'-').left(7);
        for (const QString& name : QDir(erste_.datenPfad).entryList(QDir::Files)) {
            if (name.startsWith(stamm) && !name.startsWith(stamm + u'C')) nimm(erste_.datenPfad, name);
        }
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

    const TTrainer& trainer() const { return trainer_; }
    std::size_t dateien() const { return dateien_.size(); }

private:
    // The coach of the second league's coach file who is also in the first league's, with the
    // most stations in both.
    void waehleTrainer() {
        std::size_t meiste = 0;
        for (const TestLiga::TrainerKarriere& k : zweite_.trainerKarrieren) {
            if (!k.ausAndererLiga) continue;
            std::size_t stationen = k.stationen.size();
            for (const TestLiga::TrainerKarriere& e : erste_.trainerKarrieren) {
                if (e.nachname == k.nachname && e.vorname == k.vorname && e.geburtsdatum == k.geburtsdatum)
                    stationen += e.stationen.size();
            }
            if (stationen <= meiste) continue;
            meiste = stationen;
            trainer_ = TTrainer{};
            trainer_.Datensatzart = 'T';
            trainer_.TrainerNummer = k.nummer;
            trainer_.Nachname.setQ(k.nachname);
            trainer_.Vorname.setQ(k.vorname);
            trainer_.Geburtsdatum.setQ(k.geburtsdatum);
            trainer_.Nationalitaet.setQ(k.nationalitaet);
        }
        if (meiste == 0) throw std::runtime_error("no coach in both leagues");
    }

    bool istTrainer(const TestLiga::TrainerKarriere& k) const {
        return k.nachname == trainer_.Nachname.q() && k.vorname == trainer_.Vorname.q() &&
               k.geburtsdatum == trainer_.Geburtsdatum.q();
    }

    // The first year of the season a station date falls in (the seasons span two years).
    static int ersteJahr(const QString& datum) {
        const int jahr = datum.left(4).toInt();
        return datum.size() >= 6 && datum.mid(4, 2).toInt() < 7 ? jahr - 1 : jahr;
    }

    void nimm(const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten erste_;
    TestLiga::Daten zweite_;
    TTrainer trainer_{};
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t zeilenDerHistorie(const TTrainer& trainer) {
    TrainerHistorie h(trainer);
    h.Ermittle();
    return h.Zeilen().size();
}

void BM_TrainerHistorie(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messeGegenLesen(state, u.dateien(), [&u] { return zeilenDerHistorie(u.trainer()); }, [&u] { return u.lese(); });
}
BENCHMARK(BM_TrainerHistorie)->Unit(benchmark::kMillisecond);

}  // namespace
