// The spectators per matchday on built statistics files and on a generated league: the rows
// (gaps, later matchdays with a record, the rounds of the split season summed into matchdays
// 23 to 32), the cell texts, the total, the text file against its golden file and the pages of
// the printout.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "seasonstats/SaisonZuschauerUeberblick.h"
#include "seasonstats/SaisonZuschauerUeberblickReport.h"
#include "support/DemoLigen.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TSpieltagZuschauerZeile, outside the anonymous one below. The casts to int make the small
// fields print as numbers; an 8-bit value would reach the stream as a character.
void PrintTo(const TSpieltagZuschauerZeile& z, std::ostream* os) {
    *os << "(" << int(z.Spieltag) << ", " << z.Zuschauer << ", " << int(z.Runde) << ")";
}

namespace {

using Zeile = TSpieltagZuschauerZeile;

// Each test writes its league below its own temporary directory, opens it through the program's
// global state and leaves that state blank again, so the tests do not depend on their order.
class SaisonZuschauerUeberblickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // GoogleTest runs this also when a test has stopped at a failed ASSERT. The season is closed
    // first, while the league list and the base path it was opened with are still in place; the
    // list keeps one blank entry although the count is 0.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // The split season: "2. Bundesliga Nord" 1991/92 of 12 clubs with its two rounds.
    TestLiga::Daten geteilteSaison() {
        // The group has the extension 010; its promotion round (011) and relegation round (012)
        // come back in runden[0] and runden[1]. Twelve clubs give the group 22 matchdays. The
        // fixed seed keeps the league the same from run to run, which the golden files need.
        return TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                              .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                              .aufstiegsrundeExt = "011", .abstiegsrundeExt = "012"});
    }
    // Sets the number of matchdays (+26) and the current matchday (+27) of a season record.
    static void setzeSpieltage(const TestLiga::Daten& liga, const std::string& saison, int anzahl, int aktuell) {
        // Both values are single bytes of the 200-byte season record in the file of letter 'C', so
        // they must fit into a byte. Only the file changes, hence this has to run before the
        // season is opened. A failed size check leaves this helper only, not the test that calls
        // it.
        const QString datei = liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'C', liga.ligaExt));
        QByteArray c = leseDateiBytes(datei);
        ASSERT_EQ(c.size(), 200);
        c[26] = static_cast<char>(anzahl);
        c[27] = static_cast<char>(aktuell);
        schreibeDateiBytes(datei, c);
    }
    // Opens the season and computes with the context pushed around it.
    SaisonZuschauerUeberblick rechne(const std::string& liga, const std::string& saison) {
        // EXPECT is used because ASSERT needs a function returning void. The guard is declared
        // after u, so it is destroyed first and u is handed out once the context is back. The
        // season stays open for the checks that follow, until the next call or TearDown.
        EXPECT_TRUE(OeffneSaison(liga, saison));
        SaisonZuschauerUeberblick u;
        const KontextWache wache;
        u.BerechneStatistik();
        return u;
    }
    // The file keeps one name, so a later export in the same test replaces it. The shared
    // AusgabeZeilen are released only after the file is written, and the raw bytes are returned so
    // that the "\r\n" line ends can be checked.
    QByteArray exportiere(const SaisonZuschauerUeberblick& u) {
        const QString datei = tmp.filePath(QStringLiteral("zuschauer.txt"));
        SchreibeTextDatei(datei, u.SchreibeTextExport());
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }

    QTemporaryDir tmp;
};

TEST_F(SaisonZuschauerUeberblickTest, MatchdaysUpToTheCurrentOneAndLaterOnesWithARecord) {
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 18, .gespielteSpieltage = 10, .details = false});
    fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
    for (std::uint8_t m = 1; m <= 8; ++m) s.spieltag(m, {.zuschauer = 1000 * m});
    s.spieltag(12, {.zuschauer = 777});
    s.spieltag(3, {.zuschauer = 99999});  // a second record of matchday 3: the first one counts
    s.schreibe();

    const SaisonZuschauerUeberblick u = rechne(liga.ligaName, "2001/02");
    std::vector<Zeile> erwartet;
    // Matchdays 9 and 10 have been played but have no record, so they are listed with 0. Matchday
    // 11 lies after the current matchday 10 and has no record either, so it gets no row, while the
    // recorded matchday 12 does.
    for (std::uint8_t m = 1; m <= 10; ++m) erwartet.push_back({m, m <= 8 ? 1000 * m : 0, 0});
    erwartet.push_back({12, 777, 0});
    EXPECT_EQ(u.Zeilen(), erwartet);
    // Matchdays 1 to 8 add up to 36000 and matchday 12 brings 777. Had the second record of
    // matchday 3 counted, the total would be far higher.
    EXPECT_EQ(u.Gesamt(), 36777);
    EXPECT_TRUE(u.Gefunden());
    EXPECT_FALSE(u.RundenAngehaengt());
    EXPECT_EQ(u.GesamtText(), QStringLiteral("Gesamt Zuschauerzahl : 36.777"));
    EXPECT_EQ(u.Ueberschrift(), QStringLiteral("Testliga Saison 2001/02"));
    EXPECT_EQ(u.Seitenanzahl(), 1);
}

TEST_F(SaisonZuschauerUeberblickTest, NoFileOrOnlyZerosIsNothingFound) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    SaisonZuschauerUeberblick ohne = rechne(liga.ligaName, "2001/02");
    EXPECT_TRUE(ohne.Zeilen().empty()) << "no statistics file, no entry of the season list";
    EXPECT_FALSE(ohne.Gefunden());

    fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
    // Both records exist but hold no spectators, which separates the two results: the six
    // matchdays of four clubs are still listed, yet Gefunden stays false.
    s.spieltag(1, {}).spieltag(2, {});
    s.schreibe();
    const SaisonZuschauerUeberblick nullen = rechne(liga.ligaName, "2001/02");
    EXPECT_EQ(nullen.Zeilen().size(), 6u) << "the played matchdays";
    EXPECT_FALSE(nullen.Gefunden()) << "records of 0 spectators count as nothing";
}

TEST_F(SaisonZuschauerUeberblickTest, CellTextsArePaddedByDigitsAndLongNumbersKeepEveryDigit) {
    struct Fall {
        std::int64_t zuschauer;
        const char* zelle;
    };
    // The cell has no fixed width. Short numbers get more leading blanks the fewer digits they
    // have, so 7 is padded further than 42; from seven digits on, and for the negative number,
    // five blanks remain and the text grows with the number.
    const Fall faelle[] = {
        {0, "                   0"},         {7, "                   7"},
        {42, "                 42"},         {999, "               999"},
        {1000, "            1.000"},          {99999, "          99.999"},
        {123456, "        123.456"},          {1234567, "     1.234.567"},
        {12345678, "     12.345.678"},        {-250, "     -250"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SaisonZuschauerUeberblick::ZuschauerZelle(f.zuschauer), QString::fromLatin1(f.zelle));
    // One digit gets seven leading blanks and two digits get five. Matchday 0, which an unreached
    // slot of the rounds carries, is padded like any other single digit.
    EXPECT_EQ(SaisonZuschauerUeberblick::SpieltagZelle({7, 0, 0}), QStringLiteral("       7."));
    EXPECT_EQ(SaisonZuschauerUeberblick::SpieltagZelle({32, 0, 1}), QStringLiteral("     32."));
    EXPECT_EQ(SaisonZuschauerUeberblick::SpieltagZelle({0, 0, 0}), QStringLiteral("       0."));
}

TEST_F(SaisonZuschauerUeberblickTest, TheRoundsOfTheSplitSeasonFollowAsMatchdays23To32) {
    const TestLiga::Daten nord = geteilteSaison();
    ASSERT_EQ(nord.runden.size(), 2u);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    // Each league gets its own range of values (10000, 20000 and multiples of 300), so a row taken
    // from the wrong league or the wrong matchday cannot match by chance.
    for (std::uint8_t m = 1; m <= 22; ++m) gruppe.spieltag(m, {.zuschauer = 10000 + m});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    for (std::uint8_t m = 1; m <= 10; ++m) {
        auf.spieltag(m, {.zuschauer = 20000 + m});
        if (m != 4) ab.spieltag(m, {.zuschauer = 300 * m});  // no record of round matchday 4
    }
    auf.schreibe();
    ab.schreibe();

    // The three leagues belong to one split season, so the rows and the total have to be the same
    // whichever of them is open; only Kopfzeile follows the open league.
    for (const std::string& offen : {nord.ligaName, nord.runden[0].ligaName, nord.runden[1].ligaName}) {
        SCOPED_TRACE(offen);
        const SaisonZuschauerUeberblick u = rechne(offen, "1991/92");
        ASSERT_EQ(u.Zeilen().size(), 32u);
        std::int64_t summe = 0;
        for (int m = 1; m <= 22; ++m) EXPECT_EQ(u.Zeilen()[m - 1], (Zeile{std::uint8_t(m), 10000 + m, 0}));
        for (int m = 1; m <= 10; ++m) {
            // Index 21 + m is the row after the 22 group rows. Round matchday 5 is thus row 27
            // with 20005 + 1500 = 21505, and round matchday 4 is row 26 with 20004 alone because
            // the relegation round has no record there. The last field, 1, marks a row of the
            // rounds.
            EXPECT_EQ(u.Zeilen()[21 + m], (Zeile{std::uint8_t(22 + m), 20000 + m + (m == 4 ? 0 : 300 * m), 1}));
        }
        for (const Zeile& z : u.Zeilen()) summe += z.Zuschauer;
        EXPECT_EQ(u.Gesamt(), summe) << "the total agrees with the listed rows";
        ASSERT_TRUE(u.RundenAngehaengt());
        EXPECT_EQ(u.Hinweis(), SaisonZuschauerUeberblick::RundenFormText() + QStringLiteral(" 2. Bundesliga Nord."));
        EXPECT_EQ(u.Ueberschrift(), QStringLiteral("2. Bundesliga Nord Saison 1991/92")) << "the base league";
        EXPECT_EQ(u.Kopfzeile(), QString::fromStdString(offen) + QStringLiteral(" Saison 1991/92"))
            << "the printout names the open league";
    }
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_runden.txt"),
                  exportiere(rechne(nord.ligaName, "1991/92")));
}

TEST_F(SaisonZuschauerUeberblickTest, TheRoundsHeadNamesTheBaseLeagueAsStored) {
    // A group of the split season whose name holds an umlaut, stored in Windows-1252.
    const TestLiga::Daten sued =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                       .ligaName = "2. Bundesliga S\xFC" "d", .ligaExt = "010", .details = false,
                                       .aufstiegsrundeExt = "011"});
    ASSERT_EQ(sued.runden.size(), 1u);
    const SaisonZuschauerUeberblick u = rechne(sued.runden[0].ligaName, "1991/92");
    // Both heads must show the stored byte FC as "ü". Ueberschrift names the base league although
    // its round is open, and Kopfzeile names the round itself.
    EXPECT_EQ(u.Ueberschrift(), QStringLiteral(u"2. Bundesliga Süd Saison 1991/92"));
    EXPECT_EQ(u.Kopfzeile(), QStringLiteral(u"2. Bundesliga Süd Aufstiegsrunde Saison 1991/92"));
}

TEST_F(SaisonZuschauerUeberblickTest, RoundMatchdaysAbove10AreLeftOutAndUnreachedSlotsStayZero) {
    const TestLiga::Daten nord = geteilteSaison();
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    // The only record of the group; its other 21 matchdays count 0, which keeps the totals below
    // easy to follow.
    gruppe.spieltag(1, {.zuschauer = 5000});
    gruppe.schreibe();
    // The promotion round claims 12 matchdays (a damaged record), the relegation round has
    // reached matchday 4.
    setzeSpieltage(nord.runden[0], "1991/92", 12, 12);
    setzeSpieltage(nord.runden[1], "1991/92", 10, 4);
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    for (std::uint8_t m = 1; m <= 12; ++m) auf.spieltag(m, {.zuschauer = 100});
    for (std::uint8_t m = 1; m <= 4; ++m) ab.spieltag(m, {.zuschauer = 1});
    auf.schreibe();
    ab.schreibe();

    const SaisonZuschauerUeberblick u = rechne(nord.ligaName, "1991/92");
    ASSERT_EQ(u.Zeilen().size(), 32u);
    // Rows 23 to 26 hold 100 + 1 from both rounds, rows 27 to 32 only the 100 of the promotion
    // round.
    for (int m = 1; m <= 10; ++m) EXPECT_EQ(u.Zeilen()[21 + m], (Zeile{std::uint8_t(22 + m), 100 + (m <= 4 ? 1 : 0), 1}));
    // The group's 5000, ten promotion matchdays of 100 and four relegation matchdays of 1 make
    // 6004; with matchdays 11 and 12 it would be 6204.
    EXPECT_EQ(u.Gesamt(), 5000 + 1000 + 4) << "round matchdays 11 and 12 have no slot";

    // Now the promotion round stands at matchday 3 while its file still holds records up to 12.
    // Row 25 gets 100 + 1, but row 26 only the 1 of the relegation round: unlike in the group, a
    // record after the round's current matchday does not count.
    setzeSpieltage(nord.runden[0], "1991/92", 10, 3);
    const SaisonZuschauerUeberblick teil = rechne(nord.ligaName, "1991/92");
    ASSERT_EQ(teil.Zeilen().size(), 32u);
    EXPECT_EQ(teil.Zeilen()[24], (Zeile{25, 101, 1}));
    EXPECT_EQ(teil.Zeilen()[25], (Zeile{26, 1, 1}));
    // Neither round has reached these slots. They stay in the list as blank rows, matchday number
    // included, so the list keeps its 32 rows and the cell reads "0.".
    for (int m = 5; m <= 10; ++m) EXPECT_EQ(teil.Zeilen()[21 + m], (Zeile{0, 0, 0})) << "slot " << m;
    EXPECT_EQ(SaisonZuschauerUeberblick::SpieltagZelle(teil.Zeilen()[31]).trimmed(), QStringLiteral("0."));
}

TEST_F(SaisonZuschauerUeberblickTest, ALeagueSharingTheDirectoryAndClubsAddsNoMatchdays) {
    // A second league of the family, in the same data directory, plays the same season: its
    // matchdays are its own, neither rows nor spectators of the first one (nor the reverse).
    const TestLiga::Daten erste =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .ligaExt = "002", .details = false});
    // The second league takes its clubs and its data directory from the one with extension 002, so
    // that one has to be generated first. The equal paths asserted below are what makes the test
    // meaningful.
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .ligaName = "Zweite Liga", .ligaExt = "001",
                     .details = false, .stammExt = "002", .datenVerzeichnisVon = "002"});
    ASSERT_EQ(zweite.datenPfad, erste.datenPfad);
    fixtur::SaisonFixtur(erste.datenPfad, "2001/02", "002").spieltag(1, {.zuschauer = 1000}).spieltag(2, {.zuschauer = 2000}).schreibe();
    fixtur::SaisonFixtur(zweite.datenPfad, "2001/02", "001").spieltag(1, {.zuschauer = 30}).spieltag(2, {.zuschauer = 40}).schreibe();

    const SaisonZuschauerUeberblick u = rechne(erste.ligaName, "2001/02");
    // Four clubs play six matchdays and only the first two have records. The rows would show 1030
    // and 2040 if the second league were added in.
    const std::vector<Zeile> eigene{{1, 1000, 0}, {2, 2000, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    EXPECT_EQ(u.Zeilen(), eigene);
    EXPECT_EQ(u.Gesamt(), 3000);
    const SaisonZuschauerUeberblick z = rechne(zweite.ligaName, "2001/02");
    EXPECT_EQ(z.Gesamt(), 70);
    EXPECT_EQ(z.Zeilen().size(), 6u);
}

TEST_F(SaisonZuschauerUeberblickTest, TheTextFileOfAWholeSeasonIsOnePageOf60Lines) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 18, .details = false});
    fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
    // Matchdays 17 and 18 get seven and eight digits to test the width of the column. The others
    // rise evenly from 9731 on matchday 1 to 33854 on matchday 34.
    for (std::uint8_t m = 1; m <= 34; ++m)
        s.spieltag(m, {.zuschauer = m == 17 ? 1234567 : m == 18 ? 12345678 : 9000 + 731 * m});
    s.schreibe();

    const SaisonZuschauerUeberblick u = rechne(liga.ligaName, "2001/02");
    const QByteArray text = exportiere(u);
    EXPECT_EQ(text.count("\r\n"), 60);
    // Splitting at '\n' leaves the '\r' at the end of each line. That is why the texts are trimmed
    // before comparing and why a line of 80 characters has the size 81 below.
    const QList<QByteArray> zeilen = text.split('\n');
    EXPECT_EQ(zeilen[59].trimmed(), QByteArray("Seite 1"));
    EXPECT_EQ(zeilen[59].indexOf("Seite 1"), 72) << "column 73";
    EXPECT_EQ(zeilen[58].trimmed(), QByteArray(74, '_'));
    // Matchday 1 stands at index 12, so matchday 17 is at index 28. The 17 characters from index
    // 31 on are the columns 32 to 48 and hold the matchday and the number.
    EXPECT_EQ(zeilen[12 + 16].mid(31, 17), QByteArray("17.     1.234.567"))
        << "seven digits and more are written whole, ending at column 48";
    EXPECT_EQ(zeilen[12 + 17].mid(31, 17), QByteArray("18.    12.345.678"));
    EXPECT_EQ(zeilen[12 + 16].size(), 81);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_34.txt"), text);
}

TEST_F(SaisonZuschauerUeberblickTest, RowsBeyondThePageContinueOnASecondPage) {
    const TestLiga::Daten nord = geteilteSaison();
    // Raising the group to 46 matchdays gives 46 + 10 = 56 rows, more than one page holds. Only
    // the promotion round gets a statistics file, so the ten added rows show its values alone.
    setzeSpieltage(nord, "1991/92", 46, 46);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    for (std::uint8_t m = 1; m <= 46; ++m) gruppe.spieltag(m, {.zuschauer = 1000 + m});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    for (std::uint8_t m = 1; m <= 10; ++m) auf.spieltag(m, {.zuschauer = 50 * m});
    auf.schreibe();

    const SaisonZuschauerUeberblick u = rechne(nord.ligaName, "1991/92");
    ASSERT_EQ(u.Zeilen().size(), 56u);
    const QByteArray text = exportiere(u);
    const QList<QByteArray> zeilen = text.split('\n');
    // The first page ends at index 59 and the blank line is index 60, so the second page begins at
    // index 61 and its foot is index 120.
    ASSERT_EQ(text.count("\r\n"), 121) << "two pages of 60 lines and the blank line between";
    EXPECT_TRUE(zeilen[59].contains("Seite 1"));
    EXPECT_TRUE(zeilen[120].contains("Seite 2"));
    EXPECT_EQ(zeilen[61], zeilen[0]) << "the header again";
    int gelistet = 0;
    // A row is recognised by the point after its matchday at index 33, the column in which "17."
    // ends. The length check comes first and skips lines too short to hold it.
    for (const QByteArray& z : zeilen) gelistet += z.size() > 34 && z.mid(33, 1) == "." ? 1 : 0;
    EXPECT_EQ(gelistet, 56) << "no row is lost";
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/zuschauer_zwei_seiten.txt"), text);

    // The printout: 39 rows a page, the header and "Seite n" on every page, the note and the
    // total on the first.
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonZuschauerUeberblickReport(bericht, u);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    EXPECT_EQ(u.Seitenanzahl(), 2);
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const report::ReportSeite& seite = dok.seite(s);
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("2. Bundesliga Nord Saison 1991/92")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Saison Zuschauer Überblick")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("    Spieltag    ")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(s)));
        EXPECT_EQ(seite.enthaelt(u.GesamtText()), s == 1);
        EXPECT_EQ(seite.enthaelt(u.Hinweis()), s == 1);
    }
    // The group's matchday 32 is on page 1, so the "32." on page 2 can only be the last row of the
    // rounds, whose 10 * 50 spectators give the 500.
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("39.")));
    EXPECT_FALSE(dok.seite(1).enthaelt(QStringLiteral("40.")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("40.")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("32.")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("500")));
}

TEST_F(SaisonZuschauerUeberblickTest, AGeneratedLeagueAgainstARecountOfItsMatches) {
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 6, .seed = 4, .spielerProVerein = 16, .laufendeSaison = 7});
    demo::BaueStatistikenAuf(liga);
    for (const std::string& saison : liga.saisons) {
        SCOPED_TRACE(saison);
        std::map<int, std::int64_t> gezaehlt;
        for (const TestLiga::Spiel& s : liga.spiele) {
            // The expected values are counted from the generated matches, not from the statistics
            // files, so an error in building the files shows up as well as one in reading them.
            if (s.saison == saison && s.gespielt) gezaehlt[s.spieltag] += s.zuschauer;
        }
        const SaisonZuschauerUeberblick u = rechne(liga.ligaName, saison);
        // Six clubs play ten matchdays; the last season is still running and stands at matchday 7.
        // A match already played on a later matchday would add rows up to it, hence the maximum
        // with the highest counted matchday.
        const int aktuell = saison == liga.saisons.back() ? 7 : 10;
        ASSERT_EQ(static_cast<int>(u.Zeilen().size()), std::max(aktuell, gezaehlt.rbegin()->first));
        std::int64_t summe = 0;
        for (const Zeile& z : u.Zeilen()) {
            // The map's operator[] yields 0 for a matchday without a counted match, which is what
            // its row has to show.
            EXPECT_EQ(z.Zuschauer, gezaehlt[z.Spieltag]) << "matchday " << int(z.Spieltag);
            summe += gezaehlt[z.Spieltag];
        }
        EXPECT_EQ(u.Gesamt(), summe);
        EXPECT_GT(u.Gesamt(), 0);
    }
}

}  // namespace
