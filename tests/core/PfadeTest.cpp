// Finding files without regard to case, with the directory listings the lookups keep: a
// change made by another program after a listing was read is seen.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "core/Cp1252.h"
#include "core/PfadStand.h"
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

const Fall aenderungen[] = {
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
    {"removed", [](const QString& d) { ASSERT_EQ(::unlink(lokal(d + QStringLiteral("/weg.dat"))), 0); }, "WEG.DAT",
     "WEG.DAT"},
    {"removed, a name of the same letters left",
     [](const QString& d) { ASSERT_EQ(::unlink(lokal(d + QStringLiteral("/ZWEI.dat"))), 0); }, "zwei.DAT", "Zwei.dat"},
    {"removed and created again in another case",
     [](const QString& d) {
         ASSERT_EQ(::unlink(lokal(d + QStringLiteral("/weg.dat"))), 0);
         anlegen(d + QStringLiteral("/Weg.Dat"));
     },
     "weg.DAT", "Weg.Dat"},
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
    {"saved whole by the file layer, its temporary file gone",
     [](const QString& d) { ersetzeDatei(d + QStringLiteral("/Vorhanden.dat"), QStringLiteral("Vorhanden.TMP"), "neu"); },
     "vorhanden.tmp", "vorhanden.tmp"},
    {"saved whole by the file layer under a new name",
     [](const QString& d) { ersetzeDatei(d + QStringLiteral("/Gespeichert.DAT"), QStringLiteral("G.TMP"), "neu"); },
     "GESPEICHERT.dat", "Gespeichert.DAT"},
    {"created with a name in UTF-8",
     [](const QString& d) { anlegen(d + QStringLiteral(u"/München.DAT")); }, "MÜNCHEN.dat", "München.DAT"},
    {"a directory created",
     [](const QString& d) { ASSERT_EQ(::mkdir(lokal(d + QStringLiteral("/Unter")), 0755), 0); }, "UNTER", "Unter"},
};

// The changes of another program (or of the file layer itself) are seen at the next lookup,
// with the listings watched for changes and with their times checked alone, in a directory
// changed a moment ago and in one left to age.
class GehaltenesVerzeichnis : public ::testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    void SetUp() override { vorher_ = pfad::beobachteVerzeichnisse(std::get<0>(GetParam())); }
    void TearDown() override { pfad::beobachteVerzeichnisse(vorher_); }

private:
    bool vorher_ = true;
};

TEST_P(GehaltenesVerzeichnis, ALookupSeesWhatChangedAfterTheLastOne) {
    const bool gealtert = std::get<1>(GetParam());
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
        const QString d = tmp.path() + QStringLiteral("/d") + QString::number(i);
        ASSERT_TRUE(QDir().mkpath(d));
        for (const char* name : {"alt.dat", "weg.dat", "Zwei.dat", "ZWEI.dat", "Vorhanden.dat"}) {
            anlegen(d + u'/' + QString::fromLatin1(name));
        }
    }
    // Listings of a directory changed in the last two seconds are not kept by their times.
    if (gealtert) std::this_thread::sleep_for(std::chrono::milliseconds(2100));

    for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
        const Fall& fall = aenderungen[i];
        SCOPED_TRACE(fall.name);
        const QString d = tmp.path() + QStringLiteral("/d") + QString::number(i);
        // The listing is read (and kept where it can be).
        ASSERT_EQ(pfad::finde(d + QStringLiteral("/VORHANDEN.DAT")), d + QStringLiteral("/Vorhanden.dat"));
        ASSERT_EQ(pfad::dateiIn(d, QStringLiteral("vorhanden.DAT")), d + QStringLiteral("/Vorhanden.dat"));
        pfad::dateiIn(d, QString::fromUtf8(fall.gesucht));

        fall.aendern(d);
        const QString erwartet = d + u'/' + QString::fromUtf8(fall.gefunden);
        EXPECT_EQ(pfad::finde(d + u'/' + QString::fromUtf8(fall.gesucht)), erwartet);
        EXPECT_EQ(pfad::dateiIn(d, QString::fromUtf8(fall.gesucht)), erwartet);
        EXPECT_EQ(pfad::datei(d, QString::fromUtf8(fall.gesucht)), erwartet);
    }
}

// The files of a directory, as its listing is kept: names that came after the listing was read
// are told by their kind, which a later change of the entry (or of a link's target) changes.
TEST_P(GehaltenesVerzeichnis, AFileListTellsNamesByWhatTheyAreNow) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString d = tmp.path();
    anlegen(d + QStringLiteral("/a.dat"));
    if (std::get<1>(GetParam())) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const auto dateien = [&d] {
        QStringList namen = pfad::dateienIn(d, [](const QString&) { return true; });
        namen.sort();
        return namen.join(u',');
    };
    ASSERT_EQ(dateien(), QStringLiteral("a.dat"));

    anlegen(d + QStringLiteral("/b.dat"));
    ASSERT_EQ(::mkdir(lokal(d + QStringLiteral("/c.dat")), 0755), 0);
    ASSERT_EQ(::symlink("a.dat", lokal(d + QStringLiteral("/d.dat")).constData()), 0);
    ASSERT_EQ(::symlink("c.dat", lokal(d + QStringLiteral("/e.dat")).constData()), 0);
    EXPECT_EQ(dateien(), QStringLiteral("a.dat,b.dat,d.dat"));
    EXPECT_EQ(dateien(), QStringLiteral("a.dat,b.dat,d.dat"));

    // Each entry replaced by one of another kind; the link e.dat now names a file.
    ASSERT_EQ(::unlink(lokal(d + QStringLiteral("/b.dat"))), 0);
    ASSERT_EQ(::mkdir(lokal(d + QStringLiteral("/b.dat")), 0755), 0);
    ASSERT_EQ(::rmdir(lokal(d + QStringLiteral("/c.dat"))), 0);
    anlegen(d + QStringLiteral("/c.dat"));
    ASSERT_EQ(::unlink(lokal(d + QStringLiteral("/d.dat"))), 0);
    ASSERT_EQ(::mkdir(lokal(d + QStringLiteral("/d.dat")), 0755), 0);
    EXPECT_EQ(dateien(), QStringLiteral("a.dat,c.dat,e.dat"));
}

// The state of a directory's names stays while nothing changes them and is another after
// every change of them. Where a listing is checked by its times alone, a directory changed in
// the last two seconds has no state (its listing is not kept).
TEST_P(GehaltenesVerzeichnis, TheStateOfTheNamesChangesWithEveryChangeOfThem) {
    const bool beobachtet = std::get<0>(GetParam());
    const bool gealtert = std::get<1>(GetParam());
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
        const QString d = tmp.path() + QStringLiteral("/d") + QString::number(i);
        ASSERT_TRUE(QDir().mkpath(d));
        for (const char* name : {"alt.dat", "weg.dat", "Zwei.dat", "ZWEI.dat", "Vorhanden.dat"}) {
            anlegen(d + u'/' + QString::fromLatin1(name));
        }
    }
    if (gealtert) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const bool vorherGehalten = beobachtet || gealtert;

    for (std::size_t i = 0; i < std::size(aenderungen); ++i) {
        const Fall& fall = aenderungen[i];
        SCOPED_TRACE(fall.name);
        const QString d = tmp.path() + QStringLiteral("/d") + QString::number(i);
        const std::optional<std::uint64_t> vorher = pfad::listenStand(d);
        ASSERT_EQ(vorher.has_value(), vorherGehalten);
        EXPECT_EQ(pfad::listenStand(d), vorher);
        // Contents written do not change the names.
        schreibeDateiBytes(d + QStringLiteral("/alt.dat"), "neu");
        EXPECT_EQ(pfad::listenStand(d), vorher);

        fall.aendern(d);
        const std::optional<std::uint64_t> nachher = pfad::listenStand(d);
        EXPECT_EQ(nachher.has_value(), beobachtet);
        if (vorher && nachher) {
            EXPECT_NE(*nachher, *vorher);
        }
        EXPECT_EQ(pfad::listenStand(d), nachher);
    }
    EXPECT_EQ(pfad::listenStand(tmp.path() + QStringLiteral("/fehlt")), std::nullopt);
}

// A link can come to name something else while the names stay: a directory holding one has no
// state, whether the link came with the listing or after it.
TEST_P(GehaltenesVerzeichnis, ADirectoryWithALinkHasNoStateOfItsNames) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString mitLink = tmp.path() + QStringLiteral("/mitLink");
    const QString spaeter = tmp.path() + QStringLiteral("/spaeter");
    for (const QString& d : {mitLink, spaeter}) {
        ASSERT_TRUE(QDir().mkpath(d));
        anlegen(d + QStringLiteral("/a.dat"));
    }
    ASSERT_EQ(::symlink("a.dat", lokal(mitLink + QStringLiteral("/b.dat")).constData()), 0);
    if (std::get<1>(GetParam())) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(pfad::listenStand(mitLink), std::nullopt);

    if (!pfad::listenStand(spaeter)) return;  // a young listing checked by its times: kept by none
    ASSERT_EQ(::symlink("a.dat", lokal(spaeter + QStringLiteral("/b.dat")).constData()), 0);
    EXPECT_EQ(pfad::listenStand(spaeter), std::nullopt);
    ASSERT_EQ(::unlink(lokal(spaeter + QStringLiteral("/b.dat"))), 0);
    anlegen(spaeter + QStringLiteral("/b.dat"));
    EXPECT_EQ(pfad::listenStand(spaeter).has_value(), std::get<0>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pfade, GehaltenesVerzeichnis, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Watched" : "ByTimes") +
                                    (std::get<1>(info.param) ? "Aged" : "Young");
                         });

// More changes than the watch queue holds: the events lost, the listing is read again.
TEST(Pfade, AListingWhoseChangesWereNotAllReportedIsReadAgain) {
    QFile grenze(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    const int warteschlange = grenze.open(QIODevice::ReadOnly) ? grenze.readAll().trimmed().toInt() : 16384;
    ASSERT_GT(warteschlange, 0);
    ASSERT_LT(warteschlange, 1'000'000);
    QTemporaryDir tmp;
    const QString d = tmp.path();
    anlegen(d + QStringLiteral("/Da.DAT"));
    ASSERT_EQ(pfad::dateiIn(d, QStringLiteral("da.dat")), d + QStringLiteral("/Da.DAT"));
    for (int i = 0; i <= warteschlange; ++i) anlegen(d + QStringLiteral("/f") + QString::number(i));
    anlegen(d + QStringLiteral("/Spaet.DAT"));
    EXPECT_EQ(pfad::dateiIn(d, QStringLiteral("SPAET.dat")), d + QStringLiteral("/Spaet.DAT"));
    EXPECT_EQ(pfad::dateiIn(d, QStringLiteral("F0")), d + QStringLiteral("/f0"));
}

// Names outside ASCII match in any case, written by us in UTF-8 or stored on Windows in
// Windows-1252 (the program's names reach the file system through the same encoding), from a
// kept listing and from a directory searched entry by entry.
TEST(Pfade, NamesOutsideAsciiAreFoundInAnyCase) {
    const struct {
        QString gesucht;
        QString gefunden;
    } faelle[] = {
        {QStringLiteral(u"ÖSTERREICH.001"), QStringLiteral(u"Österreich.001")},
        {QStringLiteral(u"österreich.001"), QStringLiteral(u"Österreich.001")},
        {cp1252::zuQString("\xC9quipe.001"), QStringLiteral(u"ÉQUIPE.001")},
        {cp1252::zuQString("\xE9QUIPE.001"), QStringLiteral(u"ÉQUIPE.001")},
        {QStringLiteral(u"Osterreich.001"), QStringLiteral(u"Osterreich.001")},  // no letter stands for another
        {QStringLiteral(u"SCHALKE.001"), QStringLiteral(u"ſchalke.001")},        // a long s folds to s
        {QStringLiteral(u"ſCHALKE.001"), QStringLiteral(u"ſchalke.001")},
        {QStringLiteral(u"Mannschaft.001"), QStringLiteral(u"MANNSCHAFT.001")},
    };
    for (const bool beobachtet : {true, false}) {
        const bool vorher = pfad::beobachteVerzeichnisse(beobachtet);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        for (const QString& name : {QStringLiteral(u"Österreich.001"), QStringLiteral(u"ÉQUIPE.001"),
                                    QStringLiteral(u"ſchalke.001"), QStringLiteral(u"MANNSCHAFT.001"),
                                    QStringLiteral(u"mannschaft.002")}) {
            anlegen(d + u'/' + name);
        }
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.gesucht.toStdString() + (beobachtet ? " watched" : " by times"));
            EXPECT_EQ(pfad::dateiIn(d, f.gesucht), d + u'/' + f.gefunden);
            const std::optional<RecordDatei> datei = RecordDatei::lesenIn(d, f.gesucht, 1);
            ASSERT_TRUE(datei.has_value());
            EXPECT_EQ(datei->pfad(), d + u'/' + f.gefunden);
        }
        pfad::beobachteVerzeichnisse(vorher);
    }
}

// Opening a file of a directory to be read finds the same file as looking it up first and
// opening what was found, inside an operation as well.
TEST(Pfade, OpeningInADirectoryFindsWhatTheLookupFinds) {
    QTemporaryDir tmp;
    const QString d = tmp.path();
    ASSERT_TRUE(QDir(d).mkpath(QStringLiteral("Daten/Liga")));
    ASSERT_TRUE(QDir(d).mkpath(QStringLiteral("Daten/Liga/Unter.001")));
    schreibeDateiBytes(d + QStringLiteral("/Daten/Liga/1999-00C.001"), "ABCDEFGH");
    schreibeDateiBytes(d + QStringLiteral("/Daten/Liga/mannschaft.001"), "abcd");
    schreibeDateiBytes(d + QStringLiteral("/Daten/Liga/Mannschaft.001"), "ABCD");
    schreibeDateiBytes(d + QStringLiteral("/Daten/Liga/Gross.001"), QByteArray(100'000, 'g'));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("/Daten/Liga/fehlt"), d + QStringLiteral("/Daten/Liga/Verwaist.001")));
    const struct {
        const char* verzeichnis;
        const char* name;
    } faelle[] = {
        {"/Daten/Liga", "1999-00C.001"},   // as spelled
        {"/Daten/Liga/", "1999-00c.001"},  // the name otherwise
        {"/DATEN/liga", "1999-00C.001"},   // the directory otherwise
        {"/Daten/Liga", "MANNSCHAFT.001"}, // of two others the first in code-unit order
        {"/Daten/Liga", "mannschaft.001"}, // the exact one of two
        {"/Daten/Liga", "Gross.001"},      // read record by record
        {"/Daten/Liga", "1999-00Z.001"},   // missing
        {"/Daten/Liga", "unter.001"},      // a directory
        {"/Daten/Liga", "VERWAIST.001"},   // a link to nothing
        {"/Daten/fehlt", "1999-00C.001"},  // no directory
        {"/Daten/Liga/1999-00C.001", "x"}, // a file for a directory
        {"", "1999-00C.001"},
        {"/Daten", "Liga/1999-00C.001"},   // not a bare name
    };
    // Inside an operation, from the second lookup on, the answer comes from its checked listing.
    std::optional<pfad::Vorgang> vorgang;
    for (const bool imVorgang : {false, true, true})
    for (const auto& f : faelle) {
        if (imVorgang && !vorgang) vorgang.emplace();
        const QString verzeichnis = f.verzeichnis[0] ? d + QString::fromLatin1(f.verzeichnis) : QString();
        const QString name = QString::fromLatin1(f.name);
        SCOPED_TRACE(verzeichnis.toStdString() + " " + f.name + (imVorgang ? " in an operation" : ""));
        const std::optional<QString> gefunden = dateiImVerzeichnis(verzeichnis, name);
        std::optional<RecordDatei> datei = RecordDatei::lesenIn(verzeichnis, name, 4);
        ASSERT_EQ(datei.has_value(), gefunden.has_value());
        if (!gefunden) continue;
        RecordDatei allgemein(*gefunden, 4, RecordDatei::Modus::LesenFallsDa);
        EXPECT_EQ(datei->pfad(), *gefunden);
        EXPECT_EQ(datei->vorhanden(), allgemein.vorhanden());
        ASSERT_EQ(datei->anzahl(), allgemein.anzahl());
        for (qint64 i = 0; i < datei->anzahl(); ++i) {
            std::array<char, 4> a{};
            std::array<char, 4> b{};
            ASSERT_TRUE(datei->lese(i, a));
            ASSERT_TRUE(allgemein.lese(i, b));
            EXPECT_EQ(a, b);
        }
    }
}

// Within an operation a directory is checked once: the file layer's own changes are seen at
// once, another program's by the next operation.
TEST(Pfade, AnOperationChecksADirectoryOnce) {
    QTemporaryDir tmp;
    const QString d = tmp.path();
    anlegen(d + QStringLiteral("/Da.DAT"));
    {
        const pfad::Vorgang vorgang;
        EXPECT_EQ(pfad::dateiIn(d, QStringLiteral("da.dat")), d + QStringLiteral("/Da.DAT"));
        ersetzeDatei(d + QStringLiteral("/Gespeichert.DAT"), QStringLiteral("G.TMP"), "neu");
        EXPECT_EQ(pfad::dateiIn(d, QStringLiteral("gespeichert.dat")), d + QStringLiteral("/Gespeichert.DAT"));
        const std::optional<pfad::Eintrag> eigenes = pfad::ausGepruefterListe(d, QStringLiteral("GESPEICHERT.dat"));
        ASSERT_TRUE(eigenes.has_value());
        EXPECT_EQ(eigenes->pfad(), d + QStringLiteral("/Gespeichert.DAT"));
        EXPECT_TRUE(eigenes->vorhanden);

        anlegen(d + QStringLiteral("/Fremd.DAT"));
        const std::optional<pfad::Eintrag> fremdes = pfad::ausGepruefterListe(d, QStringLiteral("fremd.dat"));
        ASSERT_TRUE(fremdes.has_value());
        EXPECT_EQ(fremdes->pfad(), d + QStringLiteral("/fremd.dat"));
        EXPECT_FALSE(fremdes->vorhanden);
    }
    EXPECT_FALSE(pfad::ausGepruefterListe(d, QStringLiteral("fremd.dat")).has_value());
    EXPECT_EQ(pfad::dateiIn(d, QStringLiteral("fremd.dat")), d + QStringLiteral("/Fremd.DAT"));
    {
        const pfad::Vorgang vorgang;
        const std::optional<pfad::Eintrag> fremdes = pfad::ausGepruefterListe(d, QStringLiteral("FREMD.dat"));
        ASSERT_TRUE(fremdes.has_value());
        EXPECT_EQ(fremdes->pfad(), d + QStringLiteral("/Fremd.DAT"));
        EXPECT_TRUE(fremdes->vorhanden);
    }
}

// A file of a directory is read from the directory that stands at its path: one swapped,
// replaced by a file, removed or renamed since an earlier operation is not read from. Within an
// operation whose first read found no kept listing of the directory, a directory swapped later
// is not read from either (its file may then be missing).
TEST(Pfade, ReadingInADirectoryFollowsTheDirectoryAtItsPath) {
    enum class Wann { NaechsterVorgang, GleicherVorgang };
    struct FallVerzeichnis {
        const char* name;
        Wann wann;
        std::function<void(const QString& liga)> aendern;  // given the directory's path
        const char* gelesen;  // the bytes read then; none: no such directory; empty: not the old ones
        const char* verzeichnis;                           // where the file was found then
    };
    const auto beiseite = [](const QString& liga) {
        ASSERT_EQ(::rename(lokal(liga), lokal(liga + QStringLiteral(".alt"))), 0);
    };
    const auto neu = [&](const QString& liga) {
        beiseite(liga);
        ASSERT_EQ(::mkdir(lokal(liga), 0755), 0);
        schreibeDateiBytes(liga + QStringLiteral("/Satz.DAT"), "BBBB");
    };
    const std::array faelle{
        FallVerzeichnis{"swapped between two operations", Wann::NaechsterVorgang, neu, "BBBB", "/Liga"},
        FallVerzeichnis{"swapped within the operation", Wann::GleicherVorgang, neu, "", "/Liga"},
        FallVerzeichnis{"left as it was", Wann::GleicherVorgang, [](const QString&) {}, "AAAA", "/Liga"},
        FallVerzeichnis{"a file in its place", Wann::NaechsterVorgang,
                        [&](const QString& liga) {
                            beiseite(liga);
                            schreibeDateiBytes(liga, "CCCC");
                        },
                        nullptr, nullptr},
        FallVerzeichnis{"removed", Wann::NaechsterVorgang, beiseite, nullptr, nullptr},
        FallVerzeichnis{"renamed in other letters", Wann::NaechsterVorgang,
                        [](const QString& liga) {
                            ASSERT_EQ(::rename(lokal(liga), lokal(liga.chopped(4) + QStringLiteral("LIGA"))), 0);
                        },
                        "AAAA", "/LIGA"},
    };
    const auto lies = [](const QString& liga) -> std::optional<std::pair<QString, QByteArray>> {
        std::optional<RecordDatei> datei = RecordDatei::lesenIn(liga, QStringLiteral("SATZ.dat"), 4);
        if (!datei) return std::nullopt;
        std::array<char, 4> satz{};
        if (datei->anzahl() != 1 || !datei->lese(0, satz)) return std::pair{datei->pfad(), QByteArray()};
        return std::pair{datei->pfad(), QByteArray(satz.data(), satz.size())};
    };
    for (const bool beobachtet : {true, false}) {
        const bool vorher = pfad::beobachteVerzeichnisse(beobachtet);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (beobachtet ? ", watched" : ""));
            QTemporaryDir tmp;
            const QString liga = tmp.path() + QStringLiteral("/Liga");
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Liga")));
            schreibeDateiBytes(liga + QStringLiteral("/Satz.DAT"), "AAAA");
            std::optional<std::pair<QString, QByteArray>> danach;
            {
                std::optional<pfad::Vorgang> vorgang;
                vorgang.emplace();
                const auto erstes = lies(liga);
                ASSERT_TRUE(erstes.has_value());
                EXPECT_EQ(erstes->first, liga + QStringLiteral("/Satz.DAT"));
                EXPECT_EQ(erstes->second, QByteArray("AAAA"));
                f.aendern(liga);
                if (f.wann == Wann::NaechsterVorgang) {
                    vorgang.reset();
                    vorgang.emplace();
                }
                danach = lies(liga);
            }
            if (!f.gelesen) {
                EXPECT_FALSE(danach.has_value());
                continue;
            }
            ASSERT_TRUE(danach.has_value());
            if (!*f.gelesen) {
                EXPECT_NE(danach->second, QByteArray("AAAA"));
                continue;
            }
            EXPECT_EQ(danach->first, tmp.path() + QString::fromLatin1(f.verzeichnis) + QStringLiteral("/Satz.DAT"));
            EXPECT_EQ(danach->second, QByteArray(f.gelesen));
        }
        pfad::beobachteVerzeichnisse(vorher);
    }
}

std::size_t offeneDateien() {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    const QStringList eintraege = fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    return static_cast<std::size_t>(eintraege.size());
}

// Files read in an operation open in the directories it opened; they are closed when it ends,
// and when the file layer's own save ends their reuse.
TEST(Pfade, AnOperationClosesTheDirectoriesItOpened) {
    QTemporaryDir tmp;
    for (const char* d : {"a", "b"}) {
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(d)));
        schreibeDateiBytes(tmp.path() + u'/' + QString::fromLatin1(d) + QStringLiteral("/Satz.DAT"), "abcd");
    }
    // Listings read and kept before.
    ASSERT_TRUE(pfad::dateiIn(tmp.path() + QStringLiteral("/a"), QStringLiteral("satz.dat")).has_value());
    ASSERT_TRUE(pfad::dateiIn(tmp.path() + QStringLiteral("/b"), QStringLiteral("satz.dat")).has_value());
    const std::size_t vorher = offeneDateien();
    {
        const pfad::Vorgang vorgang;
        for (const char* d : {"a", "b", "a"}) {
            std::optional<RecordDatei> datei = RecordDatei::lesenIn(tmp.path() + u'/' + QString::fromLatin1(d),
                                                                    QStringLiteral("SATZ.dat"), 2);
            ASSERT_TRUE(datei.has_value());
            EXPECT_EQ(datei->anzahl(), 2);
            EXPECT_EQ(datei->pfad(), tmp.path() + u'/' + QString::fromLatin1(d) + QStringLiteral("/Satz.DAT"));
        }
        EXPECT_EQ(offeneDateien(), vorher + 2);
        ersetzeDatei(tmp.path() + QStringLiteral("/a/Neu.DAT"), QStringLiteral("N.TMP"), "x");
        EXPECT_EQ(offeneDateien(), vorher);
        ASSERT_TRUE(RecordDatei::lesenIn(tmp.path() + QStringLiteral("/b"), QStringLiteral("satz.DAT"), 2).has_value());
    }
    EXPECT_EQ(offeneDateien(), vorher);
}

// A directory an operation reads from without a kept listing of it stays closed: a young
// directory checked by its times keeps none at all, a watched one keeps one only after a name
// spelt otherwise was looked up in it, and is kept open from then on.
TEST(Pfade, AnOperationKeepsOpenOnlyDirectoriesWithAKeptListing) {
    struct FallListe {
        const char* name;
        bool beobachtet;
        std::size_t offenNachErstem;  // directories open after the first read, the second
        std::size_t offenNachZweitem;
    };
    const std::array faelle{
        FallListe{"watched", true, 0, 1},
        FallListe{"checked by its times, changed a moment ago", false, 0, 0},
    };
    for (const FallListe& f : faelle) {
        SCOPED_TRACE(f.name);
        const bool vorherBeobachtet = pfad::beobachteVerzeichnisse(f.beobachtet);
        QTemporaryDir tmp;
        const QString liga = tmp.path() + QStringLiteral("/Liga");
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Liga")));
        schreibeDateiBytes(liga + QStringLiteral("/Satz.DAT"), "abcd");
        // A lookup elsewhere first, so that the change watch's own queue is open before counting.
        pfad::dateiIn(tmp.path(), QStringLiteral("fehlt.dat"));
        const std::size_t vorher = offeneDateien();
        {
            const pfad::Vorgang vorgang;
            for (const std::size_t offen : {f.offenNachErstem, f.offenNachZweitem}) {
                std::optional<RecordDatei> datei = RecordDatei::lesenIn(liga, QStringLiteral("SATZ.dat"), 2);
                ASSERT_TRUE(datei.has_value());
                EXPECT_EQ(datei->pfad(), liga + QStringLiteral("/Satz.DAT"));
                std::array<char, 2> satz{};
                ASSERT_TRUE(datei->lese(1, satz));
                EXPECT_EQ(QByteArray(satz.data(), satz.size()), QByteArray("cd"));
                datei.reset();
                EXPECT_EQ(offeneDateien(), vorher + offen);
            }
        }
        EXPECT_EQ(offeneDateien(), vorher);
        pfad::beobachteVerzeichnisse(vorherBeobachtet);
    }
}

// An operation that asked a directory for a missing name only leaves the next one to look at the
// directory without opening it: a file another program creates there in between, or the
// directory swapped for one that holds the file, is read all the same, from the directory at
// the path, in that operation and in the following one.
TEST(Pfade, AMissingNameAskedBeforeLeavesTheNextReadAsItWas) {
    struct FallDanach {
        const char* name;
        std::function<void(const QString& liga)> aendern;  // after the first operation
        std::optional<QByteArray> danach;  // read in the next two; empty: missing; none: no directory
    };
    const std::array faelle{
        FallDanach{"left as it was", [](const QString&) {}, QByteArray()},
        FallDanach{"the file created",
                   [](const QString& liga) { schreibeDateiBytes(liga + QStringLiteral("/Neu.DAT"), "neu1"); },
                   QByteArray("neu1")},
        FallDanach{"the directory swapped for one with the file",
                   [](const QString& liga) {
                       ASSERT_EQ(::rename(lokal(liga), lokal(liga + QStringLiteral(".alt"))), 0);
                       ASSERT_EQ(::mkdir(lokal(liga), 0755), 0);
                       schreibeDateiBytes(liga + QStringLiteral("/Neu.DAT"), "neu2");
                   },
                   QByteArray("neu2")},
        FallDanach{"the directory removed",
                   [](const QString& liga) {
                       ASSERT_EQ(::rename(lokal(liga), lokal(liga + QStringLiteral(".alt"))), 0);
                   },
                   std::nullopt},
    };
    const auto lies = [](const QString& liga) -> std::optional<QByteArray> {
        std::optional<RecordDatei> datei = RecordDatei::lesenIn(liga, QStringLiteral("NEU.dat"), 4);
        if (!datei) return std::nullopt;
        std::array<char, 4> satz{};
        if (datei->anzahl() == 0 || !datei->lese(0, satz)) return QByteArray();
        return QByteArray(satz.data(), satz.size());
    };
    for (const FallDanach& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir tmp;
        const QString liga = tmp.path() + QStringLiteral("/Liga");
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Liga")));
        schreibeDateiBytes(liga + QStringLiteral("/Satz.DAT"), "abcd");
        ASSERT_TRUE(pfad::dateiIn(liga, QStringLiteral("satz.dat")).has_value());  // its listing kept
        const std::size_t vorher = offeneDateien();
        {
            const pfad::Vorgang vorgang;
            EXPECT_EQ(lies(liga), QByteArray());
        }
        EXPECT_EQ(offeneDateien(), vorher);
        f.aendern(liga);
        for (int vorgangNr = 2; vorgangNr <= 3; ++vorgangNr) {
            SCOPED_TRACE(vorgangNr);
            {
                const pfad::Vorgang vorgang;
                EXPECT_EQ(lies(liga), f.danach);
                EXPECT_EQ(lies(liga), f.danach);
            }
            EXPECT_EQ(offeneDateien(), vorher);
        }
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
