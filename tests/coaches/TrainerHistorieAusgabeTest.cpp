// The outputs of the coach history: the page count the output dialog offers, the text export
// (golden files beside the test: one page, a period over two lines at a page's end, more than
// 199 lines) and the printout as recorded page by page.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "coaches/HistorienLigen.h"
#include "coaches/TrainerHistorie.h"
#include "coaches/TrainerHistorieAusgabe.h"
#include "coaches/TrainerHistorieReport.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "support/Golden.h"
#include "support/TestDateien.h"

namespace {

using historie::HistorienLigen;

// Checks how a coach's history is divided into pages and laid out, both as a text file and as a
// printout. The page count is tested on plain numbers; the other tests share a fixture that
// computes the history of one coach, Rehbein, for a fixed day. Some pass that computed history on,
// others replace its rows with made-up ones from zeilen(), whose number and station starts put a
// page break exactly where it is wanted. The text export is written to a file and read back as
// bytes, while the printout is examined page by page as recorded texts.
TEST(TrainerHistorieSeiten, TwentyThreeRowsLessOnePerLeagueAndAtLeastOne) {
    struct Fall {
        int zeilen;
        int ligen;
        int seiten;
    };
    // With 2 leagues a page has 23 - 2 = 21 rows: 21 rows fill one page, 22 need a second and 43 a
    // third. No rows give 0 pages. With 22 leagues one row a page is left, and from 23 on the
    // difference would be zero or negative, so it is held at one.
    const Fall faelle[] = {
        {0, 2, 0},  {21, 2, 1}, {22, 2, 2}, {43, 2, 3}, {23, 0, 1},
        {24, 0, 2}, {3, 22, 3}, {3, 23, 3}, {3, 40, 3},  // 23 or more leagues: one row a page, never a wrapped count
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TrainerHistorieSeiten(f.zeilen, f.ligen), f.seiten) << f.zeilen << " " << f.ligen;
}

// The history is computed in SetUp from global state, so the order there matters: the countries
// and Rehbein's records must exist and the Bundesliga must be open before TrainerHistorie is
// built.
class TrainerHistorieAusgabe : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        Laender = std::make_unique<TLaender>();
        schreibeRehbein();
        oeffneBundesliga();
        h = std::make_unique<TrainerHistorie>(rehbein());
        // Today's date is set before Ermittle() runs, so the results do not change with the day on
        // which the tests are run.
        h->SetzeHeute(QDate(2003, 5, 1));
        h->Ermittle();
    }
    void TearDown() override {
        Laender.reset();
        // The output lines are global and would otherwise carry over into the next test.
        AusgabeZeilen.freigeben();
        HistorienLigen::TearDown();
    }

    // The export written to a file, as the program writes it.
    QByteArray export_(const std::vector<QStringList>& zeilen) {
        // Reading the file back as raw bytes keeps the line ends visible: after a split at '\n'
        // each line still has its '\r'.
        const QString datei = tmp.filePath(QStringLiteral("historie.txt"));
        SchreibeTextDatei(datei, TrainerHistorieExport(*h, QStringLiteral("Bundesliga"), zeilen));
        return leseDateiBytes(datei);
    }

    // Row `i` of a made-up history: with `neu` the first season of a station, whose period takes
    // two lines, otherwise a further season of the station above.
    static QStringList zeile(int i, bool neu) {
        // The second year is cut to two digits and padded with a zero: row 61 gives "1961/62", row
        // 99 gives "1999/00". The season is different for each row, so the tests can use it to
        // find one.
        const QString saison = QStringLiteral("%1/%2").arg(1900 + i).arg((i + 1) % 100, 2, 10, QChar(u'0'));
        return {neu ? QStringLiteral("Verein %1").arg(i) : QString(),
                neu ? QStringLiteral("Juli %1     - 30.06.%2").arg(1900 + i).arg(1902 + i) : QString(),
                neu ? QStringLiteral("Cheftrainer") : QString(),
                neu ? QStringLiteral("  12") : QStringLiteral(" "),
                QStringLiteral("    3"),
                QStringLiteral(" "),
                QString(),
                saison,
                QStringLiteral("Liga %1").arg(i),
                i % 7 == 0 ? QStringLiteral("Meister") : QString()};
    }
    // `anzahl` rows; every `station`-th begins a station (0: none does).
    static std::vector<QStringList> zeilen(int anzahl, int station) {
        std::vector<QStringList> z;
        // Comparing with 1 % station instead of 1 lets station = 1 begin a station on every row,
        // since i % 1 is 0. With 3, rows 1, 4, 7 and so on begin one. The test for station > 0
        // comes first and prevents a division by zero.
        for (int i = 1; i <= anzahl; ++i) z.push_back(zeile(i, station > 0 && i % station == 1 % station));
        return z;
    }
    // Gives the first line that contains the text, or -1 if there is none. Asserting a result
    // greater than 0 therefore rules out both a missing text and one in the very first line.
    static qsizetype finde(const QList<QByteArray>& zeilen, const QByteArray& text) {
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].contains(text)) return i;
        }
        return -1;
    }

    std::unique_ptr<TrainerHistorie> h;
};

TEST_F(TrainerHistorieAusgabe, OnePageOfTheComputedHistory) {
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerhistorie_eine_seite.txt"), export_(h->HistorieZellen()));
}

TEST_F(TrainerHistorieAusgabe, APeriodOverTwoLinesAtTheEndOfAPageKeepsItsEnd) {
    // The leagues take lines 9 to 13, so the first page holds 27 rows; row 27 begins a station.
    std::vector<QStringList> z = zeilen(40, 0);
    // Index 26 is row 27, the last one of the first page. It is the single row that begins a
    // station, with the period "Juli 1927     - 30.06.1929", so its second line falls right at the
    // page's end.
    z[26] = zeile(27, true);
    const QByteArray text = export_(z);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerhistorie_seitenende.txt"), text);
    const QList<QByteArray> zeile = text.split('\n');
    const qsizetype ende = finde(zeile, QByteArray(30, ' ') + "30.06.1929");
    EXPECT_EQ(zeile[ende].indexOf("30.06.1929"), 30) << "at column 31, alone on its line";
    ASSERT_GT(ende, 0);
    // The page may close only after the period's second line; closing by the row count alone would
    // cut off the end date or push it onto the next page.
    EXPECT_TRUE(zeile[ende + 1].startsWith(QByteArray(145, '_'))) << "the rule follows the period's end";
    EXPECT_TRUE(zeile[ende + 2].contains("Seite 1"));
}

TEST_F(TrainerHistorieAusgabe, MoreThanAHundredAndNinetyNineLines) {
    // Of the 150 rows, 50 begin a station (1, 4 and so on up to 148), so periods over two lines
    // occur all through the pages.
    const QByteArray text = export_(zeilen(150, 3));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerhistorie_lang.txt"), text);
    const QList<QByteArray> zeile = text.split('\n');
    EXPECT_GT(zeile.size(), 200);
    // 145 characters and the '\r' that the split leaves on each line.
    for (const QByteArray& z : zeile) EXPECT_LE(z.size(), 146) << z.constData();
    EXPECT_TRUE(text.contains("Seite 5\r\n"));
    EXPECT_TRUE(text.contains("Liga 150 "));
}

TEST_F(TrainerHistorieAusgabe, TheLastPageClosesBelowItsLastRowAndAFullLastPageRepeatsTheColumnHeads) {
    // Page 2 holds 35 rows; with 27 + 34 the count stands at 43 after the last row, whose own
    // line the closing rule would take.
    {
        // Row 61 is the last one, season 1961/62, and leaves page 2 one row short of full. The
        // closing rule must stand on the line after it and not overwrite it.
        const QList<QByteArray> zeile = export_(zeilen(27 + 34, 0)).split('\n');
        const qsizetype letzte = finde(zeile, "1961/62");
        ASSERT_GT(letzte, 0);
        EXPECT_TRUE(zeile[letzte + 1].startsWith("____")) << zeile[letzte + 1].constData();
        EXPECT_TRUE(zeile[letzte + 2].contains("Seite 2"));
    }
    {
        // 27 rows fill the first page exactly, so the page is closed and the column heads for the
        // next one are already written when the rows run out. The text ends with a line end, which
        // is why the split gives an empty last element.
        const QList<QByteArray> zeile = export_(zeilen(27, 0)).split('\n');
        ASSERT_GE(zeile.size(), 4);
        // ... rule, "Seite 1", the column heads and their rule, then the end of the file.
        EXPECT_TRUE(zeile[zeile.size() - 4].contains("Seite 1"));
        EXPECT_TRUE(zeile[zeile.size() - 3].startsWith("Verein"));
        EXPECT_TRUE(zeile[zeile.size() - 2].startsWith("____"));
        EXPECT_TRUE(zeile.back().isEmpty());
    }
}

TEST_F(TrainerHistorieAusgabe, TheHeadIsTheRecordReadLastAndLinkedLeaguesAreNotExported) {
    const QList<QByteArray> zeile = export_(h->HistorieZellen()).split('\n');
    EXPECT_EQ(zeile[0], "Bundesliga" + QByteArray(135, ' ') + '\r') << "every line 145 characters";
    EXPECT_EQ(zeile[1].trimmed(), "Trainer Historie");
    EXPECT_EQ(zeile[4].indexOf("Otto Rehbein"), 66) << "centred: (145 - 12) / 2 = 66.5, to the even 66, + 1";
    EXPECT_EQ(zeile[5].indexOf("09.08.1938"), 68) << "(145 - 10) / 2 = 67.5, to the even 68, + 1";
    // The country with its brackets has 13 characters: (145 - 13) / 2 = 66 without rounding. The +
    // 1 is a column counted from 1, so index 66 is column 67.
    EXPECT_EQ(zeile[6].indexOf("(Deutschland)"), 66);
    EXPECT_EQ(zeile[10].indexOf("Bundesliga"), 40);
    // Index 89 is column 90, so the three digits fill columns 90 to 92.
    EXPECT_EQ(zeile[10].indexOf("120"), 89) << "ends at column 92";
    EXPECT_EQ(zeile[11].indexOf("Serie A"), 40) << "the linked Regionalliga is left out";
    EXPECT_TRUE(zeile[12].startsWith(QByteArray(40, ' ') + QByteArray(66, '_')));
    EXPECT_TRUE(zeile[15].startsWith("Verein"));
}

TEST_F(TrainerHistorieAusgabe, ThePrintoutShowsTheLeaguesOnItsFirstPageOnly) {
    TTrainerHistorieDruck daten;
    daten.Trainer = rehbein();
    daten.Ligen = h->LigenZellen();
    // 80 rows are enough for at least three pages, so there are pages after the first on which the
    // leagues must be missing.
    daten.Zeilen = zeilen(80, 4);
    report::Report bericht(QPageLayout::Landscape);
    BaueTrainerHistorieReport(bericht, daten);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 3);
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        SCOPED_TRACE(s);
        const report::ReportSeite& seite = dok.seite(s);
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Trainer Historie")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Rehbein, Otto")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("(09.08.1938)")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(s)));
        // The made-up rows name their leagues "Liga 1" to "Liga 80", so "Serie A" can come from
        // the table of leagues alone and shows whether that table is on the page.
        EXPECT_EQ(seite.enthaelt(QStringLiteral("Serie A")), s == 1);
        EXPECT_EQ(seite.enthaelt(QStringLiteral("Einsätze")), s == 1);
        EXPECT_EQ(seite.enthaelt(QStringLiteral("Deutschland")), s == 1);
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Zwischen                   Tätigkeit")));
    }
    // Every row once, in order.
    QStringList saisons;
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        for (const QString& t : dok.seite(s).texte()) {
            // Picks out the seasons by their shape, seven characters with a slash at index 4, as
            // in "1901/02". Each row has one, so they stand for the rows and their order across
            // the pages.
            if (t.size() == 7 && t[4] == u'/') saisons << t;
        }
    }
    ASSERT_EQ(saisons.size(), 80);
    EXPECT_EQ(saisons.front(), QStringLiteral("1901/02"));
    EXPECT_EQ(saisons.back(), QStringLiteral("1980/81"));
    const QStringList erste = dok.seite(1).texte();
    EXPECT_TRUE(erste.contains(QStringLiteral("Bundesliga")));
    EXPECT_TRUE(erste.contains(QStringLiteral("120")));
    EXPECT_TRUE(erste.contains(QStringLiteral("*"))) << "the linked league's entry";
}

TEST_F(TrainerHistorieAusgabe, ThePrintoutWithMoreThanFourLeaguesListsTheFirstFour) {
    TTrainerHistorieDruck daten;
    daten.Trainer = rehbein();
    for (int i = 1; i <= 6; ++i)
        daten.Ligen.push_back({QStringLiteral("Liga %1").arg(i), QStringLiteral("     1"), " ", " ", " "});
    // Three rows name no league beyond "Liga 3", so "Liga 4" and "Liga 5" could get onto the page
    // solely through the table of leagues.
    daten.Zeilen = zeilen(3, 0);
    report::Report bericht(QPageLayout::Landscape);
    BaueTrainerHistorieReport(bericht, daten);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Liga 4")));
    EXPECT_FALSE(dok.seite(1).enthaelt(QStringLiteral("Liga 5")));
}

}  // namespace
