// A referee's career views on a generated league of 60 seasons (18 clubs, match details in every
// played match, club cautions in every season, the referee counters built through the program's
// upkeep), its newest season open, next to reading the bytes of the files each view needs. The
// counter "Faktor" is the time of the view's computation divided by the time of reading.
//  - information (his record, then every season of his years, walked as the window walks them):
//    the referee file, and the season record, matchdays, rulings, detail index, details, club
//    cautions and relegation matches of every season;
//  - sendings-off (the same walk, the players named by their numbers): the same season files
//    and the player file;
//  - the officials of the open season up to its last matchday: its detail index, details and
//    club cautions and the referee file (the season's record and matchdays are in memory).
// The referee of the first two is one who worked in every season.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TSaisonDaten.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterPlatzverweise.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

namespace {

constexpr std::uint16_t Schiedsrichter = 1;

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 67, .ersteSaison = 1963,
                                                .ligaName = "Erste Liga", .ligaExt = "001",
                                                .vereinsVerwarnungen = true});
        demo::BaueStatistikenAuf(liga_);
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(liga_.ligaName, liga_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    // The season files of the kinds `arten` of every season (only the newest with `nurNeueste`),
    // then the league file `stammdatei` when given: those that exist, by their full path.
    std::vector<QString> dateien(std::string_view arten, bool nurNeueste, const QString& stammdatei) const {
        std::vector<QString> gefunden;
        const auto nimm = [this, &gefunden](const QString& name) {
            const auto datei = dateiImVerzeichnis(liga_.datenPfad, name);
            if (datei && QFileInfo(*datei).isFile()) gefunden.push_back(*datei);
        };
        for (std::size_t i = nurNeueste ? liga_.saisons.size() - 1 : 0; i < liga_.saisons.size(); ++i) {
            for (const char art : arten) nimm(cp1252::zuQString(Saisondateiname(liga_.saisons[i], art, liga_.ligaExt)));
        }
        if (!stammdatei.isEmpty()) nimm(stammdatei + QStringLiteral(".") + QString::fromStdString(liga_.ligaExt));
        return gefunden;
    }

    int saisons() const { return static_cast<int>(liga_.saisons.size()); }

    static qint64 lese(const std::vector<QString>& dateien) {
        qint64 bytes = 0;
        for (const QString& pfad : dateien) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

// Times `rechne` (which gives the rows of its view) against reading `dateien`.
template <typename Rechne>
void Miss(benchmark::State& state, const std::vector<QString>& dateien, Rechne rechne) {
    messeGegenLesen(state, dateien.size(), rechne, [&dateien] { return Umgebung::lese(dateien); });
}

// The walk of a view over every season of the referee's years; throws unless it covers them all.
template <typename Ansicht>
void laufe(Ansicht& ansicht, int saisons) {
    ansicht.StarteScan();
    if (ansicht.ScanAnzahl() != saisons) throw std::runtime_error("the referee did not work in every season");
    while (!ansicht.ScanFertig()) ansicht.ScanSchritt();
}

void BM_SchiedsrichterInformation(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const KontextWache wache;
    Miss(state, u.dateien("CEGIDVR", false, QStringLiteral("Schiedsrichter")), [&u] {
        SchiedsrichterInformation info;
        if (!info.LadeSchiedsrichter(Schiedsrichter)) throw std::runtime_error("no referee record");
        laufe(info, u.saisons());
        return info.Einsatzliste().size();
    });
}
BENCHMARK(BM_SchiedsrichterInformation)->Unit(benchmark::kMillisecond);

void BM_SchiedsrichterPlatzverweise(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    const KontextWache wache;
    SchiedsrichterInformation info;
    if (!info.LadeSchiedsrichter(Schiedsrichter)) throw std::runtime_error("no referee record");
    const TSchiedsrichter kopf = info.Kopf();
    Miss(state, u.dateien("CEGIDV", false, QStringLiteral("Spieler")), [&u, &kopf] {
        SchiedsrichterPlatzverweise platzverweise;
        platzverweise.SetzeSchiedsrichter(kopf);
        laufe(platzverweise, u.saisons());
        return platzverweise.Eintraege().size();
    });
}
BENCHMARK(BM_SchiedsrichterPlatzverweise)->Unit(benchmark::kMillisecond);

void BM_SchiedsrichterSaisonEinsaetze(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    Miss(state, u.dateien("IDV", true, QStringLiteral("Schiedsrichter")), [] {
        SchiedsrichterSaisonEinsaetze einsaetze;
        einsaetze.SetzeSpieltag(SaisonDaten.AnzahlSpieltage);
        einsaetze.ErmittleEinsaetze();
        return einsaetze.Einsatzliste().size();
    });
}
BENCHMARK(BM_SchiedsrichterSaisonEinsaetze)->Unit(benchmark::kMillisecond);

}  // namespace
