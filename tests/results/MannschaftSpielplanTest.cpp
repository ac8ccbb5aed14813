// One club's fixtures without a window: the rows (bye, a matchday without the club, a ruled
// result, a moved match), the three sorts, the cell texts and the two exports against golden
// files.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

#include "core/TextExport.h"
#include "results/MannschaftSpielplan.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "SpielplanSaison.h"

namespace {

// Takes the rows of club 1 and follows them through the steps a window would use: collecting,
// sorting, turning into cell texts and exporting as text. Both exports put their lines into the
// shared AusgabeZeilen and return the number of the last one. A test then either hands that number
// to export_, which writes the lines to a file and frees them, or reads the lines itself and frees
// them at its end. Lines have to be inspected before they are freed, and a second export in the
// same test relies on the first one's lines being gone.
class MannschaftSpielplanTest : public spielplantest::SpielplanSaison {
protected:
    // Reduces rows to their matchday numbers, so one comparison checks a whole sort order. A 0 in
    // the result is the row of the matchday without the club.
    static std::vector<int> spieltage(const std::vector<TSpielInfo>& zeilen) {
        std::vector<int> s;
        for (const TSpielInfo& z : zeilen) s.push_back(z.Spieltag);
        return s;
    }
    static QByteArray export_(int zeilen) {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("e.txt"));
        SchreibeTextDatei(pfad, zeilen);
        // Only after the write: SchreibeTextDatei gets just a path and a count, and takes the text
        // from these shared lines.
        AusgabeZeilen.freigeben();
        return leseDateiBytes(pfad);
    }
};

TEST_F(MannschaftSpielplanTest, RowsPerMatchdayWithByeRulingAndAMatchdayWithoutTheClub) {
    const TMannschaftSpielplan plan = ErmittleMannschaftSpielplan(1);
    // Five matchdays and one extra row. Index i holds matchday i + 1 for the first five, and the
    // row with matchday 0 comes last until a sort moves it.
    ASSERT_EQ(plan.Zeilen.size(), 6u);
    EXPECT_TRUE(plan.MitUrteil);
    const TSpielInfo& sieg = plan.Zeilen[0];
    EXPECT_EQ(sieg.Ergebnis, QStringLiteral("2:1"));
    EXPECT_EQ(sieg.Ausgang, 'S');
    EXPECT_EQ(sieg.Wochentag, QStringLiteral("Sa"));
    EXPECT_EQ(sieg.Anstoss, QStringLiteral("15:30"));
    // A bye is recognised by guest club 0. It still has its matchday, match number and date, but
    // its outcome is a blank.
    const TSpielInfo& frei = plan.Zeilen[1];
    EXPECT_EQ(frei.Spieltag, 2);
    EXPECT_EQ(frei.SpielNummer, 6);
    EXPECT_EQ(frei.GastVerein, 0);
    EXPECT_EQ(frei.Datum, QStringLiteral("09082003"));
    EXPECT_EQ(frei.Ausgang, ' ');
    // The weekday has to belong to the moved date: 17 August 2003 is a Sunday, while the first
    // matchday was played on a Saturday.
    const TSpielInfo& verlegt = plan.Zeilen[2];
    EXPECT_EQ(verlegt.Datum, QStringLiteral("17082003"));
    EXPECT_EQ(verlegt.Wochentag, QStringLiteral("So"));
    EXPECT_EQ(verlegt.Ausgang, 'U');
    EXPECT_EQ(verlegt.SpielNummerText, QStringLiteral("B-7"));
    // The trailing asterisk marks the single ruled result; MitUrteil above says for the whole plan
    // that the explaining note is needed.
    const TSpielInfo& urteil = plan.Zeilen[3];
    EXPECT_TRUE(urteil.Ergebnis.endsWith(u'*')) << urteil.Ergebnis.toStdString();
    const TSpielInfo& offen = plan.Zeilen[4];
    EXPECT_EQ(offen.Spielstatus, 0);
    EXPECT_EQ(offen.Spielort, QStringLiteral("Stadion Essen"));
    // Rank 0 is the lowest, so a match still to be played sorts behind wins, draws and losses.
    EXPECT_EQ(offen.AusgangRang, 0);
    const TSpielInfo& ohne = plan.Zeilen[5];
    EXPECT_EQ(ohne.Spieltag, 0);
    EXPECT_EQ(ohne.SpielNummer, 0);
    EXPECT_TRUE(ohne.Datum.isEmpty());
}

TEST_F(MannschaftSpielplanTest, ThreeSorts) {
    std::vector<TSpielInfo> zeilen = ErmittleMannschaftSpielplan(1).Zeilen;
    SortiereSpielplan(zeilen, SpielplanSortierung::Spieltag);
    // The row collected last comes first here, because its matchday is 0.
    EXPECT_EQ(spieltage(zeilen), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    SortiereSpielplan(zeilen, SpielplanSortierung::Datum);
    // The same order as by matchday: the row without a date goes first, and the match moved to 17
    // August still lies before matchday 4.
    EXPECT_EQ(spieltage(zeilen), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Wins first by matchday, then draws, losses and the rest by matchday.
    SortiereSpielplan(zeilen, SpielplanSortierung::Ausgang);
    std::vector<char> ausgang;
    for (const TSpielInfo& z : zeilen) ausgang.push_back(z.Ausgang);
    EXPECT_EQ(ausgang.front(), 'S');
    EXPECT_EQ(zeilen.back().AusgangRang, 0);
    // Compares neighbours only, which is enough for the whole list: the rank may never rise, and
    // within one rank the matchday must grow strictly.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        EXPECT_GE(zeilen[i - 1].AusgangRang, zeilen[i].AusgangRang);
        if (zeilen[i - 1].AusgangRang == zeilen[i].AusgangRang) {
            EXPECT_LT(zeilen[i - 1].Spieltag, zeilen[i].Spieltag);
        }
    }
}

TEST_F(MannschaftSpielplanTest, SortingByDatePutsAMovedMatchAfterALaterMatchday) {
    std::vector<TSpielInfo> zeilen = ErmittleMannschaftSpielplan(1).Zeilen;
    // Dates are stored day first. Compared as plain text, "01092003" would come before "02082003";
    // the expected last place shows that year and month must count before the day.
    zeilen[2].Datum = QStringLiteral("01092003");
    SortiereSpielplan(zeilen, SpielplanSortierung::Datum);
    EXPECT_EQ(spieltage(zeilen), (std::vector<int>{0, 1, 2, 4, 5, 3}));
}

TEST_F(MannschaftSpielplanTest, CellTexts) {
    struct Fall {
        const char* ergebnis;
        const char* zelle;
    };
    // The padding depends on the text: a one-digit home score gets four blanks, "10:1" two, a word
    // one, and a result with a bracketed score none. A trailing asterisk changes nothing, and an
    // empty result becomes four blanks, not an empty cell.
    const Fall faelle[] = {
        {"2:1", "    2:1"},       {"10:1", "  10:1"}, {"(1:0) 0:2", "(1:0) 0:2"}, {"2:1*", "    2:1*"},
        {"(1:0) 0:2*", "(1:0) 0:2*"}, {"ausgef.", " ausgef."}, {"verlegt", " verlegt"}, {"", "    "},
    };
    TSpielInfo z;
    // Any guest club other than 0 will do; with 0 the row would count as a bye.
    z.GastVerein = 2;
    for (const Fall& f : faelle) {
        z.Ergebnis = QString::fromUtf8(f.ergebnis);
        EXPECT_EQ(SpielplanZellen(z).Ergebnis, QString::fromUtf8(f.zelle)) << f.ergebnis;
    }

    const std::vector<TSpielInfo> zeilen = ErmittleMannschaftSpielplan(1).Zeilen;
    const TSpielplanZellen sieg = SpielplanZellen(zeilen[0]);
    // One-digit matchdays get two leading blanks and two-digit ones none, as "12." shows further
    // down.
    EXPECT_EQ(sieg.Spieltag, QStringLiteral("  1."));
    EXPECT_EQ(sieg.Datum, QStringLiteral("02.08.03  (Sa)    15:30"));
    EXPECT_EQ(sieg.Paarung, QStringLiteral("Aachen - Bochum"));
    EXPECT_FALSE(sieg.ZweiZeilen);
    EXPECT_EQ(SpielplanZellen(zeilen[1]).Paarung, QStringLiteral("S p i e l f r e i"));
    // Without a venue the cell holds the match number alone. With both, as in the open match
    // below, they are joined by a line break and ZweiZeilen tells the grid row to hold two lines.
    EXPECT_EQ(SpielplanZellen(zeilen[2]).Spielort, QStringLiteral("Spielnummer: B-7"));
    const TSpielplanZellen offen = SpielplanZellen(zeilen[4]);
    EXPECT_EQ(offen.Spielort, QStringLiteral("Stadion Essen\nSpielnummer: A-13"));
    EXPECT_TRUE(offen.ZweiZeilen);
    const TSpielplanZellen ohne = SpielplanZellen(zeilen[5]);
    // Matchday 0 must not appear as "0."; the cell gets a single blank.
    EXPECT_EQ(ohne.Spieltag, QStringLiteral(" "));
    EXPECT_TRUE(ohne.Datum.isEmpty());
    EXPECT_EQ(SpielortTitel(zeilen), QStringLiteral("Spielort / Spielnummer"));

    TSpielInfo dienstag;
    dienstag.Spieltag = 12;
    dienstag.Datum = QStringLiteral("05082003");
    dienstag.Wochentag = QStringLiteral("Di");
    EXPECT_EQ(SpielplanZellen(dienstag).Spieltag, QStringLiteral("12."));
    // Without a kick-off time the date cell keeps trailing blanks after the weekday.
    EXPECT_EQ(SpielplanZellen(dienstag).Datum, QStringLiteral("05.08.03  (Di)     "));
}

TEST_F(MannschaftSpielplanTest, PortraitExportMatchesItsGoldenFiles) {
    TSpielplanKopf kopf{QStringLiteral("Testliga Saison 2003/04"), SpielplanSortierung::Spieltag,
                        QStringLiteral("Aachen"), true};
    std::vector<TSpielInfo> zeilen = ErmittleMannschaftSpielplan(1).Zeilen;
    SortiereSpielplan(zeilen, SpielplanSortierung::Spieltag);
    const int mitAnstoss = MaSpielplanHochformatExport(zeilen, kopf);
    EXPECT_EQ(mitAnstoss, 60);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/maspielplan_hoch_anstoss.txt"), export_(mitAnstoss));

    // The second golden file covers a plan without kick-off times and without the ruling note. The
    // rows are not sorted again although the heading now names the date: for this season both
    // orders are the same.
    for (TSpielInfo& z : zeilen) z.Anstoss.clear();
    kopf.Sortierung = SpielplanSortierung::Datum;
    kopf.UrteilHinweis = false;
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/maspielplan_hoch.txt"),
                  export_(MaSpielplanHochformatExport(zeilen, kopf)));
}

// 46 matchdays fill the portrait page beyond line 60: every line is written, the ruling note
// after the last row included.
TEST_F(MannschaftSpielplanTest, PortraitExportOfALongSeasonKeepsTheRulingNote) {
    std::vector<TSpielInfo> zeilen(46);
    for (int i = 0; i < 46; ++i) {
        zeilen[static_cast<std::size_t>(i)].Spieltag = static_cast<std::uint16_t>(i + 1);
        zeilen[static_cast<std::size_t>(i)].GastVerein = 2;
    }
    const int n = MaSpielplanHochformatExport(zeilen, {QStringLiteral("L"), SpielplanSortierung::Spieltag,
                                                       QStringLiteral("Aachen"), true});
    EXPECT_EQ(n, 12 + 46 + 3);
    EXPECT_EQ(AusgabeZeilen[n].text().trimmed(), UrteilHinweis);
    EXPECT_TRUE(AusgabeZeilen[58].text().startsWith(QStringLiteral(" 46.")));
    // No file is written in this test, so the shared lines have to be freed by hand.
    AusgabeZeilen.freigeben();
}

// Two pages: rows with match-number lines cross the page end, each number line follows its
// row, and the last page closes with the note, the rule and the page number on lines 41 to 43.
TEST_F(MannschaftSpielplanTest, LandscapeExportMatchesItsGoldenFile) {
    const std::vector<TSpielInfo> basis = ErmittleMannschaftSpielplan(1).Zeilen;
    std::vector<TSpielInfo> zeilen;
    // Seven copies of the six rows make 42, enough to run past one landscape page. They stay in
    // collected order; the sort in the heading is only printed.
    for (int i = 0; i < 7; ++i) zeilen.insert(zeilen.end(), basis.begin(), basis.end());
    const int n = MaSpielplanQuerformatExport(zeilen, {QStringLiteral("Testliga Saison 2003/04"),
                                                      SpielplanSortierung::Ausgang, QStringLiteral("Aachen"), true});
    // Lines count from 1. The width check has to come before export_, which frees them.
    for (int z = 1; z <= n; ++z) EXPECT_LE(AusgabeZeilen[z].laenge(), 124) << z;
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/maspielplan_quer.txt"), export_(n));
}

// A result decided by the sports court, "(0:3) 2:0*", is longer than the room behind its column
// in the 124 columns: it ends in the last column, whole.
TEST_F(MannschaftSpielplanTest, LandscapeExportKeepsEveryResultWhole) {
    const std::vector<TSpielInfo> zeilen = ErmittleMannschaftSpielplan(1).Zeilen;
    const int n = MaSpielplanQuerformatExport(zeilen, {QStringLiteral("L"), SpielplanSortierung::Spieltag,
                                                      QStringLiteral("Aachen"), true});
    int geprueft = 0;
    for (const TSpielInfo& z : zeilen) {
        const QString ergebnis = SpielplanZellen(z).Ergebnis.trimmed();
        if (ergebnis.isEmpty()) continue;
        bool gefunden = false;
        for (int l = 10; l <= n && !gefunden; ++l) {
            const QString text = AusgabeZeilen[l].text();
            // Demanding the result at the very end of the line is what detects a cut: a shortened
            // "(0:3) 2:0*" would no longer match.
            gefunden = text.contains(SpielplanZellen(z).Paarung) && text.trimmed().endsWith(ergebnis);
        }
        EXPECT_TRUE(gefunden) << ergebnis.toStdString();
        ++geprueft;
    }
    // Rows without a result are skipped, so this makes sure the loop has checked at least one.
    EXPECT_GT(geprueft, 0);
    AusgabeZeilen.freigeben();
}

TEST_F(MannschaftSpielplanTest, LandscapeLastPageWithoutRoomClosesAfterItsLastRow) {
    std::vector<TSpielInfo> zeilen(32);
    for (int i = 0; i < 32; ++i) zeilen[static_cast<std::size_t>(i)].Spieltag = static_cast<std::uint16_t>(i + 1);
    const int n = MaSpielplanQuerformatExport(zeilen, {QStringLiteral("L"), SpielplanSortierung::Spieltag,
                                                      QStringLiteral("Aachen"), true});
    // Rows on lines 10 to 41; the note, the rule and the page number follow them.
    EXPECT_EQ(n, 44);
    EXPECT_EQ(AusgabeZeilen[42].text().trimmed(), UrteilHinweis);
    EXPECT_EQ(AusgabeZeilen[43].text(), QString(124, u'_'));
    EXPECT_EQ(AusgabeZeilen[44].text().trimmed(), QStringLiteral("Seite 1"));
    AusgabeZeilen.freigeben();
}

}  // namespace
