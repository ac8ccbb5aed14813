// The goals of one club per 15-minute band on goal events built byte by byte into the detail
// files of generated leagues: the band boundaries, own goals counted for the other side, matches
// without details giving no row, the ball cells, the totals, a round's match with its own league,
// the paged text file against its golden file and the printout in both modes.

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "seasonstats/MinutenTaktReport.h"
#include "seasonstats/SaisonToreMinutenTakt.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using fixtur::tor;
using Baender = std::array<std::uint8_t, 6>;

// Kinds of goal handed to tor(). The expected rows treat Normal, Foul and Schiessen alike;
// Eigentor moves the goal to the other club's side.
constexpr std::uint8_t Normal = 1, Foul = 3, Schiessen = 8, Eigentor = 99;

// Tests build a league in tmp, write goals with SaisonFixtur, open the season and then call
// rechne(). The open season and the league list are program-wide state, so a test that leaves them
// behind would change the next one.
class MinutenTaktTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // Closes the season before the league list shrinks to one blank entry and the base path is
    // cleared. The directory itself goes later, when tmp is destroyed together with the fixture
    // object.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Copies the club's matches with spielstatus 1, home or away, in the order of liga.spiele. The
    // tests take entry 0 as the match behind row 1, so this order matters.
    static std::vector<TestLiga::Spiel> spiele(const TestLiga::Daten& liga, std::uint16_t verein) {
        std::vector<TestLiga::Spiel> gefunden;
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.spielstatus == 1 && (s.heim == verein || s.gast == verein)) gefunden.push_back(s);
        }
        return gefunden;
    }
    // Needs an open season, because the heading is put together from LigaControl and the club's
    // name is looked up.
    static SaisonToreMinutenTakt rechne(std::uint16_t verein) {
        SaisonToreMinutenTakt t;
        t.SetzeKopf(LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q(),
                    VereinsName(verein));
        // A named local, so it lives until the return and spans Berechne; an unnamed temporary
        // would be destroyed before the call.
        const KontextWache wache;
        t.Berechne(verein);
        return t;
    }
    // The argument is the result of SchreibeTextExport, so the export has run before this body
    // starts. AusgabeZeilen is shared and is released once the file is written, leaving nothing
    // for a later export.
    QByteArray exportiere(int zeilen) {
        const QString datei = tmp.filePath(QStringLiteral("export.txt"));
        SchreibeTextDatei(datei, zeilen);
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }

    QTemporaryDir tmp;
};

TEST(MinutenTaktBand, FifteenMinuteBands) {
    // Both edges of the six bands. From 1 to 90 the pairs fit (minute - 1) / 15 + 1 in whole
    // numbers: 45 gives 44 / 15 + 1 = 3, 46 gives 45 / 15 + 1 = 4. Minute 0 and minutes past 90
    // fall into band 6.
    const std::pair<int, int> faelle[] = {{1, 1},  {15, 1}, {16, 2}, {30, 2}, {31, 3}, {45, 3}, {46, 4},
                                          {60, 4}, {61, 5}, {75, 5}, {76, 6}, {90, 6}, {0, 6},  {120, 6}};
    for (const auto& [minute, band] : faelle) EXPECT_EQ(SaisonToreMinutenTakt::Band(minute), band) << minute;
}

TEST(MinutenTaktBand, BallCells) {
    using B = SaisonToreMinutenTakt::Ball;
    // Up to two goals the picture alone tells the number and the text stays empty. From three on
    // the picture is BallX and the number stands beside it, right-aligned to seven characters, so
    // 9 and 10 end in the same column.
    const std::tuple<int, B, QString> faelle[] = {{0, B::Keiner, QString()},
                                                  {1, B::Ball, QString()},
                                                  {2, B::Ball2, QString()},
                                                  {3, B::BallX, QStringLiteral("      3")},
                                                  {9, B::BallX, QStringLiteral("      9")},
                                                  {10, B::BallX, QStringLiteral("     10")}};
    for (const auto& [anzahl, bild, text] : faelle) {
        EXPECT_EQ(SaisonToreMinutenTakt::BandBild(anzahl), bild) << anzahl;
        EXPECT_EQ(SaisonToreMinutenTakt::BandText(anzahl), text) << anzahl;
    }
}

TEST_F(MinutenTaktTest, GoalsByBandWithOwnGoalsForTheOtherSide) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    const std::uint16_t a = liga.vereine[0];
    const auto mitA = spiele(liga, a);
    // Four clubs meeting twice give 2 * 3 = 6 matches per club. The assertion also protects the
    // accesses to mitA[0] and mitA[1] below.
    ASSERT_EQ(mitA.size(), 6u);
    const TestLiga::Spiel& erstes = mitA[0];
    const std::uint16_t gegner = erstes.heim == a ? erstes.gast : erstes.heim;
    const TestLiga::Spiel& zweites = mitA[1];
    const std::uint16_t gegner2 = zweites.heim == a ? zweites.gast : zweites.heim;
    fixtur::SaisonFixtur s(liga.datenPfad, liga.saisons[0], liga.ligaExt);
    // For A the minutes 15, 16 and 45 (the opponent's own goal) fall into bands 1, 2 and 3, and
    // 120 and 0 both into band 6. Against A count its own goal at 46 in band 4, then 75 in band 5
    // and 76 in band 6.
    s.spiel(erstes.spielnummer, 1000,
            {tor(a, 1, Normal, 15), tor(a, 1, Foul, 16), tor(gegner, 2, Eigentor, 45), tor(a, 1, Schiessen, 120),
             tor(a, 1, Normal, 0), tor(a, 3, Eigentor, 46), tor(gegner, 2, Normal, 75), tor(gegner, 2, Normal, 76)});
    // Three goals in band 1 bring one cell to the count from which a number is shown.
    s.spiel(zweites.spielnummer, 1000, {tor(a, 1, Normal, 1), tor(a, 1, Normal, 2), tor(a, 1, Normal, 3)});
    // A third match of A without details (as a match ruled at the green table) gives no row.
    s.schreibe();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));

    SaisonToreMinutenTakt t = rechne(a);
    // Two of the six matches have details, hence two rows. Row numbers start at 1.
    ASSERT_EQ(t.Zeilenanzahl(), 2);
    const TMinutenTaktZeile& z = t.HoleZeile(1);
    EXPECT_EQ(z.Spieltag, erstes.spieltag);
    EXPECT_EQ(z.Gegner, gegner);
    EXPECT_EQ(z.Heim, erstes.heim == a);
    EXPECT_EQ(z.Geschossen, (Baender{1, 1, 1, 0, 0, 2}));
    EXPECT_EQ(z.Gegentore, (Baender{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(t.HoleZeile(2).Gegner, gegner2);
    EXPECT_EQ(t.HoleZeile(2).Geschossen, (Baender{3, 0, 0, 0, 0, 0}));
    // Band by band the sum of both rows: 1 + 3 = 4 in band 1, and the rest from the first match.
    EXPECT_EQ(t.Summen(), (std::array<int, 6>{4, 1, 1, 0, 0, 2}));
    EXPECT_EQ(t.Zellen(2)[2], QStringLiteral("      3"));
    // The opponent's name is cut to 40 characters before the home or away mark is added, so a long
    // name can't push the mark out.
    EXPECT_EQ(t.Zellen(1)[1], VereinsName(gegner).left(40) + (z.Heim ? QStringLiteral("  (H)") : QStringLiteral("  (A)")));
    // The mode selects which of the two counts Summen returns; no second Berechne is needed, as
    // the rows hold both.
    t.SetzeModus(SaisonToreMinutenTakt::Gegentore);
    EXPECT_EQ(t.Summen(), (std::array<int, 6>{0, 0, 0, 1, 1, 1}));

    // The printout of each mode: its title, the totals and the club on the page.
    for (const int modus : {SaisonToreMinutenTakt::GeschosseneTore, SaisonToreMinutenTakt::Gegentore}) {
        SCOPED_TRACE(modus);
        t.SetzeModus(modus);
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueMinutenTaktReport(bericht, t);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        const report::ReportSeite& seite = dok.seite(1);
        EXPECT_TRUE(seite.enthaelt(t.Kopfzeile()));
        // Comparing with the mode tests two things at once: the title is there in its own mode (0
        // scored, 1 conceded) and absent in the other.
        EXPECT_EQ(seite.enthaelt(QStringLiteral("Geschossene Tore im Minuten Takt")), modus == 0);
        EXPECT_EQ(seite.enthaelt(QStringLiteral("Gegentore im Minuten Takt")), modus == 1);
        EXPECT_TRUE(seite.enthaelt(VereinsName(a)));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("76. - 90. min")));
        EXPECT_TRUE(seite.enthaelt(t.GegnerText(1, QStringLiteral(" "))));
        // The conceded goals reach at most one per band and match, so no ball there carries a
        // number.
        EXPECT_EQ(seite.enthaelt(QStringLiteral("3")), modus == 0) << "the number beside a ball from three goals";
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite 1")));
    }
}

TEST_F(MinutenTaktTest, TheTextFileContinuesOnPagesOf43Lines) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 24, .details = false});
    const std::uint16_t a = liga.vereine[0];
    const auto mitA = spiele(liga, a);
    ASSERT_EQ(mitA.size(), 46u);
    fixtur::SaisonFixtur s(liga.datenPfad, liga.saisons[0], liga.ligaExt);
    for (const TestLiga::Spiel& sp : mitA) {
        const std::uint16_t gegner = sp.heim == a ? sp.gast : sp.heim;
        // The matchday doubles as the minute of A's goal, which moves the ball through the bands
        // from row to row: matchday 15 gives band 1, matchday 16 band 2. The goal against A stays
        // in band 6.
        s.spiel(sp.spielnummer, 0,
                {tor(a, 1, Normal, static_cast<std::uint8_t>(sp.spieltag)), tor(gegner, 2, Normal, 80)});
    }
    s.schreibe();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const SaisonToreMinutenTakt t = rechne(a);
    ASSERT_EQ(t.Zeilenanzahl(), 46);
    const QByteArray text = exportiere(t.SchreibeTextExport());
    const QList<QByteArray> zeilen = text.split('\n');
    // Splitting at the line feed leaves the carriage return at the end of each piece. Page 1 takes
    // indexes 0 to 41 with the blank line at 42, page 2 runs from 43 to 84, which makes 85 line
    // ends.
    ASSERT_EQ(text.count("\r\n"), 43 + 42) << "a full first page, the blank line, a second page to its footer";
    EXPECT_TRUE(zeilen[41].contains("Seite 1"));
    EXPECT_EQ(zeilen[41].indexOf("Seite 1"), 118) << "column 119";
    EXPECT_EQ(zeilen[40].trimmed(), QByteArray(125, '_'));
    EXPECT_EQ(zeilen[43], zeilen[0]) << "page 2 repeats the header";
    // The captions stand at index 13 on page 1 but at index 6 within page 2, so the continuation
    // page begins its list seven lines higher.
    EXPECT_EQ(zeilen[43 + 6], zeilen[13]) << "and the column captions";
    EXPECT_TRUE(zeilen[43 + 41].contains("Seite 2"));
    int gelistet = 0;
    // The home or away mark appears once in a listed match, so counting the marked lines finds a
    // row lost or doubled at the page break.
    for (const QByteArray& z : zeilen) gelistet += z.contains(" (H)") || z.contains(" (A)") ? 1 : 0;
    EXPECT_EQ(gelistet, 46) << "no row is lost";
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/minutentakt_zwei_seiten.txt"), text);

    // Two pages printed: the totals box on the first only, the club's name on both.
    report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
    BaueMinutenTaktReport(bericht, t);
    const report::ReportDokument dok = bericht.erstelle();
    // Has to hold before seite(2) is read. The band caption checked next stands for the totals
    // box.
    ASSERT_GE(dok.seitenAnzahl(), 2);
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("1. - 15. min")));
    EXPECT_FALSE(dok.seite(2).enthaelt(QStringLiteral("1. - 15. min")));
    EXPECT_TRUE(dok.seite(2).enthaelt(VereinsName(a)));
}

TEST_F(MinutenTaktTest, ARoundMatchKeepsItsOwnLeague) {
    const TestLiga::Daten nord =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                       .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                       .aufstiegsrundeExt = "011"});
    const TestLiga::Daten& runde = nord.runden[0];
    const std::uint16_t x = nord.vereine[0];
    // The same club is looked up in the group and in the round; it must have a match in both for
    // the two rows expected below.
    const auto gruppe = spiele(nord, x);
    const auto rundenSpiele = spiele(runde, x);
    ASSERT_FALSE(gruppe.empty());
    ASSERT_FALSE(rundenSpiele.empty());
    // The goals are written under each league's own extension: minute 5 (band 1) in the group,
    // minute 50 (band 4) in the round.
    fixtur::SaisonFixtur(nord.datenPfad, "1991/92", "010").spiel(gruppe[0].spielnummer, 0, {tor(x, 1, Normal, 5)}).schreibe();
    fixtur::SaisonFixtur(runde.datenPfad, "1991/92", "011")
        .spiel(rundenSpiele[0].spielnummer, 0, {tor(x, 1, Normal, 50)})
        .schreibe();
    // Opening the group is enough; the round's match must come in without its league being opened
    // here.
    ASSERT_TRUE(OeffneSaison(nord.ligaName, "1991/92"));
    const SaisonToreMinutenTakt t = rechne(x);
    ASSERT_EQ(t.Zeilenanzahl(), 2);
    EXPECT_EQ(t.HoleZeile(1).LigaExt, QStringLiteral("010"));
    EXPECT_FALSE(t.HoleZeile(1).Runde);
    EXPECT_EQ(t.HoleZeile(2).LigaExt, QStringLiteral("011"));
    EXPECT_TRUE(t.HoleZeile(2).Runde);
    // Twelve clubs play 2 * 11 = 22 matchdays in the group, and the round's matchdays are numbered
    // on from there: its matchday 1 is listed as 23.
    EXPECT_EQ(t.HoleZeile(2).Spieltag, 22 + rundenSpiele[0].spieltag);
    EXPECT_EQ(t.HoleZeile(2).Geschossen, (Baender{0, 0, 0, 1, 0, 0}));
}

}  // namespace
