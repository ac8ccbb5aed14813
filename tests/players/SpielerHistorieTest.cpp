// A player's career without a window: the rows on generated careers against a count from the
// bytes of the squad files; the merge of rows of one club and season and the stays at a club
// (a return, also in the season of a transfer, a transfer inside a season, gap years) as a table,
// and the stays of a return in the grid, the text file and the printout; rows of another league
// found by the later name, and none from a league of the other kind; the league sums; the header
// and the cell texts.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/BitmapNamen.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "players/SpielerHistorie.h"
#include "players/SpielerHistoryReport.h"
#include "support/DemoLigen.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Each test generates its own leagues in its own directory. The open season, the league list and
// the base path are global, so TearDown resets them before the next test generates anything.
class SpielerHistorieTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

// The cast matters where char is signed: a byte of 200 would otherwise come out as -56.
int u8(const QByteArray& b, qsizetype o) { return static_cast<unsigned char>(b[o]); }
// Low byte first: the bytes 44 and 1 give 44 + 256 = 300. The shift binds tighter than the or.
int u16(const QByteArray& b, qsizetype o) { return u8(b, o) | u8(b, o + 1) << 8; }

// A missing record fails the test with its number, but an empty player is returned so that the
// caller can go on.
TSpieler spielerAusDatei(std::uint16_t nummer) {
    const std::optional<TSpieler> s = LeseSpieler(nummer);
    EXPECT_TRUE(s.has_value()) << nummer;
    return s.value_or(TSpieler{});
}

using Zeile = std::tuple<QString, int, int, int, int, int, int>;  // season, club, games, goals, cards

// The expected rows are counted straight from the bytes of the squad files, without the program's
// own reading code, so an error there cannot cancel itself out.
TEST_F(SpielerHistorieTest, RowsOfGeneratedCareersEqualACountFromTheSquadFiles) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 6, .seed = 31, .karrieren = true});
    demo::BaueStatistikenAuf(liga);

    // From the bytes: every squad entry (player +4, club +2, league counters +17) of every season,
    // entries of one club and season summed.
    std::map<int, std::map<std::pair<QString, int>, std::array<int, 5>>> gezaehlt;
    // The file name is the season with the slash turned into a hyphen, followed by N: 2001/02 is
    // read from 2001-02N.001.
    for (const std::string& saison : liga.saisons) {
        const QString s = QString::fromStdString(saison);
        const QByteArray n = leseDateiBytes(liga.datenPfad + QString(s).replace(u'/', u'-') + QStringLiteral("N.001"));
        // One entry takes 70 bytes; the condition leaves out an incomplete rest at the end of the
        // file.
        for (qsizetype o = 0; o + 70 <= n.size(); o += 70) {
            // A new key starts with five zeros, so a second entry of the same player, club and
            // season adds to the first.
            std::array<int, 5>& z = gezaehlt[u16(n, o + 4)][{s, u16(n, o + 2)}];
            // The five sums are games, goals, yellow, yellow-red and red cards, in the order in
            // which the rows of the history are compared below.
            z[0] += u8(n, o + 17);
            z[1] += u8(n, o + 20);
            z[2] += u8(n, o + 24);
            z[3] += u8(n, o + 25);
            z[4] += u8(n, o + 26);
        }
    }
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    int gepruefteWechsler = 0;
    for (const auto& [nummer, zeilen] : gezaehlt) {
        std::set<int> vereine;
        for (const auto& [schluessel, z] : zeilen) vereine.insert(schluessel.second);
        // Players with a single club say little about stays and transfers, and without a player
        // record no history can be built.
        if (vereine.size() < 2 || !LeseSpieler(static_cast<std::uint16_t>(nummer))) continue;
        // The counter is raised before the test, so six players are examined and a seventh ends
        // the loop. The check after the loop asks for at least four, which keeps the test from
        // passing on an empty selection.
        if (++gepruefteWechsler > 6) break;
        SCOPED_TRACE(nummer);
        SpielerHistorie h(spielerAusDatei(static_cast<std::uint16_t>(nummer)));
        h.Berechne();
        // Compared as sets because both sides may list their rows in a different order; the order
        // of the history is checked separately further down.
        std::set<Zeile> erwartet;
        for (const auto& [schluessel, z] : zeilen) {
            erwartet.insert({schluessel.first, schluessel.second, z[0], z[1], z[2], z[3], z[4]});
        }
        std::set<Zeile> ist;
        for (const THistorieSaison& r : h.Saisons) {
            ist.insert({r.Saison, r.VereinsNummer, r.Spiele, r.Tore, r.Gelb, r.GelbRot, r.Rot});
            EXPECT_EQ(r.AndereLiga, 0);
            EXPECT_EQ(r.Gruppe, QStringLiteral("001"));
        }
        EXPECT_EQ(ist, erwartet);
        ASSERT_EQ(h.Ligen.size(), 1u);
        int spiele = 0;
        for (const auto& [schluessel, z] : zeilen) spiele += z[0];
        EXPECT_EQ(h.Ligen[0].Spiele, spiele);
        EXPECT_EQ(h.Ligen[0].LigaName, QStringLiteral("Testliga"));
        // Seasons ascending; in a season the club he left first.
        for (std::size_t i = 1; i < h.Saisons.size(); ++i) {
            EXPECT_LE(h.Saisons[i - 1].Saison, h.Saisons[i].Saison);
            if (h.Saisons[i - 1].Saison == h.Saisons[i].Saison) {
                // Of two rows in one season the earlier one must not carry the status 'A', which
                // marks the club he stayed with.
                EXPECT_NE(h.Saisons[i - 1].KaderStatus, 'A');
            }
        }
        // Every stay ends once, and the stays add up to all games.
        int stationen = 0;
        // The totals of a stay count in the row that ends it, so just those rows are added; a stay
        // closed twice or not at all would change the sum.
        for (const THistorieSaison& r : h.Saisons) stationen += r.StationEnde ? r.StationSpiele : 0;
        EXPECT_EQ(stationen, spiele);
        EXPECT_EQ(h.Saisons.back().StationEnde, 1);
    }
    EXPECT_GT(gepruefteWechsler, 3);
    EXPECT_EQ(LigaControlTiefe(), 0) << "the context is given back";
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back()));
}

// A row of the table below: season, club, club number, status, games, goals.
struct R {
    const char* saison;
    const char* verein;
    int nummer;
    char status = 'A';
    int spiele = 1;
    int tore = 0;
    // Rows with different values here belong to different league families, and a stay does not
    // reach across them.
    const char* gruppe = "001";
};
// An expected row after the computation: season, club, stay end, stay games, stay goals.
struct E {
    const char* saison;
    const char* verein;
    // 1 in the row that closes a stay. The two totals below stand in that row and are 0 in a row
    // that leaves the stay open.
    int ende;
    int spiele;
    int tore;
};
struct Fall {
    const char* was;
    std::vector<R> zeilen;
    std::vector<E> erwartet;
};

// The rows given, merged, their stays closed and ordered by season as the view shows them.
SpielerHistorie historieAus(const std::vector<R>& zeilen) {
    // Starts from an empty player and fills the rows by hand, so the steps of the computation can
    // be tested without any files.
    SpielerHistorie h(TSpieler{});
    for (const R& r : zeilen) {
        THistorieSaison z;
        z.Saison = QString::fromLatin1(r.saison);
        z.VereinsName = QString::fromLatin1(r.verein);
        z.VereinsNummer = static_cast<std::uint16_t>(r.nummer);
        z.KaderStatus = r.status;
        z.Spiele = static_cast<std::uint16_t>(r.spiele);
        z.Tore = static_cast<std::uint16_t>(r.tore);
        z.Gruppe = QString::fromLatin1(r.gruppe);
        // Derived from the family, so rows of different families also have different league names,
        // such as "Liga 001" and "Liga 002".
        z.LigaName = QStringLiteral("Liga ") + z.Gruppe;
        h.Saisons.push_back(z);
    }
    // The order of the four calls matters. Sorting by club and season puts rows to be merged, and
    // the seasons of a stay, side by side; the totals must be built on merged rows, and the order
    // by season for the view comes last because it separates the rows of a club again.
    h.SortiereNachVereinUndSaison();
    h.FasseZusammen();
    h.BildeStationsSummen();
    h.SortiereNachSaison();
    return h;
}

// A player at A who comes back to A from B in the season in which he also played for B: the
// year of his return is one of the years looked at, so B's row ends the first stay at A.
const std::vector<R> rueckkehrImJahrDesWechsels = {
    {"2000/01", "A", 1, 'A', 10, 2}, {"2003/04", "B", 2, 'T', 4, 0}, {"2003/04", "A", 1, 'A', 6, 1}};

class Stationen : public ::testing::TestWithParam<Fall> {};

TEST_P(Stationen, MergedThenClosed) {
    const Fall& f = GetParam();
    const SpielerHistorie h = historieAus(f.zeilen);
    // Stops the test on a different number of rows, since the loop reads both lists with the same
    // index.
    ASSERT_EQ(h.Saisons.size(), f.erwartet.size()) << f.was;
    for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
        const E& e = f.erwartet[i];
        const THistorieSaison& z = h.Saisons[i];
        SCOPED_TRACE(std::string(f.was) + ", row " + std::to_string(i));
        EXPECT_EQ(z.Saison, QString::fromLatin1(e.saison));
        EXPECT_EQ(z.VereinsName, QString::fromLatin1(e.verein));
        EXPECT_EQ(z.StationEnde, e.ende);
        EXPECT_EQ(z.StationSpiele, e.spiele);
        EXPECT_EQ(z.StationTore, e.tore);
    }
}

// Trace of the first case: A has 10 + 7 = 17 games and 2 + 1 = 3 goals up to 2002/03, B follows
// with 5, and the second stay at A has 3 + 4 = 7 games. B's row in 2004/05 splits A's seasons
// 2001/02 and 2003/04 because it comes one year after the return; in the case with gap years B
// starts two years after the second season at A, and the stay holds with 2 + 3 = 5. Values left
// out of a row mean status 'A', one game, no goals and family 001.
INSTANTIATE_TEST_SUITE_P(
    Historie, Stationen,
    ::testing::Values(
        Fall{"a return to a club gives two stays",
             {{"2004/05", "A", 1, 'A', 3, 1}, {"2001/02", "A", 1, 'A', 10, 2}, {"2003/04", "B", 2, 'A', 5},
              {"2002/03", "A", 1, 'A', 7, 1}, {"2005/06", "A", 1, 'A', 4}},
             {{"2001/02", "A", 0, 0, 0},
              {"2002/03", "A", 1, 17, 3},
              {"2003/04", "B", 1, 5, 0},
              {"2004/05", "A", 0, 0, 0},
              {"2005/06", "A", 1, 7, 1}}},
        Fall{"a transfer inside a season lists the club he left first",
             {{"2002/03", "B", 2, 'A', 6, 2}, {"2001/02", "B", 2, 'A', 9, 1}, {"2001/02", "A", 1, 'T', 8, 3}},
             {{"2001/02", "A", 1, 8, 3}, {"2001/02", "B", 0, 0, 0}, {"2002/03", "B", 1, 15, 3}}},
        Fall{"gap years without another club keep the stay",
             {{"2001/02", "A", 1, 'A', 2}, {"2004/05", "A", 1, 'A', 3}, {"2006/07", "B", 2, 'A', 1}},
             {{"2001/02", "A", 0, 0, 0}, {"2004/05", "A", 1, 5, 0}, {"2006/07", "B", 1, 1, 0}}},
        Fall{"a return in the year another club begins ends the stay",
             rueckkehrImJahrDesWechsels,
             {{"2000/01", "A", 1, 10, 2}, {"2003/04", "B", 1, 4, 0}, {"2003/04", "A", 1, 6, 1}}},
        Fall{"a row of another club after the return ends the stay",
             {{"2001/02", "A", 1, 'A', 2}, {"2003/04", "A", 1, 'A', 3}, {"2004/05", "B", 2, 'A', 1}},
             {{"2001/02", "A", 1, 2, 0}, {"2003/04", "A", 1, 3, 0}, {"2004/05", "B", 1, 1, 0}}},
        Fall{"another club in the gap ends the stay",
             {{"2001/02", "A", 1, 'A', 2}, {"2003/04", "A", 1, 'A', 3}, {"2002/03", "B", 2, 'A', 1}},
             {{"2001/02", "A", 1, 2, 0}, {"2002/03", "B", 1, 1, 0}, {"2003/04", "A", 1, 3, 0}}},
        Fall{"another league family ends the stay",
             {{"2001/02", "A", 1, 'A', 2, 0, "001"}, {"2002/03", "A", 1, 'A', 3, 0, "002"}},
             {{"2001/02", "A", 1, 2, 0}, {"2002/03", "A", 1, 3, 0}}},
        Fall{"two entries of a club in a season are one row, and the stay keeps both",
             {{"2001/02", "A", 1, 'A', 10, 4}, {"2001/02", "A", 1, 'A', 4, 1}},
             {{"2001/02", "A", 1, 14, 5}}},
        Fall{"calendar-year seasons", {{"1998", "A", 1, 'A', 2}, {"1999", "A", 1, 'A', 3}}, {{"1998", "A", 0, 0, 0}, {"1999", "A", 1, 5, 0}}}));

TEST(SpielerHistorieTexte, HeaderAndCells) {
    TSpieler s{};
    s.Nachname = "Becker";
    s.Vorname = "Jens";
    s.Geburtsdatum = "03071980";
    s.Nationalitaet1 = "BRD";
    s.Nationalitaet2 = "AUT";
    THistorieKopf k = HistorieKopf(s);
    // Without a stage name the real name is the heading and the line below holds just the date;
    // two nationalities are joined by a slash.
    EXPECT_EQ(k.SpielerName, QStringLiteral("Jens Becker"));
    EXPECT_EQ(k.SpielerGebDatum, QStringLiteral("(03.07.1980)"));
    EXPECT_EQ(k.SpielerNational, QStringLiteral("Deutschland / Österreich"));
    s.NeuerName = "Wolf";
    s.Kuenstlername = "Jensinho";
    s.Nationalitaet2.clear();
    k = HistorieKopf(s);
    // The stage name takes over the heading, and the real name moves in front of the date. The
    // later surname leads there, with the stored one behind it as the name at birth.
    EXPECT_EQ(k.SpielerName, QStringLiteral("Jensinho"));
    EXPECT_EQ(k.SpielerGebDatum, QStringLiteral("Jens Wolf (geb. Becker) (03.07.1980)"));
    EXPECT_EQ(k.SpielerNational, QStringLiteral("Deutschland"));
    s.Vorname.clear();
    s.Kuenstlername.clear();
    s.Geburtsdatum.clear();
    k = HistorieKopf(s);
    // The blank between first name and surname stays even though the first name is empty. Without
    // a birth date the second line is empty, as the real name is back in the heading.
    EXPECT_EQ(k.SpielerName, QStringLiteral(" Wolf (geb. Becker)"));
    EXPECT_TRUE(k.SpielerGebDatum.isEmpty());

    SpielerHistorie h(s);
    // After name and family come games, goals, yellow, yellow-red and red cards.
    h.Ligen.push_back({QStringLiteral("Oberliga"), QStringLiteral("001"), 7, 12, 105, 9, 10});
    h.Ligen.push_back({QStringLiteral("Regionalliga"), QStringLiteral("002"), 123, 0, 0, 0, 0});
    // A missing digit is made up by two blanks: 7 games get six in front and 123 games get two.
    // The cells of a league show a zero as a number, unlike the season rows further down.
    EXPECT_EQ(h.LigaZellen(0), (QStringList{"Oberliga", "      7", "  12", "105", "     9", "   10"}));
    EXPECT_EQ(h.LigaZellen(1), (QStringList{"Regionalliga", "  123", "    0", "     0", "     0", "     0"}));
    THistorieSaison a;
    a.Saison = QStringLiteral("2001/02");
    a.VereinsName = QStringLiteral("SV Talheim");
    a.LigaName = QStringLiteral("Oberliga Baden-Württemberg Süd und Nord");
    a.Spiele = 9;
    a.Tore = 0;
    a.Gelb = 10;
    a.GelbRot = 1;
    a.Rot = 100;
    // The copy keeps club, league and red cards, so the second row shows how a repeated club name
    // is left blank.
    THistorieSaison b = a;
    b.Saison = QStringLiteral("2002/03");
    b.Spiele = 100;
    b.Tore = 12;
    b.Gelb = 0;
    b.StationEnde = 1;
    b.StationSpiele = 109;
    // Deliberately not the sum of the rows, which would be 0 + 12. The cell must show the stored
    // total and not add up anything itself.
    b.StationTore = 5;
    h.Saisons = {a, b};
    // A row inside a stay has blanks in its last two cells. Zero goals are left blank, and the
    // league name is cut after 29 characters.
    EXPECT_EQ(h.SaisonZellen(0), (QStringList{"SV Talheim", "2001/02", "Oberliga Baden-Württemberg Sü", "      9", "  ",
                                              " 10", "   1", "100", " ", " "}));
    // The club cell is blank because the row above has the same club, and the totals appear
    // because this row ends the stay.
    EXPECT_EQ(h.SaisonZellen(1), (QStringList{"   ", "2002/03", "Oberliga Baden-Württemberg Sü", "  100", "  12", "  ",
                                              "   1", "100", "  109", "     5"}));
}

// The two stays of a return in the year another club begins, as the grid, the text file and the
// printout show them: each stay's totals in the row where it ends.
TEST(SpielerHistorieTexte, AReturnInTheYearAnotherClubBeginsShowsTwoStaysInGridFileAndPrintout) {
    // The same rows as in the table of stays above, so the three outputs are checked against
    // totals already proven there.
    const SpielerHistorie h = historieAus(rueckkehrImJahrDesWechsels);
    ASSERT_EQ(h.Saisons.size(), 3u);
    const QStringList stationen[] = {{"    10", "     2"}, {"      4", "     0"}, {"      6", "     1"}};
    // Cells 8 and 9 are the two totals of the stay. B's total of 0 goals is written out here,
    // although a season without goals is blank in its own column.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(h.SaisonZellen(i).mid(8), stationen[i]) << i;

    const int zeilen = SpielerHistorieExport(h, QStringLiteral("Titel"));
    // The result, 18, is also the index of the last line: the table starts at index 16 and has
    // three rows.
    ASSERT_EQ(zeilen, 15 + 3);
    const char* erwartet[] = {
        "     A                              2000/01 Liga 001                    10      2                      10      2   ",
        "     B                              2003/04 Liga 001                     4                              4      0   ",
        "     A                              2003/04 Liga 001                     6      1                       6      1   "};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AusgabeZeilen[16 + i].text().toStdString(), erwartet[i]) << i;
    // The lines are kept in a global buffer, so they are released before another output can
    // follow.
    AusgabeZeilen.freigeben();

    report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
    BaueSpielerHistoryReport(bericht, h, QStringLiteral("Titel"));
    const report::ReportDokument dok = bericht.erstelle();
    // Has to hold before page 1 is read.
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    QStringList fett;
    for (const report::Eintrag& e : dok.seite(1).eintraege) {
        const auto* t = std::get_if<report::TextEintrag>(&e);
        // Stays false for entries that are no text, are not bold or are not a whole number, so
        // bold headings drop out and the totals remain.
        bool zahl = false;
        if (t && t->schrift.bold()) t->text.trimmed().toInt(&zahl);
        if (zahl) fett << t->text;
    }
    EXPECT_EQ(fett, stationen[0] + stationen[1] + stationen[2]) << "the stay totals in bold, row by row";
}

// Leagues B and C take their persons from A, so the same people exist in all three under different
// record numbers. A has two seasons, B two and C one, which gives the expected row counts.
TEST_F(SpielerHistorieTest, AnotherLeagueFindsThePlayerByHisLaterNameAndAWomensLeagueIsLeftOut) {
    const TestLiga::Daten a =
        TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 41, .namensvielfalt = true});
    const TestLiga::Daten b = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 6, .seed = 42, .ligaName = "Verbandsliga", .ligaExt = "002",
                     .personenAus = "001"});
    const TestLiga::Daten c = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 43, .ligaName = "Frauen-Oberliga", .ligaExt = "003",
                     .personenAus = "001", .frauenLiga = true});

    // A player of B stored under the later name of a person of A.
    ASSERT_TRUE(OeffneSaison(b.ligaName, b.saisons.back()));
    TSpieler inB{};
    for (int n = 2; n <= b.spieler; n += 2) {
        const TSpieler s = spielerAusDatei(static_cast<std::uint16_t>(n));
        // A hyphen in the surname picks a candidate who may be stored in B under a later double
        // name; the search in A below proves the match.
        if (s.Nachname.q().contains(u'-')) {
            inB = s;
            break;
        }
    }
    ASSERT_NE(inB.SpielerNummer, 0);
    SchliesseSaison();
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    TSpieler inA{};
    for (int n = 1; n <= a.spieler; ++n) {
        const TSpieler s = spielerAusDatei(static_cast<std::uint16_t>(n));
        // The same person in A has that name as the later name, together with the same first name
        // and birth date. His stored surname is still the old one, so the history must also search
        // by the later name.
        if (s.NeuerName == inB.Nachname && s.Vorname == inB.Vorname && s.Geburtsdatum == inB.Geburtsdatum) inA = s;
    }
    ASSERT_NE(inA.SpielerNummer, 0);

    SpielerHistorie h(inA);
    h.Berechne();
    int eigene = 0;
    int andere = 0;
    // Own and foreign rows are counted apart. The record number has to fit the league of the row,
    // as the player has another number in B than in A.
    for (const THistorieSaison& z : h.Saisons) {
        (z.AndereLiga ? andere : eigene) += 1;
        EXPECT_EQ(z.Gruppe, z.AndereLiga ? QStringLiteral("002") : QStringLiteral("001"));
        EXPECT_EQ(z.SpielerNummer, z.AndereLiga ? inB.SpielerNummer : inA.SpielerNummer);
    }
    EXPECT_EQ(eigene, 2);
    EXPECT_EQ(andere, 2);
    ASSERT_EQ(h.Ligen.size(), 2u);
    EXPECT_EQ(h.Ligen[0].LigaName, QStringLiteral("Testliga"));
    EXPECT_EQ(h.Ligen[1].LigaName, QStringLiteral("Verbandsliga"));
    // The computation leaves the global player buffer on the record it found last, so a caller
    // must not expect its own player there afterwards.
    EXPECT_EQ(SpielerPuffer.SpielerNummer, inB.SpielerNummer) << "the record found last";
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Testliga"));

    // The other league is searched by its own player file, also when the open league has none.
    ASSERT_TRUE(QFile::remove(a.datenPfad + QStringLiteral("Spieler.001")));
    SpielerHistorie ohneEigeneDatei(inA);
    ohneEigeneDatei.Berechne();
    // Just the rows of the other league are counted, because the removed file concerns the open
    // league alone.
    EXPECT_EQ(std::count_if(ohneEigeneDatei.Saisons.begin(), ohneEigeneDatei.Saisons.end(),
                            [](const THistorieSaison& z) { return z.AndereLiga == 1; }),
              2);

    // From the women's league only its own rows: the men's leagues are of the other kind.
    SchliesseSaison();
    ASSERT_TRUE(OeffneSaison(c.ligaName, c.saisons.back()));
    // C draws its persons from A as well, so a match by name and birth date would be possible; the
    // kind of league has to rule it out.
    const TSpieler inC = spielerAusDatei(2);
    SpielerHistorie frauen(inC);
    frauen.Berechne();
    ASSERT_EQ(frauen.Ligen.size(), 1u);
    EXPECT_EQ(frauen.Ligen[0].Gruppe, QStringLiteral("003"));
    for (const THistorieSaison& z : frauen.Saisons) EXPECT_EQ(z.AndereLiga, 0);
}

TEST_F(SpielerHistorieTest, SeasonsFromFourYearsAfterTheBirthYear) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 51, .ersteSaison = 1996});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    TSpieler s = spielerAusDatei(liga.spielerDesVereins.at(liga.vereine[0])[0]);
    // The seasons start in 1996, 1997 and 1998. Born in 1993, the first year looked at is 1993 + 4
    // = 1997, which leaves two rows; born in 1994 it is 1998, which leaves one. An empty date sets
    // no limit, and a birth in 1970 lies far enough back for all three.
    for (const auto& [datum, zeilen] : std::vector<std::pair<std::string, std::size_t>>{
             {"01011993", 2}, {"01011994", 1}, {"", 3}, {"01011970", 3}}) {
        // The date is changed in the copy and not in the file; the squad entries are still those
        // of his number.
        s.Geburtsdatum = datum;
        SpielerHistorie h(s);
        h.Berechne();
        EXPECT_EQ(h.Saisons.size(), zeilen) << datum;
    }
    // The birth date from the last round would allow all three seasons, so the empty result comes
    // from the number alone.
    s.SpielerNummer = 0;
    SpielerHistorie ohne(s);
    ohne.Berechne();
    EXPECT_TRUE(ohne.Saisons.empty()) << "a record without a number has no squad entries";
}

}  // namespace
