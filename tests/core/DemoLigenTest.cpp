/*
 * Writes the demo leagues into a temporary directory and checks them through the program's own
 * season functions. The tests look at the content of an opened season, at the refusal to write
 * twice, at equal bytes from equal calls and at a statistics rebuild that leaves the files as they
 * were. The league list and the open season are global, so a season is opened before its data is
 * read or rebuilt and closed before the directory is compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <array>
#include <stdexcept>

#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/StatistikDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TSaisonDaten.h"
#include "core/TStatistikSaetze.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "support/DemoLigen.h"
#include "support/TestDateien.h"

namespace {

class DemoLigen : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left a test with its season open, and before tmp is destroyed,
    // so the season is closed while its directory still exists. The list keeps one filler entry at
    // index 0, and the empty base path stops later tests from pointing at the removed directory.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // Keys are relative to the given directory, so trees under different roots can be compared.
    // Comparing two maps then finds missing, added and changed files at once.
    static std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
        std::map<QString, QByteArray> dateien;
        QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            dateien[QDir(verzeichnis).relativeFilePath(p)] = leseDateiBytes(p);
        }
        return dateien;
    }

    QTemporaryDir tmp;
};

// The demo leagues made small: fewer clubs and seasons, the rest as the demo has it.
std::vector<TestLiga::Optionen> kleineLigen() {
    std::vector<TestLiga::Optionen> ligen = demo::Ligen();
    ligen[0].vereine = 8;
    ligen[0].saisons = 2;
    // First season plus number of seasons must agree between the leagues: 2005 + 2 and 2006 + 1
    // both give 2007, so both end with 2006/07. The tests rely on that shared last season.
    ligen[0].ersteSaison = 2005;
    ligen[0].laufendeSaison = 9;
    ligen[0].spielerProVerein = 16;
    ligen[1].vereine = 6;
    ligen[1].saisons = 1;
    ligen[1].ersteSaison = 2006;
    ligen[1].laufendeSaison = 6;
    ligen[1].spielerProVerein = 16;
    return ligen;
}

TEST_F(DemoLigen, TheDemoLeaguesShareSeasonNames) {
    const std::vector<TestLiga::Optionen> ligen = demo::Ligen();
    ASSERT_EQ(ligen.size(), 2u);
    EXPECT_EQ(ligen[0].vereine, 18);
    EXPECT_EQ(ligen[0].saisons, 6);
    EXPECT_EQ(ligen[1].vereine, 12);
    EXPECT_EQ(ligen[1].saisons, 3);
    // The same sum at full size: equal ends mean that the last season carries the same name in
    // both leagues.
    EXPECT_EQ(ligen[0].ersteSaison + ligen[0].saisons, ligen[1].ersteSaison + ligen[1].saisons);
}

TEST_F(DemoLigen, LeaguesWithStatisticsAndARunningSeason) {
    const QString programm = tmp.filePath(QStringLiteral("fedrano"));
    const std::vector<TestLiga::Daten> ligen = demo::SchreibeLigen(programm, kleineLigen());
    ASSERT_EQ(ligen.size(), 2u);
    EXPECT_EQ(ligen[0].saisons.back(), ligen[1].saisons.back());

    ASSERT_TRUE(LadeLigaDat());
    EXPECT_EQ(AnzahlLigen, 2);
    ASSERT_TRUE(OeffneSaison(ligen[0].ligaName, ligen[0].saisons.back()));
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 8);
    EXPECT_LT(SaisonDaten.AktuellerSpieltag, SaisonDaten.AnzahlSpieltage);
    std::uint16_t anzahl = 0;
    std::array<TTorschuetzenEintrag, 800> liste{};
    std::array<std::uint16_t, 800> positionen{};
    // Fills the count and both arrays by reference for the current matchday of the open season.
    TorschuetzenAbfrage('T', SaisonDaten.AktuellerSpieltag, 0, anzahl, liste, positionen);
    EXPECT_GT(anzahl, 3);
    // The squad counters were built by the upkeep.
    int spiele = 0;
    // Kader belongs to the open season, so the sum is taken before SchliesseSaison.
    for (const TKaderEintrag& k : Kader) spiele += k.LigaZaehler.Spiele;
    EXPECT_GT(spiele, 0);

    // Writing again into the index that holds them is refused with nothing written.
    SchliesseSaison();
    // Taken after the season is closed, so that nothing written on closing can count as a change.
    const auto vorher = alleDateien(programm);
    EXPECT_THROW(demo::SchreibeLigen(programm, kleineLigen()), std::invalid_argument);
    // One league that is already in the index is enough for the refusal, even when it is the only
    // one passed.
    EXPECT_THROW(demo::SchreibeLigen(programm, {kleineLigen()[1]}), std::invalid_argument);
    EXPECT_EQ(alleDateien(programm), vorher);
}

TEST_F(DemoLigen, TheSameCallWritesTheSameBytes) {
    const QString erstes = tmp.filePath(QStringLiteral("erstes"));
    const QString zweites = tmp.filePath(QStringLiteral("zweites"));
    demo::SchreibeLigen(erstes, kleineLigen());
    QStringList schritte;
    // Only this call passes a progress callback, so equal bytes also show that reporting does not
    // affect the output, and that the first run leaves nothing behind that alters the second.
    demo::SchreibeLigen(zweites, kleineLigen(), [&schritte](const QString& s) { schritte << s; });
    const auto a = alleDateien(erstes);
    // Guards the comparison below, which two empty directories would pass as well.
    EXPECT_GT(a.size(), 20u);
    EXPECT_EQ(a, alleDateien(zweites));
    // The progress names each league, then each of its seasons.
    const QStringList erwartet{QStringLiteral("Demo-Oberliga Süd: Spielzeiten, Kader und Spieldetails"),
                               QStringLiteral("Demo-Oberliga Süd: Statistiken 2005/06"),
                               QStringLiteral("Demo-Oberliga Süd: Statistiken 2006/07"),
                               QStringLiteral("Demo-Straßenliga: Spielzeiten, Kader und Spieldetails"),
                               QStringLiteral("Demo-Straßenliga: Statistiken 2006/07")};
    EXPECT_EQ(schritte, erwartet);
}

// The derived statistics are those the program's rebuild makes of the stored data: the club
// cautions stand on their matchdays' statistics and on the cards of their matches' referees, and a
// rebuild of either league changes no file.
TEST_F(DemoLigen, TheStatisticsRebuildChangesNoFile) {
    const QString programm = tmp.filePath(QStringLiteral("fedrano"));
    const std::vector<TestLiga::Daten> ligen = demo::SchreibeLigen(programm, kleineLigen());
    const auto vorher = alleDateien(programm);
    for (const TestLiga::Daten& liga : ligen) {
        // Without cautions in the first season the comparison would hold without having tested
        // them.
        ASSERT_FALSE(liga.saisonInhalte.front().verwarnungen.empty()) << liga.ligaName;
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // Works on the open season, so it has to stand between opening and closing; the callback
        // drops the progress texts.
        NeuberechnungStatistiken([](const QString&, const QString&) {});
        SchliesseSaison();
    }
    const auto nachher = alleDateien(programm);
    // Equal sizes together with finding every old name below prove that no file was added or
    // removed.
    ASSERT_EQ(nachher.size(), vorher.size());
    for (const auto& [name, bytes] : vorher) {
        const auto neu = nachher.find(name);
        ASSERT_NE(neu, nachher.end()) << name.toStdString();
        // A plain truth check keeps a failure down to the file name instead of printing both
        // contents.
        EXPECT_TRUE(neu->second == bytes) << name.toStdString();
    }
}

}  // namespace
