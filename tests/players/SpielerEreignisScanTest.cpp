// A player's incident lists without a window: own goals with the running score, penalties
// converted and missed, sendings-off, the seasons looked at and a promotion round's squad, on
// season files built byte by byte.

#include <gtest/gtest.h>

#include <array>

#include "SpielerEreignisLiga.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "players/SpielerEreignisScan.h"

namespace {

using fixtur::fehlschuss;
using fixtur::karte;
using fixtur::tor;
using Zaehler = fixtur::KaderZaehler;

// Tests the scan behind the incident lists on its own, with seasons whose matches, squad counters
// and match details are written record by record. Each test generates a league, replaces the files
// of the seasons it needs, opens the league and then runs a scan limited by a first and a last
// season. The squad counters and the details are separate inputs, and some tests let them disagree
// to show which one decides. Rows and grid lines count from 1, and after a scan the season that
// was open before must be loaded again.
constexpr std::uint8_t Eigentor = 99;

class SpielerEreignisScanTest : public SpielerEreignisLiga {
protected:
    // Builds the request with a fixed name and a later change of name, runs the scan and returns
    // the filled result. Only the kind, the span of seasons and the player vary between tests.
    SpielerEreignisScan scanne(SpielerEreignisArt art, const std::string& erste, const std::string& letzte,
                               std::uint16_t nummer = Spieler) const {
        SpielerEreignisScan scan(art, {.SpielerNummer = nummer,
                                       .Nachname = QStringLiteral("Alt"),
                                       .Vorname = QStringLiteral("Hans"),
                                       .NeuerName = QStringLiteral("Neu"),
                                       .NeuerNameAb = QStringLiteral("20050101"),
                                       .ErsteSaison = QString::fromStdString(erste),
                                       .LetzteSaison = QString::fromStdString(letzte)});
        scan.Scanne();
        return scan;
    }
    // Builds the expected pairing from the club names of the open league, so the tests call it
    // after oeffne().
    QString paarung(int heim, int gast) const {
        return VereinsName(verein(heim)) + QStringLiteral(" - ") + VereinsName(verein(gast));
    }
};

TEST_F(SpielerEreignisScanTest, EachOwnGoalIsARowWithTheScoreItProduced) {
    erzeuge(3);
    const std::uint16_t a = verein(0), b = verein(1), c = verein(2), d = verein(3);
    // Match 3 is stored as 0:0 although its details below hold an own goal. Such a match is passed
    // over when looking for own goals, so the counter of 4 leads to only three rows.
    schreibeSpieltage("2001/02", {{{1, a, b, 0, 2}, {2, c, d, 1, 1}},
                                  {{3, b, a, 0, 0}, {4, d, c, 1, 0}},
                                  {{5, a, c, 2, 1}, {6, b, d, 0, 0}}});
    dateien("2001/02")
        .kader('A', a, Spieler, Zaehler{.eigentore = 4})
        .spiel(1, 0, {tor(a, Spieler, Eigentor, 10), tor(a, Spieler, Eigentor, 20)})
        .spiel(2, 0, {tor(c, 500, 1, 5), tor(d, 501, 1, 6)})
        .spiel(3, 0, {tor(a, Spieler, Eigentor, 30)})  // stored 0:0: not looked at
        .spiel(4, 0, {tor(d, 501, 1, 7)})
        .spiel(5, 0, {tor(a, 500, 1, 5), tor(a, Spieler, Eigentor, 50), tor(a, 500, 1, 80)})
        .schreibe();
    oeffne();

    const SpielerEreignisScan scan = scanne(SpielerEreignisArt::Eigentore, "2001/02", "2001/02");

    ASSERT_EQ(scan.Zeilenanzahl(), 3);
    // Columns are matchday, match number, home goals and away goals. In match 5 a goal makes it
    // 1:0 and the own goal 1:1. The row keeps that score, not the final 2:1 reached in minute 80.
    const std::array<std::array<int, 4>, 3> erwartet{{{1, 1, 0, 1}, {1, 1, 0, 2}, {3, 5, 1, 1}}};
    for (int k = 1; k <= 3; ++k) {
        const TSpielerEreignisZeile& z = scan.Zeile(k);
        const auto& e = erwartet[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(z.Spieltag, e[0]) << k;
        EXPECT_EQ(z.SpielNummer, e[1]) << k;
        EXPECT_EQ(z.HeimTore, e[2]) << k;
        EXPECT_EQ(z.GastTore, e[3]) << k;
        EXPECT_EQ(z.LigaExt, std::string_view("001"));
        EXPECT_EQ(scan.Symbol(k), QString()) << "own goals have no icon";
    }
    // The season is written in its first row only; the following rows of the same season hold a
    // blank there.
    EXPECT_EQ(scan.Zellen(1), QStringList({"2001/02", "   1.", paarung(0, 1), "  0:1"}));
    EXPECT_EQ(scan.Zellen(2), QStringList({" ", "   1.", paarung(0, 1), "  0:2"}));
    EXPECT_EQ(scan.Zellen(3), QStringList({" ", "   3.", paarung(0, 2), "  1:1"}));
    // The heading for own goals shows the new name with the old one in brackets, whereas the
    // headings for penalties and sendings-off, tested below with the same request, use the old
    // name.
    EXPECT_EQ(scan.GruppenTitel(), QStringLiteral("Eigentore Neu, Hans (geb. Alt)"));
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back())) << "the open season is back";
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(SpielerEreignisScanTest, ConvertedAndMissedPenaltiesGiveTheirIconsAndCounts) {
    erzeuge(3);
    const std::uint16_t a = verein(0), b = verein(1), c = verein(2), d = verein(3);
    // Match 4 is stored as 0:0 but must still be read, because a missed penalty leaves no trace in
    // the score.
    schreibeSpieltage("2001/02", {{{1, a, b, 1, 1}}, {{2, b, a, 2, 2}}, {{3, a, c, 1, 0}}, {{4, c, a, 0, 0}},
                                  {{5, a, d, 1, 0}}, {{6, b, c, 0, 0}}});
    // Goals of kind 3, 4 and 7 count as converted penalties here. That gives 1 + 2 + 1 = 4
    // converted and 1 + 2 + 2 = 5 missed, the values of the squad counters.
    dateien("2001/02")
        .kader('A', a, Spieler, Zaehler{.elfmetertore = 4, .verschossen = 5})
        .spiel(1, 0, {tor(a, Spieler, 3, 10), fehlschuss(a, Spieler, 70), tor(b, 600, 1, 80)})
        .spiel(2, 0, {tor(a, Spieler, 3, 10), tor(a, Spieler, 7, 90), fehlschuss(a, Spieler, 20),
                      fehlschuss(a, Spieler, 30)})
        .spiel(3, 0, {tor(a, Spieler, 4, 10)})
        .spiel(4, 0, {fehlschuss(a, Spieler, 10), fehlschuss(a, Spieler, 50)})
        .spiel(5, 0, {tor(a, 500, 3, 10)})  // another player's penalty
        .schreibe();
    oeffne();

    const SpielerEreignisScan scan = scanne(SpielerEreignisArt::Elfmeter, "2001/02", "2001/02");

    // Matches 1 to 4 give one row each, however many penalties he took in them. Match 5 holds a
    // penalty by someone else and match 6 no incident, so neither gives a row.
    ASSERT_EQ(scan.Zeilenanzahl(), 4);
    struct Fall {
        int spieltag, verwandelt, verschossen;
        const char* symbol;
        QString text;
    };
    // A number in brackets appears only from two penalties on: one converted and one missed leave
    // the text empty. With two of each, 13 blanks separate the two counts so that they stand apart
    // in the same cell.
    const std::array<Fall, 4> faelle{{
        {1, 1, 1, "ELFMETERSPEZIAL", QString()},
        {2, 2, 2, "ELFMETERSPEZIAL", QStringLiteral("(2)") + QString(13, u' ') + QStringLiteral("(2)")},
        {3, 1, 0, "BALL", QString()},
        {4, 0, 2, "BALLVELFM", QStringLiteral(" (2)")},
    }};
    for (int k = 1; k <= 4; ++k) {
        const Fall& f = faelle[static_cast<std::size_t>(k - 1)];
        const TSpielerEreignisZeile& z = scan.Zeile(k);
        EXPECT_EQ(z.Spieltag, f.spieltag) << k;
        EXPECT_EQ(z.Verwandelt, f.verwandelt) << k;
        EXPECT_EQ(z.Verschossen, f.verschossen) << k;
        // The flags say only whether there was such a penalty, so two converted ones still give 1
        // here while Verwandelt holds 2.
        EXPECT_EQ(z.VerwandeltFlag, f.verwandelt > 0 ? 1 : 0) << k;
        EXPECT_EQ(z.VerschossenFlag, f.verschossen > 0 ? 1 : 0) << k;
        EXPECT_EQ(scan.Symbol(k), QString::fromLatin1(f.symbol)) << k;
        EXPECT_EQ(scan.Zellen(k)[3], f.text) << k;
    }
    // These decide whether the window shows its legends. Both must hold, as the list contains
    // converted and missed penalties.
    EXPECT_TRUE(scan.ZeigtVerwandelt());
    EXPECT_TRUE(scan.ZeigtVerschossen());
    EXPECT_EQ(scan.GruppenTitel(), QStringLiteral("Elfmeter Hans Alt"));
}

TEST_F(SpielerEreignisScanTest, RedAndYellowRedCardsAreSendingsOffAndAYellowCardIsNot) {
    erzeuge(3);
    const std::uint16_t a = verein(0), b = verein(1), c = verein(2), d = verein(3);
    // Matchdays 2 and 3 are goalless on purpose: a sending-off has to be found whatever the score.
    schreibeSpieltage("2001/02", {{{1, a, b, 1, 1}}, {{2, c, a, 0, 0}}, {{3, a, d, 0, 0}}});
    // Card kind 1 gives a red card and kind 2 a yellow-red one, while kind 3 gives no row. The
    // other player has a red card in match 1 but zero counters in the squad, which is enough to
    // leave him out at the end of the test.
    dateien("2001/02")
        .kader('A', a, Spieler, Zaehler{.gelb = 1, .gelbRot = 1, .rot = 1})
        .kader('A', a, Anderer, Zaehler{})
        .spiel(1, 0, {karte(a, Spieler, 1, 40), karte(a, Anderer, 1, 50)})
        .spiel(2, 0, {karte(a, 500, 3, 10), karte(a, Spieler, 2, 60)})
        .spiel(3, 0, {karte(a, Spieler, 3, 70)})
        .schreibe();
    oeffne();

    const SpielerEreignisScan scan = scanne(SpielerEreignisArt::Platzverweise, "2001/02", "2001/02");

    // Matchday 3 is missing because his card there was a plain yellow. The card of player 500 in
    // match 2 adds nothing either.
    ASSERT_EQ(scan.Zeilenanzahl(), 2);
    EXPECT_EQ(scan.Zeile(1).Spieltag, 1);
    EXPECT_EQ(scan.Zeile(1).RotFlag, 1);
    EXPECT_EQ(scan.Zeile(1).GelbRotFlag, 0);
    EXPECT_EQ(scan.Symbol(1), QStringLiteral("RKARTE"));
    EXPECT_EQ(scan.Zeile(2).Spieltag, 2);
    EXPECT_EQ(scan.Zeile(2).GelbRotFlag, 1);
    EXPECT_EQ(scan.Symbol(2), QStringLiteral("GRKARTE"));
    EXPECT_EQ(scan.Zellen(2), QStringList({" ", "   2.", paarung(2, 0), QString()}));
    EXPECT_EQ(scan.GruppenTitel(), QStringLiteral("Platzverweise Hans Alt"));

    EXPECT_EQ(scanne(SpielerEreignisArt::Platzverweise, "2001/02", "2001/02", Anderer).Zeilenanzahl(), 0)
        << "a player whose squad entry has no sending-off is not looked for";
}

TEST_F(SpielerEreignisScanTest, OnlySeasonsBetweenTheFirstYearsOfHisFirstAndLastSeasonAreRead) {
    erzeuge(3);
    const std::uint16_t a = verein(0), b = verein(1);
    // The same match and own goal go into each of the three seasons, so the number of rows tells
    // directly how many seasons were read.
    for (const std::string& saison : liga.saisons) {
        schreibeSpieltage(saison, {{{1, b, a, 1, 0}}});
        dateien(saison)
            .kader('A', a, Spieler, Zaehler{.eigentore = 1})
            .spiel(1, 0, {tor(a, Spieler, Eigentor, 33)})
            .schreibe();
    }
    oeffne();

    // First and last season are the same, so the seasons before and after it must be left out
    // although they hold matching own goals.
    const SpielerEreignisScan mitte = scanne(SpielerEreignisArt::Eigentore, "2002/03", "2002/03");
    ASSERT_EQ(mitte.Zeilenanzahl(), 1);
    EXPECT_EQ(mitte.Zeile(1).Saison, std::string_view("2002/03"));
    EXPECT_EQ(mitte.Zellen(1)[3], QStringLiteral("  1:0")) << "an own goal of the away club counts for the home club";

    // Both ends of the span are included, which gives one row for each of the three seasons in
    // order of time. Since the season changes with each row, none of them has a blank first
    // column.
    const SpielerEreignisScan alle = scanne(SpielerEreignisArt::Eigentore, "2001/02", "2003/04");
    ASSERT_EQ(alle.Zeilenanzahl(), 3);
    EXPECT_EQ(alle.Zellen(1)[0], QStringLiteral("2001/02"));
    EXPECT_EQ(alle.Zellen(2)[0], QStringLiteral("2002/03"));
    EXPECT_EQ(alle.Zellen(3)[0], QStringLiteral("2003/04"));
    // Spiel gives the details that identify the match of a row, so row 2 must lead to the middle
    // season and not to the one that is open.
    EXPECT_EQ(alle.Spiel(2).Saison, QStringLiteral("2002/03"));
    EXPECT_EQ(alle.Spiel(2).LigaExt, QStringLiteral("001"));
    EXPECT_EQ(alle.Spiel(2).Spieltag, 1);
    EXPECT_EQ(alle.Spiel(2).SpielNummer, 1);
}

TEST_F(SpielerEreignisScanTest, APromotionRoundReadsTheSquadOfItsBaseLeague) {
    // Replaces the fixture's league instead of calling erzeuge(). Two seasons from 1990 on end
    // with 1991/92, the season used below, and the promotion round gets its own extension 011.
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 12, .seed = 2, .ersteSaison = 1990,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011"});
    const std::uint16_t a = verein(0), b = verein(1);
    // The squad entry is written under the base league 010 only, while the match and its details
    // go under 011. The own goal can be found only if the scan combines the two.
    dateien("1991/92").kader('A', a, Spieler, Zaehler{.eigentore = 1}).schreibe();
    schreibeSpieltage("1991/92", "011", {{{1, a, b, 0, 1}}});
    dateien("1991/92", "011").spiel(1, 0, {tor(a, Spieler, Eigentor, 12)}).schreibe();
    oeffne();

    const SpielerEreignisScan scan = scanne(SpielerEreignisArt::Eigentore, "1991/92", "1991/92");

    ASSERT_EQ(scan.Zeilenanzahl(), 1);
    // The row has to name the promotion round, not the base league that supplied the squad, since
    // the match is stored under 011.
    EXPECT_EQ(scan.Zeile(1).LigaExt, std::string_view("011"));
    EXPECT_EQ(scan.Zeile(1).Saison, std::string_view("1991/92"));
    EXPECT_EQ(scan.Zellen(1)[3], QStringLiteral("  0:1"));
}

// A missing digit is replaced by two blanks, so 7 gets three blanks and 12 gets one. In scores
// this applies to the home goals alone: 9:10 is padded in front, 10:0 is not, and the away goals
// follow the colon unpadded.
TEST(SpielerEreignisTexte, MatchdaysAndScoresAreAlignedByTheirDigits) {
    EXPECT_EQ(SpielerEreignisScan::SpieltagText(7), QStringLiteral("   7."));
    EXPECT_EQ(SpielerEreignisScan::SpieltagText(12), QStringLiteral(" 12."));
    EXPECT_EQ(SpielerEreignisScan::ErgebnisText(0, 2), QStringLiteral("  0:2"));
    EXPECT_EQ(SpielerEreignisScan::ErgebnisText(9, 10), QStringLiteral("  9:10"));
    EXPECT_EQ(SpielerEreignisScan::ErgebnisText(10, 0), QStringLiteral("10:0"));
}

// The fourth column has a heading only for own goals, where it shows the score reached. For
// penalties it stays empty, as its cells hold at most the counts in brackets.
TEST(SpielerEreignisTexte, CaptionsAndHeadingsOfTheThreeViews) {
    EXPECT_EQ(SpielerEreignisScan::Fenstertitel(SpielerEreignisArt::Eigentore),
              QStringLiteral("Spieler Eigentore Überblick"));
    EXPECT_EQ(SpielerEreignisScan::Fenstertitel(SpielerEreignisArt::Platzverweise),
              QStringLiteral("Spieler Platzverweise Überblick"));
    EXPECT_EQ(SpielerEreignisScan::Fenstertitel(SpielerEreignisArt::Elfmeter),
              QStringLiteral("Spieler Elfmeter Überblick"));
    EXPECT_EQ(SpielerEreignisScan::Spaltentitel(SpielerEreignisArt::Eigentore),
              QStringList({"Saison", "Spt.", "Spielpaarung", "zum..."}));
    EXPECT_EQ(SpielerEreignisScan::Spaltentitel(SpielerEreignisArt::Elfmeter),
              QStringList({"Saison", "Spt.", "Spielpaarung", ""}));
}

}  // namespace
