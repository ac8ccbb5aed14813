// The cards, penalties and goals per matchday on built statistics files and matchday files and
// on generated leagues: the rows of each kind (gaps, a match brought forward, an annulled
// match, the low 8 bits of the yellow count), the rounds of the split season summed into
// matchdays 23 to 32, the sorts with their ties, the cell texts, the totals and when rows show,
// and the text files against their golden files.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "seasonstats/SaisonSpieltagUeberblick.h"
#include "seasonstats/SaisonZuschauerUeberblick.h"
#include "support/DemoLigen.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

// Checks the three computations behind the views without a window, on files whose content is known
// to the byte. The fixtures write statistics records and patch goals into the matchday file of a
// generated league; rechne() then opens the season, chooses the sort, computes and returns the
// result object, whose rows, totals, cell texts and text export are compared. Each call of
// rechne() opens the season again, so a test can change files between two computations. The
// PrintTo overloads stand outside the unnamed namespace, where GoogleTest finds them by the type
// of their argument and prints the values of a failed comparison.
void PrintTo(const TSpieltagKartenZeile& z, std::ostream* os) {
    *os << "(" << int(z.Spieltag) << ": " << z.Gelb << ", " << z.GelbRot << ", " << z.Rot << " r" << int(z.Runde) << ")";
}
// The casts write matchday and round as numbers, since an 8-bit value would reach the stream as a
// character. The row {4, 3, 1, 2, 0} prints as (4: 3, 1, 2 r0).
void PrintTo(const TSpieltagElfmeterZeile& z, std::ostream* os) {
    *os << "(" << int(z.Spieltag) << ": " << z.Elfmeter << ", " << z.Verwandelt << ", " << z.Verschossen << " r"
        << int(z.Runde) << ")";
}
// The round is printed last, although a goals row holds it in second place, unlike the rows of the
// other two kinds. The row {1, 0, 8, 2, 1, 2, 1} prints as (1: 8, 2, 1, 2, 1 r0).
void PrintTo(const TSpieltagToreZeile& z, std::ostream* os) {
    *os << "(" << int(z.Spieltag) << ": " << z.Tore << ", " << z.Elfmetertore << ", " << z.Freistosstore << ", "
        << z.Kopfballtore << ", " << z.Eigentore << " r" << int(z.Runde) << ")";
}

namespace {

// The matchday file (letter E) of a season, changed match by match at the offsets of its
// layout: a matchday of 226 bytes, its matches of 18 bytes from +10, each with home goals +6,
// away goals +7 and status +17.
class Spielplan {
public:
    // Reads the whole file once. Changes stay in memory until schreibe() puts them back under the
    // same name, so a season computed before that call does not see them.
    Spielplan(const QString& verzeichnis, const std::string& saison, const std::string& ext)
        : datei_(verzeichnis + QString::fromStdString(Saisondateiname(saison, 'E', ext))), bytes_(leseDateiBytes(datei_)) {}

    // Matchday and slot count from 1. For matchday 8, slot 1 the match starts at 7 * 226 + 10 =
    // 1592, so its goals go to bytes 1598 and 1599 and its status to 1609. Status 1 is a played
    // match, 2 an annulled one and 0 an open one. Returning the object lets calls be chained.
    Spielplan& spiel(int spieltag, int slot, int heim, int gast, int status = 1) {
        const qsizetype p = (spieltag - 1) * 226 + 10 + (slot - 1) * 18;
        EXPECT_LE(p + 18, bytes_.size()) << "matchday " << spieltag << " slot " << slot;
        // The expectation above records the failure but lets the function run on, so this return
        // is what keeps the writes inside the buffer.
        if (p + 18 > bytes_.size()) return *this;
        bytes_[p + 6] = static_cast<char>(heim);
        bytes_[p + 7] = static_cast<char>(gast);
        bytes_[p + 17] = static_cast<char>(status);
        return *this;
    }
    void schreibe() const { schreibeDateiBytes(datei_, bytes_); }

private:
    QString datei_;
    QByteArray bytes_;
};

// Holds the builders of the input files and the helpers that lead from them to rows and text. The
// season and the league list are global, so TearDown closes the one and empties the other after
// each test.
class SaisonSpieltagUeberblickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // Sets the number of matchdays (+26) and the current matchday (+27) of a season record.
    static void setzeSpieltage(const TestLiga::Daten& liga, const std::string& saison, int anzahl, int aktuell) {
        const QString datei = liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'C', liga.ligaExt));
        QByteArray c = leseDateiBytes(datei);
        // The size is checked before the two bytes are changed, so a file of another layout is
        // left as it is. The assertion leaves just this helper, and the calling test goes on.
        ASSERT_EQ(c.size(), 200);
        c[26] = static_cast<char>(anzahl);
        c[27] = static_cast<char>(aktuell);
        schreibeDateiBytes(datei, c);
    }

    // "Testliga" 2001/02 of six clubs (ten matchdays of three matches), played up to matchday
    // 5, and matchday 8 brought forward: statistics records of matchdays 1, 2 (twice), 4 and 8;
    // goals 3:1 0:0 2:2, 1:0 1:1 0:3, an annulled 5:5 beside two open matches, 2:0 1:0 0:1,
    // 0:0 0:0 0:0, and the 4:0 of matchday 8.
    TestLiga::Daten zeilenLiga() {
        const TestLiga::Daten liga =
            TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .gespielteSpieltage = 5, .details = false});
        fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
        // 300 yellow cards exceed 8 bits, and 300 - 256 = 44 is what the cards view must list. The
        // two converted penalties and the missed one add up to 3 in the penalties view.
        s.spieltag(1, {.gelb = 300, .gelbRot = 1, .elfmeter = 2, .verschossen = 1, .eigentore = 1, .kopfball = 2,
                       .freistoss = 1});
        s.spieltag(2, {.gelb = 7, .rot = 1, .kopfball = 1});
        s.spieltag(2, {.gelb = 99, .rot = 9, .elfmeter = 9});  // a second record of matchday 2: the first counts
        s.spieltag(4, {.gelb = 12, .rot = 2, .elfmeter = 1, .verschossen = 2, .freistoss = 2});
        s.spieltag(8, {.gelb = 3, .gelbRot = 1, .elfmeter = 1});
        s.schreibe();
        Spielplan plan(liga.datenPfad, "2001/02", "001");
        // Indexed by matchday, slot and side, each starting at 0, while spiel() counts matchday
        // and slot from 1.
        const int tore[5][3][2] = {{{3, 1}, {0, 0}, {2, 2}}, {{1, 0}, {1, 1}, {0, 3}}, {{5, 5}, {1, 1}, {1, 1}},
                                   {{2, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 0}, {0, 0}}};
        for (int md = 1; md <= 5; ++md) {
            for (int slot = 1; slot <= 3; ++slot) {
                // On matchday 3 the first match is annulled and the other two are open, so the 14
                // goals entered there must not be counted. The other matchdays are played.
                const int status = md != 3 ? 1 : slot == 1 ? 2 : 0;
                plan.spiel(md, slot, tore[md - 1][slot - 1][0], tore[md - 1][slot - 1][1], status);
            }
        }
        // Matchday 8 lies beyond the current matchday 5. It has a statistics record and a played
        // match, which separates the kinds: cards and penalties list it, goals do not.
        plan.spiel(8, 1, 4, 0);
        plan.schreibe();
        return liga;
    }

    // The split season: "2. Bundesliga Nord" 1991/92 of 12 clubs with its two rounds.
    TestLiga::Daten geteilteSaison() {
        // Twelve clubs play 22 matchdays in the group, so matchday m of a round is listed as 22 +
        // m. In the result, runden[0] is league 011 and runden[1] is league 012.
        return TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                              .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                              .aufstiegsrundeExt = "011", .abstiegsrundeExt = "012"});
    }

    // Opens the season and computes with the context pushed around it.
    template <typename Ueberblick>
    Ueberblick rechne(const std::string& liga, const std::string& saison, int sortierung = 0) {
        EXPECT_TRUE(OeffneSaison(liga, saison));
        Ueberblick u;
        // The sort is chosen before there are any rows. The object keeps the item, and the
        // computation applies it to the rows it builds.
        u.Sortiere(sortierung);
        // The guard has to exist before the computation starts. It ends with the function, so the
        // next call begins with the context unchanged.
        const KontextWache wache;
        u.BerechneStatistik();
        return u;
    }
    // Returns the bytes just as they lie in the file, so that line ends and the single-byte
    // umlauts can be checked. The file name is the same for each call, so an export replaces the
    // one before.
    QByteArray exportiere(const SaisonSpieltagUeberblick& u) {
        const QString datei = tmp.filePath(QStringLiteral("ueberblick.txt"));
        SchreibeTextDatei(datei, u.SchreibeTextExport());
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }
    // Reduces the rows of any of the three kinds to their matchdays, which is enough to check an
    // order.
    template <typename Zeile>
    static std::vector<int> spieltage(const std::vector<Zeile>& zeilen) {
        std::vector<int> s;
        for (const Zeile& z : zeilen) s.push_back(z.Spieltag);
        return s;
    }

    QTemporaryDir tmp;
};

TEST_F(SaisonSpieltagUeberblickTest, EachKindListsItsMatchdaysWithTheirValues) {
    const TestLiga::Daten liga = zeilenLiga();

    const SaisonKartenUeberblick karten = rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02");
    // Matchdays 3 and 5 have no record but lie within the current matchday, so they appear as rows
    // of zeros. Matchdays 6 and 7 lie beyond it and are missing.
    EXPECT_EQ(karten.Zeilen(), (std::vector<TSpieltagKartenZeile>{{1, 44, 1, 0, 0},
                                                                   {2, 7, 0, 1, 0},
                                                                   {3, 0, 0, 0, 0},
                                                                   {4, 12, 0, 2, 0},
                                                                   {5, 0, 0, 0, 0},
                                                                   {8, 3, 1, 0, 0}}))
        << "300 yellow cards are 44 (the low 8 bits); matchday 8 brought forward follows";
    // 44 + 7 + 12 + 3 = 66 yellow cards. The second record of matchday 2, with its 99 yellow and 9
    // red cards, adds nothing.
    EXPECT_EQ(karten.Summen(), (QStringList{"66", "2", "3"}));

    const SaisonElfmeterUeberblick elfmeter = rechne<SaisonElfmeterUeberblick>(liga.ligaName, "2001/02");
    // The first value after the matchday is not stored in the record but is converted plus missed:
    // 2 + 1 = 3 on matchday 1 and 1 + 2 = 3 on matchday 4.
    EXPECT_EQ(elfmeter.Zeilen(), (std::vector<TSpieltagElfmeterZeile>{{1, 3, 2, 1, 0},
                                                                       {2, 0, 0, 0, 0},
                                                                       {3, 0, 0, 0, 0},
                                                                       {4, 3, 1, 2, 0},
                                                                       {5, 0, 0, 0, 0},
                                                                       {8, 1, 1, 0, 0}}));
    EXPECT_EQ(elfmeter.Summen(), (QStringList{"7", "4", "3"}));

    const SaisonToreUeberblick tore = rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02");
    // The goals come from the matchday file and the kinds of goals from the statistics record.
    // Matchday 1 has 3:1, 0:0 and 2:2, which makes 8.
    EXPECT_EQ(tore.Zeilen(), (std::vector<TSpieltagToreZeile>{{1, 0, 8, 2, 1, 2, 1},
                                                               {2, 0, 6, 0, 0, 1, 0},
                                                               {3, 0, 0, 0, 0, 0, 0},
                                                               {4, 0, 4, 1, 2, 0, 0},
                                                               {5, 0, 0, 0, 0, 0, 0}}))
        << "the annulled 5:5 and the open matches count nothing; matchday 8 is not listed";
    EXPECT_EQ(tore.Summen(), (QStringList{"18", "3", "3", "3", "1"}));

    // Goes through the common base class to check what the three kinds share. The row counts
    // differ because the goals view leaves out matchday 8.
    for (const SaisonSpieltagUeberblick* u : std::initializer_list<const SaisonSpieltagUeberblick*>{&karten, &elfmeter, &tore}) {
        EXPECT_TRUE(u->Gefunden());
        EXPECT_FALSE(u->RundenAngehaengt());
        EXPECT_EQ(u->Kopfzeile(), QStringLiteral("Testliga Saison 2001/02"));
        EXPECT_EQ(u->Zeilenanzahl(), u == &tore ? 5 : 6);
    }
    // Rows are numbered from 1 here, while Zeilen() starts at index 0. A kind with fewer than five
    // values leaves the rest at zero, as the cards row below shows.
    EXPECT_EQ(tore.HoleZeile(1), (HistoryReportZeile{.Spieltag = 1, .Saison = {}, .Werte = {8, 2, 1, 2, 1}, .AndereEigentore = 0}));
    EXPECT_EQ(karten.HoleZeile(6).Werte, (std::array<std::int64_t, 5>{3, 1, 0, 0, 0}));
    EXPECT_EQ(karten.HoleZeile(7), HistoryReportZeile{}) << "beyond the rows: an empty row";
}

TEST_F(SaisonSpieltagUeberblickTest, WithoutAStatisticsFileNothingIsFoundAndEachKindHasItsCondition) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    const SaisonToreUeberblick ohne = rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02");
    EXPECT_TRUE(ohne.Zeilen().empty()) << "no statistics file, no entry: also the goals view lists nothing";
    EXPECT_FALSE(ohne.Gefunden());
    EXPECT_EQ(ohne.KeineDatenText(), QStringLiteral("Es wurde keine Statistik gefunden !"));
    EXPECT_FALSE(rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02").Gefunden());
    EXPECT_EQ(SaisonKartenUeberblick().KeineDatenText(), QStringLiteral("Es konnte keine Kartenstatistik ermittelt werden !"));
    EXPECT_EQ(SaisonElfmeterUeberblick().KeineDatenText(), QStringLiteral("Es wurde keine Statistik gefunden !"));

    // Only red cards and only missed penalties; header goals but no played match.
    fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
    // This one record brings the statistics file into being, so all six matchdays of the four
    // clubs are listed from here on.
    s.spieltag(1, {.rot = 1, .verschossen = 1, .kopfball = 2});
    s.schreibe();
    Spielplan plan(liga.datenPfad, "2001/02", "001");
    // Both matches of each matchday are set to 1:1 but open. Counting them would give 24 goals
    // where 0 is expected.
    for (int md = 1; md <= 6; ++md) plan.spiel(md, 1, 1, 1, 0).spiel(md, 2, 1, 1, 0);
    plan.schreibe();
    EXPECT_TRUE(rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02").Gefunden()) << "any of the card totals";
    EXPECT_TRUE(rechne<SaisonElfmeterUeberblick>(liga.ligaName, "2001/02").Gefunden()) << "missed penalties count";
    const SaisonToreUeberblick tore = rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02");
    EXPECT_EQ(tore.Zeilen().size(), 6u);
    EXPECT_EQ(tore.Summen(), (QStringList{"0", "0", "0", "2", "0"}));
    // Six rows and two header goals are there, but the goals total is 0, and that alone settles
    // the result for this kind.
    EXPECT_FALSE(tore.Gefunden()) << "only the goals decide";
}

TEST_F(SaisonSpieltagUeberblickTest, CellsArePaddedByTheDigitsOfEachColumn) {
    struct Fall {
        int wert;
        std::vector<const char*> zellen;  // cards, penalties (all, converted, missed), goals (goals, penalty, own)
    };
    // The padding depends on the number of digits and the column. In the cards columns 7 blanks
    // stand before one digit and 5 before two or three; in the goals column it is 11, 9 and 7.
    // Zero becomes blanks except in the column of all penalties, which shows the digit.
    const Fall faelle[] = {
        {0, {"    ", "             0", " ", " ", " ", " ", " "}},
        {7, {"       7", "             7", "                 7", "                   7", "           7", "         7",
             "       7"}},
        {42, {"     42", "           42", "               42", "                 42", "         42", "       42",
              "     42"}},
        {150, {"     150", "           150", "               150", "                 150", "       150", "     150",
               "   150"}},
    };
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        const auto w = static_cast<std::uint8_t>(f.wert);
        fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
        // No missed penalties on matchday 1, so that all penalties and converted ones both equal
        // the value under test.
        s.spieltag(1, {.gelb = w, .gelbRot = w, .rot = w, .elfmeter = w, .eigentore = w, .kopfball = w, .freistoss = w});
        // The missed penalties get a matchday of their own. On matchday 1 they would double the
        // first penalties column, for example to 300 instead of 150.
        s.spieltag(2, {.elfmeter = w, .verschossen = w});
        s.schreibe();
        // The second match is set to 0:0 so that the goals of the matchday are exactly the tested
        // value.
        Spielplan(liga.datenPfad, "2001/02", "001").spiel(1, 1, f.wert, 0).spiel(1, 2, 0, 0).schreibe();

        const QStringList karten = rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02").ZeilenZellen(1);
        EXPECT_EQ(karten, (QStringList{"      1.", f.zellen[0], f.zellen[0], f.zellen[0]}));
        const SaisonElfmeterUeberblick e = rechne<SaisonElfmeterUeberblick>(liga.ligaName, "2001/02");
        EXPECT_EQ(e.ZeilenZellen(1)[1], QString::fromLatin1(f.zellen[1]));
        EXPECT_EQ(e.ZeilenZellen(1)[2], QString::fromLatin1(f.zellen[2]));
        EXPECT_EQ(e.ZeilenZellen(2)[3], QString::fromLatin1(f.zellen[3]));
        const QStringList tore = rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02").ZeilenZellen(1);
        // The penalty, free-kick and header columns share one width, so the same expected text
        // serves for all three.
        EXPECT_EQ(tore, (QStringList{"      1.", f.zellen[4], f.zellen[5], f.zellen[5], f.zellen[5], f.zellen[6]}));
    }
    EXPECT_EQ(SaisonSpieltagUeberblick::SpieltagZelle(12), QStringLiteral("    12."));
    EXPECT_EQ(SaisonSpieltagUeberblick::SpieltagZelle(0), QStringLiteral("      0."));
}

TEST_F(SaisonSpieltagUeberblickTest, CardsBreakTiesByTheSmallerMatchdayTheOthersKeepTheExchangeOrder) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .gespielteSpieltage = 5, .details = false});
    fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
    // Matchdays 2, 3 and 5 tie on yellow cards, and the penalties alternate between 2 and 5. Each
    // sort below thus has ties to settle.
    const std::uint16_t gelb[] = {10, 20, 20, 5, 20};
    const std::uint8_t rot[] = {0, 0, 1, 0, 3};
    const std::uint8_t elfmeter[] = {2, 5, 2, 5, 2};
    for (std::uint8_t m = 1; m <= 5; ++m)
        s.spieltag(m, {.gelb = gelb[m - 1], .rot = rot[m - 1], .elfmeter = elfmeter[m - 1], .eigentore = elfmeter[m - 1]});
    s.schreibe();
    Spielplan plan(liga.datenPfad, "2001/02", "001");
    // The goals of a matchday equal its penalty count and its own goals, so sorting the goals view
    // by any of these columns has to give the same order.
    for (int m = 1; m <= 5; ++m) plan.spiel(m, 1, elfmeter[m - 1], 0).spiel(m, 2, 0, 0).spiel(m, 3, 0, 0);
    plan.schreibe();

    // Cards: equal yellow counts list the smaller matchday first, whatever the order before.
    for (const int vorher : {0, 3, 2}) {
        SCOPED_TRACE(vorher);
        // The rows are first brought into another order by the item in vorher and then sorted by
        // yellow cards. The same result from three starting orders shows that the tie rule does
        // not depend on where the rows stood.
        SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02", vorher);
        k.Sortiere(1);
        EXPECT_EQ(spieltage(k.Zeilen()), (std::vector<int>{2, 3, 5, 1, 4}));
        EXPECT_EQ(k.Sortierung(), 1);
    }
    SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02", 3);
    EXPECT_EQ(spieltage(k.Zeilen()), (std::vector<int>{5, 3, 1, 2, 4})) << "red, then the smaller matchday";

    // Penalties and goals: a selection sort with exchanges from the matchday order moves
    // matchday 1 behind matchday 3.
    SaisonElfmeterUeberblick e = rechne<SaisonElfmeterUeberblick>(liga.ligaName, "2001/02");
    // The values by matchday are 2, 5, 2, 5, 2. Matchday 2 is exchanged with 1, giving 2, 1, 3, 4,
    // 5; then matchday 4 is exchanged with 1, giving 2, 4, 3, 1, 5. The remaining values are
    // equal, so nothing more moves.
    e.Sortiere(1);
    EXPECT_EQ(spieltage(e.Zeilen()), (std::vector<int>{2, 4, 3, 1, 5}));
    // Starts from the order left by the sort before. The rows already stand in descending order,
    // so there is no exchange.
    e.Sortiere(2);
    EXPECT_EQ(spieltage(e.Zeilen()), (std::vector<int>{2, 4, 3, 1, 5})) << "converted, the same values";
    e.Sortiere(0);
    EXPECT_EQ(spieltage(e.Zeilen()), (std::vector<int>{1, 2, 3, 4, 5}));
    SaisonToreUeberblick t = rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02");
    for (const int item : {1, 3}) {
        // Goes back to the matchday order first, because the place of tied rows depends on the
        // order the sort starts from.
        t.Sortiere(0);
        t.Sortiere(item);
        EXPECT_EQ(spieltage(t.Zeilen()), (std::vector<int>{2, 4, 3, 1, 5})) << "item " << item;
    }
    t.Sortiere(2);
    EXPECT_EQ(spieltage(t.Zeilen()), (std::vector<int>{2, 4, 3, 1, 5})) << "penalty goals of the same values: the order stays";

    // The chosen item stays for the next computation; the printout reads the rows in this order.
    {
        // The second computation of the same object needs a guard of its own, since the one in
        // rechne() is gone.
        const KontextWache wache;
        t.Sortiere(1);
        // The rows are built anew in matchday order and sorted by the kept item, which leads to
        // the same exchanges as before.
        t.BerechneStatistik();
    }
    EXPECT_EQ(t.Sortierung(), 1);
    EXPECT_EQ(spieltage(t.Zeilen()), (std::vector<int>{2, 4, 3, 1, 5}));
    EXPECT_EQ(t.HoleZeile(1).Spieltag, 2);
    EXPECT_EQ(t.HoleZeile(4).Spieltag, 1);
    EXPECT_EQ(t.SortTitel(), QStringLiteral("Saison Tore Überblick, sortiert nach Tore Gesamt"));
    // Item 7 is no column of this view. It falls back to the matchday order, which has no sort
    // title.
    t.Sortiere(7);
    EXPECT_EQ(t.Sortierung(), 0) << "an item outside the choice sorts by matchday";
    EXPECT_EQ(t.SortTitel(), QString());
}

TEST_F(SaisonSpieltagUeberblickTest, TheRoundsOfTheSplitSeasonFollowAsMatchdays23To32) {
    const TestLiga::Daten nord = geteilteSaison();
    ASSERT_EQ(nord.runden.size(), 2u);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    // Yellow cards and own goals equal the matchday number, so a row of the group in the wrong
    // place is noticed.
    for (std::uint8_t m = 1; m <= 22; ++m) gruppe.spieltag(m, {.gelb = m, .rot = 1, .elfmeter = 1, .eigentore = m});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    // The two rounds get different figures so that their sum shows both parts. Round matchday 1
    // must give 10 + 1 = 11 yellow cards, and round matchday 4 just the 10 of league 011.
    for (std::uint8_t m = 1; m <= 10; ++m) {
        auf.spieltag(m, {.gelb = 10, .gelbRot = 1, .elfmeter = 1, .eigentore = 1});
        if (m != 4) ab.spieltag(m, {.gelb = m, .verschossen = 2, .eigentore = 2});  // no record of round matchday 4
    }
    auf.schreibe();
    ab.schreibe();
    // The goals of the played matches, per league and matchday, as generated.
    std::map<std::pair<std::string, int>, int> tore;
    for (const TestLiga::Daten* l : {&nord, &nord.runden[0], &nord.runden[1]})
        for (const TestLiga::Spiel& s : l->spiele)
            if (s.spielstatus == 1) tore[{l->ligaExt, s.spieltag}] += s.heimTore + s.gastTore;

    // Whichever of the three leagues is open, the whole season must come out the same, headed by
    // the name of the base league.
    for (const std::string& offen : {nord.ligaName, nord.runden[0].ligaName, nord.runden[1].ligaName}) {
        SCOPED_TRACE(offen);
        const SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(offen, "1991/92");
        ASSERT_EQ(k.Zeilen().size(), 32u);
        for (int m = 1; m <= 22; ++m) EXPECT_EQ(k.Zeilen()[m - 1], (TSpieltagKartenZeile{std::uint8_t(m), std::uint16_t(m), 0, 1, 0}));
        // Round matchday 1 is at index 22, behind the 22 rows of the group. The last value of the
        // row, 1, marks it as a round row.
        for (int m = 1; m <= 10; ++m)
            EXPECT_EQ(k.Zeilen()[21 + m],
                      (TSpieltagKartenZeile{std::uint8_t(22 + m), std::uint16_t(10 + (m == 4 ? 0 : m)), 1, 0, 1}));
        EXPECT_EQ(k.Kopfzeile(), QStringLiteral("2. Bundesliga Nord Saison 1991/92")) << "the base league";
        EXPECT_EQ(k.Hinweis(), SaisonZuschauerUeberblick::RundenFormText() + QStringLiteral(" 2. Bundesliga Nord."));

        const SaisonElfmeterUeberblick e = rechne<SaisonElfmeterUeberblick>(offen, "1991/92");
        ASSERT_EQ(e.Zeilen().size(), 32u);
        // League 011 adds one converted penalty and league 012 two missed ones, so the row shows 3
        // in all, 1 converted and 2 missed.
        EXPECT_EQ(e.Zeilen()[22], (TSpieltagElfmeterZeile{23, 3, 1, 2, 1})) << "converted and missed of both rounds";
        // Matchday 26 is round matchday 4, for which league 012 has no record, so the missed
        // penalties are 0.
        EXPECT_EQ(e.Zeilen()[25], (TSpieltagElfmeterZeile{26, 1, 1, 0, 1}));

        const SaisonToreUeberblick t = rechne<SaisonToreUeberblick>(offen, "1991/92");
        ASSERT_EQ(t.Zeilen().size(), 32u);
        for (int m = 1; m <= 22; ++m) {
            EXPECT_EQ(t.Zeilen()[m - 1].Tore, tore[std::make_pair(std::string("010"), m)]) << "matchday " << m;
            EXPECT_EQ(t.Zeilen()[m - 1].Eigentore, m);
        }
        for (int m = 1; m <= 10; ++m) {
            const TSpieltagToreZeile& z = t.Zeilen()[21 + m];
            EXPECT_EQ(z.Spieltag, 22 + m);
            EXPECT_EQ(z.Runde, 1);
            EXPECT_EQ(z.Tore, tore[std::make_pair(std::string("011"), m)] + tore[std::make_pair(std::string("012"), m)]) << "round matchday " << m;
            // One own goal from league 011 and two from league 012 make 3; on round matchday 4 the
            // two are missing.
            EXPECT_EQ(z.Eigentore, m == 4 ? 1 : 3);
        }
        EXPECT_TRUE(t.RundenAngehaengt());
    }
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/tore_runden.txt"),
                  exportiere(rechne<SaisonToreUeberblick>(nord.ligaName, "1991/92")));
}

TEST_F(SaisonSpieltagUeberblickTest, ALeagueSharingTheDirectoryAndClubsAddsNoMatchdays) {
    // A second league of the family in the same data directory plays the same season: each
    // league lists only its own matchdays and counts only its own cards, penalties and goals.
    const TestLiga::Daten erste =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .ligaExt = "002", .details = false});
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .ligaName = "Zweite Liga", .ligaExt = "001",
                     .details = false, .stammExt = "002", .datenVerzeichnisVon = "002"});
    // The test depends on this: with separate directories the leagues could not get in each
    // other's way, and the checks below would prove nothing.
    ASSERT_EQ(zweite.datenPfad, erste.datenPfad);
    // Both records are for matchday 1 of the same season, and just the league extension keeps the
    // two files apart. A mix-up would show as 45 yellow cards or as the other league's count.
    fixtur::SaisonFixtur(erste.datenPfad, "2001/02", "002").spieltag(1, {.gelb = 5, .elfmeter = 1}).schreibe();
    fixtur::SaisonFixtur(zweite.datenPfad, "2001/02", "001").spieltag(1, {.gelb = 40, .elfmeter = 3}).schreibe();

    for (const TestLiga::Daten* liga : {&erste, &zweite}) {
        SCOPED_TRACE(liga->ligaName);
        int tore = 0;
        for (const TestLiga::Spiel& s : liga->spiele)
            if (s.spielstatus == 1) tore += s.heimTore + s.gastTore;
        const SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(liga->ligaName, "2001/02");
        // Four clubs play six matchdays. Taking the second league for a round would add rows
        // behind them.
        EXPECT_EQ(spieltage(k.Zeilen()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(k.SummenWerte(), (std::vector<std::int64_t>{liga == &erste ? 5 : 40, 0, 0}));
        const SaisonElfmeterUeberblick e = rechne<SaisonElfmeterUeberblick>(liga->ligaName, "2001/02");
        EXPECT_EQ(e.Zeilen().size(), 6u);
        EXPECT_EQ(e.SummenWerte().front(), liga == &erste ? 1 : 3);
        const SaisonToreUeberblick t = rechne<SaisonToreUeberblick>(liga->ligaName, "2001/02");
        EXPECT_EQ(t.Zeilen().size(), 6u);
        EXPECT_EQ(t.SummenWerte().front(), tore);
    }
}

TEST_F(SaisonSpieltagUeberblickTest, UnreachedRoundSlotsStayZeroAndRoundMatchdaysAbove10AreLeftOut) {
    const TestLiga::Daten nord = geteilteSaison();
    // League 011 gets two matchdays more than there are round slots, and league 012 has reached
    // just its third.
    setzeSpieltage(nord.runden[0], "1991/92", 12, 12);
    setzeSpieltage(nord.runden[1], "1991/92", 10, 3);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    gruppe.spieltag(1, {.gelb = 1});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    for (std::uint8_t m = 1; m <= 12; ++m) auf.spieltag(m, {.rot = 1});
    auf.schreibe();
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    ab.spieltag(1, {});
    ab.schreibe();
    const SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(nord.ligaName, "1991/92");
    ASSERT_EQ(k.Zeilen().size(), 32u);
    // Twelve records with a red card each give 10, because the last two are dropped. The one
    // yellow card is from the group.
    EXPECT_EQ(k.Summen(), (QStringList{"1", "0", "10"})) << "round matchdays 11 and 12 have no slot";

    // League 011 now stands at matchday 2 and league 012 at 3, so round slots 1 to 3 are filled
    // and 4 to 10 are not.
    setzeSpieltage(nord.runden[0], "1991/92", 10, 2);
    const SaisonKartenUeberblick teil = rechne<SaisonKartenUeberblick>(nord.ligaName, "1991/92");
    ASSERT_EQ(teil.Zeilen().size(), 32u);
    // The seven unfilled slots remain default rows. Their matchday 0 sorts before matchday 1, so
    // the group begins at index 7 and the first round row is at 7 + 22 = 29.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(teil.Zeilen()[i], TSpieltagKartenZeile{}) << "slots 4 to 10, matchday 0, first";
    EXPECT_EQ(teil.Zeilen()[7].Spieltag, 1);
    EXPECT_EQ(teil.Zeilen()[29], (TSpieltagKartenZeile{23, 0, 0, 1, 1}));
    // The record of league 011 for its matchday 3 holds a red card, but the league has not reached
    // that matchday, so the row shows 0.
    EXPECT_EQ(teil.Zeilen()[31], (TSpieltagKartenZeile{25, 0, 0, 0, 1})) << "reached by the relegation round only";
}

TEST_F(SaisonSpieltagUeberblickTest, CountsAbove255InARowAreKeptWhole) {
    // Round matchday 1 of both rounds: 200 + 250 yellow cards, 150 + 100 converted and 120 + 0
    // missed penalties; matchday 1 of the group: 200 converted and 100 missed.
    const TestLiga::Daten nord = geteilteSaison();
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    // Each stored count fits in 8 bits, and only the sums formed from them go beyond: 200 + 100 =
    // 300 penalties.
    gruppe.spieltag(1, {.gelb = 5, .elfmeter = 200, .verschossen = 100});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    auf.spieltag(1, {.gelb = 200, .elfmeter = 150, .verschossen = 120});
    auf.schreibe();
    fixtur::SaisonFixtur ab(nord.datenPfad, "1991/92", "012");
    ab.spieltag(1, {.gelb = 250, .elfmeter = 100});
    ab.schreibe();

    const SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(nord.ligaName, "1991/92");
    ASSERT_EQ(k.Zeilen().size(), 32u);
    // 200 + 250 = 450. Cut to 8 bits the sum would read 194, so the low 8 bits apply to the single
    // record and not to the row.
    EXPECT_EQ(k.Zeilen()[22], (TSpieltagKartenZeile{23, 450, 0, 0, 1})) << "the sum of both rounds";
    const SaisonElfmeterUeberblick e = rechne<SaisonElfmeterUeberblick>(nord.ligaName, "1991/92");
    ASSERT_EQ(e.Zeilen().size(), 32u);
    EXPECT_EQ(e.Zeilen()[0], (TSpieltagElfmeterZeile{1, 300, 200, 100, 0})) << "converted plus missed";
    // 150 + 100 = 250 converted and 120 + 0 = 120 missed make 370. Together with the 300 of
    // matchday 1 the total is 670.
    EXPECT_EQ(e.Zeilen()[22], (TSpieltagElfmeterZeile{23, 370, 250, 120, 1}));
    EXPECT_EQ(e.Summen().front(), QStringLiteral("670"));
}

TEST_F(SaisonSpieltagUeberblickTest, TextFilesOfEachKindSortedAndUnsorted) {
    const TestLiga::Daten liga = zeilenLiga();
    const SaisonKartenUeberblick karten = rechne<SaisonKartenUeberblick>(liga.ligaName, "2001/02", 1);
    const QByteArray k = exportiere(karten);
    EXPECT_EQ(k.count("\r\n"), 60);
    QList<QByteArray> zeilen = k.split('\n');
    // The literal is split after \xDC because the letters b and e are hexadecimal digits and would
    // otherwise be read as part of the escape. The byte is the single-byte form of the capital U
    // umlaut.
    EXPECT_EQ(zeilen[1].trimmed(), QByteArray("Saison Karten \xDC""berblick, sortiert nach Gelbe Karten"));
    // Index 58 is the line above the page number, a rule of 74 underscores followed by a blank.
    EXPECT_EQ(zeilen[58].left(75), QByteArray(74, '_') + ' ');
    EXPECT_EQ(zeilen[59].trimmed(), QByteArray("Seite 1"));
    EXPECT_EQ(zeilen[59].indexOf("Seite 1"), 67) << "column 68";
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/karten_gelb.txt"), k);

    const QByteArray e = exportiere(rechne<SaisonElfmeterUeberblick>(liga.ligaName, "2001/02"));
    EXPECT_TRUE(e.split('\n')[1].trimmed().isEmpty()) << "sorted by matchday: line 2 stays empty";
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/elfmeter_spieltag.txt"), e);

    const QByteArray t = exportiere(rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02", 3));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/tore_eigentore.txt"), t);
}

TEST_F(SaisonSpieltagUeberblickTest, TotalsLongerThanTheirFieldAreWrittenWhole) {
    // 18 clubs, 34 matchdays of nine matches each 2:2: 1,224 goals; three penalties a matchday.
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 18, .details = false});
    Spielplan plan(liga.datenPfad, "2001/02", "001");
    for (int m = 1; m <= 34; ++m)
        for (int slot = 1; slot <= 9; ++slot) plan.spiel(m, slot, 2, 2);
    // One match goes from 4 to 149 goals, so the total is 1,224 - 4 + 149 = 1,369 and matchday 34
    // has 8 * 4 + 149 = 181.
    plan.spiel(34, 1, 99, 50);
    plan.schreibe();
    fixtur::SaisonFixtur s(liga.datenPfad, "2001/02", "001");
    for (std::uint8_t m = 1; m <= 34; ++m) s.spieltag(m, {.elfmeter = 2, .verschossen = 1, .freistoss = 1});
    s.schreibe();

    const SaisonToreUeberblick tore = rechne<SaisonToreUeberblick>(liga.ligaName, "2001/02");
    EXPECT_EQ(tore.Summen().front(), QStringLiteral("1369"));
    const QByteArray text = exportiere(tore);
    const QList<QByteArray> zeilen = text.split('\n');
    // Eight blanks and four digits end at column 12. The number must grow to the left and keep all
    // its digits.
    EXPECT_EQ(zeilen[7].left(13), QByteArray("        1369 ")) << "the goals total ends at column 12";
    // The first row stands at index 12 of the page, so matchday 34 follows 33 lines later.
    EXPECT_EQ(zeilen[12 + 33].left(17), QByteArray("   34.        181")) << "a row of 181 goals";
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/tore_1000.txt"), text);

    const QByteArray elfmeter = exportiere(rechne<SaisonElfmeterUeberblick>(liga.ligaName, "2001/02"));
    // Two converted and one missed penalty on 34 matchdays give 102.
    EXPECT_EQ(elfmeter.split('\n')[7].left(16), QByteArray("            102 ")) << "102 penalties end at column 15";
}

TEST_F(SaisonSpieltagUeberblickTest, RowsBeyondThePageContinueOnASecondPage) {
    const TestLiga::Daten nord = geteilteSaison();
    // The season record now claims 46 matchdays. With the ten round slots this makes 56 rows, more
    // than one page holds.
    setzeSpieltage(nord, "1991/92", 46, 46);
    fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
    for (std::uint8_t m = 1; m <= 46; ++m) gruppe.spieltag(m, {.gelb = m});
    gruppe.schreibe();
    fixtur::SaisonFixtur auf(nord.datenPfad, "1991/92", "011");
    for (std::uint8_t m = 1; m <= 10; ++m) auf.spieltag(m, {.rot = m});
    auf.schreibe();

    const SaisonKartenUeberblick k = rechne<SaisonKartenUeberblick>(nord.ligaName, "1991/92");
    ASSERT_EQ(k.Zeilen().size(), 56u);
    const QByteArray text = exportiere(k);
    const QList<QByteArray> zeilen = text.split('\n');
    // 60 + 1 + 60 = 121 lines. The first page fills indexes 0 to 59, the blank line is 60, and the
    // second page starts at 61 and ends at 120.
    ASSERT_EQ(text.count("\r\n"), 121) << "two pages of 60 lines and the blank line between";
    EXPECT_TRUE(zeilen[59].contains("Seite 1"));
    EXPECT_TRUE(zeilen[120].contains("Seite 2"));
    EXPECT_EQ(zeilen[61], zeilen[0]) << "the header again";
    EXPECT_TRUE(zeilen[65].contains("Die angezeigten Statistikdaten")) << "with the round note";
    int gelistet = 0;
    // In the cards layout the point after the matchday is at index 14, which tells a row from
    // header, rule and page number lines. Counting over both pages shows a row lost at the page
    // break.
    for (const QByteArray& z : zeilen) gelistet += z.size() > 15 && z.mid(14, 1) == "." ? 1 : 0;
    EXPECT_EQ(gelistet, 56) << "no row is lost";
}

TEST_F(SaisonSpieltagUeberblickTest, AGeneratedLeagueAgainstARecountOfItsMatches) {
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 6, .seed = 4, .spielerProVerein = 16, .laufendeSaison = 7});
    demo::BaueStatistikenAuf(liga);
    for (const std::string& saison : liga.saisons) {
        SCOPED_TRACE(saison);
        // Recounts the goals from the generated matches, taking just the played ones of this
        // season, as an independent check of the values read from the files.
        std::map<int, int> tore;
        for (const TestLiga::Spiel& s : liga.spiele)
            if (s.saison == saison && s.spielstatus == 1) tore[s.spieltag] += s.heimTore + s.gastTore;
        const SaisonToreUeberblick t = rechne<SaisonToreUeberblick>(liga.ligaName, saison);
        // The last season is still running and has reached matchday 7. The one before is complete,
        // with the ten matchdays of six clubs.
        const int aktuell = saison == liga.saisons.back() ? 7 : 10;
        ASSERT_EQ(static_cast<int>(t.Zeilen().size()), aktuell);
        std::int64_t summe = 0;
        for (const TSpieltagToreZeile& z : t.Zeilen()) {
            EXPECT_EQ(z.Tore, tore[z.Spieltag]) << "matchday " << int(z.Spieltag);
            // The special kinds are parts of the goals of a matchday, so together they cannot
            // exceed them. The rest are goals of no listed kind.
            EXPECT_LE(z.Elfmetertore + z.Freistosstore + z.Kopfballtore + z.Eigentore, z.Tore);
            summe += z.Tore;
        }
        EXPECT_EQ(t.Summen().front(), QString::number(summe));
        EXPECT_TRUE(t.Gefunden());
    }
}

}  // namespace
