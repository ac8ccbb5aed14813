// The chart printout: what it copies from the matchday statistics chart (source 10), from the
// league-history chart rows (sources 1 to 9, a range of seasons, one page per 17 seasons, filled
// once per report) and from the club spectators chart (source 11), and the pages it lays out.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/Report.h"
#include "seasonstats/SpieltagStatistikGrafik.h"
#include "seasonstats/StatistikGrafikReport.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Turns the points of a series into plain numbers for comparison. A point without a value becomes
// -1, which keeps it apart from a real 0.
std::vector<std::int64_t> werte(const ModellReihe& r) {
    std::vector<std::int64_t> w;
    for (const ModellPunkt& p : r.Punkte) w.push_back(p.Wert.value_or(-1));
    return w;
}

// The series count from 1 and the vector from 0, so {false, true, false, true, false} means that
// series 2 and 4 are drawn.
std::vector<bool> aktiv(const GrafikModell& m) {
    std::vector<bool> a;
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) a.push_back(m.Reihe(k).Aktiv);
    return a;
}

// Season rows "1960/61", ... with the values (k, 0, 2k, k % 3) and the colours of four series.
TLigaGrafikDaten ligaDaten(int zeilen) {
    TLigaGrafikDaten d;
    d.Titelzeilen = {QStringLiteral("Karten Statistik für Musterstadt"), QStringLiteral("Karten Gesamt Statistik"),
                     QStringLiteral("Absteigend nach Rote Karten")};
    // Three legends for four values: card statistics need no fourth, while the colours and league
    // names below fill all four places.
    d.Legenden = {QStringLiteral("Gelbe Karten"), QStringLiteral("Gelb-Rote Karten"), QStringLiteral("Rote Karten"), {}};
    d.Farben = {QColor(Qt::yellow), QColor(Qt::green), QColor(Qt::red), QColor(Qt::darkBlue)};
    d.LigaNamen = {QStringLiteral("Oberliga"), QStringLiteral("Regionalliga"), QStringLiteral("2. Liga"),
                   QStringLiteral("1. Liga")};
    d.AchseLinks = QStringLiteral("Anzahl Karten");
    d.LegendeSichtbar = true;
    for (int k = 1; k <= zeilen; ++k) {
        TLigaGrafikZeile z;
        // Row 1 gives "1960/61". The remainder and the padding matter at row 40, where 1959 + 40 =
        // 1999 and (60 + 40) % 100 = 0 give "1999/00".
        z.Beschriftung = QStringLiteral("%1/%2").arg(1959 + k).arg((60 + k) % 100, 2, 10, QChar(u'0'));
        // The second value is 0 in every row, which shows whether a source prints a zero or leaves
        // the point empty. Row 3 holds (3, 0, 6, 0).
        z.Wert = {k, 0, 2 * k, k % 3};
        z.Farbe = {QColor(Qt::yellow), QColor(Qt::green), QColor(Qt::red), QColor(Qt::darkBlue)};
        d.Zeilen.push_back(z);
    }
    return d;
}

class StatistikGrafikReportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // The league list and base path are program-wide, so they are reset for the next test after
    // the season is closed.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // "Testliga" 2001/02 of six clubs at matchday 2 of 10 with statistics of both matchdays.
    void oeffneLiga() {
        const TestLiga::Daten d =
            TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .gespielteSpieltage = 2, .details = false});
        const QString c = d.datenPfad + QString::fromStdString(Saisondateiname("2001/02", 'C', d.ligaExt));
        QByteArray satz = leseDateiBytes(c);
        // The season record is changed on disk before the season is opened: ten matchdays in byte
        // 26 and the current matchday 2 in byte 27. The chart takes its ten places from this.
        satz[26] = 10;
        satz[27] = 2;
        schreibeDateiBytes(c, satz);
        fixtur::SaisonFixtur s(d.datenPfad, "2001/02", "001");
        // Matchday 1 has one penalty scored and two missed, so the stacked series of kind 7 can be
        // told apart by value.
        s.spieltag(1, {.zuschauer = 12000, .gelb = 4, .gelbRot = 1, .rot = 2, .elfmeter = 1, .verschossen = 2});
        s.spieltag(2, {.zuschauer = 8000, .gelb = 2, .elfmeter = 3});
        s.schreibe();
        ASSERT_TRUE(OeffneSaison(d.ligaName, "2001/02"));
    }

    QTemporaryDir tmp;
};

}  // namespace

TEST_F(StatistikGrafikReportTest, TheMatchdayChartGoalsAsBlueBarsPenaltyGoalsAsOrangeCones) {
    oeffneLiga();
    SpieltagStatistikGrafik g;
    g.SetzeGrafikArt(3);
    // The report copies from the finished chart, so the chart is built first. Chart and report are
    // told the same kind.
    g.Baue();
    TStatistikGrafikReport druck;
    druck.SetzeQuelle(10);
    druck.SetzeGrafikArt(3);
    druck.SetzeSpieltagGrafik(&g);
    // The heading is already available before the report is filled.
    EXPECT_EQ(druck.Ueberschrift(), QStringLiteral("Testliga Saison 2001/02"));
    druck.Fuelle();
    const GrafikModell& m = druck.Modell();
    EXPECT_EQ(aktiv(m), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(m.Reihe(2).Farbe, QColor(0, 0, 255));
    EXPECT_EQ(m.Reihe(4).Farbe, QColor(255, 128, 0));
    EXPECT_EQ(m.Reihe(4).Form, Balkenform::Kegel);
    EXPECT_EQ(werte(m.Reihe(4)), (std::vector<std::int64_t>{1, 3}));
    // Series 2 has a place for each of the ten matchdays, while series 4 above holds just the two
    // played ones, as its two values show.
    EXPECT_EQ(m.Reihe(2).Punkte.size(), 10u) << "two matchdays and eight empty slots";
    // Index 2 is matchday 3, the first without statistics. Its point has a label but no value, so
    // it is not drawn as zero goals.
    EXPECT_FALSE(m.Reihe(2).Punkte[2].Wert.has_value());
    EXPECT_EQ(m.Reihe(2).Punkte[9].Beschriftung, QStringLiteral("10."));
    EXPECT_EQ(m.Reihe(4).Legende, QStringLiteral("Anzahl Elfmetertore"));
    EXPECT_EQ(m.Titel, (QStringList{QStringLiteral("Anzahl der Tore und Elfmetertore pro Spieltag"), QString()}));
    EXPECT_EQ(m.Hintergrund, QColor(Qt::white));

    report::Report r(QPageLayout::Landscape);
    // A fresh report that is not filled by hand: laying out the page has to do the filling itself,
    // which Gefuellt() confirms at the end.
    TStatistikGrafikReport neu;
    neu.SetzeQuelle(10);
    neu.SetzeGrafikArt(3);
    neu.SetzeSpieltagGrafik(&g);
    neu.Baue(r);
    const report::ReportDokument doc = r.erstelle();
    ASSERT_EQ(doc.seitenAnzahl(), 1);
    EXPECT_TRUE(doc.seite(1).enthaelt(QStringLiteral("Testliga Saison 2001/02")));
    EXPECT_TRUE(doc.seite(1).enthaelt(QStringLiteral("Anzahl der Tore und Elfmetertore pro Spieltag")));
    EXPECT_EQ(doc.seite(1).anzahlGrafiken(), 1);
    EXPECT_TRUE(neu.Gefuellt());
}

TEST_F(StatistikGrafikReportTest, TheMatchdayChartKindsSpectatorsPenaltiesCards) {
    oeffneLiga();
    // Kind 1 shows spectators, kind 7 penalties scored and missed, kind 8 the three sorts of
    // cards.
    for (const int art : {1, 7, 8}) {
        SCOPED_TRACE(art);
        SpieltagStatistikGrafik g;
        g.SetzeGrafikArt(art);
        g.Baue();
        TStatistikGrafikReport druck;
        druck.SetzeQuelle(10);
        druck.SetzeGrafikArt(art);
        druck.SetzeSpieltagGrafik(&g);
        druck.Fuelle();
        const GrafikModell& m = druck.Modell();
        if (art == 1) {
            EXPECT_EQ(m.Titel.size(), 3);
            // The third title line is a single blank and not an empty string, so it still counts
            // as a line.
            EXPECT_EQ(m.Titel[2], QStringLiteral(" "));
            EXPECT_EQ(werte(m.Reihe(2)).front(), 12000) << "bars below the club count";
            EXPECT_EQ(m.Reihe(2).FarbeVon(0), QColor(255, 0, 0));
        } else if (art == 7) {
            // Missed penalties stand on top of the scored ones: on matchday 1 the bar is 1 + 2 = 3
            // high in total.
            EXPECT_EQ(m.Reihe(3).GestapeltAuf, 2);
            EXPECT_EQ(m.Reihe(3).Pfeillaenge, 17);
            EXPECT_EQ(m.Reihe(2).Pfeillaenge, 0);
            EXPECT_EQ(werte(m.Reihe(2)).front(), 1);
            EXPECT_EQ(werte(m.Reihe(3)).front(), 2);
        } else {
            // Yellow, yellow-red and red cards take series 2 to 4 in this order; the last check
            // reads the two red cards of matchday 1.
            EXPECT_EQ(aktiv(m), (std::vector<bool>{false, true, true, true, false}));
            EXPECT_EQ(m.Reihe(2).Farbe, QColor(255, 255, 0));
            EXPECT_EQ(m.Reihe(3).Farbe, QColor(0, 255, 0));
            EXPECT_EQ(m.Reihe(4).Farbe, QColor(255, 0, 0));
            EXPECT_EQ(m.Reihe(4).Pfeillaenge, 0);
            EXPECT_EQ(m.Reihe(3).Form, Balkenform::Rechteck);
            EXPECT_EQ(werte(m.Reihe(4)).front(), 2);
        }
    }
}

// What one source is expected to print. An empty reihe3 means that series 3 is not compared, and
// -1 in it stands for a point without a value; gestapelt3 is 0 when series 3 stands on its own.
struct LigaQuelle {
    int quelle;
    QString ueberschrift;
    int titel;  // lines printed
    std::vector<bool> aktiv;
    std::vector<std::int64_t> reihe2;  // values of rows 1 to 3
    std::vector<std::int64_t> reihe3;
    std::array<int, 2> pfeile;  // series 2 and 3
    int gestapelt3;
};

TEST(StatistikGrafikReport, EachLeagueHistorySource) {
    const TLigaGrafikDaten d = ligaDaten(3);
    // The pairs 1 and 2, 4 and 5, 6 and 7, 8 and 9 differ in the number of title lines alone.
    // Sources 3, 6 and 7 leave the zero of series 3 empty, while 4, 5, 8 and 9 print it.
    const LigaQuelle faelle[] = {
        {1, "Oberliga", 2, {false, true, false, false, false}, {1, 2, 3}, {}, {10, 15}, 0},
        {2, "Oberliga", 3, {false, true, false, false, false}, {1, 2, 3}, {}, {10, 15}, 0},
        {3, "", 3, {false, true, true, true, true}, {1, 2, 3}, {-1, -1, -1}, {10, 15}, 2},
        {4, "Oberliga", 2, {false, true, true, true, false}, {1, 2, 3}, {0, 0, 0}, {10, 15}, 0},
        {5, "Oberliga", 3, {false, true, true, true, false}, {1, 2, 3}, {0, 0, 0}, {10, 15}, 0},
        {6, "Oberliga", 2, {false, true, true, true, false}, {1, 2, 3}, {-1, -1, -1}, {4, 14}, 0},
        {7, "Oberliga", 3, {false, true, true, true, false}, {1, 2, 3}, {-1, -1, -1}, {4, 14}, 0},
        {8, "Oberliga", 2, {false, true, true, false, false}, {1, 2, 3}, {0, 0, 0}, {-1, 14}, 2},
        {9, "Oberliga", 3, {false, true, true, false, false}, {1, 2, 3}, {0, 0, 0}, {-1, 14}, 2},
    };
    for (const LigaQuelle& f : faelle) {
        SCOPED_TRACE(f.quelle);
        TStatistikGrafikReport druck;
        druck.SetzeQuelle(f.quelle);
        druck.SetzeTitel(QStringLiteral("Oberliga"));
        // The range counts rows from 1 and includes both ends, so 1 to 3 takes in the three rows.
        druck.SetzeSaisonBereich(1, 3);
        druck.SetzeLigaGrafik(&d);
        // Source 3 has an empty heading although a title was set.
        EXPECT_EQ(druck.Ueberschrift(), f.ueberschrift);
        druck.Fuelle();
        const GrafikModell& m = druck.Modell();
        EXPECT_EQ(m.Titel.size(), f.titel);
        // The sorting line comes last for every source. Where two lines are printed, one of the
        // first two is left out.
        EXPECT_EQ(m.Titel.back(), QStringLiteral("Absteigend nach Rote Karten"));
        EXPECT_EQ(aktiv(m), f.aktiv);
        EXPECT_EQ(werte(m.Reihe(2)), f.reihe2);
        if (!f.reihe3.empty()) {
            EXPECT_EQ(werte(m.Reihe(3)), f.reihe3);
        }
        EXPECT_EQ(m.Reihe(2).Pfeillaenge, f.pfeile[0]);
        EXPECT_EQ(m.Reihe(3).Pfeillaenge, f.pfeile[1]);
        EXPECT_EQ(m.Reihe(3).GestapeltAuf, f.gestapelt3);
        EXPECT_EQ(m.AchseUnten, QStringLiteral("Saison"));
        EXPECT_EQ(m.AchseLinks, QStringLiteral("Anzahl Karten"));
    }
}

TEST(StatistikGrafikReport, AClubInTwoToFourLeaguesStacksOneSeriesPerLeague) {
    for (int ligen = 2; ligen <= 4; ++ligen) {
        SCOPED_TRACE(ligen);
        TLigaGrafikDaten d = ligaDaten(2);
        // The number of league names decides how many series source 3 draws; the rows keep their
        // four values.
        d.LigaNamen = d.LigaNamen.mid(0, ligen);
        TStatistikGrafikReport druck;
        druck.SetzeQuelle(3);
        druck.SetzeSaisonBereich(1, 2);
        druck.SetzeLigaGrafik(&d);
        druck.Fuelle();
        const GrafikModell& m = druck.Modell();
        for (int k = 2; k <= 5; ++k) {
            // Series k belongs to league k - 1, whose name is at index k - 2. With two leagues,
            // series 2 and 3 are drawn and 4 and 5 stay off.
            EXPECT_EQ(m.Reihe(k).Aktiv, k - 1 <= ligen) << "series " << k;
            if (k - 1 <= ligen) {
                EXPECT_EQ(m.Reihe(k).Legende, d.LigaNamen[k - 2]);
            }
            if (k > 2 && k - 1 <= ligen) {
                // Each series stands on the one before it, with series 2 as the base, so a
                // season's bar adds up the leagues.
                EXPECT_EQ(m.Reihe(k).GestapeltAuf, k - 1);
            }
        }
    }
}

TEST(StatistikGrafikReport, ThreePagesFromOneFillingAndAReversedRangeAddsNoPoints) {
    // Forty seasons at 17 to a page make 17 + 17 + 6, so three pages.
    TLigaGrafikDaten d = ligaDaten(40);
    TStatistikGrafikReport druck;
    druck.SetzeQuelle(6);
    druck.SetzeTitel(QStringLiteral("Oberliga mit einem sehr langen Namen, der länger ist als vierundvierzig"));
    // Longer titles are cut to 44 characters; the pages below are searched for the cut title.
    EXPECT_EQ(druck.Titel().size(), 44);
    druck.SetzeSaisonBereich(1, 40);
    druck.SetzeLigaGrafik(&d);
    report::Report r(QPageLayout::Landscape);
    druck.Baue(r);
    const report::ReportDokument doc = r.erstelle();
    ASSERT_EQ(doc.seitenAnzahl(), 3);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(doc.seite(s).anzahlGrafiken(), 1) << "page " << s;
        EXPECT_TRUE(doc.seite(s).enthaelt(druck.Titel())) << "page " << s;
        EXPECT_TRUE(doc.seite(s).enthaelt(QStringLiteral("Karten Gesamt Statistik"))) << "page " << s;
    }
    // The filling is kept: a second layout of the same report shows what the first copied.
    d.Zeilen.front().Wert[0] = 999;
    // The first row was changed after the first layout. The model still shows 1 and not 999, so
    // the report holds copies of the values and does not read the rows again.
    const report::ReportDokument nochmal = r.erstelle();
    EXPECT_EQ(nochmal.seitenAnzahl(), 3);
    EXPECT_EQ(werte(druck.Modell().Reihe(2)).front(), 1);

    TStatistikGrafikReport rueckwaerts;
    rueckwaerts.SetzeQuelle(4);
    // From 5 down to 2 selects no row. The report still prints one page with its titles instead of
    // none.
    rueckwaerts.SetzeSaisonBereich(5, 2);
    rueckwaerts.SetzeLigaGrafik(&d);
    report::Report r2(QPageLayout::Landscape);
    rueckwaerts.Baue(r2);
    const report::ReportDokument leer = r2.erstelle();
    EXPECT_EQ(leer.seitenAnzahl(), 1);
    EXPECT_TRUE(leer.seite(1).enthaelt(QStringLiteral("Karten Gesamt Statistik")));
    EXPECT_EQ(rueckwaerts.Modell().Punktanzahl(), 0);

    TStatistikGrafikReport zuWeit;
    zuWeit.SetzeQuelle(8);
    // Both ends lie outside the rows; the range is cut to 1 to 40.
    zuWeit.SetzeSaisonBereich(-3, 500);
    zuWeit.SetzeLigaGrafik(&d);
    zuWeit.Fuelle();
    EXPECT_EQ(zuWeit.Modell().Punktanzahl(), 40) << "a range beyond the rows is cut to them";
}

TEST(StatistikGrafikReport, TheClubSpectatorsChartAndUnknownSources) {
    TVereinsGrafikDaten v;
    v.Titelzeile1 = QStringLiteral("Zuschauer von Musterstadt");
    v.Titelzeile2 = QStringLiteral("pro Heimspiel");
    v.AchseLinks = QStringLiteral("Zuschauer");
    // Row 0 is not printed: the three values expected below are rows 1 to 3. Row 2 keeps its
    // defaults and becomes a point without a value.
    v.Zeilen.resize(4);
    v.Zeilen[1] = {QStringLiteral("1."), 5000, 0, 0, Qt::red};
    v.Zeilen[3] = {QStringLiteral("5."), 7000, 0, 0, Qt::blue};
    TStatistikGrafikReport druck;
    druck.SetzeQuelle(11);
    // Kind 12 is drawn from the club data; with kind 3 below, the same data gives the titles but
    // no points.
    druck.SetzeGrafikArt(12);
    druck.SetzeVereinsGrafik(&v);
    druck.Fuelle();
    EXPECT_EQ(aktiv(druck.Modell()), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(werte(druck.Modell().Reihe(2)), (std::vector<std::int64_t>{5000, -1, 7000}));
    // Two title lines were set, yet the model has three.
    EXPECT_EQ(druck.Modell().Titel.size(), 3);

    TStatistikGrafikReport andereArt;
    andereArt.SetzeQuelle(11);
    andereArt.SetzeGrafikArt(3);
    andereArt.SetzeVereinsGrafik(&v);
    andereArt.Fuelle();
    EXPECT_EQ(andereArt.Modell().Punktanzahl(), 0);
    EXPECT_EQ(andereArt.Modell().Titel.first(), v.Titelzeile1);

    // Sources outside 1 to 11, at both ends of the range. No chart data is set either, so the
    // layout has to manage without it and still print the heading and one empty chart.
    for (const int quelle : {0, 12, 255}) {
        TStatistikGrafikReport unbekannt;
        unbekannt.SetzeQuelle(quelle);
        unbekannt.SetzeTitel(QStringLiteral("Oberliga"));
        report::Report r(QPageLayout::Landscape);
        unbekannt.Baue(r);
        const report::ReportDokument doc = r.erstelle();
        ASSERT_EQ(doc.seitenAnzahl(), 1);
        EXPECT_TRUE(doc.seite(1).enthaelt(QStringLiteral("Oberliga")));
        EXPECT_EQ(doc.seite(1).anzahlGrafiken(), 1);
        EXPECT_EQ(unbekannt.Modell().Punktanzahl(), 0);
    }
}
