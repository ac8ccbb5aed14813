// The statistics rebuild killed while it replaces files: a child process runs it and ends at
// once, without any clean-up, when it is about to rename its n-th file. Every data file is then
// whole, with its old bytes or with those of a complete run, and a new run gives the files of a
// complete run.

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Pfade.h"
#include "core/SaisonOeffnen.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// The exit status of a child ended at its rename.
constexpr int Abgebrochen = 86;

int umbenennungen = 0;
int abbruchBei = 0;  // the rename the child ends at; 0: none

}  // namespace

// Every rename of the process (the file layer's included) counts here before the C library's
// own does it.
extern "C" int rename(const char* alt, const char* neu) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const Rename weiter = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    ++umbenennungen;
    if (abbruchBei != 0 && umbenennungen == abbruchBei) _exit(Abgebrochen);
    return weiter(alt, neu);
}

namespace {

using Dateien = std::map<QString, QByteArray>;

// The data files below `verzeichnis` by relative path; temporary files of a save left by a
// killed run are not data.
Dateien datenDateien(const QString& verzeichnis) {
    Dateien dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.endsWith(QStringLiteral(".TMP"), Qt::CaseInsensitive)) continue;
        dateien[QDir(verzeichnis).relativeFilePath(pfad)] = leseDateiBytes(pfad);
    }
    return dateien;
}

void neuBerechnen(const TestLiga::Daten& liga) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    NeuberechnungStatistiken([](const QString&, const QString&) {});
    SchliesseSaison();
}

const TestLiga::Optionen Liga{.saisons = 3, .vereine = 6, .seed = 37, .vereinsVerwarnungen = true,
                              .entscheidungsspiel = true, .karrieren = true, .trainerKarrieren = true};

TEST(NeuberechnungAbbruch, KilledAtARenameEveryFileIsOldOrNewAndARerunCompletesIt) {
    // A complete run on a league of its own: which files it changes and to what.
    QTemporaryDir vollDir;
    ASSERT_TRUE(vollDir.isValid());
    const TestLiga::Daten voll = TestLiga::erzeuge(vollDir.path(), Liga);
    const Dateien vorher = datenDateien(vollDir.path());
    umbenennungen = 0;
    neuBerechnen(voll);
    const int gesamt = umbenennungen;
    const Dateien nachher = datenDateien(vollDir.path());
    ASSERT_GT(gesamt, 6);

    for (const int bei : {1, 2, gesamt / 2, gesamt - 1, gesamt}) {
        SCOPED_TRACE("killed at rename " + std::to_string(bei) + " of " + std::to_string(gesamt));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), Liga);
        const Dateien alt = datenDateien(dir.path());
        ASSERT_EQ(alt.size(), vorher.size());
        // The bytes of a complete run here: the files it changes as there, the others as they are.
        Dateien neu;
        for (const auto& [name, bytes] : nachher) {
            const bool geaendert = !vorher.count(name) || vorher.at(name) != bytes;
            neu[name] = geaendert || !alt.count(name) ? bytes : alt.at(name);
        }

        std::fflush(nullptr);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            umbenennungen = 0;
            abbruchBei = bei;
            try {
                if (OeffneSaison(liga.ligaName, liga.saisons.back())) {
                    NeuberechnungStatistiken([](const QString&, const QString&) {});
                }
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), Abgebrochen);
        // The child shared the change watch of the directories: their kept listings go.
        pfad::beobachteVerzeichnisse(pfad::beobachteVerzeichnisse(false));

        const Dateien abgebrochen = datenDateien(dir.path());
        int ersetzt = 0;
        for (const auto& [name, bytes] : abgebrochen) {
            const bool altGeblieben = alt.count(name) && alt.at(name) == bytes;
            const bool schonNeu = neu.count(name) && neu.at(name) == bytes;
            EXPECT_TRUE(altGeblieben || schonNeu) << name.toStdString() << " is cut or mixed";
            if (!altGeblieben) ++ersetzt;
        }
        for (const auto& [name, bytes] : alt) {
            EXPECT_TRUE(abgebrochen.count(name) || !neu.count(name)) << name.toStdString() << " was lost";
        }
        // Each rename before the kill replaced one file.
        EXPECT_LE(ersetzt, bei - 1);
        if (bei > 1) {
            EXPECT_GT(ersetzt, 0);
        }

        neuBerechnen(liga);
        const Dateien wieder = datenDateien(dir.path());
        ASSERT_EQ(wieder.size(), neu.size());
        for (const auto& [name, bytes] : neu) EXPECT_TRUE(wieder.at(name) == bytes) << name.toStdString();
    }
}

}  // namespace
