/*
 * Drives a save of several files through an injected writer that can throw at a chosen call, and
 * judges the outcome by the bytes on disk. Each test builds a transaction on scheitertBei, plans
 * three files, runs Ausfuehren and then compares the result record with the files. The fixture's
 * call counter numbers first saves and roll-back writes alike, because both go through the same
 * writer.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Dateitransaktion.h"
#include "core/IoFehler.h"
#include "core/RecordDatei.h"
#include "support/TestDateien.h"

namespace {

// Three files with old bytes, planned with new ones, and a save that fails at a chosen call.
class DateitransaktionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            pfade.push_back(tmp.filePath(QStringLiteral("datei%1.dat").arg(i)));
            schreibeDateiBytes(pfade.back(), QByteArray("alt") + QByteArray::number(i));
        }
    }
    // Calls are counted from 1, so k = 0 matches none and abK = 0 switches the open range off:
    // scheitertBei(0) only counts and writes.
    Dateitransaktion::Schreiber scheitertBei(int k, int abK = 0) {
        return [this, k, abK](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
            ++aufrufe;
            // Throws before ersetzeDatei, so the failing call leaves its target untouched.
            if (aufrufe == k || (abK > 0 && aufrufe >= abK)) throw IoFehler(ziel, QStringLiteral("Kein Platz"));
            ersetzeDatei(ziel, tmpName, inhalt);
        };
    }
    void plane(Dateitransaktion& t) {
        for (int i = 0; i < 3; ++i) {
            t.plane(pfade[i], QStringLiteral("x.TMP"), QByteArray("alt") + QByteArray::number(i),
                    QByteArray("neu") + QByteArray::number(i));
        }
    }
    QTemporaryDir tmp;
    std::vector<QString> pfade;
    int aufrufe = 0;
};

TEST_F(DateitransaktionTest, SavesEveryChangedFileAndSkipsUnchangedOnes) {
    Dateitransaktion t(scheitertBei(0));
    plane(t);
    // Planning a path again keeps the old bytes of the first plan, so "alt1" equals them and only
    // two writes remain.
    t.plane(pfade[1], QStringLiteral("x.TMP"), "ignoriert", "alt1");  // back to its old bytes
    EXPECT_EQ(t.geaenderteDateien(), (QStringList{pfade[0], pfade[2]}));
    EXPECT_TRUE(t.Ausfuehren().ok);
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(leseDateiBytes(pfade[0]), "neu0");
    EXPECT_EQ(leseDateiBytes(pfade[1]), "alt1");
    EXPECT_EQ(leseDateiBytes(pfade[2]), "neu2");
}

TEST_F(DateitransaktionTest, AFailedSaveAtAnyPositionLeavesEveryFileAsItWas) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // The counter outlives a pass; without the reset the pass for k = 2 would already fail at
        // its first file.
        aufrufe = 0;
        Dateitransaktion t(scheitertBei(k));
        plane(t);
        const Dateitransaktion::Ergebnis r = t.Ausfuehren();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fehlerDatei, pfade[k - 1]);
        EXPECT_EQ(r.grund, QStringLiteral("Kein Platz"));
        EXPECT_TRUE(r.nichtZurueckgesetzt.isEmpty());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(leseDateiBytes(pfade[i]), QByteArray("alt") + QByteArray::number(i));
        const QString text = Dateitransaktion::fehlertext(r, QStringLiteral("Nichts wurde geändert."));
        EXPECT_TRUE(text.contains(pfade[k - 1]));
        EXPECT_TRUE(text.endsWith(QStringLiteral("Nichts wurde geändert.")));
    }
}

TEST_F(DateitransaktionTest, AFailedRollBackNamesTheFilesStillChanged) {
    // The third save fails, and so does every save after it: the two files already saved stay new.
    Dateitransaktion t(scheitertBei(0, 3));
    plane(t);
    const Dateitransaktion::Ergebnis r = t.Ausfuehren();
    EXPECT_FALSE(r.ok);
    // Calls 1 and 2 write, call 3 throws, and the roll-back calls 4 and 5 throw too. The third
    // file is not listed, as it was never replaced.
    EXPECT_EQ(r.nichtZurueckgesetzt, (QStringList{pfade[0], pfade[1]}));
    const QString text = Dateitransaktion::fehlertext(r, QStringLiteral("Nicht gemacht."));
    EXPECT_TRUE(text.contains(QStringLiteral("noch geändert")));
    EXPECT_TRUE(text.contains(pfade[1]));
}

}  // namespace
