// The all-time player lists on the league family of the statistics benchmarks (60 seasons and a
// related league of 20, its statistics built through the program's upkeep): each list computed
// as its window computes it, next to reading the bytes of the files it needs. The counter
// "Faktor" is the time of the list divided by the time of reading.
//  - record players and record scorers: the player file;
//  - most own goals: the squad files of every season and the player file;
//  - youngest and oldest players: the season records, squads and matchdays of every season and
//    the player file, and the detail index and detail files of the seasons of the rows listed
//    (the seasons refined beyond them are read too, so the ratio is rather too high than low);
//  - top scorers per season: the season records, matchdays and squads of every season and the
//    player file.

#include <benchmark/benchmark.h>

#include <QString>
#include <set>
#include <string>
#include <vector>

#include "Messung.h"
#include "StatistikMessung.h"
#include "StatistikUmgebung.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "history/LigaMeistenEigentore.h"
#include "history/LigaRecordSpielerTore.h"
#include "history/LigaSpielerJungAlt.h"
#include "history/LigaTorschuetzenkoenige.h"

namespace {

const std::vector<QString> kSpielerdatei{QStringLiteral("Spieler")};

// Times `rechne` (which gives the rows of its list) against reading `dateien`.
template <typename Rechne>
void Miss(benchmark::State& state, const std::vector<QString>& dateien, Rechne rechne,
          Laeufe laeufe = {.anzahl = 5}) {
    messeGegenDateien(state, dateien, rechne, laeufe);
}

// A list that takes some tens of microseconds is timed over many runs: the fastest of a few runs
// of so short a piece of work tells more of what else the machine did meanwhile than of the list.
constexpr Laeufe KurzeListe{.anzahl = 300};

void BM_Rekordspieler(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const auto modus = static_cast<std::uint8_t>(state.range(0));
    Miss(state, u.dateien("", kSpielerdatei), [modus] {
        LigaRecordSpielerTore liste;
        liste.SetzeModus(modus);
        liste.BerechneStatistik();
        return liste.Zeilen().size();
    }, KurzeListe);
}
BENCHMARK(BM_Rekordspieler)->Arg(RekordModus::Spiele)->Arg(RekordModus::Tore)->Unit(benchmark::kMillisecond);

void BM_MeistenEigentore(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    Miss(state, u.dateien("N", kSpielerdatei), [] {
        LigaMeistenEigentore liste;
        liste.BerechneStatistik();
        return liste.Zeilen().size();
    });
}
BENCHMARK(BM_MeistenEigentore)->Unit(benchmark::kMillisecond);

void BM_SpielerJungAlt(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    const auto modus = static_cast<std::uint8_t>(state.range(0));
    LigaSpielerJungAlt probe;
    probe.SetzeModus(modus);
    probe.BerechneStatistik();
    std::vector<QString> dateien = u.dateien("CNE", kSpielerdatei);
    std::set<std::string> gelesen;
    for (const TJungAltZeile& z : probe.Zeilen()) {
        for (const TestLiga::Daten* l : {&u.liga(), &u.verwandte()}) {
            if (l->ligaExt != z.LigaExt.str() || !gelesen.insert(z.Saison.str() + z.LigaExt.str()).second) continue;
            for (const char art : {Saisondateiart::Detailindexdatei, Saisondateiart::Detaildatei}) {
                const auto datei =
                    dateiImVerzeichnis(l->datenPfad, cp1252::zuQString(Saisondateiname(z.Saison.sv(), art, l->ligaExt)));
                if (datei) dateien.push_back(*datei);
            }
        }
    }
    Miss(state, dateien, [modus] {
        LigaSpielerJungAlt liste;
        liste.SetzeModus(modus);
        liste.BerechneStatistik();
        return liste.Zeilen().size();
    });
}
BENCHMARK(BM_SpielerJungAlt)
    ->Arg(JungAltModus::Juengste)
    ->Arg(JungAltModus::Aelteste)
    ->Unit(benchmark::kMillisecond);

void BM_Torschuetzenkoenige(benchmark::State& state) {
    const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
    u.oeffne();
    const KontextWache wache;
    Miss(state, u.dateien("CEN", kSpielerdatei), [] {
        LigaTorschuetzenkoenige liste;
        liste.BerechneStatistik();
        return liste.Zeilen().size();
    });
}
BENCHMARK(BM_Torschuetzenkoenige)->Unit(benchmark::kMillisecond);

}  // namespace
