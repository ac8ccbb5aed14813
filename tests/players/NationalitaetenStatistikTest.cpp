// The nationality statistics and the detail of a nation on hand-built player and squad files of
// a generated season: counts, base and shares, the two sorts, league mode with deleted records,
// the detail's players and names, the two text exports across a page break, the two printouts,
// and the counts on a generated league with careers against a count of their own.

#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "SpielerTestliga.h"
#include "core/NamenVergleich.h"
#include "core/Programmpfade.h"
#include "core/SpielerDatei.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "players/NationalitaetenStatistik.h"
#include "players/NationalitaetenUeberblickReport.h"
#include "players/SpielerNationalitaetenReport.h"
#include "support/Golden.h"
#include "support/MeldungsRecorder.h"

namespace {

// FEDRANO_TEST_DATA has to be a string literal, because it is joined with "/" at compile time.
QString golden(const char* name) { return QStringLiteral(FEDRANO_TEST_DATA "/") + QString::fromLatin1(name); }

// A player record from the layout with its first nationality `nat` (+139, length and 3 bytes).
QByteArray mitNation(std::uint16_t nr, const SpielerFix& s, const char* nat) {
    QByteArray b = spielerSatz(nr, s);
    // A deleted record keeps the bytes spielerSatz gave it; its `nat` is ignored.
    if (s.status == 'D') return b;
    const QByteArray n(nat);
    b[139] = static_cast<char>(n.size());
    // Writes all three bytes, with zeros behind a shorter code: "GE" becomes 2, 'G', 'E', 0, and
    // the empty code becomes four zeros.
    for (int i = 0; i < 3; ++i) b[140 + i] = i < n.size() ? n[i] : '\0';
    return b;
}

// A row the league count should give: its kind, its code and its count.
struct ErwarteteZeile {
    char art;
    const char* kuerzel;
    int anzahl;
};

// The rows of `s` are exactly `erwartet`, in that order.
template <std::size_t N>
void pruefeZeilen(const NationalitaetenStatistik& s, const std::array<ErwarteteZeile, N>& erwartet) {
    // Stops the helper on a wrong number of rows, so that the loop does not read past the end of
    // the array.
    ASSERT_EQ(s.Zeilenanzahl(), static_cast<int>(N));
    for (int k = 1; k <= s.Zeilenanzahl(); ++k) {
        const TNationenZeile z = s.HoleZeile(k);
        // Rows are counted from 1 and the array from 0, so row 1 belongs to element 0.
        const ErwarteteZeile& e = erwartet[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(z.Art, e.art) << k;
        EXPECT_EQ(z.Kuerzel, QString::fromLatin1(e.kuerzel)) << k;
        EXPECT_EQ(z.Anzahl, e.anzahl) << k;
    }
}

// Holds only a pointer to the code, so the text must live until legeAn has built the records.
struct Person {
    SpielerFix fix;
    const char* nat;
};

// Writes player files with chosen nationalities for the test league and needs two globals besides:
// the table of countries, which turns codes into names, and the default locale, which decides the
// decimal separator of the shares.
class NationalitaetenStatistikTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        Laender = std::make_unique<TLaender>();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        // The default locale holds for the whole process, so it goes back to C for the tests that
        // follow.
        QLocale::setDefault(QLocale::c());
        Laender.reset();
        SpielerTestliga::TearDown();
    }

    // Builds the file by joining the records, so a player's number is his place in the list plus
    // 1, and record n starts at byte 256 * (n - 1).
    void legeAn(const std::vector<Person>& personen) {
        QByteArray bytes;
        for (std::size_t i = 0; i < personen.size(); ++i) {
            bytes += mitNation(static_cast<std::uint16_t>(i + 1), personen[i].fix, personen[i].nat);
        }
        schreibeDateiBytes(spielerDatei(), bytes);
    }

    // Six players: 2 is listed for two clubs (transferred), 3 has no nationality, 4 comes from
    // the neighbour country DDR, 6 is deleted.
    void legeSaisonAn() {
        legeAn({{{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980"}, "BRD"},
                {{.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"}, "AUT"},
                {{.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"}, ""},
                {{.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"}, "DDR"},
                {{.nachname = "Ebert", .vorname = "Tim", .geburt = "05051984", .neuerName = "Zander",
                  .neuerNameAb = "20010101"},
                 "BRD"},
                {{.status = 'D'}, ""}});
        // Six entries for five players: player 2 left club 0 with status T and is active in club
        // 1. The deleted player 6 is in no squad.
        legeKaderAn({kaderSatz('A', ' ', verein(0), 1, "", 1, 'T'), kaderSatz('T', ' ', verein(0), 2, "", 2, 'A'),
                     kaderSatz('A', 'R', verein(1), 2, "", 3, 'A'), kaderSatz('A', ' ', verein(1), 3, "", 4, 'M'),
                     kaderSatz('A', ' ', verein(2), 4, "", 5, 'S'), kaderSatz('A', ' ', verein(3), 5, "", 6, 'S')});
    }

    static std::vector<QString> namen(const NationalitaetenStatistik& s) {
        std::vector<QString> n;
        for (int k = 1; k <= s.Zeilenanzahl(); ++k) n.push_back(s.HoleZeile(k).Name);
        return n;
    }
};

// The base counts entries and the rows count players, so the two differ for player 2: the base is
// 6, while the rows add up to 2 + 1 + 1 + 1 = 5.
TEST_F(NationalitaetenStatistikTest, SeasonCountsEachPlayerOnceAndEveryEntryInTheBase) {
    legeSaisonAn();
    NationalitaetenStatistik s;
    s.ZaehleSaison();
    EXPECT_EQ(s.Basis(), 6) << "the transferred player's two entries";
    ASSERT_EQ(s.Zeilenanzahl(), 4);
    const TNationenZeile brd = s.HoleZeile(1);
    EXPECT_EQ(brd.Art, 'A');
    EXPECT_EQ(brd.Kuerzel, QStringLiteral("BRD"));
    EXPECT_EQ(brd.Name, QStringLiteral("Deutschland"));
    EXPECT_EQ(brd.Anzahl, 2);
    // Two players over six entries, in percent: 2 * 100 / 6, about 33.33.
    EXPECT_DOUBLE_EQ(brd.Anteil, 200.0 / 6);
    EXPECT_EQ(s.HoleZeile(2).Kuerzel, QStringLiteral("AUT"));
    EXPECT_EQ(s.HoleZeile(2).Anzahl, 1) << "once for his nation";
    const TNationenZeile x = s.HoleZeile(3);
    EXPECT_EQ(x.Art, 'X');
    EXPECT_TRUE(x.Kuerzel.isEmpty());
    EXPECT_EQ(x.Name, QStringLiteral("Unbekannte Herkunft"));
    EXPECT_EQ(s.HoleZeile(4).Kuerzel, QStringLiteral("DDR"));
    // Valid rows run from 1 to Zeilenanzahl. A number on either side gives an empty row instead of
    // an error.
    EXPECT_EQ(s.HoleZeile(5).Art, ' ') << "beyond the rows the empty row";
    EXPECT_EQ(s.HoleZeile(0).Anzahl, 0);
    // Three players over six entries make 50 percent. The transferred player counts once above the
    // line and twice below it.
    EXPECT_DOUBLE_EQ(s.AuslaenderAnteil(), 300.0 / 6) << "AUT, the unknown and DDR are foreign in a BRD league";
    EXPECT_EQ(s.GruppenTitel(), QStringLiteral("50,00% Ausländischer Spieler"));
    EXPECT_EQ(s.Fenstertitel(), QStringLiteral("Saison Ausländer Statistik"));
}

TEST_F(NationalitaetenStatistikTest, SortsByKindAndNameOrByCountThenName) {
    legeSaisonAn();
    NationalitaetenStatistik s;
    s.ZaehleSaison();
    // Sorts by kind first, so the row of kind X stays behind the countries of kind A.
    s.Sortiere(NationalitaetenStatistik::Laendernamen);
    EXPECT_EQ(namen(s), (std::vector<QString>{QStringLiteral("DDR"), QStringLiteral("Deutschland"),
                                              QStringLiteral("Österreich"), QStringLiteral("Unbekannte Herkunft")}));
    // Three rows have one player each and fall back to the name. Ö sorts like O here; by code
    // point it would come after U.
    s.Sortiere(NationalitaetenStatistik::AnzahlSpieler);
    EXPECT_EQ(namen(s), (std::vector<QString>{QStringLiteral("Deutschland"), QStringLiteral("DDR"),
                                              QStringLiteral("Österreich"), QStringLiteral("Unbekannte Herkunft")}));
    // The cells come padded to fixed widths: 7 characters for the number, 10 for the count and 8
    // for the share.
    EXPECT_EQ(s.Zellen(1), (QStringList{QStringLiteral("     1."), QString(15, u' ') + QStringLiteral("Deutschland"),
                                        QStringLiteral("         2"), QStringLiteral("  33,33%")}));
    EXPECT_EQ(s.Zellen(2)[3], QStringLiteral("  16,67%"));
}

// Rounds to four significant digits first and then shows two decimals. 123.456 becomes 123.5 and
// prints as "123,50"; 1234.5 becomes 1235 and prints as "1235,00".
TEST(NationenAnteil, FourSignificantDigitsAndTwoDecimals) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::pair<double, const char*> faelle[] = {
        {0.0, "0,00"}, {5.0, "5,00"}, {16.666666, "16,67"}, {100.0, "100,00"}, {123.456, "123,50"}, {1234.5, "1235,00"}};
    for (const auto& [wert, text] : faelle) EXPECT_EQ(NationenAnteilText(wert), QString::fromLatin1(text)) << wert;
    // The last check needs the C locale, which also leaves the default as the other tests expect
    // it.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(NationenAnteilText(12.5), QStringLiteral("12.50")) << "the locale's separator";
}

// The league count reads the player file and not the squads. The base is again 6, but for another
// reason: five active records and the deleted one.
TEST_F(NationalitaetenStatistikTest, LeagueCountsActiveRecordsAndDeletedOnesInTheBase) {
    legeSaisonAn();
    NationalitaetenStatistik s;
    s.ZaehleLiga();
    EXPECT_EQ(s.Basis(), 6) << "the deleted record counts in the base";
    int summe = 0;
    // Adds up the rows to show that the deleted record enters no nation, although it is in the
    // base.
    for (int k = 1; k <= s.Zeilenanzahl(); ++k) summe += s.HoleZeile(k).Anzahl;
    EXPECT_EQ(summe, 5);
    EXPECT_EQ(s.HoleZeile(1).Anzahl, 2);
    // The deleted record lowers the shares, too: two of six records, not two of the five active
    // ones.
    EXPECT_DOUBLE_EQ(s.HoleZeile(1).Anteil, 200.0 / 6);
    EXPECT_EQ(s.GruppenTitel(), QStringLiteral("Anzahl Spieler in der Datenbank 6"));
    EXPECT_EQ(s.Fenstertitel(), QStringLiteral("Liga Ausländer Statistik"));
}

TEST_F(NationalitaetenStatistikTest, LeagueRowsFollowTheCodesAsStoredInTheOrderFirstMet) {
    // An empty code counts in the first row without a code; a code of blanks is no row's code,
    // so each player with one opens a row of his own.
    legeAn({{{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980"}, "AUT"},
            {{.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"}, "  "},
            {{.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"}, ""},
            {{.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"}, "  "},
            {{.nachname = "Ebert", .vorname = "Tim", .geburt = "05051984"}, "AUT"},
            {{.nachname = "Fuchs", .vorname = "Ole", .geburt = "06061985"}, "BRD"},
            {{.nachname = "Gerber", .vorname = "Pit", .geburt = "07071986"}, ""}});
    NationalitaetenStatistik s;
    s.ZaehleLiga();
    // Player by player: AUT opens row 1, the blanks open row 2, the empty code joins row 2, the
    // next blanks open row 3, AUT joins row 1, BRD opens row 4, and the last empty code makes row
    // 2 three.
    pruefeZeilen(s, std::array<ErwarteteZeile, 4>{{{'A', "AUT", 2}, {'X', "", 3}, {'X', "", 1}, {'A', "BRD", 1}}});
    // Counts with the same object again; rows left from the first count would double the numbers.
    s.ZaehleLiga();
    EXPECT_EQ(s.HoleZeile(2).Anzahl, 3) << "a second count starts afresh";
}

TEST_F(NationalitaetenStatistikTest, LeagueRowsOfRunsOfOneCodeAsOfSpreadOnes) {
    // Players in a row with one code: blanks open a row each time, the empty code joins the
    // first row without a code, a real code its own row.
    legeAn({{{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980"}, "  "},
            {{.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"}, "  "},
            {{.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"}, ""},
            {{.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"}, ""},
            {{.nachname = "Ebert", .vorname = "Tim", .geburt = "05051984"}, "GER"},
            {{.nachname = "Fuchs", .vorname = "Ole", .geburt = "06061985"}, "GER"},
            {{.nachname = "Gerber", .vorname = "Pit", .geburt = "07071986"}, "  "},
            {{.nachname = "Haas", .vorname = "Rob", .geburt = "08081987"}, "GER"},
            {{.nachname = "Imhof", .vorname = "Udo", .geburt = "09091988"}, ""}});
    NationalitaetenStatistik s;
    s.ZaehleLiga();
    // The first two players open rows 1 and 2. The three empty codes go to row 1, which ends with
    // 4. GER opens row 3, and the blanks of the seventh player open row 4, behind GER.
    pruefeZeilen(s, std::array<ErwarteteZeile, 4>{{{'X', "", 4}, {'X', "", 1}, {'A', "GER", 3}, {'X', "", 1}}});
}

TEST_F(NationalitaetenStatistikTest, LeagueRowsTakeACodeByItsTextNotTheBytesBeyondIt) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // "GE" stored with different bytes after it is one code; a damaged length above 3 reads
    // as the three characters.
    legeAn({{{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980"}, "GER"},
            {{.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"}, "GE"},
            {{.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"}, "GE"},
            {{.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"}, "GER"}});
    // The damage is done on the finished file, since mitNation writes only well-formed codes.
    QByteArray bytes = leseDateiBytes(spielerDatei());
    // Byte 142 is the third character of the code, which lies beyond the length 2 of "GE". Players
    // 2 and 3 get different bytes there and must still share a row.
    bytes[256 + 142] = 'X';
    bytes[2 * 256 + 142] = 'Y';
    // Sets the length of player 4's code to 200, where three characters have room. He must still
    // count for GER.
    bytes[3 * 256 + 139] = static_cast<char>(200);
    schreibeDateiBytes(spielerDatei(), bytes);
    NationalitaetenStatistik s;
    s.ZaehleLiga();
    ASSERT_EQ(s.Zeilenanzahl(), 2);
    EXPECT_EQ(s.HoleZeile(1).Kuerzel, QStringLiteral("GER"));
    EXPECT_EQ(s.HoleZeile(1).Anzahl, 2);
    EXPECT_EQ(s.HoleZeile(2).Kuerzel, QStringLiteral("GE"));
    EXPECT_EQ(s.HoleZeile(2).Anzahl, 2);
    // At least one message must have come, since the loop below would pass on an empty list.
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

// Covers the two sources in turn: the season count with no squad entry and the league count with
// no player file. The same object serves both.
TEST_F(NationalitaetenStatistikTest, EmptySquadOrMissingPlayerFileGivesNoRows) {
    legeKaderAn({});
    NationalitaetenStatistik s;
    s.ZaehleSaison();
    EXPECT_EQ(s.Zeilenanzahl(), 0);
    QFile::remove(spielerDatei());
    s.ZaehleLiga();
    EXPECT_EQ(s.Zeilenanzahl(), 0);
    EXPECT_EQ(s.Basis(), 0);
}

TEST_F(NationalitaetenStatistikTest, DetailListsANationsPlayersOnceWithTheirClub) {
    legeSaisonAn();
    NationalitaetenDetail d;
    // Player 2 stands in two squads but gets one row. It names club 0, where his first entry is,
    // although that entry has status T and the active one belongs to club 1.
    d.Sammle(QStringLiteral("AUT"), NationalitaetenStatistik::Saison);
    ASSERT_EQ(d.Zeilenanzahl(), 1);
    EXPECT_EQ(d.HoleZeile(1).LetzterVerein, verein(0)) << "the club of his first squad entry";
    EXPECT_EQ(d.Titel(), QStringLiteral("Überblick der Spieler aus Österreich"));

    // The empty code collects the players without a nationality and gets a title of its own, since
    // there is no country to name.
    d.Sammle(QString(), NationalitaetenStatistik::Saison);
    ASSERT_EQ(d.Zeilenanzahl(), 1);
    EXPECT_EQ(d.HoleZeile(1).SpielerNummer, 3);
    EXPECT_EQ(d.Titel(), QStringLiteral("Überblick der Spieler ohne zugewiesener Nationalität"));

    d.Sammle(QStringLiteral("BRD"), NationalitaetenStatistik::Saison);
    d.Sortiere(NationalitaetenDetail::Spielername);
    ASSERT_EQ(d.Zeilenanzahl(), 2);
    // The display name depends on this date: the later name of player 5 holds from 1 January 2001.
    // Without a date the check of his name below would mean nothing.
    ASSERT_FALSE(NationalitaetenDetail::Stichtag().isEmpty());
    EXPECT_EQ(d.AnzeigeName(1), QStringLiteral("Adler, Jan"));
    EXPECT_EQ(d.AnzeigeName(2), QStringLiteral("Zander, Tim (geb. Ebert)")) << "the later name at the matchday";
    // The third cell is empty for this player, and the last one gives the club of his squad entry.
    EXPECT_EQ(d.Zellen(2), (QStringList{QStringLiteral("    2."), QStringLiteral("Zander, Tim (geb. Ebert)"), QString(),
                                        vereinsName(3)}));
    // Checks the order of the two clubs by the comparison for names and not by fixed names, as
    // those come from the generated league.
    d.Sortiere(NationalitaetenDetail::Mannschaft);
    EXPECT_LE(VergleicheNamen(d.Verein(1), d.Verein(2)), 0);

    // League mode takes the players from the player file and finds the same two here; the deleted
    // record is left out.
    d.Sammle(QStringLiteral("BRD"), NationalitaetenStatistik::Liga);
    EXPECT_EQ(d.Zeilenanzahl(), 2);
    EXPECT_EQ(d.HoleZeile(5).SpielerNummer, 0) << "the empty record beyond the rows";
}

TEST_F(NationalitaetenStatistikTest, ExportsPageAfter49RowsAndCloseTheLastPageLower) {
    std::vector<Person> personen;
    // Owns the codes that the entries in personen point to. It is filled completely before the
    // pointers are taken and stays unchanged until legeAn has copied the bytes.
    std::vector<QByteArray> codes;
    // One player for each of the first 55 countries of the table gives 55 rows, six more than fit
    // on the first page.
    for (int i = 0; i < 55; ++i) codes.push_back(Laender->Tabelle()[static_cast<std::size_t>(i)].Kuerzel.toLatin1());
    for (const QByteArray& c : codes) personen.push_back({{.nachname = "Spieler", .vorname = "Ein"}, c.constData()});
    legeAn(personen);
    NationalitaetenStatistik s;
    s.ZaehleLiga();
    s.Sortiere(NationalitaetenStatistik::Laendernamen);
    ASSERT_EQ(s.Zeilenanzahl(), 55);
    const int zeilen = s.FuelleExport(QStringLiteral("Testliga"));
    EXPECT_EQ(zeilen, 59 + 60) << "page 2 from line 60: the rule on its line 59, the number below";
    EXPECT_EQ(AusgabeZeilen[57].text(), QString(70, u'_'));
    EXPECT_EQ(AusgabeZeilen[58].text().mid(63), QStringLiteral("Seite 1"));
    EXPECT_EQ(AusgabeZeilen[60].text().trimmed(), QStringLiteral("Testliga"));
    EXPECT_EQ(AusgabeZeilen[67].text().mid(10, 4), QStringLiteral("50. "));
    EXPECT_EQ(AusgabeZeilen[59 + 59].text(), QString(70, u'_'));
    const QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("n.txt"));
    // The export stays in the global AusgabeZeilen until it is written, so the lines may be
    // released only afterwards.
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    ErwarteGolden(golden("nationen_liga.txt"), leseDateiBytes(datei));
}

TEST_F(NationalitaetenStatistikTest, DetailExportHoldsNumberNameCodeAndClub) {
    std::vector<Person> personen;
    for (int i = 0; i < 52; ++i) {
        // The names alternate and the clubs repeat after four players, so many rows are equal in
        // the sort key. The club stands in the player record, because the league mode used here
        // does not go by the squads.
        personen.push_back({{.nachname = i % 2 ? "Mayer" : "Schulze", .vorname = "Jens", .verein = verein(i % 4)}, "BRD"});
    }
    // One player of another nation, who must not appear among the 52 rows.
    personen.push_back({{.nachname = "Fremder", .vorname = "Pit"}, "AUT"});
    legeAn(personen);
    NationalitaetenDetail d;
    d.Sammle(QStringLiteral("BRD"), NationalitaetenStatistik::Liga);
    d.Sortiere(NationalitaetenDetail::Mannschaft);
    ASSERT_EQ(d.Zeilenanzahl(), 52);
    const int zeilen = d.FuelleExport(QStringLiteral("Testliga"));
    EXPECT_EQ(AusgabeZeilen[2].text().trimmed(), QStringLiteral("Überblick der Spieler aus Deutschland"));
    // These lines are wider than those of the statistics: the page number starts at column 83
    // instead of 63.
    EXPECT_EQ(AusgabeZeilen[58].text().mid(83), QStringLiteral("Seite 1"));
    EXPECT_EQ(AusgabeZeilen[8].text().left(5), QStringLiteral("  1. "));
    EXPECT_EQ(AusgabeZeilen[8].text().mid(50, 3), QStringLiteral("BRD"));
    const QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("d.txt"));
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    ErwarteGolden(golden("nationen_detail.txt"), leseDateiBytes(datei));
}

// Points the global folder of the flags to a temporary one that holds a single picture, for AUT. A
// test can therefore tell from the number of pictures which nations got a flag, whatever flags are
// installed.
class NationenReportTest : public NationalitaetenStatistikTest {
protected:
    void SetUp() override {
        NationalitaetenStatistikTest::SetUp();
        // Kept for TearDown, because the folder set below disappears with the fixture.
        vorher_ = FlaggenPfad;
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("flaggen")));
        FlaggenPfad = tmp.path() + QStringLiteral("/flaggen/");
        // Pictures are read by their content: PNG bytes under the ".gif" name.
        QImage flagge(35, 21, QImage::Format_RGB32);
        flagge.fill(Qt::red);
        ASSERT_TRUE(flagge.save(FlaggenPfad + QStringLiteral("AUT.gif"), "PNG"));
    }
    void TearDown() override {
        FlaggenPfad = vorher_;
        NationalitaetenStatistikTest::TearDown();
    }

    // Counts the pictures on a page, whichever nation they belong to.
    static int bilder(const report::ReportSeite& s) {
        int n = 0;
        for (const report::Eintrag& e : s.eintraege) n += std::holds_alternative<report::BildEintrag>(e) ? 1 : 0;
        return n;
    }
    static int flaggenRahmen(const report::ReportSeite& s) {
        int n = 0;
        for (const report::Eintrag& e : s.eintraege) {
            // A page can hold frames of other kinds, so those around a flag are recognised by
            // their width of 39, compared with a tolerance because it is a floating-point number.
            if (const auto* r = std::get_if<report::RahmenEintrag>(&e)) n += qFuzzyCompare(r->rahmen.width(), 39.0) ? 1 : 0;
        }
        return n;
    }

private:
    QString vorher_;
};

TEST_F(NationenReportTest, OverviewOfACoachSourcePrintsFlagsOnlyForKnownNationsWithAPicture) {
    // The coach overview's rows: a known nation with its flag, the unknown, one without a picture.
    const auto zeile = [](int k) {
        TNationenZeile z;
        z.Anzahl = static_cast<std::uint16_t>(k);
        z.Anteil = k * 2.5;
        if (k == 1) {
            z.Art = 'A';
            z.Kuerzel = QStringLiteral("AUT");
            z.Name = QStringLiteral("Österreich");
        } else if (k == 2) {
            z.Art = 'X';
            z.Name = QStringLiteral("Unbekannte Herkunft");
        } else {
            z.Art = 'A';
            z.Kuerzel = QStringLiteral("ZZZ");
            z.Name = QStringLiteral("Land ") + QString::number(k);
        }
        return z;
    };
    report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
    // Source 3 gives the coach heading, and 40 rows are enough to need a second page.
    BaueNationalitaetenUeberblickReport(bericht, 3, 40, zeile);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    // The headings, the league's name and the page number must be repeated on both pages.
    for (int seite = 1; seite <= 2; ++seite) {
        const report::ReportSeite& s = dok.seite(seite);
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Überblick der Trainer Nationalitäten"))) << seite;
        EXPECT_TRUE(s.enthaelt(LigaControl.LigaName.q().trimmed())) << seite;
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Nation"))) << seite;
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Seite ") + QString::number(seite))) << seite;
    }
    const report::ReportSeite& eins = dok.seite(1);
    EXPECT_TRUE(eins.enthaelt(QStringLiteral("Österreich")));
    // The share of row 1 is 1 * 2.5, printed with the comma of the German locale.
    EXPECT_TRUE(eins.enthaelt(QStringLiteral("2,50%")));
    EXPECT_TRUE(eins.enthaelt(QStringLiteral("Unbekannte Herkunft")));
    EXPECT_EQ(bilder(eins), 1) << "only the nation whose flag exists";
    // The frame belongs to the picture: a nation without a flag must not leave an empty frame
    // behind.
    EXPECT_EQ(flaggenRahmen(eins), 1);
    EXPECT_EQ(bilder(dok.seite(2)), 0);
    EXPECT_EQ(flaggenRahmen(dok.seite(2)), 0);
}

// Source 1 is the season and source 2 the league. Only the season's line names the season after
// the league.
TEST_F(NationenReportTest, HeadingsOfTheSources) {
    EXPECT_EQ(NationenUeberblickTitel(1), QStringLiteral("Saison Ausländer Statistik"));
    EXPECT_EQ(NationenUeberblickTitel(2), QStringLiteral("Liga Ausländer Statistik"));
    EXPECT_EQ(NationenUeberblickLigaZeile(1), LigaControl.LigaName.q().trimmed() + QStringLiteral(" Saison 2001/02"));
    EXPECT_EQ(NationenUeberblickLigaZeile(2), LigaControl.LigaName.q().trimmed());
    legeSaisonAn();
    NationalitaetenStatistik s;
    s.ZaehleSaison();
    report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
    // The function holds the statistics by reference, so the object must live until the report has
    // taken its rows.
    BaueNationalitaetenUeberblickReport(bericht, 1, s.Zeilenanzahl(), [&s](int k) { return s.HoleZeile(k); });
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Saison Ausländer Statistik")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("33,33%")));
    // Four rows are printed, but only AUT has a picture in the folder.
    EXPECT_EQ(bilder(dok.seite(1)), 1) << "AUT";
}

TEST_F(NationenReportTest, DetailPrintoutListsThePlayersWithTheirFlag) {
    legeSaisonAn();
    NationalitaetenDetail d;
    d.Sammle(QStringLiteral("AUT"), NationalitaetenStatistik::Saison);
    // Sorted before the report is built, because the report takes the rows in the order the detail
    // holds them.
    d.Sortiere(NationalitaetenDetail::Spielername);
    report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
    BaueSpielerNationalitaetenReport(bericht, d);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& s = dok.seite(1);
    for (const QString& t : {QStringLiteral("Überblick der Spieler aus Österreich"), QStringLiteral("1."),
                             QStringLiteral("Berg, Olaf"), vereinsName(0), QStringLiteral("Seite 1")}) {
        EXPECT_TRUE(s.enthaelt(t)) << t.toStdString();
    }
    EXPECT_EQ(bilder(s), 1);

    // The detail is used again for the players without a nationality. They have no code and
    // therefore no flag, and the printed title ends with a full stop.
    d.Sammle(QString(), NationalitaetenStatistik::Saison);
    report::Report ohne(QPageLayout::Portrait, report::Einheit::Pixel96);
    BaueSpielerNationalitaetenReport(ohne, d);
    const report::ReportDokument o = ohne.erstelle();
    EXPECT_TRUE(o.seite(1).enthaelt(QStringLiteral("Überblick der Spieler ohne zugewiesener Nationalität.")));
    EXPECT_EQ(bilder(o.seite(1)), 0);
}

// A generated league with careers (transfers during the season, deleted records): the season
// and league counts against a count made here from the files' records.
TEST(NationalitaetenGeneriert, CountsAgreeWithACountOfTheirOwn) {
    // Runs without a fixture, so it opens the league and releases the globals itself. The folder
    // is declared first and goes last.
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 11, .details = false, .karrieren = true});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    Laender = std::make_unique<TLaender>();
    // A set of player numbers for each code, so a player with two squad entries counts once, as in
    // the statistics.
    std::map<QString, std::set<std::uint16_t>> erwartet;
    int basis = 0;
    for (const TKaderEintrag& e : Kader) {
        // The number 0 marks an unused place in the squad array.
        if (e.SpielerNummer == 0) continue;
        // Counted before the player is read, since the base includes an entry whose player record
        // cannot be read.
        ++basis;
        if (const auto s = LeseSpieler(e.SpielerNummer)) erwartet[s->Nationalitaet1.q()].insert(e.SpielerNummer);
    }
    NationalitaetenStatistik s;
    s.ZaehleSaison();
    EXPECT_EQ(s.Basis(), basis);
    ASSERT_EQ(s.Zeilenanzahl(), static_cast<int>(erwartet.size()));
    bool doppelt = false;
    for (int k = 1; k <= s.Zeilenanzahl(); ++k) {
        const TNationenZeile z = s.HoleZeile(k);
        // A code that is not in the map would add an empty set here and fail the comparison with
        // 0. The number of rows was checked before the loop, so such an addition cannot disturb
        // it.
        EXPECT_EQ(z.Anzahl, erwartet[z.Kuerzel].size()) << z.Kuerzel.toStdString();
    }
    std::map<std::uint16_t, int> eintraege;
    for (const TKaderEintrag& e : Kader) {
        // True as soon as a player comes up a second time. Without such a player the test would
        // not show that entries and players are counted differently.
        if (e.SpielerNummer != 0) doppelt |= ++eintraege[e.SpielerNummer] > 1;
    }
    EXPECT_TRUE(doppelt) << "the careers list a player for two clubs";

    std::uint16_t saetze = 0;
    // Called only for its last argument, which receives the number of records in the player file;
    // what the search finds is not used.
    SucheSpieler({}, {}, {}, 'A', saetze);
    std::map<QString, int> liga_;
    int aktive = 0;
    for (std::uint16_t n = 1; n <= saetze; ++n) {
        // A deleted record gives no player, so it raises neither the count of its code nor the
        // active ones.
        if (const auto sp = LeseSpieler(n)) {
            ++liga_[sp->Nationalitaet1.q()];
            ++aktive;
        }
    }
    // Makes sure the generated file has deleted records; otherwise the base and the number of
    // active players could not be told apart.
    ASSERT_LT(aktive, saetze) << "some records are deleted";
    s.ZaehleLiga();
    EXPECT_EQ(s.Basis(), saetze);
    ASSERT_EQ(s.Zeilenanzahl(), static_cast<int>(liga_.size()));
    // Compares by code and not by position, because the map is ordered by code and the rows by
    // first appearance.
    for (int k = 1; k <= s.Zeilenanzahl(); ++k) EXPECT_EQ(s.HoleZeile(k).Anzahl, liga_[s.HoleZeile(k).Kuerzel]);
    Laender.reset();
    // Closes the season while its folder still exists; tmp removes the folder when the test
    // returns.
    SchliesseSaison();
}

}  // namespace
