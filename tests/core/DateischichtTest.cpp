#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "support/TestDateien.h"

namespace {

TEST(Pfade, FindsEveryComponentWithoutRegardToCase) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("Daten/BundesLiga"));
    schreibeDateiBytes(tmp.path() + QStringLiteral("/Daten/BundesLiga/mannschaft.001"), "x");

    EXPECT_EQ(pfad::finde(tmp.path() + QStringLiteral("/DATEN/BUNDESLIGA/MANNSCHAFT.001")),
              tmp.path() + QStringLiteral("/Daten/BundesLiga/mannschaft.001"));
    EXPECT_EQ(pfad::datei(tmp.path() + QStringLiteral("/daten/bundesliga/"), QStringLiteral("Spieler.001")),
              tmp.path() + QStringLiteral("/Daten/BundesLiga/Spieler.001"));
    EXPECT_EQ(pfad::finde(tmp.path() + QStringLiteral("/daten/")), tmp.path() + QStringLiteral("/Daten/"));
    EXPECT_TRUE(pfad::istVerzeichnis(tmp.path() + QStringLiteral("/DATEN")));
    EXPECT_FALSE(pfad::istVerzeichnis(QString()));
}

TEST(RecordDatei, ReadsCompleteRecordsAndIgnoresAPartialOne) {
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/r.dat");
    schreibeDateiBytes(p, QByteArray("AAAABBBBCC"));
    using Satz4 = std::array<char, 4>;
    const auto saetze = leseAlleSaetze<Satz4>(p);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1][0], 'B');
    EXPECT_TRUE(leseAlleSaetze<Satz4>(tmp.path() + QStringLiteral("/fehlt")).empty());
    EXPECT_FALSE(dateiImVerzeichnis(tmp.path() + QStringLiteral("/nicht/da"), QStringLiteral("x")).has_value());
}

TEST(RecordDatei, WritesInPlaceAndAppends) {
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/r.dat");
    RecordDatei d(p, 2, RecordDatei::Modus::LesenSchreiben);
    d.schreibe(0, std::array<char, 2>{'a', 'b'});
    d.schreibe(1, std::array<char, 2>{'c', 'd'});
    d.schreibe(0, std::array<char, 2>{'e', 'f'});
    EXPECT_EQ(d.anzahl(), 2);
    EXPECT_EQ(leseDateiBytes(p), QByteArray("efcd"));
    d.kuerzen(1);
    EXPECT_EQ(leseDateiBytes(p), QByteArray("ef"));
}

TEST(RecordDatei, ReplacesAWholeFileAtomicallyAndKeepsTheOldOneOnFailure) {
    QTemporaryDir tmp;
    const QString p = tmp.path() + QStringLiteral("/LIGA.DAT");
    schreibeDateiBytes(p, "alt");
    schreibeDateiBytes(tmp.path() + QStringLiteral("/LIGA.TMP"), "rest");
    ersetzeDatei(p, QStringLiteral("LIGA.TMP"), "neu");
    EXPECT_EQ(leseDateiBytes(p), QByteArray("neu"));
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/LIGA.TMP")));

    // A target that cannot be replaced (a directory of that name) leaves it as it was.
    QDir(tmp.path()).mkpath(QStringLiteral("SPERRE/inhalt"));
    EXPECT_THROW(ersetzeDatei(tmp.path() + QStringLiteral("/SPERRE"), QStringLiteral("S.TMP"), "x"), IoFehler);
    EXPECT_TRUE(QFileInfo(tmp.path() + QStringLiteral("/SPERRE")).isDir());
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/S.TMP")));
}

}  // namespace
