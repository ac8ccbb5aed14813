// The league-history chart without a window: the levels, bands, bars, markers, legend and axis
// labels of hand-built overview rows.

#include <gtest/gtest.h>

#include "clubs/LigaGrafikReport.h"
#include "clubs/LigaSaisongrafik.h"
#include "platform/Report.h"

namespace {

// Builds one overview row for a league of 18 clubs. League and remark are decoded as UTF-8 because
// of names such as "Regionalliga Süd". The remark decides colour and level: "Absteiger" and
// "Aufsteiger" move the following season down or up.
TVereinsSaisonZeile zeile(const char* saison, const char* liga, int platz, bool eigene, const char* bemerkung = "") {
    TVereinsSaisonZeile z;
    z.Saison = QString::fromLatin1(saison);
    z.LigaName = QString::fromUtf8(liga);
    z.Platz = static_cast<std::uint8_t>(platz);
    z.AnzahlVereine = 18;
    z.EigeneLiga = eigene ? 1 : 0;
    z.Bemerkung = QString::fromUtf8(bemerkung);
    z.VereinsName = QStringLiteral("Club");
    return z;
}

// Reduces the legend to text and bitmap name per entry, so order, wording and colour are checked
// in one comparison.
std::vector<QString> legendenTexte(const std::vector<TLegendenEintrag>& l) {
    std::vector<QString> t;
    for (const TLegendenEintrag& e : l) t.push_back(e.Text + u'|' + e.Bitmap);
    return t;
}

// A bar grows with success: its height is M + 1 - place. With M = 18, place 1 gives 18 and place
// 18 gives 1, so even the last club has a visible bar. The remark picks the colour: grey for the
// champion, black for a withdrawn licence, blue otherwise.
TEST(LigaSaisongrafikTest, OwnLeagueOnlyGivesBarsByPlace) {
    const TLigaGrafik g = BerechneEbenen({zeile("2001/02", "Testliga", 1, true, "Meister"), zeile("2002/03", "Testliga", 18, true),
                                          zeile("2003/04", "Testliga", 5, true, "Lizenzentzug")},
                                         false, QStringLiteral("Testliga"), QStringLiteral("Club"));
    ASSERT_EQ(g.Saisons.size(), 3u);
    EXPECT_EQ(g.M, 18);
    EXPECT_FALSE(g.HatHoehereLiga);
    EXPECT_FALSE(g.HatTiefereLiga);
    std::vector<TLegendenEintrag> legende;
    // Both bounds are season indexes and the last one is included, so 0 to 2 draws all three
    // seasons. The legend is filled along the way, in the order in which the colours first appear.
    const auto p = ZeichneGrafik(g, 0, 2, QStringLiteral("Testliga"), legende);
    EXPECT_EQ(p[0].Balken, 18);
    EXPECT_EQ(p[0].Farbe, Balkenfarbe::Grau);
    EXPECT_EQ(p[1].Balken, 1);
    EXPECT_EQ(p[1].Farbe, Balkenfarbe::Blau);
    EXPECT_EQ(p[2].Farbe, Balkenfarbe::Schwarz);
    EXPECT_EQ(legendenTexte(legende), (std::vector<QString>{"Meister|LEGENDEGRAY", "Testliga|LEGENDEBLUE",
                                                            "Lizenzentzug|LEGENDEBLACK"}));
    const TAchsenTexte t = SetzeAchsenTexte(g);
    // The axis turns heights back into places: 18 becomes 19 - 18 = 1, and 1 becomes 18. Zero is
    // the dividing line, and the values below it stay blank because this club never played in a
    // lower league.
    EXPECT_EQ(AchsenText(18, g, t), QStringLiteral("1"));
    EXPECT_EQ(AchsenText(1, g, t), QStringLiteral("18"));
    EXPECT_EQ(AchsenText(0, g, t), QString(9, u'-'));
    EXPECT_EQ(AchsenText(-2, g, t), QStringLiteral(" "));
    EXPECT_EQ(AchsenText(-3, g, t), QStringLiteral(" "));
}

// The level follows from the remarks. Relegated from the own league, the club is on -1 in 2002/03;
// relegated again, it is on -2 in 2003/04. The rows skip 2004/05, which must not let the later
// seasons move together.
TEST(LigaSaisongrafikTest, RelegationIntoLowerLeaguesAndAnUnknownYear) {
    const TLigaGrafik g =
        BerechneEbenen({zeile("2001/02", "Testliga", 17, true, "Absteiger"), zeile("2002/03", "Liga B", 16, false, "Absteiger"),
                        zeile("2003/04", "Liga C", 4, false), zeile("2005/06", "Testliga", 9, true)},
                       false, QStringLiteral("Testliga"), QStringLiteral("Club"));
    // Four rows give five seasons, because the gap between 2003/04 and 2005/06 is filled with an
    // entry of its own.
    ASSERT_EQ(g.Saisons.size(), 5u);
    EXPECT_EQ(g.Saisons[3].Saison, QStringLiteral("2004/05"));
    EXPECT_EQ(g.Saisons[1].Ebene, -1);
    EXPECT_EQ(g.Saisons[2].Ebene, -2);
    EXPECT_TRUE(g.HatTiefereLiga);
    std::vector<TLegendenEintrag> legende;
    const auto p = ZeichneGrafik(g, 0, 4, QStringLiteral("Testliga"), legende);
    ASSERT_EQ(p.size(), 5u);
    // Seasons below the own league ignore the place: 16th in Liga B is drawn as -1, the level
    // itself. The filled-in season gets -4 and red, which sets it apart from both known lower
    // leagues.
    EXPECT_EQ(p[1].Balken, -1);
    EXPECT_EQ(p[1].Farbe, Balkenfarbe::Gruen);
    EXPECT_EQ(p[2].Balken, -2);
    EXPECT_EQ(p[2].Farbe, Balkenfarbe::Tuerkis);
    EXPECT_EQ(p[3].Balken, -4);
    EXPECT_EQ(p[3].Farbe, Balkenfarbe::Rot);
    EXPECT_EQ(legendenTexte(legende), (std::vector<QString>{"Testliga|LEGENDEBLUE", "Liga B|LEGENDEGREEN",
                                                            "Liga C|LEGENDETEAL", "Unbekannte Liga|LEGENDERED"}));
    const TAchsenTexte t = SetzeAchsenTexte(g);
    // The same position was blank in the test with the own league only; it gets a text once there
    // is a lower league to name.
    EXPECT_EQ(AchsenText(-1, g, t), QStringLiteral("Andere Liga"));
}

TEST(LigaSaisongrafikTest, FirstBundesligaSeasonsAreMarkersAboveTheBars) {
    // The seasons are single years here and the second argument is true, while the tests with
    // seasons like "2001/02" pass false. Index 1 being 2002 shows that consecutive years are not
    // taken for a gap.
    const TLigaGrafik g = BerechneEbenen({zeile("2001", "2. Bundesliga", 2, true, "Aufsteiger"),
                                          zeile("2002", "1. Bundesliga", 17, false, "Absteiger"), zeile("2003", "2. Bundesliga", 3, true)},
                                         true, QStringLiteral("2. Bundesliga"), QStringLiteral("Club"));
    EXPECT_EQ(g.Saisons[1].Saison, QStringLiteral("2002"));
    EXPECT_TRUE(g.HatHoehereLiga);
    EXPECT_TRUE(g.Saisons[1].HoehereLiga);
    std::vector<TLegendenEintrag> legende;
    const auto p = ZeichneGrafik(g, 0, 2, QStringLiteral("2. Bundesliga"), legende);
    // A season in the higher league has a marker and no bar at all, so code that reads Balken must
    // first check that it holds a value.
    EXPECT_TRUE(p[1].Marker);
    EXPECT_FALSE(p[1].Balken.has_value());
    const TAchsenTexte t = SetzeAchsenTexte(g);
    EXPECT_EQ(t.Hoeher, QStringLiteral("1.Liga"));
    // With M = 18 the own league ends at 18. Above it come the dividing line at 19, the name of
    // the higher league at 20 and a blank at 21.
    EXPECT_EQ(AchsenText(g.M + 3, g, t), QStringLiteral(" "));
    EXPECT_EQ(AchsenText(g.M + 2, g, t), QStringLiteral("1.Liga"));
    EXPECT_EQ(AchsenText(g.M + 1, g, t), QString(9, u'-'));
}

TEST(LigaSaisongrafikTest, SeveralRegionalligasShareOneLegendEntry) {
    const TLigaGrafik g =
        BerechneEbenen({zeile("2001/02", "2. Bundesliga", 18, true, "Absteiger"), zeile("2002/03", "Regionalliga Nord", 5, false),
                        zeile("2003/04", "Regionalliga Süd", 3, false)},
                       false, QStringLiteral("2. Bundesliga"), QStringLiteral("Club"));
    // Regionalliga seasons get the fixed level -10 instead of the -1 that one relegation would
    // give. With it and TieferLiga1, Nord and Süd count as one league with a shared colour and
    // legend entry.
    EXPECT_EQ(g.Saisons[1].Ebene, -10);
    EXPECT_TRUE(g.Saisons[1].TieferLiga1);
    EXPECT_TRUE(g.Saisons[2].TieferLiga1);
    std::vector<TLegendenEintrag> legende;
    // Called for the legend alone; the returned positions are not needed.
    ZeichneGrafik(g, 0, 2, QStringLiteral("2. Bundesliga"), legende);
    EXPECT_EQ(legendenTexte(legende), (std::vector<QString>{"2. Bundesliga|LEGENDEBLUE", "Regionalliga|LEGENDEGREEN"}));
    EXPECT_EQ(SetzeAchsenTexte(g).Tiefer, QStringLiteral("RL-Liga oder tiefer Liga"));

    // Seen from a Regionalliga, Regionalliga seasons count as the current league.
    const TLigaGrafik rl = BerechneEbenen({zeile("2002/03", "Regionalliga Nord", 5, true), zeile("2003/04", "Regionalliga Süd", 3, false)},
                                          false, QStringLiteral("Regionalliga Nord"), QStringLiteral("Club"));
    // The row itself says it is not the own league. BerechneEbenen overrides that, since both
    // names belong to the Regionalliga.
    EXPECT_TRUE(rl.Saisons[1].EigeneLiga);
}

// Promotion from Liga B leads back to level 0, yet the next season is in Liga C and not in the own
// league. It has neither place nor level to draw, but must still take up its position; otherwise
// 2004/05 would slide to index 2 under the wrong season label.
TEST(LigaSaisongrafikTest, ASeasonOfAnotherLeagueOnLevelZeroKeepsItsPosition) {
    const TLigaGrafik g =
        BerechneEbenen({zeile("2001/02", "Testliga", 17, true, "Absteiger"), zeile("2002/03", "Liga B", 1, false, "Aufsteiger"),
                        zeile("2003/04", "Liga C", 2, false), zeile("2004/05", "Testliga", 9, true)},
                       false, QStringLiteral("Testliga"), QStringLiteral("Club"));
    EXPECT_EQ(g.Saisons[2].Ebene, 0);
    std::vector<TLegendenEintrag> legende;
    const auto p = ZeichneGrafik(g, 0, 3, QStringLiteral("Testliga"), legende);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[2].Saison, QStringLiteral("2003/04"));
    EXPECT_FALSE(p[2].Balken.has_value());
    EXPECT_FALSE(p[2].Marker);
    EXPECT_EQ(p[3].Saison, QStringLiteral("2004/05"));
    // 18 + 1 - 9 = 10, the height for ninth place.
    EXPECT_EQ(p[3].Balken, 10);
}

TEST(LigaSaisongrafikTest, SpecialClubsAndTitles) {
    const TLigaGrafik g = BerechneEbenen({zeile("2001/02", "2. Bundesliga", 1, true, "Aufsteiger"),
                                          zeile("2002/03", "Oberliga", 5, false), zeile("2003/04", "1. Bundesliga", 5, false)},
                                         false, QStringLiteral("2. Bundesliga"), QStringLiteral("FC Hansa Rostock"));
    // The Oberliga season follows a promotion, which would normally speak for a higher league. For
    // this club it must not count as one, whereas the 1. Bundesliga season does.
    EXPECT_FALSE(g.Saisons[1].HoehereLiga);
    EXPECT_TRUE(g.Saisons[2].HoehereLiga);
    // Blanks around the club name are removed before it goes into the title.
    EXPECT_EQ(LigaGrafikTitel(QStringLiteral(" FC Hansa Rostock ")), QStringLiteral("Liga Grafiküberblick für FC Hansa Rostock"));
    // The general title replaces the league's name only where that name contains it: "2.
    // Bundesliga Nord" contains "Bundesliga", "Oberliga" does not and stays.
    EXPECT_EQ(EigeneLigaTitel(QStringLiteral("2. Bundesliga Nord"), QStringLiteral("Bundesliga"), false), QStringLiteral("Bundesliga"));
    EXPECT_EQ(EigeneLigaTitel(QStringLiteral("Oberliga"), QStringLiteral("Bundesliga"), false), QStringLiteral("Oberliga"));
}

}  // namespace

namespace {

// Twenty seasons from 1980/81 to 1999/00 without a gap. Every fifth one (1983, 1988, 1993, 1998)
// is spent in Liga B, with relegation the year before and promotion in that year, so the levels
// always return to the own league.
std::vector<TVereinsSaisonZeile> zwanzigJahre() {
    std::vector<TVereinsSaisonZeile> z;
    for (int j = 1980; j < 2000; ++j) {
        // The padding matters for 1999, where (1999 + 1) % 100 is 0 and must become "00". The
        // bytes are kept in a variable because zeile takes a pointer into them.
        const QByteArray saison = (QString::number(j) + u'/' + QString::number((j + 1) % 100).rightJustified(2, u'0')).toLatin1();
        const bool eigene = j % 5 != 3;
        z.push_back(zeile(saison.constData(), eigene ? "Testliga" : "Liga B", 1 + j % 18, eigene,
                          j % 5 == 2 ? "Absteiger" : j % 5 == 3 ? "Aufsteiger" : ""));
    }
    return z;
}

TEST(LigaGrafikReportTest, OnePagePerChartPageWithTheLegendOnTheFirst) {
    const TLigaGrafik g = BerechneEbenen(zwanzigJahre(), false, QStringLiteral("Testliga"), QStringLiteral("Club"));
    ASSERT_EQ(g.Saisons.size(), 20u);
    std::vector<TLegendenEintrag> legende;
    // Run over all twenty seasons, so that the legend on the first page also covers leagues that
    // appear later.
    ZeichneGrafik(g, 0, 19, QStringLiteral("Testliga"), legende);
    TLigaGrafikAnsicht ansicht{QStringLiteral("Testliga"), LigaGrafikTitel(QStringLiteral("Club")), SetzeAchsenTexte(g)};
    report::Report bericht(QPageLayout::Landscape);
    BaueLigaGrafikReport(bericht, g, 0, 19, ansicht, QStringLiteral("Testliga"), legende);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    // Pages are counted from 1. Each one must repeat the title and hold its own chart.
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(dok.seite(s).anzahlGrafiken(), 1);
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Liga Grafiküberblick für Club")));
    }
    // The league name appears as text in the legend, so looking for "Liga B" tells which page
    // carries it.
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Liga B")));
    EXPECT_FALSE(dok.seite(2).enthaelt(QStringLiteral("Liga B")));
}

}  // namespace
