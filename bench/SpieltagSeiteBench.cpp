// The matchday page of a generated season of 18 clubs (34 matchdays, rulings), next to reading
// the season's files once:
//   JedeSeite  its page model built for every matchday and every table kind on one open page;
//              "Faktor" is the mean time of one page divided by the time of reading those files
//              (goal: at most 2);
//   NeueSeite  a new page of the current matchday with all five kinds, the season's table
//              histories built afresh as after opening the season; "Faktor" is its time divided
//              by the time of reading those files (goal: at most 1).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "Messung.h"
#include "core/SaisonOeffnen.h"
#include "core/TSaisonDaten.h"
#include "results/SpieltagSeite.h"
#include "results/TabellenHistorie.h"
#include "support/TestLiga.h"

namespace {

constexpr Tabellenart Arten[] = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                 Tabellenart::Vorrunde, Tabellenart::Rueckrunde};

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        const TestLiga::Daten liga =
            TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 18, .seed = 9, .details = false, .urteile = true});
        if (!OeffneSaison(liga.ligaName, liga.saisons.back())) throw std::runtime_error("the season does not open");
        const QString stamm = QString::fromStdString(liga.saisons.back()).replace(u'/', u'-');
        for (const QFileInfo& f : QDir(liga.datenPfad).entryInfoList(QDir::Files)) {
            if (f.fileName().startsWith(stamm)) dateien_.push_back(f.filePath());
        }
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

private:
    QTemporaryDir tmp_;
    std::vector<QString> dateien_;
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

void BM_SpieltagSeiteJedeSeite(benchmark::State& state) {
    Umgebung& u = umgebung();
    const int spieltage = SaisonDaten.AnzahlSpieltage;
    // As a user steps through the season on one open page.
    const auto alleSeiten = [spieltage] {
        SpieltagSeite seite(1);
        for (int d = 1; d <= spieltage; ++d) {
            seite.SetzeSpieltag(d);
            for (const Tabellenart art : Arten) {
                seite.Baue(art);
                benchmark::DoNotOptimize(seite.Daten().TabellenZellen.data());
            }
        }
    };
    for (auto _ : state) alleSeiten();
    const double seiten = static_cast<double>(spieltage) * std::size(Arten);
    const Zeiten z = zeitenImWechsel(alleSeiten, [&u] { benchmark::DoNotOptimize(u.lese()); }, Laeufe{}.anzahl);
    const double jeSeite = z.rechnen / seiten;
    state.counters["Seite_us"] = jeSeite;
    state.counters["Lesen_us"] = z.lesen;
    state.counters["Faktor"] = jeSeite / z.lesen;
}
BENCHMARK(BM_SpieltagSeiteJedeSeite)->Unit(benchmark::kMillisecond);

void BM_SpieltagSeiteNeueSeite(benchmark::State& state) {
    Umgebung& u = umgebung();
    const auto neueSeite = [] {
        TTabellenHistorien::Vergessen();
        SpieltagSeite seite(SaisonDaten.AktuellerSpieltag);
        for (const Tabellenart art : Arten) {
            seite.Baue(art);
            benchmark::DoNotOptimize(seite.Daten().TabellenZellen.data());
        }
    };
    for (auto _ : state) neueSeite();
    const Zeiten z = zeitenImWechsel(neueSeite, [&u] { benchmark::DoNotOptimize(u.lese()); }, Laeufe{}.anzahl);
    state.counters["Seite_us"] = z.rechnen;
    state.counters["Lesen_us"] = z.lesen;
    state.counters["Faktor"] = z.rechnen / z.lesen;
}
BENCHMARK(BM_SpieltagSeiteNeueSeite)->Unit(benchmark::kMillisecond);

}  // namespace
