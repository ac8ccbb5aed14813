// A player's history over two generated league families of 60 seasons each (10 clubs, their own
// club and player files, every second player of the second a person of the first; squad
// counters built from the match details): the rows of a player found in both, as the window
// computes them (both families' season lists, every squad file, the second family's club and
// player files, the merge, the stays and the sums, and the open season read back at the end),
// next to reading the bytes of those files. The counter "Faktor" is the time of the history
// divided by the time of reading.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Messung.h"
#include "Saisonzahl.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielerDatei.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"
#include "players/SpielerHistorie.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 10, .seed = 3, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001"});
        const TestLiga::Daten zweite =
            TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 10, .seed = 5, .ersteSaison = 1963,
                                            .ligaName = "Zweite Liga", .ligaExt = "002", .personenAus = "001"});
        demo::BaueStatistikenAuf(erste_);
        demo::BaueStatistikenAuf(zweite);
        for (const TestLiga::Daten* liga : {static_cast<const TestLiga::Daten*>(&erste_), &zweite}) {
            for (const std::string& saison : liga->saisons) {
                nimm(liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, 'N', liga->ligaExt)));
            }
        }
        nimm(zweite.datenPfad, QStringLiteral("Mannschaft.002"));
        nimm(zweite.datenPfad, QStringLiteral("Spieler.002"));
        for (const char art : {'C', 'E', 'N', 'G', 'F'}) {
            nimm(erste_.datenPfad, cp1252::zuQString(Saisondateiname(erste_.saisons.back(), art, erste_.ligaExt)));
        }
        nimm(erste_.datenPfad, QStringLiteral("Mannschaft.001"));
        // The player: the first of the second league who is a person of the first.
        WaehleLiga(zweite.ligaName);
        const std::optional<TSpieler> person = LeseSpieler(2);
        if (!person) throw std::runtime_error("no shared person");
        oeffne();
        std::uint16_t treffer = 0;
        SucheSpieler(cp1252::vonQString(GrossAscii(person->Nachname.q())), cp1252::vonQString(GrossAscii(person->Vorname.q())),
                     person->Geburtsdatum.str(), 'I', treffer);
        if (treffer == 0) throw std::runtime_error("the person is not in the first league");
        spieler_ = SaisonSpieler[1];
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

    const TSpieler& spieler() const { return spieler_; }
    std::size_t dateien() const { return dateien_.size(); }

private:
    void nimm(const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten erste_;
    TSpieler spieler_{};
    std::vector<QString> dateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

std::size_t zeilenDerHistorie(const TSpieler& spieler) {
    SpielerHistorie h(spieler);
    h.Berechne();
    return h.Saisons.size();
}

void BM_SpielerHistorie(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messeGegenLesen(state, u.dateien(), [&u] { return zeilenDerHistorie(u.spieler()); }, [&u] { return u.lese(); });
}
BENCHMARK(BM_SpielerHistorie)->Unit(benchmark::kMillisecond);

}  // namespace
