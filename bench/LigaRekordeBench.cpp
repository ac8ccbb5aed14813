// The match records over all seasons of the shared statistics league (60 seasons and its related
// league): the winning streaks of every club and of one club, the highest wins of the league and
// of one club, each as the window computes them (the season list, then every season record and
// matchday file read), and the rulings of all seasons on a league of 60 seasons with rulings in
// every season; next to reading the bytes of those files. The counter "Faktor" is the time of
// the computation divided by the time of reading.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"
#include "StatistikMessung.h"
#include "StatistikUmgebung.h"
#include "core/LigaBackup.h"
#include "history/LigaHoechstenSiege.h"
#include "history/LigaSiegesserien.h"
#include "history/LigaSportgerichtsurteile.h"

namespace {

std::uint16_t verein(const StatistikUmgebung& u) { return u.liga().vereine[4]; }

void BM_LigaSiegesserien(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    messeGegenDateien(state, u.dateien("CE"), [] {
        LigaSiegesserien s;
        s.Berechne(SerienModus::Siege, SerienModus::Uebergreifend);
        return s.Zeilenanzahl();
    });
}
BENCHMARK(BM_LigaSiegesserien)->Unit(benchmark::kMillisecond);

void BM_LigaSiegesserieVerein(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    messeGegenDateien(state, u.dateien("CE"), [&u] {
        LigaSiegesserieVerein s;
        s.Berechne(verein(u), SerienModus::Siege, SerienModus::Uebergreifend);
        return s.Zeilenanzahl();
    });
}
BENCHMARK(BM_LigaSiegesserieVerein)->Unit(benchmark::kMillisecond);

void BM_LigaHoechstenSiege(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    messeGegenDateien(state, u.dateien("CE"), [] {
        LigaHoechstenSiege s;
        s.BerechneLiga();
        s.SortiereSiege(20);
        s.Kuerze(20);
        return s.Zeilenanzahl();
    });
}
BENCHMARK(BM_LigaHoechstenSiege)->Unit(benchmark::kMillisecond);

void BM_LigaHoechstenSiegeVerein(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    messeGegenDateien(state, u.dateien("CE"), [&u] {
        LigaHoechstenSiege s;
        s.BerechneVerein(verein(u), SiegeModus::Siege);
        s.SortiereSiege(14);
        s.Kuerze(14);
        return s.Zeilenanzahl();
    });
}
BENCHMARK(BM_LigaHoechstenSiegeVerein)->Unit(benchmark::kMillisecond);

// The shared league has no rulings: a league of its own with rulings in every season.
class UrteilsUmgebung {
public:
    UrteilsUmgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 7, .ersteSaison = 1950,
                                                .ligaName = "Urteilsliga", .ligaExt = "001", .details = false,
                                                .urteile = true});
        for (const std::string& saison : liga_.saisons) {
            const std::optional<QString> datei =
                dateiImVerzeichnis(liga_.datenPfad, cp1252::zuQString(Saisondateiname(saison, 'G', liga_.ligaExt)));
            if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }
    void oeffne() const {
        SetzeBasisPfad(liga_.programmPfad);
        if (!LadeLigaDat() || !OeffneSaison(liga_.ligaName, liga_.saisons.back()))
            throw std::runtime_error("the season does not open");
    }
    const std::vector<QString>& dateien() const { return dateien_; }

private:
    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
    std::vector<QString> dateien_;
};

void BM_LigaSportgerichtsurteile(benchmark::State& state) {
    static const UrteilsUmgebung u;
    u.oeffne();
    const KontextWache wache;
    messeGegenDateien(state, u.dateien(), [] {
        LigaSportgerichtsurteile s;
        s.LadeUrteile();
        s.SortiereNachSaison();
        return s.Zeilenanzahl();
    });
}
BENCHMARK(BM_LigaSportgerichtsurteile)->Unit(benchmark::kMillisecond);

}  // namespace
