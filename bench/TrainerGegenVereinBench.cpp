// A coach's record against a club on a generated league of 60 seasons (16 clubs, match details
// of every played match, coach careers): the record of the coach with the most matches against
// one club, as "Anzeigen" builds it (the coach's records, the season list, every season record
// and matchday file of the coach's years, the detail index and details of the seasons with his
// matches, and the open season read back at the end), next to reading the bytes of those files.
// The counter "Faktor" is the time of the record divided by the time of reading.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "coaches/TrainerGegenVerein.h"
#include "core/Cp1252.h"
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
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 16, .seed = 17, .ersteSaison = 1963,
                                                .ligaName = "Erste Liga", .ligaExt = "001", .trainerKarrieren = true});
        oeffne();
        waehle();
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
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

    std::uint16_t trainer() const { return trainer_; }
    const QString& verein() const { return verein_; }
    std::size_t dateien() const { return dateien_.size(); }

private:
    // The coach with the most matches named in the details, and the club he met most often; then
    // the files the record reads.
    void waehle() {
        const TestLiga::TrainerKarriere* bester = nullptr;
        for (const TestLiga::TrainerKarriere& k : liga_.trainerKarrieren) {
            if (!bester || k.spiele > bester->spiele) bester = &k;
        }
        if (!bester) throw std::runtime_error("no coach");
        trainer_ = bester->nummer;
        std::size_t meiste = 0;
        TrainerGegenVerein g;
        for (const QString& verein : TrainerGegenVerein::Vereinsliste()) {
            if (!g.WaehleTrainer(trainer_)) throw std::runtime_error("the coach is not in the file");
            g.ErmittleSpiele(verein);
            if (static_cast<std::size_t>(g.Zeilenanzahl()) > meiste) {
                meiste = static_cast<std::size_t>(g.Zeilenanzahl());
                verein_ = verein;
            }
        }
        if (verein_.isEmpty()) throw std::runtime_error("no record against any club");

        g.WaehleTrainer(trainer_);
        g.ErmittleSpiele(verein_);
        std::set<std::string> mitDetails;
        for (const TGegenVereinSpiel& z : g.Zeilen()) mitDetails.insert(std::string(z.Saison.sv()));
        int von = 0;
        int bis = 0;
        TrainerGegenVerein::Stationsliste(g.Stationen(), VereinsNummernBisher(VereinsNummerVonName(verein_)), QDate::currentDate(),
                                          von, bis);
        const QString ext = QString::fromStdString(liga_.ligaExt);
        nimm(liga_.datenPfad, QStringLiteral("Trainer.") + ext);
        for (const std::string& saison : liga_.saisons) {
            const int jahr = std::stoi(saison.substr(0, 4));
            if (jahr < von - 1 || jahr > bis) continue;
            for (const char art : {'C', 'E', 'I', 'D'}) {
                if ((art == 'I' || art == 'D') && mitDetails.count(saison) == 0) continue;
                nimm(liga_.datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga_.ligaExt)));
            }
        }
        // The open season, read back when the record is done.
        const QString stamm = QString::fromStdString(liga_.saisons.back()).replace(u'/', u'-').left(7);
        for (const QString& name : QDir(liga_.datenPfad).entryList(QDir::Files)) {
            if (name.startsWith(stamm)) nimm(liga_.datenPfad, name);
        }
    }

    void nimm(const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::uint16_t trainer_ = 0;
    QString verein_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t bilanz(std::uint16_t trainer, const QString& verein) {
    TrainerGegenVerein g;
    g.WaehleTrainer(trainer);
    g.ErmittleSpiele(verein);
    return static_cast<std::size_t>(g.Zeilenanzahl());
}

void BM_TrainerGegenVerein(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messeGegenLesen(state, u.dateien(), [&u] { return bilanz(u.trainer(), u.verein()); }, [&u] { return u.lese(); });
}
BENCHMARK(BM_TrainerGegenVerein)->Unit(benchmark::kMillisecond);

}  // namespace
