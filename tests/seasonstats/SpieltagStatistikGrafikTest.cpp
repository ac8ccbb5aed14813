// The matchday statistics chart on built statistics and matchday files: each kind's series,
// colours, stacking, values, rows, texts and empty slots; the bar/area switch, the labels above
// matchday 43, the rulings of the goals, the yellow-red cards by season, a season without values,
// no kind, and the split season 1991/92 with its group drawn with its own rulings and the rounds
// summed into the points 1A. to 10A.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "seasonstats/SpieltagStatistikGrafik.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Sets the goals (+6, +7) and status (+17) of a match in the matchday file: a matchday of 226
// bytes, its matches of 18 bytes from +10.
void setzeSpiel(QByteArray& e, int spieltag, int slot, int heim, int gast, int status = 1) {
    // Matchday and slot both count from 1. Matchday 2, slot 3 gives 226 + 10 + 36 = 272. The
    // assertion checks that the whole 18-byte match lies within the file before anything is
    // written.
    const qsizetype p = (spieltag - 1) * 226 + 10 + (slot - 1) * 18;
    ASSERT_LE(p + 18, e.size());
    e[p + 6] = static_cast<char>(heim);
    e[p + 7] = static_cast<char>(gast);
    e[p + 17] = static_cast<char>(status);
}

// The match number (+0, 16 bits) of a slot.
std::uint16_t spielNummer(const QByteArray& e, int spieltag, int slot) {
    const qsizetype p = (spieltag - 1) * 226 + 10 + (slot - 1) * 18;
    // The low byte comes first: the bytes 2C and 01 give 300. Each is cast to an unsigned 8-bit
    // value because a plain char above 127 may be negative and would set all the upper bits.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(e[p]) | static_cast<std::uint8_t>(e[p + 1]) << 8);
}

// An empty slot of the chart has no value and becomes -1 here, so the tests can tell it from a
// matchday with the value 0.
std::vector<std::int64_t> werte(const ModellReihe& r) {
    std::vector<std::int64_t> w;
    for (const ModellPunkt& p : r.Punkte) w.push_back(p.Wert.value_or(-1));
    return w;
}

QStringList beschriftungen(const ModellReihe& r) {
    QStringList l;
    for (const ModellPunkt& p : r.Punkte) l << p.Beschriftung;
    return l;
}

class SpieltagStatistikGrafikTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QString datei(const TestLiga::Daten& liga, const std::string& saison, char art) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, liga.ligaExt));
    }

    // Number of matchdays (+26) and current matchday (+27) of the season record.
    void setzeSpieltage(const TestLiga::Daten& liga, const std::string& saison, int anzahl, int aktuell) {
        // This changes the file only. A season that is already open has to be opened again to see
        // the new values, which baue does on each call.
        QByteArray c = leseDateiBytes(datei(liga, saison, 'C'));
        ASSERT_EQ(c.size(), 200);
        c[26] = static_cast<char>(anzahl);
        c[27] = static_cast<char>(aktuell);
        schreibeDateiBytes(datei(liga, saison, 'C'), c);
    }

    // "Testliga" 2001/02 of six clubs (ten matchdays of three matches), at matchday 5, with the
    // statistics of matchdays 1, 2 and 4 (a second record of matchday 2 does not count) and the
    // goals 3:1 0:0 2:2 | 1:0 1:1 0:3 | an annulled 5:5 and two open | 2:0 1:0 0:1 | 0:0 0:0 0:0.
    TestLiga::Daten liga() {
        // The files are written in full before any season is opened; the tests change them further
        // if needed and then open the season through baue.
        const TestLiga::Daten d =
            TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .gespielteSpieltage = 5, .details = false});
        setzeSpieltage(d, "2001/02", 10, 5);
        fixtur::SaisonFixtur s(d.datenPfad, "2001/02", "001");
        s.spieltag(1, {.zuschauer = 20000, .gelb = 3, .gelbRot = 1, .rot = 1, .elfmeter = 2, .verschossen = 1,
                       .eigentore = 1, .kopfball = 2, .freistoss = 1});
        s.spieltag(2, {.zuschauer = 15000, .gelb = 5, .elfmeter = 1, .verschossen = 2});
        s.spieltag(2, {.zuschauer = 99999, .gelb = 99});
        s.spieltag(4, {.zuschauer = 30000, .gelb = 2, .rot = 2, .kopfball = 1});
        s.schreibe();
        QByteArray e = leseDateiBytes(datei(d, "2001/02", 'E'));
        // The indexes are matchday - 1, slot - 1, then home and away goals. Matchday 1 adds up to
        // 4 + 0 + 4 = 8, matchday 2 to 1 + 2 + 3 = 6 and matchday 4 to 2 + 1 + 1 = 4.
        const int tore[5][3][2] = {{{3, 1}, {0, 0}, {2, 2}}, {{1, 0}, {1, 1}, {0, 3}}, {{5, 5}, {1, 1}, {1, 1}},
                                   {{2, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 0}, {0, 0}}};
        for (int md = 1; md <= 5; ++md) {
            for (int slot = 1; slot <= 3; ++slot) {
                // No match of matchday 3 has status 1: the first has 2 (annulled), the others 0
                // (open). All three carry goals, so a chart that ignored the status would show 14
                // there instead of 0.
                const int status = md != 3 ? 1 : slot == 1 ? 2 : 0;
                setzeSpiel(e, md, slot, tore[md - 1][slot - 1][0], tore[md - 1][slot - 1][1], status);
            }
        }
        schreibeDateiBytes(datei(d, "2001/02", 'E'), e);
        return d;
    }

    // The kind has to be set before Baue, which builds the chart for it from the open season. That
    // season stays open afterwards, so the tests can check the global state too.
    SpieltagStatistikGrafik baue(const std::string& ligaName, const std::string& saison, int art) {
        EXPECT_TRUE(OeffneSaison(ligaName, saison));
        SpieltagStatistikGrafik g;
        g.SetzeGrafikArt(art);
        g.Baue();
        return g;
    }

    QTemporaryDir tmp;
};

// One expected chart per kind. Series count from 1, so aktiv is read at k - 1 and legenden, which
// starts with series 2, at k - 2. The maps name only the series worth checking; a series left out
// is not compared.
struct ArtFall {
    int art;
    QString fenstertitel;
    QString titel;
    QString achse;
    std::array<bool, 4> aktiv;
    bool legende;
    std::map<int, std::vector<std::int64_t>> reihen;  // values of the matchdays 1 to 5 by series
    std::map<int, QColor> farben;
    std::array<QString, 3> legenden;  // series 2 to 4
    std::vector<std::array<std::int32_t, 3>> zeilen;  // Wert1 to Wert3 of rows 1 to 5
};

const QColor rot(255, 0, 0), blau(0, 0, 255), orange(255, 128, 0), gelb(255, 255, 0), limone(0, 255, 0);

// Kinds 3 to 6 draw all goals as series 2 and one sort of goal as series 4, kept in the rows as
// Wert1 and Wert2. Kind 7 differs: its series 2 and 3 go to Wert2 and Wert3, and Wert1 stays 0.
const ArtFall kArten[] = {
    {1, "Grafik Zuschauer Statistik", "Anzahl Zuschauer pro Spieltag", "Anzahl Zuschauer", {false, true, false, false},
     false, {{2, {20000, 15000, 0, 30000, 0}}}, {{2, blau}}, {}, {{20000, 0, 0}, {15000, 0, 0}, {0, 0, 0}, {30000, 0, 0}, {0, 0, 0}}},
    {2, "Grafik Anzahl der Tore", "Anzahl der Tore pro Spieltag", "Anzahl Tore", {false, true, false, false}, false,
     {{2, {8, 6, 0, 4, 0}}}, {{2, blau}}, {"Anzahl Tore gesamt", "", ""},
     {{8, 0, 0}, {6, 0, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}}},
    {3, "Grafik Anzahl der Tore und Elfmetertore", "Anzahl der Tore und Elfmetertore pro Spieltag", "Anzahl Tore",
     {false, true, false, true}, true, {{2, {8, 6, 0, 4, 0}}, {4, {2, 1, 0, 0, 0}}}, {{2, blau}, {4, orange}},
     {"Anzahl Tore gesamt", "", "Anzahl Elfmetertore"}, {{8, 2, 0}, {6, 1, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}}},
    {4, "Grafik Anzahl der Tore und Eigentore", "Anzahl der Tore und Eigentore pro Spieltag", "Anzahl Tore",
     {false, true, false, true}, true, {{4, {1, 0, 0, 0, 0}}}, {}, {"Anzahl Tore gesamt", "", "Anzahl Eigentore"},
     {{8, 1, 0}, {6, 0, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}}},
    {5, "Grafik Anzahl der Tore und Freistoßtore", "Anzahl der Tore und Freistoßtore pro Spieltag", "Anzahl Tore",
     {false, true, false, true}, true, {{4, {1, 0, 0, 0, 0}}}, {}, {"Anzahl Tore gesamt", "", "Anzahl Freistoßtore"},
     {{8, 1, 0}, {6, 0, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}}},
    {6, "Grafik Anzahl der Tore und Kopfballtore", "Anzahl der Tore und Kopfballtore pro Spieltag", "Anzahl Tore",
     {false, true, false, true}, true, {{4, {2, 0, 0, 1, 0}}}, {}, {"Anzahl Tore gesamt", "", "Anzahl Kopfballtore"},
     {{8, 2, 0}, {6, 0, 0}, {0, 0, 0}, {4, 1, 0}, {0, 0, 0}}},
    {7, "Grafik der verwandelten und verschossenen Elfmeter", "Verwandelte und verschossene Elfmeter pro Spieltag",
     "Anzahl Elfmeter", {false, true, true, false}, true, {{2, {2, 1, 0, 0, 0}}, {3, {1, 2, 0, 0, 0}}},
     {{2, blau}, {3, orange}}, {"Verwandelte Elfmeter", "Verschossene Elfmeter", ""},
     {{0, 2, 1}, {0, 1, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {8, "Grafik der Verwarnungen", "Gelbe, Gelb Rote und Rote Karten pro Spieltag", "Verwarnungen",
     {false, true, true, true}, true, {{2, {3, 5, 0, 2, 0}}, {3, {1, 0, 0, 0, 0}}, {4, {1, 0, 0, 2, 0}}},
     {{2, gelb}, {3, limone}, {4, rot}}, {"Gelbe Karten", "Gelb-Rote Karten", "Rote Karten"},
     {{3, 1, 1}, {5, 0, 0}, {0, 0, 0}, {2, 0, 2}, {0, 0, 0}}},
};

}  // namespace

TEST_F(SpieltagStatistikGrafikTest, EachKindDrawsItsSeriesValuesRowsAndEmptySlots) {
    const TestLiga::Daten d = liga();
    for (const ArtFall& f : kArten) {
        SCOPED_TRACE(f.art);
        const SpieltagStatistikGrafik g = baue(d.ligaName, "2001/02", f.art);
        const GrafikModell& m = g.Modell();
        EXPECT_EQ(g.Fenstertitel(), f.fenstertitel);
        EXPECT_EQ(g.Titelzeile1(), f.titel);
        EXPECT_EQ(g.Titelzeile2(), QString());
        EXPECT_EQ(m.Titel, QStringList{f.titel});
        EXPECT_EQ(m.AchseLinks, f.achse);
        EXPECT_EQ(m.AchseUnten, QStringLiteral("Spieltage"));
        EXPECT_EQ(m.LegendeSichtbar, f.legende);
        EXPECT_EQ(m.PunkteProSeite, 10);
        EXPECT_TRUE(g.DruckenMoeglich());
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.Reihe(k).Aktiv, f.aktiv[k - 1]) << "series " << k;
        for (const auto& [k, w] : f.reihen) {
            std::vector<std::int64_t> erste(w.size());
            // Only the leading values, matchdays 1 to 5, are compared here. The first active
            // series also carries the empty slots, so its list is longer than the expected one.
            const std::vector<std::int64_t> alle = werte(m.Reihe(k));
            ASSERT_GE(alle.size(), w.size());
            std::copy_n(alle.begin(), w.size(), erste.begin());
            EXPECT_EQ(erste, w) << "series " << k;
        }
        for (const auto& [k, farbe] : f.farben) EXPECT_EQ(m.Reihe(k).Farbe, farbe) << "series " << k;
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(m.Reihe(k).Legende, f.legenden[k - 2]) << "series " << k;
        // The empty slots of matchdays 6 to 10 go to the first active series.
        int erste = 1;
        while (!m.Reihe(erste).Aktiv) ++erste;
        // Five matchdays with values and five empty slots. The slots hold a label but no value, so
        // the axis shows the whole season while nothing is drawn for the matchdays to come.
        ASSERT_EQ(m.Reihe(erste).Punkte.size(), 10u);
        for (int md = 6; md <= 10; ++md) {
            const ModellPunkt& p = m.Reihe(erste).Punkte[md - 1];
            EXPECT_FALSE(p.Wert.has_value());
            EXPECT_EQ(p.Beschriftung, QString::number(md) + u'.');
        }
        EXPECT_EQ(m.Beschriftungen().first(), QStringLiteral("1."));
        // Row 0 is not used, so that the row of a matchday stands at the index of the same number;
        // five matchdays make six entries.
        ASSERT_EQ(g.GrafikZeilen().size(), 6u) << "rows 1 to the current matchday";
        for (int md = 1; md <= 5; ++md) {
            const TGrafikZeile& z = g.GrafikZeilen()[md];
            EXPECT_EQ(z.Beschriftung, QString::number(md) + u'.');
            EXPECT_EQ((std::array<std::int32_t, 3>{z.Wert1, z.Wert2, z.Wert3}), f.zeilen[md - 1]) << "row " << md;
        }
    }
}

TEST_F(SpieltagStatistikGrafikTest, StylesOfTheKindsSpectatorsRedPenaltiesStackedCardsWithoutArrow) {
    const TestLiga::Daten d = liga();
    const SpieltagStatistikGrafik z = baue(d.ligaName, "2001/02", 1);
    // The series itself is blue, as the table of kinds expects, but its points have a colour of
    // their own. FarbeVon has to return that colour, and the row takes the same one.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(z.Modell().Reihe(2).FarbeVon(i), rot);
    EXPECT_EQ(z.GrafikZeilen()[1].Farbe1, rot);
    const SpieltagStatistikGrafik t = baue(d.ligaName, "2001/02", 3);
    EXPECT_EQ(t.Modell().Reihe(4).Form, Balkenform::Pyramide);
    // 0 means the series stands on the axis; a number names the series it is stacked on, as with
    // the missed penalties on series 2 below.
    EXPECT_EQ(t.Modell().Reihe(2).GestapeltAuf, 0);
    const SpieltagStatistikGrafik e = baue(d.ligaName, "2001/02", 7);
    EXPECT_EQ(e.Modell().Reihe(3).GestapeltAuf, 2);
    EXPECT_EQ(e.Modell().Reihe(2).Pfeillaenge, 0);
    EXPECT_EQ(e.Modell().Reihe(3).Pfeillaenge, 15);
    // Matchday 1 stacks 2 + 1 and matchday 2 stacks 1 + 2, while the largest single value is only
    // 2. The axis therefore has to be measured on the sums.
    EXPECT_EQ(e.Modell().Maximum(), 3) << "converted and missed stacked";
    const SpieltagStatistikGrafik k = baue(d.ligaName, "2001/02", 8);
    EXPECT_EQ(k.Modell().Reihe(4).Pfeillaenge, 0);
    EXPECT_EQ(k.Modell().Reihe(3).Form, Balkenform::Rechteck);
    EXPECT_EQ(k.Modell().Reihe(2).GestapeltAuf, 0);
    // The cards stand side by side, so the largest value is the five yellow cards of matchday 2,
    // not a sum.
    EXPECT_EQ(k.GroessterWert(), 5);
}

TEST_F(SpieltagStatistikGrafikTest, SpectatorsAsBarsBelowTheClubCountAsAreaFromIt) {
    const TestLiga::Daten d = liga();
    // The league has six clubs, so matchday 5 is the last one drawn as bars and matchday 6 the
    // first drawn as an area. Both ways there are ten points, held by series 1 for the area and by
    // series 2 for the bars.
    for (const auto& [aktuell, flaeche] : {std::pair{5, false}, std::pair{6, true}}) {
        SCOPED_TRACE(aktuell);
        setzeSpieltage(d, "2001/02", 10, aktuell);
        const SpieltagStatistikGrafik g = baue(d.ligaName, "2001/02", 1);
        EXPECT_EQ(g.Modell().Reihe(1).Aktiv, flaeche);
        EXPECT_EQ(g.Modell().Reihe(2).Aktiv, !flaeche);
        EXPECT_EQ(g.Modell().Reihe(1).Art, ModellReihenArt::Flaeche);
        EXPECT_EQ(g.Modell().Reihe(flaeche ? 1 : 2).Punkte.size(), 10u);
    }
}

TEST_F(SpieltagStatistikGrafikTest, APointsRulingCountsNoGoalsAResultRulingItsRuledResult) {
    const TestLiga::Daten d = liga();
    // A ruling names its match by number, not by slot, so the numbers are read from the generated
    // matchday file.
    const QByteArray e = leseDateiBytes(datei(d, "2001/02", 'E'));
    fixtur::SaisonFixtur f(d.datenPfad, "2001/02", "001");
    // Matchday 1, slot 1 (3:1): "Punktwertung" with "X0"; matchday 2, slot 3 (0:3): ruled 2:0.
    QByteArray punkte = fixtur::urteilSatz({.art = Urteilsart::Punktwertung, .spieltag = 1, .spiel = spielNummer(e, 1, 1)});
    // The record is built first and its bytes 16 and 17 are then overwritten, which makes it the
    // "X0" ruling by points that is added as a raw record of letter 'G'.
    punkte[16] = 'X';
    punkte[17] = '0';
    f.satz('G', punkte);
    f.urteil({.art = Urteilsart::Ergebniswertung, .spieltag = 2, .spiel = spielNummer(e, 2, 3), .tore1 = 2, .tore2 = 0});
    f.schreibe();
    const SpieltagStatistikGrafik g = baue(d.ligaName, "2001/02", 2);
    const std::vector<std::int64_t> w = werte(g.Modell().Reihe(2));
    // Without the ruling matchday 1 has 8 goals; the 4 of the 3:1 drop out. On matchday 2 the 3
    // goals of the 0:3 are replaced by the 2 of the ruled result, so 6 becomes 5.
    EXPECT_EQ(w[0], 4) << "3:1 ruled by points adds no goals";
    EXPECT_EQ(w[1], 5) << "0:3 counts as the ruled 2:0";
}

TEST_F(SpieltagStatistikGrafikTest, AboveMatchday43EveryLabelIsTheBareNumber) {
    const TestLiga::Daten d = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 24, .details = false});
    // A league of 24 clubs has 46 matchdays. Matchday 44 is the first past the limit, and from
    // there the point is dropped from all labels, including those of matchday 1 and of the empty
    // slots 45 and 46.
    setzeSpieltage(d, d.saisons.back(), 46, 44);
    fixtur::SaisonFixtur s(d.datenPfad, d.saisons.back(), d.ligaExt);
    s.spieltag(1, {.zuschauer = 1000});
    s.schreibe();
    const SpieltagStatistikGrafik g = baue(d.ligaName, d.saisons.back(), 1);
    const GrafikModell& m = g.Modell();
    ASSERT_EQ(m.Punktanzahl(), 46);
    const QStringList l = m.Beschriftungen();
    EXPECT_EQ(l[0], QStringLiteral("1"));
    EXPECT_EQ(l[43], QStringLiteral("44"));
    EXPECT_EQ(l[45], QStringLiteral("46"));
    // With 43 as the second argument the point is still there, which fixes the limit from the
    // other side.
    EXPECT_EQ(SpieltagStatistikGrafik::Beschriftung(7, 43), QStringLiteral("7."));
}

TEST_F(SpieltagStatistikGrafikTest, YellowRedCardsShowFromTheSeason1991_92OnByText) {
    const TestLiga::Daten d = liga();
    // The seasons are compared as text. "1991" is a prefix of "1991/92" and therefore sorts before
    // it, so it still counts as too early, while "1992" sorts after it. Comparing the first year
    // as a number would treat both 1991 names alike.
    const std::pair<const char*, bool> faelle[] = {{"1990/91", false}, {"1991", false}, {"1991/92", true}, {"1992", true}};
    for (const auto& [saison, sichtbar] : faelle) {
        SCOPED_TRACE(saison);
        // The season in memory named otherwise reads the statistics file of that name.
        fixtur::SaisonFixtur s(d.datenPfad, saison, "001");
        s.spieltag(1, {.gelb = 2, .gelbRot = 1});
        s.schreibe();
        // Only 2001/02 exists as a season, so it is opened and then renamed in memory. The chart
        // is built by hand here because baue would open the season again and undo the new name.
        ASSERT_TRUE(OeffneSaison(d.ligaName, "2001/02"));
        SaisonDaten.Saison = saison;
        SpieltagStatistikGrafik g;
        g.SetzeGrafikArt(StatistikGrafikArt::Karten);
        g.Baue();
        EXPECT_EQ(g.Modell().Reihe(3).Aktiv, sichtbar);
        EXPECT_EQ(werte(g.Modell().Reihe(3))[0], 1) << "filled all the same";
        EXPECT_EQ(g.GrafikZeilen()[1].Wert2, 1);
    }
}

TEST_F(SpieltagStatistikGrafikTest, NothingAboveZeroOrNoKindShowsAnEmptyChartWithoutPrinting) {
    const TestLiga::Daten d = liga();
    // The kinds run from 1 to 8, so 0 and 9 lie just outside. Both end as kind 0, with the general
    // window title and no points.
    for (const int art : {0, 9}) {
        const SpieltagStatistikGrafik g = baue(d.ligaName, "2001/02", art);
        EXPECT_EQ(g.GrafikArt(), 0);
        EXPECT_FALSE(g.DruckenMoeglich());
        EXPECT_EQ(g.Modell().Punktanzahl(), 0);
        EXPECT_EQ(g.Fenstertitel(), QStringLiteral("Spieltag Statistik Grafik"));
    }
    // At matchday 0 nothing counts as played, although the statistics file still has its records.
    // A valid kind alone does not allow printing; some value above zero is needed as well.
    setzeSpieltage(d, "2001/02", 10, 0);
    for (int art = 1; art <= 8; ++art) {
        SCOPED_TRACE(art);
        const SpieltagStatistikGrafik g = baue(d.ligaName, "2001/02", art);
        EXPECT_EQ(g.GroessterWert(), 0);
        EXPECT_FALSE(g.DruckenMoeglich());
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(g.Modell().Reihe(k).Aktiv);
    }
}

// The split season: "2. Bundesliga Nord" 1991/92 of 12 clubs (22 matchdays) with its promotion
// (011) and relegation (012) rounds of 10 matchdays.
class GeteilteSaisonGrafikTest : public SpieltagStatistikGrafikTest {
protected:
    // The chart finds the leagues of the split season by their scorer files (letter X).
    TestLiga::Daten geteilteSaison() {
        TestLiga::Daten d = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                                           .ligaName = "2. Bundesliga Nord", .ligaExt = "010",
                                                           .details = false, .aufstiegsrundeExt = "011",
                                                           .abstiegsrundeExt = "012"});
        // A single record is enough to make the file exist for each of the three leagues. The
        // penalty, card and spectator tests below do not look at its content.
        for (const char* ext : {"010", "011", "012"}) {
            fixtur::SaisonFixtur x(d.datenPfad, "1991/92", ext);
            x.satz('X', QByteArray(10, '\0'));
            x.schreibe();
        }
        return d;
    }
};

TEST_F(GeteilteSaisonGrafikTest, TheGroupThenTheRoundsSummedAs1ATo10A) {
    const TestLiga::Daten nord = geteilteSaison();
    ASSERT_EQ(nord.runden.size(), 2u);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    // A value equal to the matchday number makes any shift of the group's points visible.
    for (std::uint8_t m = 1; m <= 22; ++m) gruppe.spieltag(m, {.gelb = m, .rot = 1});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    for (std::uint8_t m = 1; m <= 10; ++m) {
        // Yellow-red cards come only from the promotion round and red ones only from the
        // relegation round, so the sums show that both rounds are read for each of the three
        // series.
        auf.spieltag(m, {.gelb = 10, .gelbRot = 1});
        if (m != 4) ab.spieltag(m, {.gelb = m, .rot = 2});
    }
    auf.schreibe();
    ab.schreibe();
    std::map<std::pair<std::string, int>, int> tore;
    // The goals are recounted from the generated matches of all three leagues, by extension and
    // matchday. As in the chart, only matches of status 1 count.
    for (const TestLiga::Daten* l : {&nord, &nord.runden[0], &nord.runden[1]})
        for (const TestLiga::Spiel& s : l->spiele)
            if (s.spielstatus == 1) tore[{l->ligaExt, s.spieltag}] += s.heimTore + s.gastTore;

    for (const std::string& offen : {nord.ligaName, nord.runden[1].ligaName}) {
        SCOPED_TRACE(offen);
        const SpieltagStatistikGrafik k = baue(offen, "1991/92", 8);
        const GrafikModell& m = k.Modell();
        EXPECT_EQ(m.PunkteProSeite, 32);
        ASSERT_EQ(m.Reihe(2).Punkte.size(), 32u);
        // The second title line about the added rounds belongs to this mode; a league without
        // rounds leaves it empty.
        EXPECT_TRUE(k.Rundenmodus());
        EXPECT_EQ(k.Titelzeile2(), QStringLiteral("Die Verwarnungen der Auf/Abstiegsrunde wurden zusammen addiert"));
        EXPECT_EQ(m.Titel.size(), 2);
        const QStringList l = beschriftungen(m.Reihe(2));
        EXPECT_EQ(l[0], QStringLiteral("1."));
        EXPECT_EQ(l[21], QStringLiteral("22."));
        EXPECT_EQ(l[22], QStringLiteral("1A."));
        // The labels "1A." to "9A." end in a point, but "10A" does not, so that it is no longer
        // than they are.
        EXPECT_EQ(l[31], QStringLiteral("10A"));
        const std::vector<std::int64_t> g = werte(m.Reihe(2));
        for (int md = 1; md <= 22; ++md) EXPECT_EQ(g[md - 1], md);
        for (int r = 1; r <= 10; ++r) {
            // Round matchday 4 has no record in the relegation round, so its point shows the 10
            // yellow cards of the promotion round and no red card. Round matchday 5 shows 10 + 5 =
            // 15 and 2.
            EXPECT_EQ(g[21 + r], 10 + (r == 4 ? 0 : r)) << "round " << r;
            EXPECT_EQ(werte(m.Reihe(4))[21 + r], r == 4 ? 0 : 2);
        }
        ASSERT_EQ(k.GrafikZeilen().size(), 33u) << "rows 1 to 32";
        // The last round matchday: 10 + 10 yellow cards, one yellow-red from the promotion round
        // and two red from the relegation round. The trailing {} leaves the colour unset.
        EXPECT_EQ(k.GrafikZeilen()[32], (TGrafikZeile{QStringLiteral("10A"), 20, 1, 2, {}}));
        EXPECT_TRUE(k.DruckenMoeglich());
        EXPECT_EQ(SaisonDaten.Saison.q(), QStringLiteral("1991/92"));
        EXPECT_EQ(LigaControl.LigaName.q(), QString::fromStdString(offen)) << "the open season is back";

        const SpieltagStatistikGrafik t = baue(offen, "1991/92", 2);
        const std::vector<std::int64_t> w = werte(t.Modell().Reihe(2));
        ASSERT_EQ(w.size(), 32u);
        for (int md = 1; md <= 22; ++md) EXPECT_EQ(w[md - 1], (tore[{"010", md}])) << "matchday " << md;
        // Round matchdays are matched by number: the first of the promotion round and the first of
        // the relegation round make the point at index 22.
        for (int r = 1; r <= 10; ++r) EXPECT_EQ(w[21 + r], (tore[{"011", r}] + tore[{"012", r}])) << "round " << r;
        EXPECT_EQ(t.Titelzeile2(), QStringLiteral("Die Tore der Auf/Abstiegsrunde wurden zusammen addiert"));
    }
}

TEST_F(GeteilteSaisonGrafikTest, ALeagueOfTheFamilyBesideTheGroupIsNeitherDrawnNorAdded) {
    // A league that shares the group's club file and directory plays 1991/92 as well, listed
    // after the rounds: the chart stays the group's and its rounds'.
    const TestLiga::Daten nord = geteilteSaison();
    // This league takes its club file and directory from the group, so both exist already. It is
    // generated last, which puts it after the rounds in the list.
    const TestLiga::Daten andere = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 7, .ersteSaison = 1991, .ligaName = "Kreisliga",
                     .ligaExt = "020", .details = false, .stammExt = "010", .datenVerzeichnisVon = "010"});
    fixtur::SaisonFixtur fremd(andere.datenPfad, "1991/92", "020");
    // It gets a scorer file as well, so a search for such files finds it too and the chart has to
    // leave it out for another reason.
    fremd.satz('X', QByteArray(10, '\0'));
    // The 99 cards are far above the other values, so one matchday drawn or added by mistake fails
    // the comparison.
    for (std::uint8_t m = 1; m <= 6; ++m) fremd.spieltag(m, {.gelb = 99});
    fremd.schreibe();
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    for (std::uint8_t m = 1; m <= 22; ++m) gruppe.spieltag(m, {.gelb = m});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    for (std::uint8_t m = 1; m <= 10; ++m) {
        auf.spieltag(m, {.gelb = 10});
        ab.spieltag(m, {.gelb = m});
    }
    auf.schreibe();
    ab.schreibe();

    for (const std::string& offen : {nord.ligaName, nord.runden[0].ligaName}) {
        SCOPED_TRACE(offen);
        const SpieltagStatistikGrafik k = baue(offen, "1991/92", 8);
        const std::vector<std::int64_t> g = werte(k.Modell().Reihe(2));
        ASSERT_EQ(g.size(), 32u);
        for (int md = 1; md <= 22; ++md) EXPECT_EQ(g[md - 1], md);
        for (int r = 1; r <= 10; ++r) EXPECT_EQ(g[21 + r], 10 + r) << "round " << r;
        EXPECT_EQ(beschriftungen(k.Modell().Reihe(2))[31], QStringLiteral("10A"));
        ASSERT_EQ(k.GrafikZeilen().size(), 33u);
    }
}

TEST_F(GeteilteSaisonGrafikTest, TheGroupIsDrawnWithItsOwnRulingsAndTheOpenSeasonKeepsItsOwn) {
    const TestLiga::Daten nord = geteilteSaison();
    const QByteArray e = leseDateiBytes(datei(nord, "1991/92", 'E'));
    int tore = 0;
    int slot = 1;
    // Looks for the first match of matchday 1 with status 1 and at least one goal. A ruling on a
    // goalless match would change nothing, and the test could not notice it missing.
    for (; slot <= 6; ++slot) {
        const qsizetype p = 10 + (slot - 1) * 18;
        if (e[p + 17] == 1 && e[p + 6] + e[p + 7] > 0) {
            tore = e[p + 6] + e[p + 7];
            break;
        }
    }
    ASSERT_GT(tore, 0) << "a played match with goals on matchday 1";
    QByteArray punkte = fixtur::urteilSatz({.art = Urteilsart::Punktwertung, .spieltag = 1, .spiel = spielNummer(e, 1, slot)});
    punkte[16] = 'X';
    punkte[17] = '0';
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    gruppe.satz('G', punkte);
    gruppe.schreibe();

    const SpieltagStatistikGrafik mitGruppe = baue(nord.ligaName, "1991/92", 2);
    ASSERT_EQ(mitGruppe.Modell().Reihe(2).Punkte.size(), 32u);
    // The value with the group itself open is the reference for the build from the relegation
    // round; its own correctness is checked at the end against the recount.
    const std::int64_t erwartet = werte(mitGruppe.Modell().Reihe(2))[0];
    // Opened on the relegation round, which has no ruling: the group still counts its own.
    const SpieltagStatistikGrafik vonRunde = baue(nord.runden[1].ligaName, "1991/92", 2);
    ASSERT_EQ(vonRunde.Modell().Reihe(2).Punkte.size(), 32u);
    EXPECT_EQ(werte(vonRunde.Modell().Reihe(2))[0], erwartet);
    // To draw the group its rulings have to be loaded into the shared Sportgericht. Once the chart
    // is built, the open round's own rulings, none here, must be back there.
    EXPECT_EQ(Sportgericht.Anzahl(), 0) << "the round's own rulings are back";
    int alle = 0;
    for (const TestLiga::Spiel& s : nord.spiele)
        if (s.spielstatus == 1 && s.spieltag == 1) alle += s.heimTore + s.gastTore;
    // The recount covers all matches of matchday 1, and the ruled one is taken off because a
    // ruling by points adds no goals.
    EXPECT_EQ(erwartet, alle - tore);
}

TEST_F(GeteilteSaisonGrafikTest, RoundMatchdaysAbove10AreLeftOut) {
    const TestLiga::Daten nord = geteilteSaison();
    // Both rounds claim 12 matchdays, and the promotion round also has records for them. The chart
    // still ends at 22 + 10 = 32 points, and the rows at 33 with the unused row 0.
    setzeSpieltage(nord.runden[0], "1991/92", 12, 12);
    setzeSpieltage(nord.runden[1], "1991/92", 12, 12);
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    for (std::uint8_t m = 1; m <= 12; ++m) auf.spieltag(m, {.rot = 1});
    auf.schreibe();
    const SpieltagStatistikGrafik k = baue(nord.ligaName, "1991/92", 8);
    EXPECT_EQ(k.Modell().Reihe(4).Punkte.size(), 32u);
    EXPECT_EQ(k.GrafikZeilen().size(), 33u);
}

TEST_F(GeteilteSaisonGrafikTest, TheRoundsContinueTheSeriesOfTheGroupsSpectators) {
    const TestLiga::Daten nord = geteilteSaison();
    // The relegation round, drawn last, stands at matchday 3 of its six clubs: alone it would be
    // drawn as bars, after the group's area it continues the area.
    setzeSpieltage(nord.runden[1], "1991/92", 10, 3);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    for (std::uint8_t m = 1; m <= 22; ++m) gruppe.spieltag(m, {.zuschauer = 10000 + m});
    gruppe.schreibe();
    for (const char* ext : {"011", "012"}) {
        fixtur::SaisonFixtur runde(nord.datenPfad, "1991/92", ext);
        for (std::uint8_t m = 1; m <= 10; ++m) runde.spieltag(m, {.zuschauer = 1000 * m});
        runde.schreibe();
    }
    const SpieltagStatistikGrafik g = baue(nord.ligaName, "1991/92", 1);
    const GrafikModell& m = g.Modell();
    // The group has 12 clubs and has passed matchday 12, so it is drawn as an area in series 1.
    // The rounds have to follow there, and series 2, the bars, stays off.
    EXPECT_TRUE(m.Reihe(1).Aktiv);
    EXPECT_FALSE(m.Reihe(2).Aktiv);
    const std::vector<std::int64_t> w = werte(m.Reihe(1));
    // The group's 22 points and three for the rounds, as many matchdays as the relegation round
    // has reached. The last one, at index 24, is 3000 from each round.
    ASSERT_EQ(w.size(), 25u);
    EXPECT_EQ(w[0], 10001);
    EXPECT_EQ(w[22], 2000) << "round matchday 1 of both rounds";
    EXPECT_EQ(w[24], 6000);
    EXPECT_EQ(g.Titelzeile2(), QStringLiteral("Die Zuschauer der Auf/Abstiegsrunde wurden zusammen addiert"));
    // One row for each of the 25 points and the unused row 0.
    EXPECT_EQ(g.GrafikZeilen().size(), 26u);
}
