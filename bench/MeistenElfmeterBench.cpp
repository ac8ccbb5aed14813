// The players with the most converted penalties on the league family of the statistics
// benchmarks (60 seasons and a related league of 20, its squad counters built through the
// program's upkeep), computed and ordered as its window does it, next to reading the bytes of the
// files it needs: the squad files of every season and the player file. The counter "Faktor" is
// the time of the list divided by the time of reading.

#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "Messung.h"
#include "StatistikMessung.h"
#include "StatistikUmgebung.h"
#include "history/LigaMeistenElfmeter.h"

namespace {

void BM_MeistenElfmeter(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const std::vector<QString> dateien = u.dateien("N", {QStringLiteral("Spieler")});
    const auto rechne = [] {
        LigaMeistenElfmeter liste;
        liste.SetzeModus(LigaMeistenElfmeter::Modus::Verwandelt);
        liste.BerechneStatistik();
        liste.Sortiere(LigaMeistenElfmeter::Ordnung::Elfmeter);
        return liste.Zeilenanzahl();
    };
    messeGegenDateien(state, dateien, rechne, {.anzahl = 5});
}
BENCHMARK(BM_MeistenElfmeter)->Unit(benchmark::kMillisecond);

}  // namespace
