// The referee appearances of a club and the club's matches under one referee, over two
// generated leagues of 60 seasons each with match details (18 clubs, 34 matchdays, each league
// with its own club and referee files): the scans as the windows run them, next to reading the
// bytes of the files they need (per season the season record, matchdays, rulings, detail index
// and detail file; the club and referee files). A referee's record in the other leagues (the
// additional information's league grid) next to reading the other leagues' referee files. The
// counter "Faktor" is the time of a scan divided by the time of reading.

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
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SchiedsrichterDatei.h"
#include "referees/SchiedsrichterGepfiffeneSpiele.h"
#include "referees/SchiedsrichterVereinEinsatz.h"
#include "referees/SchiedsrichterZusatzInfo.h"
#include "support/TestLiga.h"

namespace {

class Umgebung {
public:
    Umgebung() {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        erste_ = TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 7, .ersteSaison = 1963,
                                                 .ligaName = "Erste Liga", .ligaExt = "001", .schiedsrichter = 30});
        const TestLiga::Daten zweite =
            TestLiga::erzeuge(tmp_.path(), {.saisons = BenchSaisons(), .vereine = 18, .seed = 9, .ersteSaison = 1963,
                                            .ligaName = "Zweite Liga", .ligaExt = "002", .schiedsrichter = 30});
        for (const TestLiga::Daten* liga : {static_cast<const TestLiga::Daten*>(&erste_), &zweite}) {
            for (const std::string& saison : liga->saisons) {
                for (const char art : {'C', 'E', 'G', 'I', 'D'}) {
                    nimm(liga->datenPfad, cp1252::zuQString(Saisondateiname(saison, art, liga->ligaExt)));
                }
            }
            const QString ext = QString::fromStdString(liga->ligaExt);
            nimm(liga->datenPfad, QStringLiteral("Mannschaft.") + ext);
            nimm(liga->datenPfad, QStringLiteral("Schiedsrichter.") + ext);
            zaehleEinsaetze(liga->datenPfad + QStringLiteral("Schiedsrichter.") + ext);
        }
        // The first referee of the first league is the first of the second league too (name,
        // first name and birth date at +7 to +57 of the record).
        const QString schiriZweite = zweite.datenPfad + QStringLiteral("Schiedsrichter.002");
        QFile quelle(erste_.datenPfad + QStringLiteral("Schiedsrichter.001"));
        QFile ziel(schiriZweite);
        if (!quelle.open(QIODevice::ReadOnly) || !ziel.open(QIODevice::ReadWrite))
            throw std::runtime_error("cannot open a referee file");
        const QByteArray person = quelle.read(58).mid(7);
        ziel.seek(7);
        ziel.write(person);
        ziel.close();
        const auto andere = dateiImVerzeichnis(zweite.datenPfad, QStringLiteral("Schiedsrichter.002"));
        if (!andere) throw std::runtime_error("no referee file");
        schiriDateien_.push_back(*andere);
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    void oeffne() const {
        if (!OeffneSaison(erste_.ligaName, erste_.saisons.back())) throw std::runtime_error("the season does not open");
    }

    qint64 lese() const { return lese(dateien_); }
    // The referee files of the leagues other than the open one.
    qint64 leseAndereSchiedsrichter() const { return lese(schiriDateien_); }

    static qint64 lese(const std::vector<QString>& dateien) {
        qint64 bytes = 0;
        for (const QString& pfad : dateien) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read a file");
            bytes += datei.readAll().size();
        }
        return bytes;
    }

    const QString& verein() const { return erste_.vereinsNamen[4]; }
    std::size_t dateien() const { return dateien_.size(); }

private:
    // Every referee of the file gets one appearance as referee (the word at +414 of each
    // 500-byte record), as a league whose counts were built has them.
    static void zaehleEinsaetze(const QString& pfad) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadWrite)) throw std::runtime_error("cannot open a referee file");
        QByteArray bytes = datei.readAll();
        for (qsizetype o = 414; o + 1 < bytes.size(); o += 500) bytes[o] = 1;
        datei.seek(0);
        datei.write(bytes);
    }

    void nimm(const QString& verzeichnis, const QString& name) {
        const auto datei = dateiImVerzeichnis(verzeichnis, name);
        if (datei && QFileInfo(*datei).isFile()) dateien_.push_back(*datei);
    }

    QTemporaryDir tmp_;
    TestLiga::Daten erste_;
    std::vector<QString> dateien_;
    std::vector<QString> schiriDateien_;
};

const Umgebung& umgebung() {
    static const Umgebung u;
    return u;
}

template <class Rechne, class Lese>
void messe(benchmark::State& state, std::size_t dateien, Lese lese, Rechne rechne) {
    messeGegenLesen(state, dateien, rechne, lese, {.anzahl = 5});
}

void BM_SchiedsrichterVereinEinsatz(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    messe(state, u.dateien(), [&u] { return u.lese(); }, [&u] {
        SchiedsrichterVereinEinsatz e;
        e.SetzeVerein(u.verein());
        e.ErmittleEinsaetze();
        return e.Gesammelt().size();
    });
}
BENCHMARK(BM_SchiedsrichterVereinEinsatz)->Unit(benchmark::kMillisecond);

void BM_SchiedsrichterGepfiffeneSpiele(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    // The first main referee of the open league in the order of its referee list.
    const std::vector<TSchiedsrichter> liste = HauptSchiedsrichterListe();
    if (liste.size() < 2) throw std::runtime_error("no referee");
    const TSchiedsrichter schiri = liste[1];
    messe(state, u.dateien(), [&u] { return u.lese(); }, [&u, &schiri] {
        SchiedsrichterGepfiffeneSpiele g;
        g.SetzeVerein(u.verein());
        g.SetzeSchiedsrichter(schiri);
        g.ErmittleSpiele();
        return g.Gesammelt().size();
    });
}
BENCHMARK(BM_SchiedsrichterGepfiffeneSpiele)->Unit(benchmark::kMillisecond);

void BM_SchiedsrichterAndereLigen(benchmark::State& state) {
    const Umgebung& u = umgebung();
    u.oeffne();
    std::uint16_t anzahl = 0;
    std::vector<TSchiedsrichter> liste(2);
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, liste);
    if (anzahl < 1) throw std::runtime_error("no referee");
    const TSchiedsrichter schiri = liste[1];
    const std::vector<TSchiedsrichterSaisonZeile> zeilen;
    const std::vector<TSchiedsrichterEinsatz> einsaetze;
    messe(state, 1, [&u] { return u.leseAndereSchiedsrichter(); }, [&] {
        SchiedsrichterZusatzInfo z(schiri, {}, zeilen, einsaetze);
        z.ErmittleAndereLigen();
        if (z.Ligazeilen().size() != 2) throw std::runtime_error("the referee is not found in the other league");
        return z.Ligazeilen().size();
    });
}
BENCHMARK(BM_SchiedsrichterAndereLigen)->Unit(benchmark::kMicrosecond);

}  // namespace
