// One club's history season by season on generated leagues whose detail, statistics and squad
// files are built byte by byte: spectators of home matches with and without an index record, a
// season without rows, the goals with their kinds, a 0:0 match, opponents' own goals and the
// note, cards of zeros, a name change followed season by season, other leagues appended and
// never merged, the sorts, the cells, and the text files against golden files.

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "AllzeitLiga.h"
#include "core/LigaBackup.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "history/VereinsHistorie.h"
#include "support/Golden.h"

namespace {

// Matchday file (letter E): a matchday of 226 bytes, its matches of 18 bytes from +10 with the
// match number +0, home club +2, away club +4, home goals +6 and away goals +7.
void setzeErgebnis(const QString& verzeichnis, const std::string& saison, const std::string& ext,
                   std::uint16_t spielnummer, std::uint8_t heim, std::uint8_t gast) {
    // The path is built from the directory as passed in, so the helper can patch a file of any
    // league before the test opens it.
    const QString datei = verzeichnis + QString::fromStdString(Saisondateiname(saison, 'E', ext));
    QByteArray e = leseDateiBytes(datei);
    // Only whole matchday blocks are visited; a shorter rest at the end of the file is left alone.
    // Inside a block the entries fill the space after the 10 leading bytes exactly: (226 - 10) /
    // 18 = 12 matches.
    for (qsizetype tag = 0; tag + 226 <= e.size(); tag += 226) {
        for (qsizetype p = tag + 10; p + 18 <= tag + 226; p += 18) {
            // Low byte first. The casts to uint8_t come before the shift because char may be
            // signed: a byte 0xE9 would otherwise widen to a negative int and spoil the number.
            const auto nummer = static_cast<std::uint16_t>(static_cast<std::uint8_t>(e[p]) |
                                                           static_cast<std::uint8_t>(e[p + 1]) << 8);
            if (nummer != spielnummer) continue;
            // Only the two goal bytes change. The generated list in `liga.spiele` keeps the old
            // result, so a test that patches a match has to correct its expected totals by hand.
            e[p + 6] = static_cast<char>(heim);
            e[p + 7] = static_cast<char>(gast);
            schreibeDateiBytes(datei, e);
            return;
        }
    }
    // FAIL returns from this helper only. The calling test is marked as failed but runs on with
    // the unpatched file.
    FAIL() << "match " << spielnummer << " not found";
}

// Fixture with a fresh league of three seasons, 2001/02 to 2003/04, for each test. The helpers
// `spiele` and `tore` take their expectations from the generated data in memory, while `rechne`
// lets the history read the files, so the two sides are compared independently. Tests write their
// extra season files before calling `oeffne`, unless they want to see a change made to an open
// league.
class VereinsHistorieTest : public AllzeitLiga {
protected:
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(3);
    }

    // The played matches of club `v` in the season, in match order.
    std::vector<TestLiga::Spiel> spiele(const TestLiga::Daten& l, const std::string& saison, std::uint16_t v,
                                        bool nurHeim = false) const {
        // A match counts as played when its status is 1. The results are copies, in the order of
        // `l.spiele`.
        std::vector<TestLiga::Spiel> r;
        for (const TestLiga::Spiel& s : l.spiele) {
            if (s.saison == saison && s.spielstatus == 1 && (s.heim == v || (!nurHeim && s.gast == v))) r.push_back(s);
        }
        return r;
    }
    // Sums the goals on the club's own side of the result, home or away. For a club that changed
    // its number, the caller passes the number valid in that season.
    int tore(const TestLiga::Daten& l, const std::string& saison, std::uint16_t v) const {
        int n = 0;
        for (const TestLiga::Spiel& s : spiele(l, saison, v)) n += s.heim == v ? s.heimTore : s.gastTore;
        return n;
    }

    // Computes the current league's rows of any history type `H`. The guard is declared before the
    // calculation and lives until the return, so the whole calculation runs under it. Rows of
    // other leagues need a separate call to BerechneAndereLigen.
    template <typename H>
    H rechne(std::uint16_t v) {
        H h;
        const KontextWache wache;
        h.BerechneStatistik(v, VereinsName(v));
        return h;
    }
};

TEST_F(VereinsHistorieTest, SpectatorsCountHomeMatchesWithAnIndexRecordAlsoWithoutSpectators) {
    const std::uint16_t v = verein(0);
    const std::vector<TestLiga::Spiel> heim = spiele(liga, "2001/02", v, true);
    // Two home matches get a record and at least one must stay without. Otherwise the expected
    // count of 2 would not tell matches with a record from all home matches played.
    ASSERT_GE(heim.size(), 3u);
    // One home match with 0 spectators, one with 12,001; the others have no index record.
    saison("2001/02").spieltag(1, {}).spiel(heim[0].spielnummer, 0).spiel(heim[1].spielnummer, 12001).schreibe();
    // 2002/03 is listed (statistics file) but holds no index record: no row.
    saison("2002/03").spieltag(1, {}).schreibe();
    oeffne();
    const auto h = rechne<VereinsZuschauerHistorie>(v);
    ASSERT_EQ(h.Zeilenanzahl(), 1);
    const TVereinZuschauerZeile& z = h.Reihe(1);
    EXPECT_EQ(z.Saison.str(), "2001/02");
    // The match with 0 spectators counts here and in the divisor of the average; without it the
    // average would be 12001 instead of 6000.
    EXPECT_EQ(z.Heimspiele, 2);
    EXPECT_EQ(z.Zuschauer, 12001);
    EXPECT_EQ(z.Schnitt, 6000);  // 6000.5, halves to even
    EXPECT_EQ(z.LigaName.str(), "Testliga");
    EXPECT_EQ(z.LigaKey.str(), "001");
    EXPECT_EQ(z.VereinsNummer, v);
    EXPECT_FALSE(h.KeineDaten());
    // Numbers are padded on the left with blanks and carry a dot between the thousands.
    EXPECT_EQ(h.Zellen(1), (QStringList{QStringLiteral("Testliga"), QStringLiteral("2001/02"),
                                         QString(12, u' ') + QStringLiteral("12.001"),
                                         QString(10, u' ') + QStringLiteral("6.000")}));
}

TEST_F(VereinsHistorieTest, GoalsCountResultsAndTheKindsOfTheDetailsButNoGoallessDraw) {
    const std::uint16_t v = verein(0);
    const std::vector<TestLiga::Spiel> alle = spiele(liga, "2002/03", v);
    // Two matches are rewritten below, so at least one more keeps its generated result and goes
    // into the total unchanged.
    ASSERT_GE(alle.size(), 3u);
    // Match 0 with details: a penalty, a free kick, a header and an own goal of the club, an
    // opponent's own goal and a free kick of another kind (14) that is not counted.
    const std::uint16_t gegner = alle[0].heim == v ? alle[0].gast : alle[0].heim;
    // A draw gives the club 3 goals whether it plays at home or away, so the expectation below
    // needs no case for the side.
    setzeErgebnis(liga.datenPfad, "2002/03", liga.ligaExt, alle[0].spielnummer, 3, 3);
    // Match 1 becomes 0:0: its details count nothing.
    setzeErgebnis(liga.datenPfad, "2002/03", liga.ligaExt, alle[1].spielnummer, 0, 0);
    // The third argument of `tor` is the kind of goal. Kind 99 is an own goal and is credited by
    // the club number in the record: under `v` it is the club's own goal, under `gegner` the
    // opponent's.
    saison("2002/03")
        .spiel(alle[0].spielnummer, 100,
               {fixtur::tor(v, 11, 3, 10), fixtur::tor(v, 11, 5, 20), fixtur::tor(v, 12, 6, 30),
                fixtur::tor(v, 12, 99, 40), fixtur::tor(gegner, 21, 99, 50), fixtur::tor(v, 13, 14, 60)})
        .spiel(alle[1].spielnummer, 100, {fixtur::tor(v, 11, 4, 10)})
        .schreibe();
    oeffne();
    const auto h = rechne<VereinsToreHistorie>(v);
    // Only 2002/03 has a detail file.
    ASSERT_EQ(h.Zeilenanzahl(), 1);
    const TVereinToreZeile& z = h.Reihe(1);
    EXPECT_EQ(z.Saison.str(), "2002/03");
    // The generated total is corrected for both patched matches: match 0 now gives 3 goals, match
    // 1 gives none, and their generated goals are taken off in the loop. With 45 generated goals,
    // 4 of them in match 0 and 1 in match 1, that is 45 + 3 - 4 - 1 = 43.
    int erwartet = tore(liga, "2002/03", v) + 3;
    for (const std::size_t i : {0u, 1u}) erwartet -= alle[i].heim == v ? alle[i].heimTore : alle[i].gastTore;
    // The goals come from the results, not from the detail records: match 0 holds five goal
    // records of the club but adds the 3 of its score.
    EXPECT_EQ(z.Tore, erwartet);
    EXPECT_EQ(z.Elfmetertore, 1);
    EXPECT_EQ(z.Freistosstore, 1);
    EXPECT_EQ(z.Kopfballtore, 1);
    EXPECT_EQ(z.Eigentore, 1);
    EXPECT_EQ(z.GegnerEigentore, 1);
    EXPECT_EQ(z.LigaExt.str(), "001");
    // The single opponent's own goal is enough to bring up the note.
    EXPECT_TRUE(h.ZeigtEigentoreHinweis());
    EXPECT_EQ(h.EigentoreHinweis(), VereinsToreHistorie::EigentoreText());
    const QString tore = QString::number(z.Tore);
    // Each further digit of the goals takes away two blanks: 8 before a one-digit number, 6 before
    // 42. The opponents' own goals follow in brackets in the same cell.
    EXPECT_EQ(h.Zellen(1), (QStringList{QStringLiteral("2002/03"),
                                         QString(8 - 2 * (tore.size() - 1), u' ') + tore + QStringLiteral("      (1)"),
                                         QString(9, u' ') + QStringLiteral("1"), QString(9, u' ') + QStringLiteral("1"),
                                         QString(9, u' ') + QStringLiteral("1"), QString(7, u' ') + QStringLiteral("1")}));
}

TEST_F(VereinsHistorieTest, PenaltiesCountConvertedAndMissedOfTheClub) {
    const std::uint16_t v = verein(1);
    const std::vector<TestLiga::Spiel> alle = spiele(liga, "2001/02", v);
    const std::uint16_t gegner = alle[0].heim == v ? alle[0].gast : alle[0].heim;
    // The opponent has a penalty goal and a miss in the same match, so counting without regard to
    // the club would give larger numbers. One of the club's three goals is of a kind that is no
    // penalty.
    saison("2001/02")
        .spiel(alle[0].spielnummer, 0,
               {fixtur::tor(v, 11, 3, 10), fixtur::tor(v, 11, 4, 20), fixtur::tor(v, 11, 7, 25),
                fixtur::tor(gegner, 21, 3, 30), fixtur::fehlschuss(v, 12, 40), fixtur::fehlschuss(gegner, 22, 50)})
        .schreibe();
    oeffne();
    const auto h = rechne<VereinsElfmeterHistorie>(v);
    // Only 2001/02 has a detail file.
    ASSERT_EQ(h.Zeilenanzahl(), 1);
    EXPECT_EQ(h.Reihe(1).Elfmeter, 3);
    EXPECT_EQ(h.Reihe(1).Verwandelt, 2);
    EXPECT_EQ(h.Reihe(1).Verschossen, 1);
    // With a single row the sums equal that row: attempts, converted, missed, where 2 + 1 = 3.
    EXPECT_EQ(h.Summen(), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(VereinsHistorieTest, CardsOfZerosAreNoDataAndCountTheClubsSquad) {
    oeffne();
    const std::uint16_t v = verein(2);
    // The seasons are listed although their counts are all zero, so KeineDaten has to look at the
    // values and not at the number of rows. Compare the unknown club further down, which has no
    // rows at all.
    auto leer = rechne<VereinsKartenHistorie>(v);
    EXPECT_EQ(leer.Zeilenanzahl(), 3);
    EXPECT_TRUE(leer.KeineDaten());

    // The squad file is written while the league is already open, and the second calculation must
    // pick it up without another `oeffne`. Two players of the club add up to 2 + 3 = 5 yellow
    // cards; the 7 of the other club's player must stay out.
    saison("2002/03")
        .kader('A', v, 1, {.gelb = 2, .gelbRot = 1})
        .kader('A', v, 2, {.gelb = 3, .rot = 1})
        .kader('A', verein(3), 3, {.gelb = 7})
        .schreibe();
    auto h = rechne<VereinsKartenHistorie>(v);
    EXPECT_FALSE(h.KeineDaten());
    h.Sortiere(2);
    EXPECT_EQ(h.Reihe(1).Saison.str(), "2002/03");
    EXPECT_EQ(h.Reihe(1).Gelb, 5);
    EXPECT_EQ(h.Reihe(1).GelbRot, 1);
    EXPECT_EQ(h.Reihe(1).Rot, 1);
    // Ties: the earlier season first.
    EXPECT_EQ(h.Reihe(2).Saison.str(), "2001/02");
    EXPECT_EQ(h.Reihe(3).Saison.str(), "2003/04");
    EXPECT_EQ(h.Zellen(1), (QStringList{QStringLiteral("2002/03"), QStringLiteral("        5"),
                                         QStringLiteral("       1"), QStringLiteral("       1")}));
    // A count of zero shows as one blank, not as a padded 0.
    EXPECT_EQ(h.Zellen(2)[1], QStringLiteral(" "));
}

TEST_F(VereinsHistorieTest, AClubThatChangedItsNameIsFollowedThroughItsFormerNumber) {
    // Replaces the fixture's league by one in which a club changes its name, and with it its
    // number, from the second season on. This has to happen before `oeffne`.
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 5, .ligaName = "Umbenannt",
                                          .ligaExt = "005", .spielerProVerein = 16, .namensaenderung = 2});
    // Without a former number the generator made no name change, and the rest of the test would
    // prove nothing.
    ASSERT_NE(liga.namensaenderung.alt, 0);
    oeffne();
    const QStringList vereine = VereinsHistorieVereine();
    // The list shows a renamed club under its new name followed by a bracket, so the search stops
    // at " (" and cannot hit a longer name with the same beginning.
    const auto it = std::find_if(vereine.begin(), vereine.end(),
                                 [&](const QString& t) { return t.startsWith(liga.namensaenderung.neuerName + " ("); });
    ASSERT_NE(it, vereine.end()) << vereine.join(u'|').toStdString();
    EXPECT_EQ(VereinVonText(*it), liga.namensaenderung.neu);
    VereinsToreHistorie h;
    {
        const KontextWache wache;
        h.BerechneStatistik(VereinVonText(*it), *it);
    }
    ASSERT_EQ(h.Zeilenanzahl(), 3);
    // Item 1 sorts by season ascending, which makes row k match `saisons[k - 1]` below.
    h.Sortiere(1);
    // The first season is counted under the old number and the later two under the new one,
    // although the calculation was given only the new number.
    EXPECT_EQ(h.Reihe(1).Tore, tore(liga, liga.saisons[0], liga.namensaenderung.alt));
    EXPECT_EQ(h.Reihe(2).Tore, tore(liga, liga.saisons[1], liga.namensaenderung.neu));
    EXPECT_EQ(h.Reihe(3).Tore, tore(liga, liga.saisons[2], liga.namensaenderung.neu));
}

TEST_F(VereinsHistorieTest, ASeasonWithoutTheClubAddsNoRow) {
    oeffne();
    VereinsToreHistorie h;
    {
        const KontextWache wache;
        // No club of the generated league has the number 999. The result is an empty list, not a
        // row of zeros per season.
        h.BerechneStatistik(999, QStringLiteral("Niemand"));
    }
    EXPECT_EQ(h.Zeilenanzahl(), 0);
    EXPECT_TRUE(h.KeineDaten());
}

TEST_F(VereinsHistorieTest, OtherLeaguesFollowTheCurrentLeaguesRowsAndAreNeverMerged) {
    const std::uint16_t v = verein(0);
    saison("2001/02").spieltag(1, {}).spiel(spiele(liga, "2001/02", v, true)[0].spielnummer, 5000).schreibe();
    // A league with files of its own holding the same club name (its club file copied), which
    // plays 2001/02 as well.
    const TestLiga::Daten andere = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5, .ligaName = "Andere Liga", .ligaExt = "007",
                     .spielerProVerein = 16, .details = false});
    // With the club file copied, the number `v` stands for the same club name in both leagues. The
    // copy must be in place before the league is opened.
    const QByteArray mannschaften = leseDateiBytes(liga.datenPfad + QStringLiteral("Mannschaft.001"));
    schreibeDateiBytes(andere.datenPfad + QStringLiteral("Mannschaft.007"), mannschaften);
    // 0 stands for "not found" and is ruled out by the assertion after the loop.
    std::uint16_t spiel = 0;
    for (const TestLiga::Spiel& s : andere.spiele) {
        if (s.heim == v && s.spielstatus == 1) {
            spiel = s.spielnummer;
            break;
        }
    }
    ASSERT_NE(spiel, 0);
    // Built directly with the other league's path and extension, because the `saison` helper used
    // above writes for the fixture's own league.
    fixtur::SaisonFixtur(andere.datenPfad, "2001/02", "007").spiel(spiel, 777).schreibe();
    oeffne();
    VereinsZuschauerHistorie h;
    {
        const KontextWache wache;
        h.BerechneStatistik(v, VereinsName(v));
    }
    // Runs after the current league's rows are computed and outside the guard's block. The next
    // check makes sure that the current league is still the open one afterwards.
    h.BerechneAndereLigen();
    EXPECT_EQ(LigaControl.LigaName.str(), "Testliga");
    ASSERT_EQ(h.LigaZeilen().size(), 1u);
    ASSERT_EQ(h.AndereZeilen().size(), 1u);
    EXPECT_EQ(h.AndereZeilen()[0].LigaName.str(), "Andere Liga");
    EXPECT_EQ(h.AndereZeilen()[0].LigaKey.str(), "007");
    EXPECT_EQ(h.AndereZeilen()[0].Zuschauer, 777);
    // The other league's rows are held in a list of their own and do not count until
    // WaehleLigen(true) brings them in; WaehleLigen(false) takes them out again.
    EXPECT_EQ(h.Zeilenanzahl(), 1);
    h.WaehleLigen(true);
    ASSERT_EQ(h.Zeilenanzahl(), 2);
    // Same season, two leagues: two rows; the league column names each league once.
    EXPECT_EQ(h.Reihe(1).Saison.str(), "2001/02");
    EXPECT_EQ(h.Reihe(2).Saison.str(), "2001/02");
    EXPECT_EQ(h.Zellen(1)[0], QStringLiteral("Testliga"));
    EXPECT_EQ(h.Zellen(2)[0], QStringLiteral("Andere Liga"));
    h.Sortiere(2);
    EXPECT_EQ(h.Reihe(1).Zuschauer, 5000);
    h.WaehleLigen(false);
    EXPECT_EQ(h.Zeilenanzahl(), 1);
}

// Works on rows handed in through MitZeilen, so neither a league nor a file is needed.
TEST(VereinsHistorieSortierung, SortsByEachItemAndASecondSortChangesNothing) {
    auto zeile = [](const char* saison, int tore, int elf, int eigen) {
        TVereinToreZeile z{};
        z.Saison = saison;
        z.Tore = static_cast<std::uint16_t>(tore);
        z.Elfmetertore = static_cast<std::uint16_t>(elf);
        z.Eigentore = static_cast<std::uint16_t>(eigen);
        return z;
    };
    // Each count has a tie on purpose: 40 goals twice, 2 penalties twice, 1 own goal twice.
    const std::vector<TVereinToreZeile> zeilen = {zeile("2001/02", 40, 2, 1), zeile("2002/03", 50, 2, 0),
                                                  zeile("2003/04", 40, 5, 1), zeile("2004/05", 30, 1, 3)};
    struct Fall {
        int item;
        std::vector<std::string> saisons;
    };
    // Item 0 is the season descending, 1 the season ascending; the others put the largest count
    // first. Item 4 traced from the order given, with own goals 1, 0, 1, 3: 2004/05 swaps with
    // 2001/02, then 2003/04 is the first with 1 and swaps with 2002/03, and 2001/02 swaps with it
    // last. So 2003/04 ends up before 2001/02.
    const Fall faelle[] = {
        {0, {"2004/05", "2003/04", "2002/03", "2001/02"}},
        {1, {"2001/02", "2002/03", "2003/04", "2004/05"}},
        {2, {"2002/03", "2001/02", "2003/04", "2004/05"}},
        // Equal counts: the row found first among the rest takes the place, after the swaps.
        {3, {"2003/04", "2002/03", "2001/02", "2004/05"}},
        {4, {"2004/05", "2003/04", "2001/02", "2002/03"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.item);
        // A new history for each case, so the order left by one sort cannot decide the ties of the
        // next.
        auto h = VereinsToreHistorie::MitZeilen(zeilen, QStringLiteral("Liga"), QStringLiteral("Verein"), 0);
        // The second round sorts a list already in order; a swap among equal rows would show here.
        for (int mal = 0; mal < 2; ++mal) {
            h.Sortiere(f.item);
            std::vector<std::string> saisons;
            for (int k = 1; k <= h.Zeilenanzahl(); ++k) saisons.push_back(h.Reihe(k).Saison.str());
            EXPECT_EQ(saisons, f.saisons);
        }
    }
}

// The text files against golden files: each kind at a list that fits the first page and one that
// needs a second, the goals with and without the note, and a 90-character club.
class VereinsHistorieExportTest : public AllzeitLiga {
protected:
    // The row type picks the history class. The rows are taken by value, so the caller can change
    // its list and export it again.
    template <typename Zeile>
    QByteArray exportiere(std::vector<Zeile> zeilen, const QString& verein, int item) {
        const auto h = VereinsHistorie<Zeile>::MitZeilen(std::move(zeilen), QStringLiteral("1. Bundesliga"), verein, item);
        return datei(h.SchreibeTextExport());
    }
    // The second year has two digits with a leading zero: 0 gives 1950/51, 49 gives 1999/00.
    static std::string saison(int i) {
        const int jahr = 1950 + i;
        return QStringLiteral("%1/%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QChar(u'0')).toStdString();
    }
    static QString golden(const char* name) { return QStringLiteral(FEDRANO_TEST_DATA "/") + name; }
};

TEST_F(VereinsHistorieExportTest, EachKindAtOnePageAndAtTwo) {
    const QString verein = QStringLiteral("FC Schalke 04 (Schalker FC)");
    for (const int n : {3, 60}) {
        SCOPED_TRACE(n);
        std::vector<TVereinZuschauerZeile> zu;
        std::vector<TVereinElfmeterZeile> el;
        std::vector<TVereinToreZeile> to;
        std::vector<TVereinKartenZeile> ka;
        for (int i = 0; i < n; ++i) {
            TVereinZuschauerZeile z{};
            // For 3 rows, 3 / 2 = 1: the first row has the short name and the other two the long
            // one, so both widths occur in both files.
            z.LigaName = i < n / 2 ? "1. Bundesliga" : "Eine Liga mit einem sehr langen Namen ueber 35 Zeichen";
            z.Saison = saison(i);
            z.Zuschauer = 1000 * i + 999;
            z.Schnitt = 100 * i + 7;
            zu.push_back(z);
            TVereinElfmeterZeile e{};
            e.Saison = saison(i);
            e.Verwandelt = static_cast<std::uint16_t>(i % 3);
            e.Verschossen = static_cast<std::uint16_t>(i % 2);
            // Kept as the sum so that each row is consistent: i = 5 gives 2 converted, 1 missed, 3
            // in all.
            e.Elfmeter = static_cast<std::uint16_t>(e.Verwandelt + e.Verschossen);
            el.push_back(e);
            TVereinToreZeile t{};
            t.Saison = saison(i);
            // At most 40 + 59 = 99, so the goals keep two digits in both lists.
            t.Tore = static_cast<std::uint16_t>(40 + i);
            t.Elfmetertore = static_cast<std::uint16_t>(i % 4);
            t.Freistosstore = static_cast<std::uint16_t>(i % 5);
            t.Kopfballtore = static_cast<std::uint16_t>(i % 6);
            t.Eigentore = static_cast<std::uint16_t>(i % 2);
            // One row with opponents' own goals is enough for the note; the other rows show the
            // column without any.
            t.GegnerEigentore = static_cast<std::uint16_t>(i == 1 ? 2 : 0);
            to.push_back(t);
            TVereinKartenZeile k{};
            k.Saison = saison(i);
            k.Gelb = static_cast<std::uint16_t>(30 + i);
            k.GelbRot = static_cast<std::uint16_t>(i % 3);
            k.Rot = static_cast<std::uint16_t>(i % 4);
            ka.push_back(k);
        }
        const std::string s = std::to_string(n);
        ErwarteGolden(golden(("verein_zuschauer_" + s + ".txt").c_str()), exportiere(zu, verein, 3));
        ErwarteGolden(golden(("verein_elfmeter_" + s + ".txt").c_str()), exportiere(el, verein, 2));
        ErwarteGolden(golden(("verein_tore_" + s + ".txt").c_str()), exportiere(to, verein, 0));
        ErwarteGolden(golden(("verein_karten_" + s + ".txt").c_str()), exportiere(ka, verein, 4));
        // Without an opponent's own goal: no note, blank lines above the rule, goals further right.
        for (TVereinToreZeile& t : to) t.GegnerEigentore = 0;
        // Must follow the first export of `to`, because the loop above wipes the opponents' own
        // goals from the list.
        ErwarteGolden(golden(("verein_tore_ohne_hinweis_" + s + ".txt").c_str()), exportiere(to, verein, 2));
    }
}

TEST_F(VereinsHistorieExportTest, ALongHistoryKeepsEveryRowOnFurtherPages) {
    // 150 seasons need four pages of spectators (48 rows on the first, 51 on each further one).
    std::vector<TVereinZuschauerZeile> zeilen;
    for (int i = 0; i < 150; ++i) {
        TVereinZuschauerZeile z{};
        z.LigaName = "1. Bundesliga";
        z.Saison = saison(i);
        z.Zuschauer = i;
        zeilen.push_back(z);
    }
    const QString text = QString::fromLatin1(exportiere(zeilen, QStringLiteral("Verein"), 1));
    const QStringList linien = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < 150; ++i) {
        // Exactly one line per season catches a row lost at a page break as well as one printed
        // twice. The four-digit first year keeps one season from matching inside another.
        EXPECT_EQ(linien.filter(QString::fromStdString(saison(i))).size(), 1) << saison(i);
    }
    // Page 4 holds the last 150 - 48 - 2 * 51 = 0 rows: three pages, the third closed after its rows.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 3")));
    // The rows fill page 3 to the last line, so a page begun too early would appear here without
    // rows.
    EXPECT_FALSE(text.contains(QStringLiteral("Seite 4")));
    // A page has 61 lines and the index counts from 0: 3 * 61 - 2 = 181 is the last line but one
    // of the third page.
    EXPECT_EQ(linien.indexOf(QRegularExpression(QStringLiteral("^ +Seite 3 *$"))), 3 * 61 - 2);
}

TEST_F(VereinsHistorieExportTest, AClubLineTooLongToCentreStartsAtTheFirstColumn) {
    const QString lang = QString(90, u'X');
    struct Fall {
        int spalte;
        int laenge;
    };
    // Generic, because each history is a type of its own; returns the start column and the length
    // of the club line.
    auto spalte = [&](auto h) { return std::pair{h.VereinsSpalte(), static_cast<int>(h.VereinsZeile().size())}; };
    // The rows can be empty, since only the club name matters for the line.
    const auto [zs, zl] = spalte(VereinsZuschauerHistorie::MitZeilen({}, {}, lang, 0));
    EXPECT_EQ(zl, 23 + 90);
    // Columns count from 1. Centring so long a line would give a start left of the first column,
    // so it is held at 1.
    EXPECT_EQ(zs, 1);
    const auto [ks, kl] = spalte(VereinsKartenHistorie::MitZeilen({}, {}, lang, 0));
    EXPECT_EQ(kl, 20 + 90);
    EXPECT_EQ(ks, 1);
    // (74 - 27) / 2 = 23.5 -> 24 (even), + 5.
    const auto [ts, tl] = spalte(VereinsToreHistorie::MitZeilen({}, {}, QStringLiteral("Hertha BSC"), 0));
    EXPECT_EQ(tl, 27);
    EXPECT_EQ(ts, 29);
    TVereinKartenZeile k{};
    k.Saison = "2001/02";
    k.Gelb = 1;
    // The row type is named because it cannot be deduced from the braced list.
    ErwarteGolden(golden("verein_karten_langer_verein.txt"), exportiere<TVereinKartenZeile>({k}, lang, 0));
}

}  // namespace
