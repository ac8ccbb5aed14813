// The global coach search over three generated leagues of 60 seasons each (18 clubs, coach
// careers), the second sharing the first one's person files: every coach file searched once for
// the surnames beginning with the most frequent first letter, the hits completed (latest
// station's club, picture stores, picture file) and sorted by name, and the open season read
// back at the end; next to reading the bytes of the files it needs (the index, the two coach
// and club files, the open season's files with its fixture extras). The counter "Faktor" is the
// time of the search divided by the time of reading.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "coaches/TrainerGlobaleSuche.h"
#include "core/Cp1252.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                                 .trainerKarrieren = true});
        const TestLiga::Daten zweite =
            TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 5, .ersteSaison = 1963,
                                            .ligaName = "Zweite Liga", .ligaExt = "002", .details = false,
                                            .stammExt = "001", .trainerKarrieren = true});
        const TestLiga::Daten dritte =
            TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 7, .ersteSaison = 1963,
                                            .ligaName = "Dritte Liga", .ligaExt = "003", .details = false,
                                            .trainerKarrieren = true});
        nimm(erste_.programmPfad, QStringLiteral("LIGA.DAT"));
        for (const TestLiga::Daten* liga : {static_cast<const TestLiga::Daten*>(&erste_), &dritte}) {
            const QString ext = QString::fromStdString(liga->ligaExt);
            nimm(liga->datenPfad, QStringLiteral("Trainer.") + ext);
            nimm(liga->datenPfad, QStringLiteral("Mannschaft.") + ext);
        }
        // The open season as reopening reads it back: its fixture extras ("F") too.
        for (const char art : {'C', 'E', 'F', 'N'})
            nimm(erste_.datenPfad, cp1252::zuQString(Saisondateiname(erste_.saisons.back(), art, erste_.ligaExt)));
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    // The program directory is this one's again, whatever another benchmark's leagues made it.
    void oeffne() const {
        SetzeBasisPfad(erste_.programmPfad);
        if (!LadeLigaDat() || !OeffneSaison(erste_.ligaName, erste_.saisons.back()))
            throw std::runtime_error("the season does not open");
    }

    // The most frequent first letter of the open league's coaches' surnames, as a prefix.
    QString muster() const {
        std::vector<TTrainer> t(1);
        std::vector<TTrainerStationen> s(1);
        std::vector<TTrainerErfolge> e;
        std::uint16_t anzahl = 0;
        TrainerAbfrage(QString(), "AlleTrainer", anzahl, t, s, e);
        std::array<int, 26> haeufigkeit{};
        for (std::size_t i = 1; i <= anzahl; ++i) {
            const QString erstes = GrossAscii(t[i].Nachname.q().left(1));
            if (!erstes.isEmpty() && erstes[0] >= u'A' && erstes[0] <= u'Z') ++haeufigkeit[erstes[0].unicode() - u'A'];
        }
        int beste = 0;
        for (int b = 1; b < 26; ++b) {
            if (haeufigkeit[static_cast<std::size_t>(b)] > haeufigkeit[static_cast<std::size_t>(beste)]) beste = b;
        }
        return QString(QChar(u'A' + beste)) + QStringLiteral("*");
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
    TestLiga::Daten erste_;
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t suche(const QString& muster) {
    std::vector<TTrainerSuchTreffer> treffer =
        SucheTrainerGlobal({NamensKriterium(muster), VornamensKriterium(QString(), false)}, {});
    SortiereNachName(treffer);
    return treffer.size();
}

void BM_GlobaleTrainerSuche(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const QString muster = u.muster();
    messeGegenLesen(state, u.dateien(), [&muster] { return suche(muster); }, [&u] { return u.lese(); }, {}, "Treffer");
}
BENCHMARK(BM_GlobaleTrainerSuche)->Unit(benchmark::kMillisecond);

}  // namespace
