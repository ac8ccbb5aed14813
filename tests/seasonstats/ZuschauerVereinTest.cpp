// The spectators per club and of one club on detail index records built byte by byte into the
// files of generated leagues: home averages with halves to the even neighbour, matches without
// details or annulled adding nothing, a promotion round's home matches with the note, the club's
// matches with a round match shown as 22 + m, the home and away sums, the club chart's balance
// and pages, the text files against their golden files and the printout in both modes.

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "seasonstats/SaisonStatistikGrafik.h"
#include "seasonstats/SaisonZuschauerMannschaft.h"
#include "seasonstats/SaisonZuschauerTabelle.h"
#include "seasonstats/VereinZuschauerStatistikReport.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Checks the computed statistics without windows. A test generates a league, writes spectator
// numbers for chosen matches into its detail index files, opens the season and compares rows,
// sums, text export, chart or printout with values worked out by hand. The season must be open
// before a club's list is computed, because that helper takes league and season from the global
// control object; the table helper opens it itself and leaves it open. Computations run under a
// context guard, since a promotion round is read from a league of its own.
class ZuschauerVereinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // The played matches of a season in which `verein` plays at home (`heim`) or away.
    static std::vector<TestLiga::Spiel> spiele(const TestLiga::Daten& liga, std::uint16_t verein, bool heim,
                                               const std::string& saison) {
        std::vector<TestLiga::Spiel> gefunden;
        for (const TestLiga::Spiel& s : liga.spiele) {
            // Status 1 marks the played matches; annulled ones have 2 and stay out. The generated
            // order is kept, so index 0 is the club's first match on that side in the list.
            if (s.saison == saison && s.spielstatus == 1 && (heim ? s.heim : s.gast) == verein) gefunden.push_back(s);
        }
        return gefunden;
    }
    SaisonZuschauerTabelle tabelle(const std::string& liga, const std::string& saison) {
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(OeffneSaison(liga, saison));
        SaisonZuschauerTabelle t;
        // The guard lives to the end of the function, so the context is restored before the caller
        // reads LigaControl, while the season stays open.
        const KontextWache wache;
        t.BerechneStatistik();
        return t;
    }
    // Needs an open season, for example from tabelle(). The heading is taken from LigaControl
    // before the computation, which may move on to the round's league.
    static SaisonZuschauerMannschaft verein(std::uint16_t nummer) {
        SaisonZuschauerMannschaft m;
        m.SetzeKopf(LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q(),
                    VereinsName(nummer));
        const KontextWache wache;
        m.Berechne(nummer);
        return m;
    }
    // The argument is the line count returned by SchreibeTextExport, which has therefore already
    // filled the global AusgabeZeilen when this body starts. The buffer is released after writing,
    // so the next export begins empty.
    QByteArray exportiere(int zeilen) {
        const QString datei = tmp.filePath(QStringLiteral("export.txt"));
        SchreibeTextDatei(datei, zeilen);
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }
    static const TZuschauerTabellenZeile& zeileVon(const SaisonZuschauerTabelle& t, std::uint16_t verein) {
        // Rows count from 1 up to and including Zeilenanzahl().
        for (int k = 1; k <= t.Zeilenanzahl(); ++k) {
            if (t.HoleZeile(k).VereinsNummer == verein) return t.HoleZeile(k);
        }
        // A static row keeps the returned reference valid for a club that is missing. The failure
        // is recorded and the caller's comparisons go on with zeros.
        static const TZuschauerTabellenZeile keine{};
        ADD_FAILURE() << "no row of club " << verein;
        return keine;
    }
    // The split season: "2. Bundesliga Nord" 1991/92 of 12 clubs with its promotion round "011".
    TestLiga::Daten geteilteSaison() {
        return TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                              .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                              .aufstiegsrundeExt = "011"});
    }

    QTemporaryDir tmp;
};

TEST_F(ZuschauerVereinTest, HomeAveragesRoundHalvesToEvenAndEveryClubHasARow) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    const std::string saison = liga.saisons[0];
    const std::uint16_t a = liga.vereine[0], b = liga.vereine[1], c = liga.vereine[2], d = liga.vereine[3];
    const auto heimA = spiele(liga, a, true, saison), heimB = spiele(liga, b, true, saison),
               heimC = spiele(liga, c, true, saison);
    // Four clubs give a club three home matches. A needs exactly three, because an extra one would
    // change nothing in the sums but leave a match without a record.
    ASSERT_EQ(heimA.size(), 3u);
    ASSERT_GE(heimB.size(), 3u);
    ASSERT_GE(heimC.size(), 2u);
    fixtur::SaisonFixtur s(liga.datenPfad, saison, liga.ligaExt);
    // 30001 / 3 = 10000.33 gives 10000, an ordinary rounding beside the two exact halves below.
    s.spiel(heimA[0].spielnummer, 10000).spiel(heimA[1].spielnummer, 10001).spiel(heimA[2].spielnummer, 10000);
    // B: 1 and 4 (2.5 gives 2), its third home match has no details; C: 3 and 4 (3.5 gives 4).
    s.spiel(heimB[0].spielnummer, 1).spiel(heimB[1].spielnummer, 4);
    s.spiel(heimC[0].spielnummer, 3).spiel(heimC[1].spielnummer, 4);
    // The records must be on disk before the season is opened and computed.
    s.schreibe();

    SaisonZuschauerTabelle t = tabelle(liga.ligaName, saison);
    ASSERT_EQ(t.Zeilenanzahl(), 4);
    struct Fall {
        std::uint16_t verein;
        int heimspiele;
        std::int64_t schnitt, gesamt;
    };
    // B has three home matches but counts two, since a match without details must not lower the
    // average. D has no record at all and must give 0 although there is nothing to divide by.
    for (const Fall& f : {Fall{a, 3, 10000, 30001}, Fall{b, 2, 2, 5}, Fall{c, 2, 4, 7}, Fall{d, 0, 0, 0}}) {
        SCOPED_TRACE(f.verein);
        const TZuschauerTabellenZeile& z = zeileVon(t, f.verein);
        EXPECT_EQ(z.Heimspiele, f.heimspiele);
        EXPECT_EQ(z.Schnitt, f.schnitt);
        EXPECT_EQ(z.Gesamt, f.gesamt);
    }
    // A season without a promotion round must bring neither the flag nor the note.
    EXPECT_FALSE(t.RundeGefunden());
    EXPECT_EQ(t.Hinweis(), QString());

    // The totals 30001, 7, 5 and 0 are all different, so the descending order is fixed without a
    // tie rule.
    t.Sortiere(SaisonZuschauerTabelle::NachGesamt);
    EXPECT_EQ(t.HoleZeile(1).VereinsNummer, a);
    EXPECT_EQ(t.HoleZeile(2).VereinsNummer, c);
    EXPECT_EQ(t.HoleZeile(3).VereinsNummer, b);
    EXPECT_EQ(t.HoleZeile(4).VereinsNummer, d);
    // The padding goes by display width: a digit counts as two blanks and the point as one.
    // "10.000" is 5 * 2 + 1 = 11 wide and gets 9 blanks, making 20.
    EXPECT_EQ(t.Zellen(1), (QStringList{QStringLiteral("  1."), VereinsName(a).left(40),
                                        QString(9, u' ') + QStringLiteral("10.000"),
                                        QString(12, u' ') + QStringLiteral("30.001")}));
    // The single digit is 2 wide, so 18 blanks reach the same 20. In the total column 12 + 11 and
    // 21 + 2 both make 23.
    EXPECT_EQ(t.Zellen(2)[2], QString(18, u' ') + QStringLiteral("4"));
    EXPECT_EQ(t.Zellen(2)[3], QString(21, u' ') + QStringLiteral("7"));

    t.Sortiere(SaisonZuschauerTabelle::NachName);
    // Comparing neighbours is enough to prove the whole order; equal names would be allowed.
    for (int k = 2; k <= t.Zeilenanzahl(); ++k) {
        EXPECT_LE(t.HoleZeile(k - 1).Name, t.HoleZeile(k).Name);
    }
    // The export lists the rows in the current order, so the sort has to come before it for the
    // golden file to match.
    t.Sortiere(SaisonZuschauerTabelle::NachSchnitt);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauertabelle.txt"), exportiere(t.SchreibeTextExport()));
}

TEST_F(ZuschauerVereinTest, AnnulledMatchesAndMissingIndexFilesAddNothing) {
    // One of the six clubs withdraws, which is what produces annulled matches in the generated
    // season.
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .details = false, .rueckzug = 1});
    const std::string saison = liga.saisons[0];
    {
        const SaisonZuschauerTabelle ohne = tabelle(liga.ligaName, saison);
        EXPECT_EQ(ohne.Zeilenanzahl(), liga.saisonInhalte[0].aktiveVereine)
            << "every club of the season is listed without any detail index file";
        for (int k = 1; k <= ohne.Zeilenanzahl(); ++k) EXPECT_EQ(ohne.HoleZeile(k).Gesamt, 0);
        // Closed before the index file is written, so the next tabelle() opens the season with the
        // new file in place.
        SchliesseSaison();
    }
    // An annulled match of an active club at home.
    const std::uint16_t weg = liga.saisonInhalte[0].zurueckgezogen;
    ASSERT_NE(weg, 0);
    // Looks for an annulled match whose home side is a real club (not 0) and not the withdrawn
    // one. That club has a row in the table, so a wrongly counted match would show up there.
    const auto annulliert = std::find_if(liga.spiele.begin(), liga.spiele.end(), [weg](const TestLiga::Spiel& s) {
        return s.spielstatus == 2 && s.heim != 0 && s.heim != weg;
    });
    ASSERT_NE(annulliert, liga.spiele.end());
    fixtur::SaisonFixtur(liga.datenPfad, saison, liga.ligaExt).spiel(annulliert->spielnummer, 55555).schreibe();
    const SaisonZuschauerTabelle t = tabelle(liga.ligaName, saison);
    // The 55555 spectators are in the index file, yet the totals must stay 0 because the match
    // status rules them out.
    for (int k = 1; k <= t.Zeilenanzahl(); ++k) EXPECT_EQ(t.HoleZeile(k).Gesamt, 0) << k;
}

TEST_F(ZuschauerVereinTest, ARoundAddsItsHomeMatchesAndTheNote) {
    const TestLiga::Daten nord = geteilteSaison();
    ASSERT_EQ(nord.runden.size(), 1u);
    const TestLiga::Daten& runde = nord.runden[0];
    const std::uint16_t x = nord.vereine[0];
    const auto gruppe = spiele(nord, x, true, "1991/92");
    // The round is a complete league record with its own match list, so the same filter works on
    // it.
    const auto rundenHeim = spiele(runde, x, true, "1991/92");
    ASSERT_FALSE(gruppe.empty());
    ASSERT_FALSE(rundenHeim.empty());
    // Group and round get separate fixtures, as their records go into files of different league
    // extensions.
    fixtur::SaisonFixtur(nord.datenPfad, "1991/92", "010").spiel(gruppe[0].spielnummer, 5000).schreibe();
    fixtur::SaisonFixtur(runde.datenPfad, "1991/92", "011").spiel(rundenHeim[0].spielnummer, 700).schreibe();

    const SaisonZuschauerTabelle t = tabelle(nord.ligaName, "1991/92");
    EXPECT_EQ(t.Zeilenanzahl(), 12);
    const TZuschauerTabellenZeile& z = zeileVon(t, x);
    // The round is added to the group before the average is formed: 5000 + 700 = 5700 in 2
    // matches, so 2850.
    EXPECT_EQ(z.Gesamt, 5700);
    EXPECT_EQ(z.Heimspiele, 2);
    EXPECT_EQ(z.Schnitt, 2850);
    ASSERT_TRUE(t.RundeGefunden());
    EXPECT_EQ(t.Hinweis(), QStringLiteral("Die Zuschauerzahlen der Auf- bzw Abstiegsrunde wurden mit berücksichtigt !"));
    // Seen from the other side the note changes: for the name of the round itself it is the main
    // round that was included.
    EXPECT_EQ(ZuschauerRundenText(QStringLiteral("2. Bundesliga Nord Aufstiegsrunde")),
              QStringLiteral("Die Zuschauerzahlen der Hauptrunde wurden mit berücksichtigt !"));
    EXPECT_EQ(LigaControl.LigaExt.q(), QStringLiteral("010")) << "the open season is back";

    // The club's own list: the round match as 22 + m with the round's league.
    const SaisonZuschauerMannschaft m = verein(x);
    // One row for the group match and one for the round match, the round's following the group's.
    ASSERT_EQ(m.Zeilenanzahl(), 2);
    EXPECT_EQ(m.HoleZeile(1).Spieltag, gruppe[0].spieltag);
    EXPECT_FALSE(m.HoleZeile(1).Runde);
    const TVereinSpielZeile& r = m.HoleZeile(2);
    // Twelve clubs have 22 matchdays in the group. The offset keeps the round behind them, so its
    // matchday 1 becomes 23, while LigaExt and SpielNummer still lead to the match in the round's
    // own files.
    EXPECT_EQ(r.Spieltag, 22 + rundenHeim[0].spieltag);
    EXPECT_TRUE(r.Runde);
    EXPECT_EQ(r.LigaExt, QStringLiteral("011"));
    EXPECT_EQ(r.SpielNummer, rundenHeim[0].spielnummer);
    // The grid cell carries the long suffix; Paarung with true gives the shortened one.
    EXPECT_TRUE(m.Zellen(2)[1].endsWith(QStringLiteral("  (Aufstiegsrunde)")));
    EXPECT_TRUE(m.Paarung(2, true).endsWith(QStringLiteral("  (Aufstiegsr.)")));
    EXPECT_TRUE(m.RundeAmEnde());
    EXPECT_EQ(m.Hinweis(), t.Hinweis());

    // Its chart: home matches only, 16 points a page with a round, the round's label.
    SaisonStatistikGrafik g;
    // 22 is the number of matchdays of the group, without the round.
    g.Setze(m, 22, VereinsName(x));
    EXPECT_EQ(g.Bilanzart(), SaisonStatistikGrafik::Heimbilanz());
    EXPECT_FALSE(g.BilanzKnopfSichtbar());
    EXPECT_EQ(g.PunkteProSeite(), 16);
    ASSERT_EQ(g.Daten().Zeilen.size(), 3u) << "row 0 and the two bars drawn";
    // Chart rows count from 1 behind the unused row 0, so index 2 is the second bar. Its label is
    // the shifted matchday with an A, such as "23A".
    EXPECT_EQ(g.Daten().Zeilen[2].Beschriftung, QString::number(22 + rundenHeim[0].spieltag) + u'A');
    EXPECT_EQ(g.Daten().Zeilen[2].Wert1, 700);
    // The series holds just the two bars; row 0 is not passed on as a point.
    EXPECT_EQ(g.Modell().Reihe(1).Punkte.size(), 2u);
}

TEST_F(ZuschauerVereinTest, OneClubsSumsTextFilesAndChartBalance) {
    // 22 clubs: 42 matchdays, so that a club can have more than 40 rows.
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 22, .details = false});
    const std::string saison = liga.saisons[0];
    const std::uint16_t a = liga.vereine[0], b = liga.vereine[1];
    const auto heimA = spiele(liga, a, true, saison), gastA = spiele(liga, a, false, saison);
    ASSERT_EQ(heimA.size() + gastA.size(), 42u);
    fixtur::SaisonFixtur s(liga.datenPfad, saison, liga.ligaExt);
    // A: home 12,000 and 13,001 (12,500.5 gives 12.500), away 500 and 1,000,000.
    s.spiel(heimA[0].spielnummer, 12000).spiel(heimA[1].spielnummer, 13001);
    // The away side is 500 + 1000000 = 1000500, an average of 500250 without a remainder. The
    // large number also tests two thousands points.
    s.spiel(gastA[0].spielnummer, 500).spiel(gastA[1].spielnummer, 1000000);
    // B: away matches only.
    const auto gastB = spiele(liga, b, false, saison);
    for (std::size_t i = 0; i < gastB.size(); ++i) {
        // B's match at A is left out: its record would also count as a home match of A and spoil
        // the sums worked out for A.
        if (gastB[i].heim != a) s.spiel(gastB[i].spielnummer, static_cast<std::int32_t>(100 * (i + 1)));
    }
    s.schreibe();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));

    const SaisonZuschauerMannschaft m = verein(a);
    ASSERT_EQ(m.Zeilenanzahl(), 4);
    // The order is home average, away average, home total, away total. 25001 / 2 = 12500.5 goes
    // down to the even 12500.
    EXPECT_EQ(m.Summen(), (QStringList{QStringLiteral("12.500"), QStringLiteral("500.250"), QStringLiteral("25.001"),
                                       QStringLiteral("1.000.500")}));
    // Whether a home or an away match comes first depends on the generated schedule, so the row of
    // A's first home match is looked up.
    const int k = m.HoleZeile(1).Heim ? 1 : 2;
    EXPECT_EQ(m.Zellen(k)[2], QString(2, u' ') + QStringLiteral("12.000"));
    // A home match leaves the away column with a single blank, not an empty cell.
    EXPECT_EQ(m.Zellen(k)[3], QStringLiteral(" "));
    EXPECT_EQ(m.VereinsTitel(), QStringLiteral("Zuschauerstatistik für ") + VereinsName(a));
    // With four rows, well below the limit of 40, the sums start one line lower than in the 42-row
    // export further down.
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_verein_11.txt"), exportiere(m.SchreibeTextExport()));

    SaisonStatistikGrafik g;
    g.Setze(m, 42, VereinsName(a));
    // A has matches on both sides, so the chart can switch. The button names the side it would
    // change to, not the one shown.
    EXPECT_TRUE(g.BilanzKnopfSichtbar());
    EXPECT_EQ(g.BilanzKnopfText(), QStringLiteral("&Auswärtsb."));
    // Half of the 42 matchdays, a number that fits one side of the balance on a page.
    EXPECT_EQ(g.PunkteProSeite(), 21);
    EXPECT_EQ(g.Daten().Titelzeile2, QStringLiteral("Anzahl Zuschauer bei Heimspielen"));
    g.WechsleBilanz();
    EXPECT_EQ(g.Bilanzart(), SaisonStatistikGrafik::Auswaertsbilanz());
    EXPECT_EQ(g.BilanzKnopfText(), QStringLiteral("&Heimbilanz"));
    EXPECT_EQ(g.Daten().Titelzeile2, QStringLiteral("Anzahl Zuschauer bei Auswärtsspielen"));
    // After the switch the rows are rebuilt from the two away matches; the second one holds the
    // million.
    ASSERT_EQ(g.Daten().Zeilen.size(), 3u);
    EXPECT_EQ(g.Daten().Zeilen[2].Wert1, 1000000);

    const SaisonZuschauerMannschaft nurGast = verein(b);
    SaisonStatistikGrafik gb;
    // Without home matches the chart must begin with the away side, and a button leading to an
    // empty chart stays hidden.
    gb.Setze(nurGast, 42, VereinsName(b));
    EXPECT_EQ(gb.Bilanzart(), SaisonStatistikGrafik::Auswaertsbilanz()) << "away matches only";
    EXPECT_FALSE(gb.BilanzKnopfSichtbar());
    // More bars than a page: the chart rows are the bars drawn, and the chart pages.
    const int balken = nurGast.Auswaertsspiele();
    ASSERT_GT(balken, 17);
    SaisonStatistikGrafik eng;
    // 34 is passed instead of the season's 42 to make the page smaller: 17 points rather than 21,
    // so that B's away matches no longer fit on one.
    eng.Setze(nurGast, 34, VereinsName(b));
    EXPECT_EQ(eng.PunkteProSeite(), 17) << "34 matchdays give 17 points a page";
    EXPECT_EQ(static_cast<int>(eng.Daten().Zeilen.size()), balken + 1);
    EXPECT_EQ(eng.Modell().Seiten(), 2);
    // The printout pages the bars as the chart does.
    TStatistikGrafikReport druck;
    // Source, kind and chart data are set before Fuelle, which builds the pages from them. The
    // chart data is passed by pointer, so eng has to live as long as the printout is used.
    druck.SetzeQuelle(11);
    druck.SetzeGrafikArt(12);
    druck.SetzeVereinsGrafik(&eng.Daten());
    druck.Fuelle();
    EXPECT_EQ(druck.Seiten(), 2);
    // The away bars are in series 2, and it holds the bars of both pages together.
    EXPECT_EQ(druck.Modell().Reihe(2).Punkte.size(), static_cast<std::size_t>(balken));

    // Every away match of the last club: more than 40 rows move the export up one line.
    fixtur::SaisonFixtur alle(liga.datenPfad, saison, liga.ligaExt);
    // Takes the played matches of club a on both sides, 42 in total, with 1000 plus the matchday
    // as spectators, so that a row out of place shows in the golden file.
    for (const TestLiga::Spiel& sp : liga.spiele) {
        if (sp.spielstatus == 1 && (sp.heim == a || sp.gast == a)) alle.spiel(sp.spielnummer, 1000 + sp.spieltag);
    }
    alle.schreibe();
    // The season is still open from above. Computing again is enough to pick up the rewritten
    // records: the same club had four rows before and has 42 now.
    const SaisonZuschauerMannschaft voll = verein(a);
    ASSERT_EQ(voll.Zeilenanzahl(), 42);
    const QByteArray text = exportiere(voll.SchreibeTextExport());
    const QList<QByteArray> zeilen = text.split('\n');
    // The list counts from 0, so index 9 is the tenth line. Splitting at the line feed leaves a
    // carriage return at the end, which the comparison of the beginning ignores.
    EXPECT_TRUE(zeilen[9].startsWith("Zuschauerschnitt Heimspiele  :")) << "line d = 10";
    // 42 match rows and 15 other lines make 57 line ends. The exact count also shows that the
    // earlier export to the same path was replaced, not extended.
    EXPECT_EQ(text.count("\r\n"), 10 + 5 + 42);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_verein_10.txt"), text);
}

TEST_F(ZuschauerVereinTest, ThePrintoutInBothModes) {
    const TestLiga::Daten nord = geteilteSaison();
    const TestLiga::Daten& runde = nord.runden[0];
    const std::uint16_t x = nord.vereine[0];
    const auto gruppe = spiele(nord, x, true, "1991/92");
    const auto rundenHeim = spiele(runde, x, true, "1991/92");
    fixtur::SaisonFixtur(nord.datenPfad, "1991/92", "010").spiel(gruppe[0].spielnummer, 5000).schreibe();
    fixtur::SaisonFixtur(runde.datenPfad, "1991/92", "011").spiel(rundenHeim[0].spielnummer, 700).schreibe();
    SaisonZuschauerTabelle t = tabelle(nord.ligaName, "1991/92");
    // The printed title names the current sort order, so this call decides which title is expected
    // below.
    t.Sortiere(SaisonZuschauerTabelle::NachGesamt);
    // Relies on the season that tabelle() has left open. Both t and m must outlive the loop, as
    // the cases keep pointers to them.
    const SaisonZuschauerMannschaft m = verein(x);
    const QString kopf = QStringLiteral("2. Bundesliga Nord Saison 1991/92");

    struct Fall {
        const ZuschauerReportQuelle* quelle;
        QStringList texte;
        // Texts that belong to the other mode; their absence shows that the report has taken the
        // layout of its own source.
        QStringList nicht;
    };
    const Fall faelle[] = {
        {&t,
         {kopf, QStringLiteral("Zuschauertabelle sortiert nach Gesamtzuschauer"), QStringLiteral("Pl.      Mannschaft"),
          QStringLiteral("Zuschauerschnitt   Zuschauer Gesamt"), QStringLiteral("1."), VereinsName(x),
          QStringLiteral("5.700"), t.Hinweis(), QStringLiteral("Seite 1")},
         {QStringLiteral("Zuschauer Gesamt Heimspiele :")}},
        {&m,
         {kopf, QStringLiteral("Zuschauerstatistik für ") + VereinsName(x), QStringLiteral("Zuschauer Gesamt Heimspiele :"),
          QStringLiteral("5.700"), QStringLiteral("Spt.    Spielpaarung"), QStringLiteral("Heim          Auswärts"),
          m.Zellen(2)[1], QStringLiteral("700"), m.Hinweis(), QStringLiteral("Seite 1")},
         {QStringLiteral("Zuschauertabelle sortiert nach Gesamtzuschauer")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.quelle->Modus());
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueVereinZuschauerStatistikReport(bericht, *f.quelle);
        const report::ReportDokument dok = bericht.erstelle();
        // Asserted first because the text checks look at page 1 alone.
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        for (const QString& text : f.texte) EXPECT_TRUE(dok.seite(1).enthaelt(text)) << text.toStdString();
        for (const QString& text : f.nicht) EXPECT_FALSE(dok.seite(1).enthaelt(text)) << text.toStdString();
    }
}

// By name the clubs stand in the order of their texts' character codes: capitals before small
// letters ("SV" before "SpVgg", "TSV" before "TuS"), an umlaut after every plain letter; the
// rows, the grid and printout cells and the text file alike.
TEST_F(ZuschauerVereinTest, ByNameTheClubsStandInTheOrderOfTheirCharacterCodes) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    // The names are given in the program's single-byte Windows-1252 form: DC is Ü and FC is ü.
    // "Osnabrück" is split into two literals because the c after FC is a hex digit and would be
    // read as part of the escape.
    const char* const namen[] = {"TuS Koblenz", "\xDClzener SV", "SpVgg Unterhaching",
                                 "VfL Osnabr\xFC" "ck", "TSV 1860 M\xFCnchen", "SV Meppen"};
    for (std::size_t i = 0; i < liga.vereine.size(); ++i) {
        // The loaded clubs are renamed by number, one name for each of the six generated clubs.
        for (TMannschaft& m : Mannschaften) {
            if (m.VereinsNummer == liga.vereine[i]) m.Name = namen[i];
        }
    }
    // Computed here without tabelle(), which would open the season again and so could load the
    // generated names over the new ones.
    SaisonZuschauerTabelle t;
    {
        const KontextWache wache;
        t.BerechneStatistik();
    }
    // The order by name must be in force straight after the computation, without a call of
    // Sortiere.
    ASSERT_EQ(t.Sortierung(), SaisonZuschauerTabelle::NachName);
    // The second letters decide: V (56 hex) stands before p (70), S (53) before u (75). Ü (DC)
    // lies above the plain letters and comes last.
    const QStringList erwartet{QStringLiteral("SV Meppen"), QStringLiteral("SpVgg Unterhaching"),
                               QStringLiteral("TSV 1860 München"), QStringLiteral("TuS Koblenz"),
                               QStringLiteral("VfL Osnabrück"), QStringLiteral("Ülzener SV")};
    QStringList zeilen, zellen;
    for (int k = 1; k <= t.Zeilenanzahl(); ++k) {
        zeilen << t.HoleZeile(k).Name;
        zellen << t.Zellen(k)[1];
    }
    // Joined into one string, a failure shows the complete order at once instead of a single
    // differing row.
    const std::string reihe = erwartet.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(zeilen.join(QStringLiteral(" | ")).toStdString(), reihe);
    EXPECT_EQ(zellen.join(QStringLiteral(" | ")).toStdString(), reihe);
    const QList<QByteArray> text = exportiere(t.SchreibeTextExport()).split('\n');
    ASSERT_GE(text.size(), 17);
    QStringList exportiert;
    // Lines count from 1 here and the list from 0. The cut skips the four characters of the place,
    // such as "  1.", and takes the 40 of the name. It is made on the bytes before decoding, where
    // one byte is one character, so an umlaut does not shift it.
    for (int zeile = 12; zeile <= 17; ++zeile)
        exportiert << cp1252::zuQString(text[zeile - 1].mid(4, 40).toStdString()).trimmed();
    EXPECT_EQ(exportiert.join(QStringLiteral(" | ")).toStdString(), reihe);
}

}  // namespace
