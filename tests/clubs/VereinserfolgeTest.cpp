// A club's titles without a window, on a champions store and coach success records built here:
// the overview's club list and year lists, the ranking's counts, orders and cells, and both
// text exports against their golden files at a page break.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "clubs/Vereinserfolge.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "core/TextExport.h"
#include "support/Golden.h"
#include "support/TestDateien.h"

namespace {

// Starting from the store's empty entry leaves the fields not set here at their blank values. A
// club number of 0 with a name describes a club known by name alone, as "Fremd FC" is in the
// tests.
TChampionEintrag titel(char art, const char* jahr, std::uint16_t verein, const char* name = "", const char* wappen = "") {
    TChampionEintrag e = TNationaleChampion::LeererEintrag();
    e.Satzart = 'S';
    e.Titelart = art;
    e.Jahr = jahr;
    e.Verein = verein;
    e.Name = name;
    e.Wappen = wappen;
    return e;
}

// A success record with its successes, each: year, club, offsets (13 to 28) of the flags set.
struct Erfolg {
    const char* jahr;
    std::uint16_t verein;
    std::vector<int> flaggen;
    // Written to each listed flag. 1 counts as set; the tests pass 2 or 7 to make damaged flags,
    // which must count nothing.
    std::uint8_t wert = 1;
};

// Successes fill the record from slot 1 on while slot 0 stays zeroed, so the list must fit into
// the slots that follow.
TTrainerErfolge erfolge(std::uint16_t trainer, const std::vector<Erfolg>& liste) {
    TTrainerErfolge s{};
    s.Datensatzart = 'E';
    s.TrainerNummer = trainer;
    int i = 1;
    for (const Erfolg& e : liste) {
        TTrainerErfolg& x = s.Erfolge[i++];
        x.Jahr = e.jahr;
        x.VereinsNummer = e.verein;
        // The flags begin at offset 13, so offset 17 sets Titel[4] and 28 sets Titel[15]. An
        // offset outside 13 to 28 would index outside the flags.
        for (const int f : e.flaggen) x.Titel[f - 13] = e.wert;
    }
    return s;
}

// The club table is global and filled from index 1. It is cleared first, or clubs of an earlier,
// longer list would stay behind the new ones.
void setzeVereine(const std::vector<std::pair<std::uint16_t, const char*>>& vereine) {
    ClearMannschaften();
    int i = 1;
    for (const auto& [nummer, name] : vereine) {
        Mannschaften[i].VereinsNummer = nummer;
        Mannschaften[i].Name = name;
        ++i;
    }
}

class VereinserfolgeTest : public ::testing::Test {
protected:
    // Numbers 1 to 4 are the known clubs; the tests use 0 and 99 for clubs this table cannot
    // resolve.
    void SetUp() override { setzeVereine({{1, "Alpha"}, {2, "Beta"}, {3, "Gamma"}, {4, "Delta"}}); }
    void TearDown() override { ClearMannschaften(); }
};

TEST_F(VereinserfolgeTest, ClubListHoldsOnlyClubsWithTitlesMatchedByNumberOrName) {
    TErfolgsQuellen q;
    q.Titel = {titel('M', "1990", 1, "", "ALPHA"), titel('P', "1991", 0, "Fremd FC"), titel('M', "1992", 1),
               titel('S', "1993", 0, "Fremd FC")};
    // Beta gets into the list through a coach's success alone, while Alpha, already there from the
    // store, must not get a second row for 1996.
    q.Erfolge = {erfolge(7, {{"1995", 2, {15}}, {"1996", 1, {17}}})};
    TErfolgsueberblick u;
    u.SammleVereine(q, "2001/02", "");
    ASSERT_EQ(u.Vereine().size(), 3u);  // Gamma and Delta won nothing
    // The expected order matches first appearance with the store ahead of the successes: Alpha
    // from 1990, Fremd FC from 1991, Beta from 1995.
    EXPECT_EQ(u.Vereine()[0].Name, "Alpha");
    // The crest is the one given with the 1990 entry, with the extension added; the blank crest of
    // Alpha's 1992 entry must not replace it.
    EXPECT_EQ(u.Vereine()[0].Wappen, "ALPHA.bmp");
    EXPECT_EQ(u.Vereine()[1].Name, "Fremd FC");
    EXPECT_EQ(u.Vereine()[1].Nummer, 0);
    EXPECT_EQ(u.Vereine()[2].Name, "Beta");

    u.SammleTitel(q, "Fremd FC");
    EXPECT_EQ(u.HolePokalJahr(1), "1991");
    EXPECT_EQ(u.HoleSupercupJahr(1), "1993");
    EXPECT_EQ(u.HoleMeisterJahr(1), "");
    // Rows are the length of the longest year list, not the number of titles: one cup and one
    // supercup share row 1.
    EXPECT_EQ(u.Zeilen(), 1);
}

TEST_F(VereinserfolgeTest, YearListsNewestFirstAndATitleOfTwoCoachesListedOnce) {
    TErfolgsQuellen q;
    // Alpha's championships arrive as 1990, 2004, 1997, so newest first can only come from
    // sorting. 1999 is Beta's and must not show up.
    q.Titel = {titel('M', "1990", 1), titel('M', "2004", 1), titel('M', "1997", 1), titel('P', "1997", 1),
               titel('M', "1999", 2)};
    // Two coaches of Alpha both hold the Champions League of 2001; one success carries both
    // Champions League flags; a flag of 2 is damage and counts nothing.
    q.Erfolge = {erfolge(7, {{"2001", 1, {17}}, {"1992", 1, {17, 20}}, {"1998", 1, {15, 16}}}),
                 erfolge(8, {{"2001", 1, {17, 19}}, {"2003", 1, {27}, 2}, {"1980", 1, {18}}, {"2012", 1, {26, 28}}})};
    TErfolgsueberblick u;
    u.SammleVereine(q, "2001/02", "");
    u.SammleTitel(q, "Alpha");
    // The three championships set the row count; the Champions League and Europa League lists have
    // two years each.
    EXPECT_EQ(u.Zeilen(), 3);
    EXPECT_EQ(u.HoleMeisterJahr(1), "2004");
    EXPECT_EQ(u.HoleMeisterJahr(2), "1997");
    EXPECT_EQ(u.HoleMeisterJahr(3), "1990");
    EXPECT_EQ(u.HoleMeisterJahr(4), "");
    // Positions count from 1. Position 0 and the one past the end both give an empty text, so
    // shorter lists can be asked for rows they don't have.
    EXPECT_EQ(u.HoleMeisterJahr(0), "");
    EXPECT_EQ(u.HoleChampionsLeagueJahr(1), "2001");
    EXPECT_EQ(u.HoleChampionsLeagueJahr(2), "1992");
    EXPECT_EQ(u.HoleChampionsLeagueJahr(3), "");
    EXPECT_EQ(u.HoleLigapokalJahr(1), "1998");
    EXPECT_EQ(u.HoleSupercupJahr(1), "");  // the coach's supercup flag is not the store's
    EXPECT_EQ(u.HoleWeltpokalJahr(1), "2001");
    EXPECT_EQ(u.HoleUEFASupercupJahr(1), "");
    // One list takes both Europa League flags: 2012 comes from flag 26 and 1980 from flag 18.
    EXPECT_EQ(u.HoleEuropaLeagueJahr(1), "2012");
    EXPECT_EQ(u.HoleEuropaLeagueJahr(2), "1980");
    EXPECT_EQ(u.HoleKlubWMJahr(1), "2012");
    EXPECT_EQ(u.HoleEuropapokalJahr(1), "");

    u.SammleTitel(q, "Gamma");  // not in the list: nothing
    // Collecting again replaces the previous club's lists, so the count drops from 3 to 0 although
    // Gamma is in the club table.
    EXPECT_EQ(u.Zeilen(), 0);
}

TEST_F(VereinserfolgeTest, RankingCountsStoreEntriesAndSuccessFlags) {
    struct Fall {
        const char* name;
        std::vector<TChampionEintrag> titel;
        std::vector<Erfolg> erfolge;
        int gesamt;
        // Indexed by title kind: 0 championship, 1 cup, 2 supercup, 4 Champions League, 5 Europa
        // League. Shorter initialisers leave the remaining counts at 0.
        std::array<int, AnzahlTitelarten> anzahl;
    };
    const std::vector<Fall> faelle = {
        {"championship and cup", {titel('M', "1990", 1), titel('P', "1990", 1)}, {}, 2, {1, 1}},
        {"store supercup gives a row only", {titel('S', "1990", 1)}, {}, 0, {}},
        {"coach supercup counts", {}, {{"1990", 1, {16}}}, 1, {0, 0, 1}},
        {"champion and cup flags count nothing", {}, {{"1990", 1, {13, 14, 22, 23, 24, 25}}}, 0, {}},
        {"both Champions League flags once", {}, {{"1990", 1, {17, 20}}}, 1, {0, 0, 0, 0, 1}},
        {"both Europa League flags once", {}, {{"1990", 1, {18, 26}}}, 1, {0, 0, 0, 0, 0, 1}},
        {"every international kind",
         {},
         {{"1990", 1, {15, 17, 18, 27, 21, 28, 19}}},
         7,
         {0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"the same title of two coaches once", {}, {{"1990", 1, {17}}, {"1990", 1, {17}}}, 1, {0, 0, 0, 0, 1}},
        {"damaged flag values", {}, {{"1990", 1, {17, 15}, 7}}, 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TErfolgsQuellen q;
        q.Titel = f.titel;
        // Store-only cases run without any coach record. Otherwise all successes of a case go into
        // the one record of coach 5.
        if (!f.erfolge.empty()) q.Erfolge = {erfolge(5, f.erfolge)};
        const auto zeilen = ZaehleVereinsTitel(q, "2001/02", "");
        // One row is expected even in the three cases with a total of 0: an entry or success
        // naming the club is enough for a row, whether or not its title counts.
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_EQ(zeilen[0].Name, "Alpha");
        EXPECT_EQ(zeilen[0].Gesamt, f.gesamt);
        EXPECT_EQ(zeilen[0].Anzahl, f.anzahl);
    }
}

TEST_F(VereinserfolgeTest, RankingRowsByNumberOrNameAndClubsOfUnknownNumbers) {
    TErfolgsQuellen q;
    q.Titel = {titel('M', "1990", 1), titel('P', "1990", 1), titel('M', "1991", 2), titel('P', "1992", 0, "Fremd FC"),
               titel('M', "1993", 0, "Fremd FC")};
    // Club 99 is not in the club table, yet its title must not be lost: it gets its own row with
    // the number and a blank name.
    q.Erfolge = {erfolge(5, {{"1994", 99, {19}}})};
    const auto zeilen = ZaehleVereinsTitel(q, "2001/02", "");
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].Gesamt, 2);
    EXPECT_EQ(zeilen[1].Gesamt, 1);
    EXPECT_EQ(zeilen[2].Name, "Fremd FC");
    // Both entries have number 0, so only the name joins them: the cup of 1992 and the
    // championship of 1993 make 2.
    EXPECT_EQ(zeilen[2].Gesamt, 2);
    EXPECT_EQ(zeilen[3].Verein, 99);
    EXPECT_EQ(zeilen[3].Name, "");
    EXPECT_EQ(zeilen[3].Anzahl[TitelWeltpokal], 1);
}

// Total and counts are set independently and need not agree; rang("A", 7) has a total of 7 and no
// counts.
TVereinsTitel rang(const char* name, int gesamt, std::array<int, AnzahlTitelarten> anzahl = {}) {
    TVereinsTitel t;
    t.Name = QString::fromUtf8(name);
    t.Gesamt = gesamt;
    t.Anzahl = anzahl;
    return t;
}

QStringList namen(const std::vector<TVereinsTitel>& zeilen) {
    QStringList l;
    for (const auto& z : zeilen) l << z.Name;
    return l;
}

TEST(VereinsTitelOrdnung, TwelveOrdersWithTies) {
    const std::vector<TVereinsTitel> basis = {
        rang("delta", 3, {2, 1}), rang("Alpha", 3, {1, 2}), rang("Überlingen", 5, {0, 0, 0, 0, 5}),
        rang("beta", 1, {1}), rang("Cäsar", 3, {0, 3})};
    struct Fall {
        Titelordnung ordnung;
        QStringList erwartet;
    };
    const std::vector<Fall> faelle = {
        {NachMannschaft, {"Alpha", "beta", "Cäsar", "delta", "Überlingen"}},
        {NachAnzahlTitel, {"Überlingen", "Alpha", "Cäsar", "delta", "beta"}},
        {NachMeister, {"delta", "Alpha", "beta", "Überlingen", "Cäsar"}},
        {NachPokalsieger, {"Cäsar", "Alpha", "delta", "Überlingen", "beta"}},
        {NachChampionsLeague, {"Überlingen", "Alpha", "Cäsar", "delta", "beta"}},
        {NachWeltpokal, {"Überlingen", "Alpha", "Cäsar", "delta", "beta"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(TitelordnungName(f.ordnung).toStdString());
        // Sorting works in place, so each order starts from a fresh copy; otherwise the result of
        // one order could decide the ties of the next.
        auto zeilen = basis;
        // Ties fall back to the total and then to the name, ignoring case. By championships Alpha
        // and beta both have 1, and Alpha leads with 3 titles to 1; Überlingen and Cäsar have
        // none, and Überlingen leads with 5 to 3. Nobody has a Weltpokal, so that order equals the
        // one by total.
        SortiereVereinsTitel(zeilen, f.ordnung);
        EXPECT_EQ(namen(zeilen), f.erwartet);
    }
    EXPECT_EQ(TitelordnungText(NachPokalsieger), "Sortiert nach gewonnenen Pokalsiege.");
    EXPECT_EQ(TitelordnungText(NachEuropaLeague), "Sortiert nach gewonnenen Europa League / UEFA Cup Titeln.");
    EXPECT_EQ(TitelordnungName(NachEuropapokal), "Europa Pokalsieger");
}

TEST(VereinsTitelZellen, CountsPaddedByDigits) {
    // Column 0 is the name, 1 the total, and columns 2 to 5 take counts 0 to 3. Column 6 holds no
    // count and stays empty, so column 7 shows count 4, the 3, and column 8 count 5, the 10. A
    // zero count gives one space instead.
    const TVereinsTitel t = rang("Alpha", 12, {12, 7, 0, 0, 3, 10});
    EXPECT_EQ(VereinsTitelZelle(t, 0), "        Alpha");
    EXPECT_EQ(VereinsTitelZelle(t, 1), "    12");
    EXPECT_EQ(VereinsTitelZelle(t, 2), "   12");
    EXPECT_EQ(VereinsTitelZelle(t, 3), "     7");
    EXPECT_EQ(VereinsTitelZelle(t, 4), " ");
    EXPECT_EQ(VereinsTitelZelle(t, 6), "");
    EXPECT_EQ(VereinsTitelZelle(t, 7), "    3");
    EXPECT_EQ(VereinsTitelZelle(t, 8), "  10");
    // A second digit costs two spaces of padding: six before 7, but four before 12 above.
    EXPECT_EQ(VereinsTitelZelle(rang("A", 7), 1), "      7");
    EXPECT_EQ(VereinsTitelZelle(rang("A", 0), 1), " ");
}

QByteArray schreibe(int zeilen) {
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("aus.txt"));
    SchreibeTextDatei(datei, zeilen);
    // The bytes are read before the temporary directory goes out of scope and deletes the file.
    return leseDateiBytes(datei);
}

TEST(VereinserfolgeExport, OverviewOverAPageBreak) {
    // There is no fixture here, so the test fills the global club table and clears it itself.
    setzeVereine({{1, "Alpha"}});
    TErfolgsQuellen q;
    for (int j = 1950; j <= 1980; ++j) q.Titel.push_back(titel('M', QByteArray::number(j).constData(), 1));
    q.Titel.push_back(titel('P', "1977", 1));
    q.Erfolge = {erfolge(5, {{"1999/00", 1, {17, 15}}, {"2010", 1, {26, 27, 21, 28, 19}}})};
    TErfolgsueberblick u;
    u.SammleVereine(q, "2001/02", "");
    u.SammleTitel(q, "Alpha");
    // 1950 to 1980 inclusive makes 31 championships, the longest list, which carries the table
    // over the page break.
    ASSERT_EQ(u.Zeilen(), 31);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/vereinserfolge_ueberblick.txt"),
                  schreibe(u.ExportiereTextdatei(QStringLiteral("Testliga"), QStringLiteral("Alpha"))));
    ClearMannschaften();
}

TEST(VereinserfolgeExport, RankingOverAPageBreakAndASingleRow) {
    std::vector<TVereinsTitel> zeilen;
    for (int i = 1; i <= 34; ++i) {
        std::array<int, AnzahlTitelarten> a{};
        // Remainders of 13 give counts from 0 to 12, so blank, one-digit and two-digit cells all
        // occur. For i = 5 and k = 0 it is 15 % 13 = 2; rows 13 and 26 come out all zero.
        for (int k = 0; k < AnzahlTitelarten; ++k) a[k] = (i * (k + 3)) % 13;
        int gesamt = 0;
        for (const int n : a) gesamt += n;
        zeilen.push_back(rang(QStringLiteral("Verein %1").arg(i).toUtf8().constData(), i == 34 ? 0 : gesamt,
                              i == 34 ? std::array<int, AnzahlTitelarten>{} : a));
    }
    // The rows go in as built, by club number; the order's text is passed only as wording and
    // sorts nothing here.
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/vereinstitel_34.txt"),
                  schreibe(ExportiereVereinsTitel(QStringLiteral("Testliga"), TitelordnungText(NachAnzahlTitel), zeilen)));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/vereinstitel_1.txt"),
                  schreibe(ExportiereVereinsTitel(QStringLiteral("Testliga"), TitelordnungText(NachMannschaft),
                                                  {rang("Einzel", 7, {1, 2, 0, 0, 4})})));
}

}  // namespace
