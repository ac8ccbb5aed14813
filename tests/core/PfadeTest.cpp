// Finding files without regard to case, with the directory listings the lookups keep: a
// change made by another program after a listing was read is seen.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "support/TestDateien.h"

namespace {

QByteArray lokal(const QString& p) { return QFile::encodeName(p); }

void anlegen(const QString& p) {
    const int fd = ::open(lokal(p).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
}

struct Fall {
    const char* name;
    std::function<void(const QString& dir)> aendern;  // what the other program does
    const char* gesucht;
    const char* gefunden;
};

TEST(Pfade, KeptListingSeesWhatAnotherProgramChanged) {
    const Fall faelle[] = {
        {"created", [](const QString& d) { anlegen(d + QStringLiteral("/Neu.DAT")); }, "neu.dat", "Neu.DAT"},
        {"renamed",
         [](const QString& d) {
             ASSERT_EQ(::rename(lokal(d + QStringLiteral("/alt.dat")), lokal(d + QStringLiteral("/Umbenannt.DAT"))), 0);
         },
         "UMBENANNT.dat", "Umbenannt.DAT"},
        {"renamed, the old name",
         [](const QString& d) {
             ASSERT_EQ(::rename(lokal(d + QStringLiteral("/alt.dat")), lokal(d + QStringLiteral("/Umbenannt.DAT"))), 0);
         },
         "ALT.DAT", "ALT.DAT"},
        {"removed", [](const QString& d) { ASSERT_EQ(::unlink(lokal(d + QStringLiteral("/weg.dat"))), 0); },
         "WEG.DAT", "WEG.DAT"},
        // A change within one tick of the clock: the modification time stays as it was.
        {"created, the modification time set back",
         [](const QString& d) {
             struct stat vorher {};
             ASSERT_EQ(::stat(lokal(d), &vorher), 0);
             anlegen(d + QStringLiteral("/Still.DAT"));
             const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, lokal(d), zeiten, 0), 0);
         },
         "STILL.dat", "Still.DAT"},
        {"created by the file layer",
         [](const QString& d) { RecordDatei(d + QStringLiteral("/Satz.DAT"), 4, RecordDatei::Modus::LesenSchreiben); },
         "satz.dat", "Satz.DAT"},
    };

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const QString d = tmp.path() + QStringLiteral("/d") + QString::number(i);
        ASSERT_TRUE(QDir().mkpath(d));
        for (const char* name : {"alt.dat", "weg.dat", "Vorhanden.dat"}) anlegen(d + u'/' + QString::fromLatin1(name));
    }
    // Listings of a directory changed in the last two seconds are not kept: let them age.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));

    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const Fall& fall = faelle[i];
        SCOPED_TRACE(fall.name);
        const QString d = tmp.path() + QStringLiteral("/d") + QString::number(i);
        // The listing is read and kept.
        ASSERT_EQ(pfad::finde(d + QStringLiteral("/VORHANDEN.DAT")), d + QStringLiteral("/Vorhanden.dat"));
        ASSERT_EQ(pfad::dateiIn(d, QStringLiteral("vorhanden.DAT")), d + QStringLiteral("/Vorhanden.dat"));

        fall.aendern(d);
        const QString erwartet = d + u'/' + QString::fromLatin1(fall.gefunden);
        EXPECT_EQ(pfad::finde(d + u'/' + QString::fromLatin1(fall.gesucht)), erwartet);
        EXPECT_EQ(pfad::dateiIn(d, QString::fromLatin1(fall.gesucht)), erwartet);
        EXPECT_EQ(pfad::datei(d, QString::fromLatin1(fall.gesucht)), erwartet);
    }
}

TEST(Pfade, PathsSpeltOtherwiseAreFoundComponentByComponent) {
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Daten/L001")));
    schreibeDateiBytes(tmp.path() + QStringLiteral("/Daten/L001/Mannschaft.001"), "x");
    const struct {
        const char* gesucht;
        const char* gefunden;  // below the temporary directory
    } faelle[] = {
        {"/Daten/L001/MANNSCHAFT.001", "/Daten/L001/Mannschaft.001"},  // only the last one otherwise
        {"/Daten/l001/", "/Daten/L001/"},
        {"/Daten/l001", "/Daten/L001"},
        {"/Daten/L001/fehlt.001", "/Daten/L001/fehlt.001"},  // missing: kept as given
        {"/DATEN/l001/mannschaft.001", "/Daten/L001/Mannschaft.001"},
        {"/fehlt/l001/MANNSCHAFT.001", "/fehlt/l001/MANNSCHAFT.001"},
        {"//Daten//l001//mannschaft.001", "/Daten/L001/Mannschaft.001"},
        {"/Daten/./l001/mannschaft.001", "/Daten/./L001/Mannschaft.001"},
        {"/Daten/L001/../l001/", "/Daten/L001/../L001/"},
        {"/Daten/l001/.", "/Daten/L001/."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gesucht);
        EXPECT_EQ(pfad::finde(tmp.path() + QString::fromLatin1(f.gesucht)), tmp.path() + QString::fromLatin1(f.gefunden));
    }
}

TEST(Pfade, DirectoriesAndFilesAreTold) {
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Daten/L001")));
    schreibeDateiBytes(tmp.path() + QStringLiteral("/Daten/L001/Mannschaft.001"), "x");
    EXPECT_EQ(pfad::verzeichnis(tmp.path() + QStringLiteral("/DATEN/l001")), tmp.path() + QStringLiteral("/Daten/L001"));
    EXPECT_FALSE(pfad::verzeichnis(tmp.path() + QStringLiteral("/daten/l001/MANNSCHAFT.001")).has_value());
    EXPECT_FALSE(pfad::verzeichnis(QString()).has_value());
    EXPECT_FALSE(pfad::dateiIn(tmp.path() + QStringLiteral("/fehlt"), QStringLiteral("x")).has_value());
    EXPECT_EQ(pfad::dateiIn(tmp.path() + QStringLiteral("/daten/l001/"), QStringLiteral("MANNSCHAFT.001")),
              tmp.path() + QStringLiteral("/Daten/L001/Mannschaft.001"));
    EXPECT_EQ(pfad::dateiIn(tmp.path() + QStringLiteral("/daten"), QStringLiteral("l001/mannschaft.001")),
              tmp.path() + QStringLiteral("/Daten/L001/Mannschaft.001"));
    EXPECT_TRUE(pfad::istDatei(tmp.path() + QStringLiteral("/DATEN/L001/mannschaft.001")));
    EXPECT_FALSE(pfad::istDatei(tmp.path() + QStringLiteral("/DATEN/L001")));
    EXPECT_FALSE(pfad::istDatei(QStringLiteral("/")));
}

}  // namespace
