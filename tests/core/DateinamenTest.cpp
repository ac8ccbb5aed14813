/*
 * Checks that a damaged league extension cannot lead a data file out of the league directory. The
 * first test looks at the names alone; the second saves and reads the four kinds of club and
 * person files with the extension "x/y" while a decoy lies at the path the raw name would give.
 * The paths come from the global LigaControl, which is set anew for each kind.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Bytes.h"
#include "core/Dateinamen.h"
#include "core/MannschaftDatei.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSpieler.h"
#include "core/TrainerDatei.h"
#include "support/TestDateien.h"

namespace {

TEST(Dateinamen, SeparatorsOfADamagedStemOrExtensionStayInTheName) {
    struct Fall {
        std::string_view stamm, ext;
        std::string name;
    };
    // Separators and the NUL each become "_", while dots stay: "..\" gives ".._" after the dot
    // that joins stem and extension. The NUL case needs the explicit length 3, and its literal is
    // split so that "\0" and "1" are not read as one octal escape.
    const Fall faelle[] = {
        {"Spieler", "001", "Spieler.001"},
        {"Trainer", "x/y", "Trainer.x_y"},
        {"Schiedsrichter", "..\\", "Schiedsrichter..._"},
        {"1999-00C", std::string_view("0\0" "1", 3), "1999-00C.0_1"},
        {"Mannschaft", "", "Mannschaft."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Datendateiname(f.stamm, f.ext), f.name) << f.name;
    EXPECT_EQ(Stammdateiname("Trainer", "x/y"), QStringLiteral("Trainer.x_y"));
}

// The club and person files of a league whose extension holds a "/": each is read from and
// written to its own file in the league directory, never to a file "y" in a subdirectory.
TEST(Dateinamen, EveryFileOfALeagueFamilyStaysInItsDirectory) {
    // Describes one kind of file: `zaehle` reads it through the normal loader and returns the
    // number of records, `schreibe` saves one new entry through the normal writer.
    struct Art {
        const char* praefix;
        qint64 satzgroesse;
        std::function<int()> zaehle;
        std::function<void()> schreibe;
    };
    const std::vector<Art> arten = {
        {"Mannschaft", sizeof(TMannschaft), [] { return LadeMannschaften(); },
         [] {
             ClearMannschaften();
             Mannschaften[1].Name = "Neu";
             SpeichereMannschaften();
         }},
        {"Spieler", sizeof(TSpieler),
         [] {
             std::uint16_t n = 0;
             SucheSpieler("", "", "", 'A', n);
             return int{n};
         },
         [] {
             ClearSpielerPuffer();
             SpielerPuffer.Nachname = "Neu";
             SchreibeSpieler("Neu");
         }},
        {"Schiedsrichter", sizeof(TSchiedsrichter),
         [] {
             std::uint16_t n = 0;
             std::vector<TSchiedsrichter> liste(1);
             SchiedsrichterAbfrage(QString(), "Anzahl", n, liste);
             return int{n};
         },
         [] {
             std::vector<TSchiedsrichter> liste(2);
             // The records go to disk as raw bytes, so they are zeroed before use.
             for (TSchiedsrichter& s : liste) nullen(s);
             SchreibeSchiedsrichter("Neu", liste);
         }},
        {"Trainer", 1200,
         [] {
             std::uint16_t n = 0;
             std::vector<TTrainer> t(1);
             std::vector<TTrainerStationen> s(1);
             std::vector<TTrainerErfolge> e(1);
             TrainerAbfrage(QString(), "Anzahl", n, t, s, e);
             return int{n};
         },
         [] {
             TTrainer t;
             TTrainerStationen s;
             TTrainerErfolge e;
             nullen(t);
             nullen(s);
             nullen(e);
             t.Datensatzart = 'T';
             s.Datensatzart = 'S';
             s.Satznummer = 1;
             SchreibeTrainer("Neu", 0, t, s, e);
         }},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.praefix);
        QTemporaryDir tmp;
        const QString verzeichnis = tmp.path() + u'/';
        const QString unter = verzeichnis + QString::fromLatin1(art.praefix) + QStringLiteral(".x");
        ASSERT_TRUE(QDir().mkpath(unter));
        // The decoy is file "y" in directory "Mannschaft.x", for example, and holds exactly one
        // record of zeros. A loader that used the raw extension would open it and find a complete
        // record.
        schreibeDateiBytes(unter + QStringLiteral("/y"), QByteArray(static_cast<int>(art.satzgroesse), '\0'));
        ClearLigaControl();
        LigaControl.StammPfad = verzeichnis;
        LigaControl.StammExt = "x/y";

        // Zero shows that the decoy was not read. After the save its size must be unchanged, and a
        // count above zero shows that reader and writer agree on the name "x_y".
        EXPECT_EQ(art.zaehle(), 0);
        art.schreibe();
        EXPECT_EQ(QFileInfo(unter + QStringLiteral("/y")).size(), art.satzgroesse);
        EXPECT_TRUE(QFileInfo::exists(verzeichnis + QString::fromLatin1(art.praefix) + QStringLiteral(".x_y")));
        EXPECT_GT(art.zaehle(), 0);
    }
    // The league and the clubs are global and would otherwise reach later tests.
    ClearLigaControl();
    ClearMannschaften();
}

}  // namespace
