/*
 * Checks the layer between the program and its files: paths found without regard to case, files of
 * fixed-size records, and the replacement of whole files. Records are read and written by number,
 * and a write at the current count appends. Most write tests let a save fail at one step after
 * another and compare the file with its old bytes, so a save has to be all or nothing. Further
 * tests cover open descriptors, symbolic links, file modes and directories without write
 * permission.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/Schreibstoerung.h"
#include "core/ZusammenSchreiben.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

TEST(Pfade, FindsEveryComponentWithoutRegardToCase) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("Daten/BundesLiga"));
    schreibeDateiBytes(tmp.path() + QStringLiteral("/Daten/BundesLiga/mannschaft.001"), "x");

    EXPECT_EQ(pfad::finde(tmp.path() + QStringLiteral("/DATEN/BUNDESLIGA/MANNSCHAFT.001")),
              tmp.path() + QStringLiteral("/Daten/BundesLiga/mannschaft.001"));
    // The directory part takes its spelling from the disk, while a file that does not exist yet
    // keeps the name it was asked for. That way a new file lands in the existing directory and not
    // in a second one spelled otherwise.
    EXPECT_EQ(pfad::datei(tmp.path() + QStringLiteral("/daten/bundesliga/"), QStringLiteral("Spieler.001")),
              tmp.path() + QStringLiteral("/Daten/BundesLiga/Spieler.001"));
    // A trailing slash is kept, so the result can still be joined with a file name.
    EXPECT_EQ(pfad::finde(tmp.path() + QStringLiteral("/daten/")), tmp.path() + QStringLiteral("/Daten/"));
    EXPECT_TRUE(pfad::istVerzeichnis(tmp.path() + QStringLiteral("/DATEN")));
    EXPECT_FALSE(pfad::istVerzeichnis(QString()));
}

TEST(RecordDatei, ReadsCompleteRecordsAndIgnoresAPartialOne) {
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/r.dat");
    // Ten bytes hold two records of four; the "CC" left over is ignored and is no error.
    schreibeDateiBytes(p, QByteArray("AAAABBBBCC"));
    using Satz4 = std::array<char, 4>;
    const auto saetze = leseAlleSaetze<Satz4>(p);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1][0], 'B');
    // A file that does not exist reads as an empty list. A directory that does not exist is told
    // apart from that by an empty optional.
    EXPECT_TRUE(leseAlleSaetze<Satz4>(tmp.path() + QStringLiteral("/fehlt")).empty());
    EXPECT_FALSE(dateiImVerzeichnis(tmp.path() + QStringLiteral("/nicht/da"), QStringLiteral("x")).has_value());
}

// Runs of records, from a small file read whole and from a large one read record by record;
// the file is closed with its reader.
TEST(RecordDatei, ReadsRunsOfRecordsAsFarAsTheFileHoldsCompleteOnes) {
    QTemporaryDir tmp;
    using Satz4 = std::array<char, 4>;
    // Counts the open descriptors of this process by way of Linux's /proc. Only the difference
    // between two counts matters, so descriptors opened elsewhere do not disturb it.
    const auto offeneDateien = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const auto vorher = offeneDateien();
    // The sizes are 3 * 4 + 2 = 14 and 20000 * 4 + 2 = 80002 bytes, one for each way of reading.
    for (const qsizetype saetze : {3, 20000}) {
        SCOPED_TRACE(saetze);
        QByteArray inhalt;
        for (qsizetype i = 0; i < saetze; ++i) inhalt += QByteArray(4, static_cast<char>('A' + i % 26));
        inhalt += "xy";
        const QString p = tmp.path() + QStringLiteral("/r") + QString::number(saetze);
        schreibeDateiBytes(p, inhalt);
        RecordDatei datei(p, 4, RecordDatei::Modus::LesenFallsDa);

        std::array<Satz4, 5> ziel{};
        ziel.fill(Satz4{'-', '-', '-', '-'});
        // Five records are asked for where two are left. With 3 records the run starts at 1 and
        // gives 'B' and 'C'; with 20000 it starts at 19998, and 19998 % 26 = 4 gives 'E' and 'F'.
        // The dashes filled in before show which targets were not touched.
        const qint64 ab = saetze - 2;
        EXPECT_EQ(datei.leseSaetze(ab, std::span<Satz4>(ziel)), 2);
        EXPECT_EQ(ziel[0][0], 'A' + ab % 26);
        EXPECT_EQ(ziel[1][3], 'A' + (ab + 1) % 26);
        EXPECT_EQ(ziel[2][0], '-');  // the partial record at the end is not read
        EXPECT_EQ(datei.leseSaetze(0, std::span<Satz4>(ziel).first(1)), 1);
        EXPECT_EQ(ziel[0][0], 'A');
        // A start at the end or before the first record gives zero records and no exception.
        EXPECT_EQ(datei.leseSaetze(saetze, std::span<Satz4>(ziel)), 0);
        EXPECT_EQ(datei.leseSaetze(-1, std::span<Satz4>(ziel)), 0);
    }
    // Each reader went out of scope with its loop pass, so no descriptor may remain.
    EXPECT_EQ(offeneDateien(), vorher);
}

// A large file read record by record: single records anywhere, a reader moved on keeps the
// file open once, and a file cut short behind the reader's back gives an error, not old bytes.
TEST(RecordDatei, ALargeFileIsReadWhereItsRecordsLieAndFailsWhenCutShort) {
    QTemporaryDir tmp;
    using Satz8 = std::array<char, 8>;
    const auto offeneDateien = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const auto vorher = offeneDateien();
    const QString p = tmp.path() + QStringLiteral("/gross");
    QByteArray inhalt;
    // Each record is its own number in eight digits, so record 4711 reads "00004711" and a wrong
    // offset shows at once.
    for (int i = 0; i < 10000; ++i) inhalt += QByteArray::number(i).rightJustified(8, '0');
    schreibeDateiBytes(p, inhalt);
    {
        std::optional<RecordDatei> datei = RecordDatei::lesenIn(tmp.path(), QStringLiteral("gross"), 8);
        ASSERT_TRUE(datei.has_value());
        RecordDatei weiter = std::move(*datei);
        // Destroys the reader that was moved from. It must not close the descriptor that `weiter`
        // now owns, or the reads below would fail.
        datei.reset();
        EXPECT_EQ(weiter.anzahl(), 10000);
        // Jumps to the end, to the start and into the middle, then reads a direct neighbour, so
        // the position of one read must not affect the next.
        for (const int nr : {9999, 0, 4711, 4712}) {
            Satz8 satz{};
            ASSERT_TRUE(weiter.lese(nr, satz));
            EXPECT_EQ(QByteArray(satz.data(), 8), QByteArray::number(nr).rightJustified(8, '0'));
        }
        Satz8 satz{};
        EXPECT_FALSE(weiter.lese(10000, satz));
        EXPECT_EQ(offeneDateien(), vorher + 1);

        // Leaves 100 records while the reader was opened on 10000. Record 5000 was valid then, so
        // its absence is an error and not the plain false that number 10000 gets.
        ASSERT_TRUE(QFile::resize(p, 8 * 100));
        EXPECT_THROW(weiter.lese(5000, satz), IoFehler);
        std::array<Satz8, 4> saetze{};
        // The run from 98 to 101 crosses the cut. Records 98 and 99 still exist, but the call
        // throws instead of returning a short count of two.
        EXPECT_THROW(weiter.leseSaetze(98, std::span<Satz8>(saetze)), IoFehler);
        EXPECT_TRUE(weiter.lese(99, satz)) << "records still there read as before";
    }
    EXPECT_EQ(offeneDateien(), vorher);
}

TEST(RecordDatei, WritesInPlaceAndAppends) {
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/r.dat");
    // The file does not exist yet; opening it for writing creates it.
    RecordDatei d(p, 2, RecordDatei::Modus::LesenSchreiben);
    d.schreibe(0, std::array<char, 2>{'a', 'b'});
    d.schreibe(1, std::array<char, 2>{'c', 'd'});
    d.schreibe(0, std::array<char, 2>{'e', 'f'});
    EXPECT_EQ(d.anzahl(), 2);
    // Read past `d`, which is still open, so the writes must already have reached the file and not
    // wait for it to be closed.
    EXPECT_EQ(leseDateiBytes(p), QByteArray("efcd"));
    d.kuerzen(1);
    EXPECT_EQ(leseDateiBytes(p), QByteArray("ef"));
}

TEST(RecordDatei, AFileOpenedToBeWrittenReadsWhatItsWritesLeft) {
    // Reads of a file opened to be written come from bytes read ahead: each read after a write,
    // a failed write, an append and a cut finds what the file holds then.
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/r.dat");
    using Satz = std::array<char, 2>;
    schreibeDateiBytes(p, "aabbccdd");
    RecordDatei d(p, 2, RecordDatei::Modus::LesenSchreiben);
    // Reads through the same object that writes, because its bytes read ahead are what could be
    // out of date.
    const auto satz = [&d](qint64 nr) {
        Satz s{};
        EXPECT_TRUE(d.lese(nr, s));
        return QByteArray(s.data(), 2);
    };
    EXPECT_EQ(satz(0), "aa");
    d.schreibe(1, Satz{'x', 'x'});
    EXPECT_EQ(satz(1), "xx");
    {
        // The disturbance lasts as long as this object, so the inner block confines it to one
        // write.
        const Schreibstoerung stoerung(1);
        EXPECT_THROW(d.schreibe(2, Satz{'y', 'y'}), IoFehler);
    }
    EXPECT_EQ(satz(2), "cc");
    d.schreibe(4, Satz{'e', 'e'});
    EXPECT_EQ(satz(4), "ee");
    EXPECT_EQ(satz(3), "dd");
    d.kuerzen(2);
    // After the cut to two records this write appends at number 2. The next read must find "zz"
    // and not the "cc" that was read from the same place earlier.
    d.schreibe(2, Satz{'z', 'z'});
    EXPECT_EQ(satz(2), "zz");
    std::array<char, 6> alle{};
    EXPECT_EQ(d.leseSaetze(0, alle.data(), 3), 3);
    EXPECT_EQ(QByteArray(alle.data(), 6), "aaxxzz");
    EXPECT_EQ(leseDateiBytes(p), "aaxxzz");
}

TEST(RecordDatei, AFailedWriteLeavesTheFileAsItWasEvenAfterItIsClosedAndNamesIt) {
    // Each save fails at each of its steps in turn; the file then holds its old bytes, also once
    // the file is closed, or, when the save went through, its new ones. The error names the file
    // the user knows, never the temporary file a save writes first.
    struct Fall {
        const char* name;
        std::function<void(const QString& pfad)> speichere;
        QByteArray nachher;
    };
    using Satz = std::array<char, 4>;
    const auto schreibe = [](const QString& p, qint64 nr) {
        // The temporary object is destroyed at the end of this statement, so the file is already
        // closed when its bytes are compared.
        RecordDatei(p, 4, RecordDatei::Modus::LesenSchreiben).schreibe(nr, Satz{'x', 'x', 'x', 'x'});
    };
    const std::vector<Fall> faelle{
        {"in place", [&](const QString& p) { schreibe(p, 0); }, "xxxxbbbb"},
        {"appended", [&](const QString& p) { schreibe(p, 2); }, "aaaabbbbxxxx"},
        {"cut", [](const QString& p) { RecordDatei(p, 4, RecordDatei::Modus::LesenSchreiben).kuerzen(1); }, "aaaa"},
        {"replaced whole", [](const QString& p) { ersetzeDatei(p, QStringLiteral("R.TMP"), "neu"); }, "neu"},
        {"replaced in a batch",
         [](const QString& p) {
             const Ersetzung e{p, QStringLiteral("R.TMP"), "neu"};
             ersetzeDateien(std::span<const Ersetzung>(&e, 1));
         },
         "neu"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir tmp;
        const QString p = tmp.path() + QStringLiteral("/r.dat");
        const QByteArray vorher("aaaabbbb");
        // Step 0 is the run without a failure; in any other the save must report an error. The
        // file then holds either `vorher` or `nachher` in full, never a mixture.
        const auto pruefe = [&](const Schreiblauf& lauf) {
            EXPECT_EQ(lauf.gescheitert, lauf.schritt != 0) << lauf.fehler.toStdString();
            if (lauf.gescheitert) {
                EXPECT_TRUE(lauf.fehler.contains(p)) << lauf.fehler.toStdString();
                EXPECT_FALSE(lauf.fehler.contains(QStringLiteral("R.TMP"))) << lauf.fehler.toStdString();
            }
            EXPECT_EQ(leseDateiBytes(p), lauf.gescheitert ? vorher : fall.nachher);
            EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"r.dat"}) << "no temporary file left";
        };
        // The file is restored before each run, since a save that went through would spoil the
        // comparison for the next one. The lower bound of 1 keeps the test from passing without a
        // step that could fail.
        EXPECT_GE(JederSchrittScheitert([&] { schreibeDateiBytes(p, vorher); }, [&] { fall.speichere(p); }, pruefe), 1);
    }
}

TEST(RecordDatei, RecordsWrittenTogetherAreAllWrittenOrNone) {
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/r.dat");
    schreibeDateiBytes(p, "aaaabbbb");
    // The jobs are out of order and mix overwriting with appending: 1 and 0 exist, 2 is the
    // current count. The result is ordered by number, "xxxxyyyyzzzz", not by job.
    const std::array<Satzauftrag, 3> auftraege{{{1, "yyyy"}, {0, "xxxx"}, {2, "zzzz"}}};
    EXPECT_EQ(PruefeJedenSchreibfehler({p}, [] {}, [&] {
                  RecordDatei datei(p, 4, RecordDatei::Modus::LesenSchreiben);
                  schreibeZusammen(datei, 4, auftraege);
              }),
              3);
    EXPECT_EQ(leseDateiBytes(p), QByteArray("xxxxyyyyzzzz"));
}

TEST(RecordDatei, ReplacesAWholeFileAtomicallyAndKeepsTheOldOneOnFailure) {
    // Both kinds of save, over a file with contents, an empty file and no file.
    for (const Sicherung sicherung : {Sicherung::Dauerhaft, Sicherung::Unversehrt}) {
        // An empty string stands for an empty file and nullptr for no file. The element type is
        // spelled out because a braced list mixing strings and nullptr would not deduce one.
        for (const char* vorher : std::initializer_list<const char*>{"alt", "", nullptr}) {
            SCOPED_TRACE(testing::Message() << "Unversehrt " << (sicherung == Sicherung::Unversehrt) << ", vorher "
                                            << (vorher ? vorher : "(keine Datei)"));
            QTemporaryDir tmp;
            const QString p = tmp.path() + QStringLiteral("/LIGA.DAT");
            if (vorher) schreibeDateiBytes(p, vorher);
            // A leftover from an earlier save lies under the temporary name. It is longer than the
            // new contents, so writing over it without truncating would give "neut".
            schreibeDateiBytes(tmp.path() + QStringLiteral("/LIGA.TMP"), "rest");
            ersetzeDatei(p, QStringLiteral("LIGA.TMP"), "neu", sicherung);
            EXPECT_EQ(leseDateiBytes(p), QByteArray("neu"));
            EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/LIGA.TMP")));

            // A target that cannot be replaced (a directory of that name) leaves it as it was.
            QDir(tmp.path()).mkpath(QStringLiteral("SPERRE/inhalt"));
            EXPECT_THROW(ersetzeDatei(tmp.path() + QStringLiteral("/SPERRE"), QStringLiteral("S.TMP"), "x", sicherung),
                         IoFehler);
            EXPECT_TRUE(QFileInfo(tmp.path() + QStringLiteral("/SPERRE")).isDir());
            // A failed replacement has to clean up its own temporary file.
            EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/S.TMP")));
        }
    }
}

mode_t modusVon(const QString& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
    // stat() follows links, so the mode is that of the file behind them. The mask drops the file
    // type and keeps the permission bits together with setuid, setgid and sticky.
    return st.st_mode & 07777;
}

// Replacing a file by renaming another over it would give it the new file's mode and would put a
// plain file in place of a link. Both have to be prevented.
TEST(RecordDatei, AReplacedFileKeepsItsModeAndALinkKeepsPointingAtItsNewContents) {
    struct Fall {
        const char* was;
        const char* ziel;         // the path saved to, below the directory
        const char* verweisAuf;   // when set, `ziel` is a symbolic link to this path
        const char* echt;         // the file that ends up holding the contents
        mode_t modus;
    };
    const Fall faelle[] = {
        {"a plain file", "Mannschaft.001", nullptr, "Mannschaft.001", 0640},
        {"a private file", "LIGA.DAT", nullptr, "LIGA.DAT", 0600},
        {"a link into another directory", "Spieler.001", "geteilt/Spieler.001", "geteilt/Spieler.001", 0664},
        {"a link to a link", "Trainer.001", "Trainer.alt", "geteilt/Trainer.001", 0644},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QTemporaryDir tmp;
        const QString dir = tmp.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("geteilt")));
        const QString echt = dir + QString::fromLatin1(f.echt);
        schreibeDateiBytes(echt, "alt");
        // Set explicitly, because the mode of a newly created file depends on the umask.
        ASSERT_EQ(::chmod(QFile::encodeName(echt).constData(), f.modus), 0);
        if (f.verweisAuf) {
            // Only the link to a link needs this step: Trainer.001 points to Trainer.alt, and that
            // points to geteilt/Trainer.001. In the other link case `verweisAuf` is the real file
            // itself.
            if (QString::fromLatin1(f.verweisAuf) != QString::fromLatin1(f.echt)) {
                ASSERT_TRUE(QFile::link(echt, dir + QString::fromLatin1(f.verweisAuf)));
            }
            ASSERT_TRUE(QFile::link(dir + QString::fromLatin1(f.verweisAuf), dir + QString::fromLatin1(f.ziel)));
        }
        const QString ziel = dir + QString::fromLatin1(f.ziel);

        ersetzeDatei(ziel, QStringLiteral("X.TMP"), "neu");

        // The path saved to must still be a link, and the contents must be new both through it and
        // in the real file.
        EXPECT_EQ(QFileInfo(ziel).isSymLink(), f.verweisAuf != nullptr);
        EXPECT_EQ(leseDateiBytes(echt), QByteArray("neu"));
        EXPECT_EQ(leseDateiBytes(ziel), QByteArray("neu"));
        EXPECT_EQ(modusVon(echt), f.modus);
        // The temporary file may lie beside the link or beside the real file while saving, so both
        // directories are checked.
        EXPECT_FALSE(QFile::exists(dir + QStringLiteral("X.TMP")));
        EXPECT_FALSE(QFile::exists(dir + QStringLiteral("geteilt/X.TMP")));
    }
}

TEST(RecordDatei, ADirectoryThatMayNotBeWrittenIsNamedAndTheFileStaysAsItWas) {
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/nurLesen");
    const QString ziel = dir + QStringLiteral("/Mannschaft.001");
    ASSERT_TRUE(QDir().mkpath(dir));
    schreibeDateiBytes(ziel, "alt");
    // QTemporaryDir creates its directory for the owner alone; another user needs to pass through
    // it to reach `dir`.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
    // 0555 allows listing and entering but no new entries, so a temporary file cannot be created
    // beside the target.
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    QString meldung;
    {
        // Permission bits do not hold back root, so the save runs within the scope of this object.
        // The mode is restored after the block, which lets the temporary directory be deleted.
        AlsGewoehnlicherBenutzer benutzer;
        try {
            ersetzeDatei(ziel, QStringLiteral("Mannschaft.TMP"), "neu");
        } catch (const IoFehler& f) {
            // Kept for the check below. If nothing is thrown the text stays empty, and that check
            // fails.
            meldung = f.meldung();
        }
    }
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    EXPECT_TRUE(meldung.contains(QStringLiteral("In das Verzeichnis %1 darf nicht geschrieben werden").arg(dir)))
        << meldung.toStdString();
    EXPECT_EQ(leseDateiBytes(ziel), QByteArray("alt"));
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/Mannschaft.TMP")));
}

}  // namespace
