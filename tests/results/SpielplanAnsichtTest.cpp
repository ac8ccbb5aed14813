// The matchday fixture view without a window: the rows of a matchday, the halves of the
// printout, the band height rule and the text export of 1, 3 and 5 matchdays and of a range
// beyond the season.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TextExport.h"
#include "results/SpielplanAnsicht.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "SpielplanSaison.h"

namespace {

class SpielplanAnsichtTest : public spielplantest::SpielplanSaison {};

TEST_F(SpielplanAnsichtTest, RowsOfAMatchday) {
    const TSpielplanAnsichtSpieltag tag = SpielplanAnsichtSpieltag(3);
    EXPECT_EQ(tag.Titel, QStringLiteral("3. Spieltag"));
    EXPECT_EQ(tag.Datum, QStringLiteral("16.08.2003"));
    ASSERT_EQ(tag.Zeilen.size(), 3u);
    // The engine's order: dates ascending, the bye last.
    EXPECT_EQ(tag.Zeilen[0].Paarung, QStringLiteral("Bochum - Essen"));
    EXPECT_TRUE(tag.Zeilen[0].Datum.isEmpty());
    EXPECT_EQ(tag.Zeilen[1].Paarung, QStringLiteral("Celle - Aachen"));
    EXPECT_EQ(tag.Zeilen[1].Datum, QStringLiteral("17.08.03"));
    EXPECT_EQ(tag.Zeilen[1].Anstoss, QStringLiteral("15:30"));
    EXPECT_EQ(tag.Zeilen[2].Paarung, QStringLiteral("Spielfrei  :  Dresden"));
    EXPECT_TRUE(tag.Zeilen[2].Spielfrei);
}

TEST_F(SpielplanAnsichtTest, AnAnnulledMatchIsMarked) {
    spiel(2, 1, 4, 2, 3, 0, 0, 2, "09082003");
    const TSpielplanAnsichtSpieltag tag = SpielplanAnsichtSpieltag(2);
    bool annulliert = false;
    for (const TSpielplanAnsichtZeile& z : tag.Zeilen) annulliert |= z.Annulliert && z.Paarung.startsWith("Bochum");
    EXPECT_TRUE(annulliert);
}

TEST_F(SpielplanAnsichtTest, PrintedHalves) {
    const TSpielplanHaelfte h = SpielplanHaelfte(1);
    EXPECT_EQ(h.Titel, QStringLiteral("1. Spieltag"));
    // The match without a kick-off comes first and makes "no kick-off" the most frequent one:
    // the match with a kick-off gets its date and time in brackets.
    EXPECT_EQ(h.Datum, QStringLiteral("02.08.2003"));
    EXPECT_EQ(h.Zeilen[0].Paarung, QStringLiteral("Celle - Dresden"));
    EXPECT_EQ(h.Zeilen[1].Paarung, QStringLiteral("Aachen - Bochum (02.08.03 - 15:30)"));
    EXPECT_EQ(h.Zeilen[1].Ergebnis, QStringLiteral("2:1"));
    EXPECT_EQ(h.Zeilen[2].Paarung, QStringLiteral("Spielfrei : Essen"));
    EXPECT_TRUE(h.Zeilen[3].Paarung.isEmpty());

    const TSpielplanHaelfte verlegt = SpielplanHaelfte(3);
    EXPECT_EQ(verlegt.Datum, QStringLiteral("16.08.2003"));
    EXPECT_EQ(verlegt.Zeilen[1].Paarung, QStringLiteral("Celle - Aachen (17.08.03 - 15:30)"));

    anstosszeiten({spielplantest::zusatz(1, 1, "15", "30", "", ""), spielplantest::zusatz(2, 1, "15", "30", "", "")});
    EXPECT_EQ(SpielplanHaelfte(1).Datum, QStringLiteral("02.08.2003 - 15:30 Uhr"));
    EXPECT_EQ(SpielplanHaelfte(1).Zeilen[0].Paarung, QStringLiteral("Aachen - Bochum"));
}

TEST_F(SpielplanAnsichtTest, RowCountAndBandHeight) {
    EXPECT_EQ(SpielplanReportZeilen(1, 1), 1);
    EXPECT_EQ(SpielplanReportZeilen(1, 5), 3);
    EXPECT_EQ(SpielplanReportZeilen(3, 1), 0);
    EXPECT_EQ(SpielplanReportZeilen(9, 99), 1);  // the season has 10 matchdays
    struct Fall {
        double oben, erwartet;
    };
    for (const Fall f : {Fall{40, 90}, Fall{94, 144}, Fall{95, 120}, Fall{184, 209}, Fall{185, 200}}) {
        EXPECT_EQ(SpielplanBandHoehe(200, f.oben), f.erwartet) << f.oben;
    }
}

TEST_F(SpielplanAnsichtTest, ExportMatchesItsGoldenFiles) {
    struct Fall {
        int von, bis;
        const char* datei;
    };
    for (const Fall f : {Fall{1, 1, "spielplan_1"}, Fall{1, 3, "spielplan_3"}, Fall{1, 5, "spielplan_5"},
                         Fall{9, 99, "spielplan_bis99"}}) {
        SCOPED_TRACE(f.datei);
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("s.txt"));
        SchreibeTextDatei(pfad, SpielplanExport(QStringLiteral("Testliga Saison 2003/04"), f.von, f.bis));
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/%1.txt").arg(QString::fromLatin1(f.datei)),
                      leseDateiBytes(pfad));
    }
    AusgabeZeilen.freigeben();
}

TEST_F(SpielplanAnsichtTest, ExportPlacesHalvesAndEndsResultsInTheirColumns) {
    const int n = SpielplanExport(QStringLiteral("L"), 1, 3);
    EXPECT_EQ(n, 3 + 3 + 2 + 3);
    EXPECT_TRUE(AusgabeZeilen[3].text().startsWith(QStringLiteral("1.Spieltag")));
    EXPECT_EQ(AusgabeZeilen[3].text().mid(67, 10), QStringLiteral("2.Spieltag"));
    EXPECT_TRUE(AusgabeZeilen[8].text().startsWith(QStringLiteral("3.Spieltag")));
    // Results end in column c + 63: "1:1" of the left half in 64, "0:2" of the right half in 131.
    EXPECT_EQ(AusgabeZeilen[4].text().mid(61, 3), QStringLiteral("1:1"));
    EXPECT_EQ(AusgabeZeilen[4].text().mid(128, 3), QStringLiteral("0:2"));
    EXPECT_EQ(SpielplanExport(QStringLiteral("L"), 3, 1), 3);
    AusgabeZeilen.freigeben();
}

}  // namespace
