#pragma once
// The data every benchmark of the statistics views measures on: one generated league of 60
// seasons (18 clubs, match details in every played match) with the derived statistics built
// through the program's own upkeep (demo::BaueStatistikenAuf: squad and career counters,
// matchday statistics, scorer files), and a related league that shares its club and person
// files and plays the newest seasons beside it. A benchmark takes the files its view reads
// (`dateien`) and times reading their bytes next to the view's computation, as
// SaisonUeberblickBench.cpp does, so that its ratio counter says how much the computation adds.
//
//     const StatistikUmgebung& u = StatistikUmgebung::gemeinsam();
//     u.oeffne();
//     const std::vector<QString> dateien = u.dateien("SNI", {QStringLiteral("Spieler")});

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Saisonzahl.h"
#include "core/Cp1252.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

class StatistikUmgebung {
public:
    struct Groesse {
        int saisons = BenchSaisons();  // of the league, from 1950/51
        int vereine = 18;
        // of the related league: the newest seasons of the league
        int verwandteSaisons = std::max(1, BenchSaisons() / 3);
        bool warten = true;         // wait until the file layer keeps the directories' listings
    };

    explicit StatistikUmgebung(const Groesse& g) {
        if (!tmp_.isValid()) throw std::runtime_error("no temporary directory");
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = g.saisons, .vereine = g.vereine, .seed = 1960,
                                                .ersteSaison = 1950, .ligaName = "Statistikliga", .ligaExt = "001",
                                                .spielerProVerein = 20});
        const int erste = 1950 + g.saisons - g.verwandteSaisons;
        verwandte_ = TestLiga::erzeuge(tmp_.path(), {.saisons = g.verwandteSaisons, .vereine = g.vereine,
                                                     .seed = 1961, .ersteSaison = erste,
                                                     .ligaName = "Statistikliga Zwei", .ligaExt = "002",
                                                     .spielerProVerein = 20, .stammExt = "001"});
        demo::BaueStatistikenAuf(liga_);
        demo::BaueStatistikenAuf(verwandte_);
        // The file layer keeps a directory's listing only once the directory has been still for
        // two seconds; a user's league has been, a league generated a moment ago has not.
        if (g.warten) std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }

    // The one of all statistics benchmarks, made on first use.
    static const StatistikUmgebung& gemeinsam() {
        static const StatistikUmgebung u{Groesse{}};
        return u;
    }

    const TestLiga::Daten& liga() const { return liga_; }
    const TestLiga::Daten& verwandte() const { return verwandte_; }

    // Opens the league's newest season, as the user has it open when calling a view; the program
    // directory is this one's again, whatever another benchmark's leagues made it meanwhile.
    void oeffne() const {
        SetzeBasisPfad(liga_.programmPfad);
        if (!LadeLigaDat() || !OeffneSaison(liga_.ligaName, liga_.saisons.back()))
            throw std::runtime_error("the season does not open");
    }

    // The season files of the kinds `arten` (letters, "SNI") of every season of both leagues,
    // then the league files `stammdateien` ("Spieler", "Mannschaft") of the family: those that
    // exist, by their full path.
    std::vector<QString> dateien(std::string_view arten, const std::vector<QString>& stammdateien = {}) const {
        std::vector<QString> gefunden;
        const auto nimm = [&gefunden](const QString& verzeichnis, const QString& name) {
            const std::optional<QString> datei = dateiImVerzeichnis(verzeichnis, name);
            if (datei && QFileInfo(*datei).isFile()) gefunden.push_back(*datei);
        };
        for (const TestLiga::Daten* l : {&liga_, &verwandte_}) {
            for (const std::string& saison : l->saisons) {
                for (const char art : arten) nimm(l->datenPfad, cp1252::zuQString(Saisondateiname(saison, art, l->ligaExt)));
            }
        }
        for (const QString& stamm : stammdateien) nimm(liga_.datenPfad, stamm + QStringLiteral(".001"));
        return gefunden;
    }

    // Reads the files whole; the bytes read.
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
    TestLiga::Daten verwandte_;
};
