// Every table kind after every matchday of a generated league of 60 seasons (18 clubs, 34
// matchdays, some rulings and bonus points in each season), next to reading the bytes of the
// season files the tables are computed from (season record, matchdays, rulings, fixture
// extras, bonus points). Each season is read into memory before the clock runs; the counter
// "Faktor" is the time of the computation divided by the time of reading those files (goal:
// at most 1 for both ways).
//
// Two ways are measured: the running table (each kind built once over the season, sorted after
// every matchday, as the charts and histories build it) and the tables as the views ask for
// them (each kind after every matchday, with the table before it and the matchday's matches,
// as the matchday page shows it when the user steps through the season), read from the
// season's table histories.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <array>
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TBonuspunkteClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TabellenHistorie.h"
#include "support/TestLiga.h"

namespace {

constexpr Tabellenart Arten[] = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                 Tabellenart::Vorrunde, Tabellenart::Rueckrunde};

// One season as it lies in memory after it was opened.
struct Saison {
    TSaisonDaten daten;
    std::unique_ptr<Arr1<TSpieltag, 46>> spieltage;
    std::unique_ptr<TMannschaftsListe> mannschaften;
    std::unique_ptr<TabellenQuellen> quellen;
    std::vector<QString> dateien;

    void herstellen() const {
        SaisonDaten = daten;
        Spieltage = *spieltage;
        Mannschaften = *mannschaften;
    }
};

void fuegeUrteileHinzu(const TestLiga::Daten& liga, const std::string& saison, int nr) {
    TSportgericht urteile;
    urteile.Oeffnen(saison, liga.ligaExt, liga.datenPfad);
    const std::uint16_t verein = liga.vereine[static_cast<std::size_t>(nr) % liga.vereine.size()];
    TUrteil abzug = TSportgericht::LeererEintrag();
    abzug.Urteilsart = Urteilsart::Punktabzug;
    abzug.Spieltag = 10;
    abzug.Verein1 = verein;
    abzug.Punktabzug = 2;
    urteile.Hinzufuegen(abzug);
    TUrteil wertung = TSportgericht::LeererEintrag();
    wertung.Urteilsart = Urteilsart::Ergebniswertung;
    wertung.Spieltag = 5;
    wertung.SpielNummer = 40;
    wertung.Tore1 = 2;
    urteile.Hinzufuegen(wertung);

    TBonuspunkte bonus(saison, liga.ligaExt, liga.datenPfad);
    TBonuspunkteEintrag b{};
    b.Spieltag = 20;
    b.SpielNummer = 175;
    b.HeimVerein = verein;
    b.BonusHeim = 1;
    bonus.Hinzufuegen(b);
}

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        lege(TestLiga::erzeuge(tmp_.path(), {.saisons = std::max(1, BenchSaisons() * 2 / 3), .vereine = 18, .seed = 3, .ersteSaison = 1963,
                                             .ligaName = "Erste Liga", .ligaExt = "001", .details = false}));
        lege(TestLiga::erzeuge(tmp_.path(), {.saisons = std::max(1, BenchSaisons() / 3), .vereine = 18, .seed = 4, .ersteSaison = 1963,
                                             .ligaName = "Zweite Liga", .ligaExt = "002", .details = false}));
        SchliesseSaison();
    }

    const std::vector<Saison>& saisons() const { return saisons_; }

    qint64 lese() const {
        qint64 bytes = 0;
        for (const Saison& s : saisons_) {
            for (const QString& pfad : s.dateien) {
                QFile datei(pfad);
                if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a season file");
                bytes += datei.readAll().size();
            }
        }
        return bytes;
    }

private:
    void lege(const TestLiga::Daten& liga) {
        for (std::size_t i = 0; i < liga.saisons.size(); ++i) {
            const std::string& name = liga.saisons[i];
            fuegeUrteileHinzu(liga, name, static_cast<int>(i));
            if (!OeffneSaison(liga.ligaName, name)) throw std::runtime_error("the season does not open");
            Saison s;
            s.daten = SaisonDaten;
            s.spieltage = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
            s.mannschaften = std::make_unique<TMannschaftsListe>(Mannschaften);
            s.quellen = std::make_unique<TabellenQuellen>();
            s.quellen->Anstoss(1);
            s.quellen->Bonuspunkte();
            s.quellen->Startwerte();
            for (const char art : {'C', 'E', 'G', 'F', 'B', 'Z'}) {
                const auto datei =
                    dateiImVerzeichnis(liga.datenPfad, cp1252::zuQString(Saisondateiname(name, art, liga.ligaExt)));
                if (datei && QFileInfo(*datei).isFile()) s.dateien.push_back(*datei);
            }
            saisons_.push_back(std::move(s));
        }
    }

    QTemporaryDir tmp_;
    std::vector<Saison> saisons_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

// Each kind built once over the season: every matchday is loaded once, added to the table of
// each kind whose range holds it, and that table sorted.
int fortlaufend(const std::vector<Saison>& saisons) {
    int tabellen = 0;
    TSpieltagsSpiele spiele;
    std::array<std::vector<TTabellenZeile>, std::size(Arten)> zeilen;
    for (const Saison& s : saisons) {
        s.herstellen();
        const TPunkteregel regel = PunkteregelDerSaison();
        const int hinrunde = TSpieltagTabelleNeu::EndeDerHinrunde();
        for (std::vector<TTabellenZeile>& z : zeilen) {
            z.assign(1, TTabellenZeile{});
            for (const std::uint16_t verein : SaisonDaten.VereinsNummern) {
                if (verein == 0) continue;
                TTabellenZeile zeile{};
                zeile.VereinsNummer = verein;
                zeile.Name.setQ(VereinsName(verein));
                z.push_back(zeile);
            }
        }
        const int n = static_cast<int>(zeilen[0].size()) - 1;
        for (int m = 1; m <= SaisonDaten.AnzahlSpieltage; ++m) {
            TSpieltagTabelleNeu::LadeSpieltag(m, spiele, *s.quellen);
            for (std::size_t a = 0; a < std::size(Arten); ++a) {
                const Tabellenart art = Arten[a];
                if ((art == Tabellenart::Vorrunde && m > hinrunde) ||
                    (art == Tabellenart::Rueckrunde && m <= hinrunde)) {
                    continue;
                }
                TSpieltagTabelleNeu::BerechneTabelle(m, n, regel.Sieg, regel.Unentschieden, art, spiele, zeilen[a],
                                                     *s.quellen);
                TSpieltagTabelleNeu::SortiereTabelle(n, zeilen[a]);
                ++tabellen;
            }
        }
    }
    return tabellen;
}

// Each kind after every matchday as the views ask for it, from the season's histories: the
// matchday page the standard table of the chosen matchday (Stand: the table, the one before it
// and the matchday's matches), the charts and the trend arrows every other kind after the
// matchday and before it.
int seitenweise(const std::vector<Saison>& saisons) {
    int tabellen = 0;
    for (const Saison& s : saisons) {
        s.herstellen();
        TTabellenHistorien historien(*s.quellen);
        const int hinrunde = TSpieltagTabelleNeu::EndeDerHinrunde();
        for (int d = 1; d <= s.daten.AnzahlSpieltage; ++d) {
            for (const Tabellenart art : Arten) {
                TTabellenHistorie& historie = historien.Art(art);
                if (d < historie.ErsterSpieltag() || (art == Tabellenart::Vorrunde && d > hinrunde)) continue;
                if (art == Tabellenart::Standard) {
                    const TTabellenStand stand = historie.Stand(d);
                    benchmark::DoNotOptimize(stand.Tabelle.data());
                } else {
                    benchmark::DoNotOptimize(historie.Tabelle(d).data());
                    benchmark::DoNotOptimize(historie.Tabelle(d - 1).data());
                }
                ++tabellen;
            }
        }
    }
    return tabellen;
}

// The computation `rechne` against reading the tables' season files, `laeufe` runs of each.
template <typename Rechne>
void setzeTabellenFaktor(benchmark::State& state, int tabellen, Rechne rechne, int laeufe) {
    const Umgebung& u = umgebung();
    const Zeiten z = zeitenImWechsel(rechne, [&u] { benchmark::DoNotOptimize(u.lese()); }, laeufe);
    state.counters["Tabellen"] = tabellen;
    state.counters["Rechnen_us"] = z.rechnen;
    state.counters["Lesen_us"] = z.lesen;
    state.counters["Faktor"] = z.rechnen / z.lesen;
}

void BM_TabellenFortlaufend(benchmark::State& state) {
    const Umgebung& u = umgebung();
    int tabellen = 0;
    for (auto _ : state) {
        tabellen = fortlaufend(u.saisons());
        benchmark::ClobberMemory();
    }
    setzeTabellenFaktor(state, tabellen, [&u] { fortlaufend(u.saisons()); }, Laeufe{}.anzahl);
    SchliesseSaison();
}
BENCHMARK(BM_TabellenFortlaufend)->Unit(benchmark::kMillisecond);

void BM_TabellenSeitenweise(benchmark::State& state) {
    const Umgebung& u = umgebung();
    int tabellen = 0;
    for (auto _ : state) {
        tabellen = seitenweise(u.saisons());
        benchmark::ClobberMemory();
    }
    // Building every table page by page takes seconds: three runs of each side.
    setzeTabellenFaktor(state, tabellen, [&u] { seitenweise(u.saisons()); }, 3);
    SchliesseSaison();
}
BENCHMARK(BM_TabellenSeitenweise)->Unit(benchmark::kMillisecond);

void BM_SaisondateienDerTabellenLesen(benchmark::State& state) {
    const Umgebung& u = umgebung();
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = u.lese();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["Bytes"] = static_cast<double>(bytes);
    state.counters["Dateien"] = [&] {
        double n = 0;
        for (const Saison& s : u.saisons()) n += static_cast<double>(s.dateien.size());
        return n;
    }();
}
BENCHMARK(BM_SaisondateienDerTabellenLesen)->Unit(benchmark::kMicrosecond);

}  // namespace
