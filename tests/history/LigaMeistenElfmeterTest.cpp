// The most converted and missed penalties on squad files built byte by byte: the penalty goal
// and missed-penalty counters of every squad entry added up per player (two clubs of one season,
// two seasons), the seasons of the first and latest penalty, the rate and its text in a German
// locale, the five orders with surnames of mixed case, the active mark, what "&Elfmeter" hands
// over and the text file at its page boundary.

#include <QLocale>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllzeitLiga.h"
#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "history/LigaMeistenElfmeter.h"
#include "support/Golden.h"

namespace {

using Zaehler = fixtur::KaderZaehler;
using Modus = LigaMeistenElfmeter::Modus;
using Ordnung = LigaMeistenElfmeter::Ordnung;

// Sets the German locale for the rate texts and offers one shared set of players. That set is not
// written in SetUp, because some tests build a league of their own with erzeuge(1).
class LigaMeistenElfmeterTest : public AllzeitLiga {
protected:
    void SetUp() override {
        AllzeitLiga::SetUp();
        // The default locale holds for the whole process and gives the rates their decimal comma,
        // "66,7%" instead of "66.7%".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        // Without this, later tests in the same process would format numbers the German way. It
        // sets the C locale, not whatever default was in force before SetUp.
        QLocale::setDefault(QLocale::c());
        AllzeitLiga::TearDown();
    }
    // Converted / in all: Alt 3/4, van Bommel 2/2, Zoff 0/2, Berg 9/10, Ceni 2/3 (two clubs of
    // 2001/02), Zander 2/2 (over two seasons). Berg still plays.
    void standard() {
        // The files are written first and the league opened last; a test calls this once before
        // rechne().
        erzeuge(2);
        // Only Alt and Berg carry a last season, one older and one equal to the newest, so the
        // active mark is tested both ways.
        schreibeSpieler({
            {.nachname = "Alt", .vorname = "Anton", .letzteSaison = "2001/02", .letzterVerein = verein(0)},
            {.nachname = "van Bommel", .vorname = "Mark", .letzterVerein = verein(1)},
            {.nachname = "Zoff", .vorname = "Dino", .letzterVerein = verein(2)},
            {.nachname = "Berg", .letzteSaison = "2002/03", .letzterVerein = verein(3)},
            {.nachname = "Ceni", .vorname = "Rogerio", .letzterVerein = verein(0)},
            {.nachname = "Zander", .vorname = "Zoltan", .letzterVerein = verein(1)},
        });
        // Player 5 has two entries in this season: 1 converted and 1 missed, then 1 converted,
        // together 2 of 3. Player 7 has games and goals but no penalty and must not get a row.
        saison("2001/02")
            .kader('A', verein(0), 1, Zaehler{.elfmetertore = 3, .verschossen = 1})
            .kader('A', verein(1), 2, Zaehler{.elfmetertore = 2})
            .kader('A', verein(2), 3, Zaehler{.verschossen = 2})
            .kader('A', verein(0), 5, Zaehler{.elfmetertore = 1, .verschossen = 1})
            .kader('A', verein(1), 5, Zaehler{.elfmetertore = 1})
            .kader('A', verein(1), 6, Zaehler{.elfmetertore = 1})
            .kader('A', verein(2), 7, Zaehler{.spiele = 9, .tore = 4})
            .schreibe();
        saison("2002/03")
            .kader('A', verein(3), 4, Zaehler{.elfmetertore = 9, .verschossen = 1})
            .kader('A', verein(1), 6, Zaehler{.elfmetertore = 1})
            .schreibe();
        oeffne();
    }
    // The mode is set before the computation. Tests that address rows by position call Sortiere()
    // first, which fixes the order they rely on.
    LigaMeistenElfmeter rechne(Modus modus) {
        LigaMeistenElfmeter r;
        r.SetzeModus(modus);
        r.BerechneStatistik();
        return r;
    }
    static std::vector<std::string> namen(const LigaMeistenElfmeter& r) {
        std::vector<std::string> n;
        for (int k = 1; k <= r.Zeilenanzahl(); ++k) n.push_back(r.HoleZeile(k).Spieler.Nachname.str());
        return n;
    }
};

// Sorting by name gives Alt, Berg, Ceni, van Bommel, Zander, Zoff, and the row numbers used below
// refer to that order.
TEST_F(LigaMeistenElfmeterTest, CountsPerPlayerOverClubsAndSeasons) {
    standard();
    LigaMeistenElfmeter r = rechne(Modus::Verwandelt);
    ASSERT_EQ(r.Zeilenanzahl(), 6) << "a squad entry without penalties counts for nobody";
    r.Sortiere(Ordnung::Name);
    const TElfmeterSpielerZeile& ceni = r.HoleZeile(3);
    EXPECT_EQ(ceni.Spieler.Nachname.str(), "Ceni");
    EXPECT_EQ(ceni.Gesamt, 3);
    EXPECT_EQ(ceni.Verwandelt, 2);
    EXPECT_EQ(ceni.Verschossen, 1);
    const TElfmeterSpielerZeile& zander = r.HoleZeile(5);
    EXPECT_EQ(zander.Spieler.Nachname.str(), "Zander");
    EXPECT_EQ(zander.ErsteElfmeterSaison.str(), "2001/02");
    EXPECT_EQ(zander.LetzteElfmeterSaison.str(), "2002/03");
    EXPECT_EQ(r.HoleZeile(2).Aktiv, 1) << "Berg's last season is the newest";
    EXPECT_EQ(r.HoleZeile(1).Aktiv, 0);
    const SpielerElfmeterAufruf a = LigaMeistenElfmeter::ElfmeterAufruf(zander);
    EXPECT_EQ(a.SpielerNummer, 6);
    EXPECT_EQ(a.Nachname, QStringLiteral("Zander"));
    EXPECT_EQ(a.ErsteSaison, QStringLiteral("2001/02"));
    EXPECT_EQ(a.LetzteSaison, QStringLiteral("2002/03"));
    EXPECT_EQ(a.Gesamt, 2);
    EXPECT_EQ(LigaControlTiefe(), 0) << "the context popped after the computation";
}

TEST_F(LigaMeistenElfmeterTest, FiveOrdersWithTheirOwnNameComparisons) {
    standard();
    struct Fall {
        Modus modus;
        Ordnung ordnung;
        const char* text;
        std::vector<std::string> namen;
    };
    // Converted, in the order by penalties: Ceni, Zander and van Bommel all have 2. Ceni leads
    // with 3 in all; the other two tie at 2, and there the raw bytes decide, capital Z before
    // small v. The order by total ignores case and puts van Bommel before Zander. For missed
    // penalties the rates are Zoff 100, Ceni 33.3, Alt 25 and Berg 10 percent, and the two without
    // a miss follow by name.
    const Fall faelle[] = {
        {Modus::Verwandelt, Ordnung::Elfmeter, "Sortiert nach verwandelten Elfmeter",
         {"Berg", "Alt", "Ceni", "Zander", "van Bommel", "Zoff"}},
        {Modus::Verwandelt, Ordnung::Gesamt, "Sortiert nach Elfmeter Gesamt",
         {"Berg", "Alt", "Ceni", "van Bommel", "Zander", "Zoff"}},
        {Modus::Verwandelt, Ordnung::Quote, "Sortiert nach Elfmeter Quote",
         {"van Bommel", "Zander", "Berg", "Alt", "Ceni", "Zoff"}},
        {Modus::Verwandelt, Ordnung::Name, "Sortiert nach Namen",
         {"Alt", "Berg", "Ceni", "van Bommel", "Zander", "Zoff"}},
        {Modus::Verschossen, Ordnung::Elfmeter, "Sortiert nach verschossenen Elfmeter",
         {"Zoff", "Berg", "Alt", "Ceni", "van Bommel", "Zander"}},
        {Modus::Verschossen, Ordnung::Quote, "Sortiert nach Elfmeter Quote",
         {"Zoff", "Ceni", "Alt", "Berg", "van Bommel", "Zander"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Computed afresh for each case, so that no ordering starts from the rows a previous one
        // has arranged.
        LigaMeistenElfmeter r = rechne(f.modus);
        r.Sortiere(f.ordnung);
        EXPECT_EQ(r.Sortiertext(), QString::fromUtf8(f.text));
        EXPECT_EQ(namen(r), f.namen);
    }
}

// A long list with ties at every key (equal counts, totals and rates, surnames equal or equal
// but for case), ordered again and again from the order the previous ordering left: every
// ordering gives the rows the selection sort gives them from that order.
TEST_F(LigaMeistenElfmeterTest, TiesAtEveryKeyKeepTheOrderOfTheSelectionSort) {
    erzeuge(1);
    constexpr std::uint16_t Spieler = 60;
    // "Meier" occurs twice, and "meier" and "Van Bommel" differ from other entries only in case:
    // they are equal when case is ignored and differ in a byte comparison.
    const char* const nachnamen[] = {"Meier", "van Bommel", "Abel", "meier", "Meier", "Van Bommel"};
    std::vector<fixtur::Spieler> saetze;
    for (std::uint16_t n = 1; n <= Spieler; ++n) {
        saetze.push_back(n % 7 == 0 ? fixtur::Spieler{.status = 'D'} : fixtur::Spieler{.nachname = nachnamen[n % 6]});
    }
    schreibeSpieler(saetze);
    fixtur::SaisonFixtur s = saison("2001/02");
    for (std::uint16_t k = 0; k < Spieler; ++k) {
        // 17 and 60 have no common factor, so each number from 1 to 60 comes up exactly once, in
        // the order 1, 18, 35, 52, 9 and so on. The squad is thus not sorted by player number, and
        // an ordering that broke ties by number would show up.
        const auto n = static_cast<std::uint16_t>((k * 17) % Spieler + 1);
        // Player 35 gets 35 % 3 = 2 converted and 11 % 2 = 1 missed. Multiples of 6 get 0 and 0
        // and so no row, which leaves at most 50 of the 60 players.
        s.kader('A', verein(n % 4), n,
                Zaehler{.elfmetertore = static_cast<std::uint8_t>(n % 3),
                        .verschossen = static_cast<std::uint8_t>((n / 3) % 2)});
    }
    s.schreibe();
    oeffne();

    // Below 0 means a comes first. Both names are case-folded, so "Meier" and "meier" give 0 and
    // the next key, or the starting order, has to decide.
    const auto namensVergleich = [](const TElfmeterSpielerZeile& a, const TElfmeterSpielerZeile& b) {
        return QString::localeAwareCompare(a.Spieler.Nachname.q().toCaseFolded(),
                                           b.Spieler.Nachname.q().toCaseFolded());
    };
    // Surnames repeat, so only the player numbers show which of two equal-looking rows stands
    // where.
    const auto nummern = [](const std::vector<TElfmeterSpielerZeile>& zeilen) {
        std::vector<std::uint16_t> n;
        for (const TElfmeterSpielerZeile& z : zeilen) n.push_back(z.Spieler.SpielerNummer);
        return n;
    };
    for (const Modus modus : {Modus::Verwandelt, Modus::Verschossen}) {
        LigaMeistenElfmeter r = rechne(modus);
        ASSERT_GT(r.Zeilenanzahl(), 40);
        const bool verwandelt = modus == Modus::Verwandelt;
        // Elfmeter, Gesamt and Name come up twice, each time after a different ordering, so their
        // ties are checked from two different starting orders.
        for (const Ordnung ordnung : {Ordnung::Elfmeter, Ordnung::Name, Ordnung::Gesamt, Ordnung::Quote,
                                      Ordnung::Elfmeter, Ordnung::Gesamt, Ordnung::Name}) {
            SCOPED_TRACE(static_cast<int>(ordnung) * 10 + (verwandelt ? 1 : 2));
            // Copied before r is sorted: where all keys are equal the result depends on the order
            // at the start, so both sorts must begin with the same rows.
            std::vector<TElfmeterSpielerZeile> erwartet = r.Zeilen();
            // The comparison returns true when a belongs before b. Rows equal in all keys give
            // false both ways, and their places then come from the exchanges of the selection sort
            // alone.
            auswahlSortiere(erwartet, [&](const TElfmeterSpielerZeile& a, const TElfmeterSpielerZeile& b) {
                const int name = namensVergleich(a, b);
                switch (ordnung) {
                case Ordnung::Name: return name != 0 ? name < 0 : a.Gesamt > b.Gesamt;
                case Ordnung::Gesamt: return a.Gesamt != b.Gesamt ? a.Gesamt > b.Gesamt : name < 0;
                // Rates are compared as exact doubles. 1 of 1 and 2 of 2 both give 100 percent, so
                // the larger total puts the second one first.
                case Ordnung::Quote:
                    if (a.Quote != b.Quote) return a.Quote > b.Quote;
                    return a.Gesamt != b.Gesamt ? a.Gesamt > b.Gesamt : name < 0;
                case Ordnung::Elfmeter:
                    const std::uint16_t anzahlA = verwandelt ? a.Verwandelt : a.Verschossen;
                    const std::uint16_t anzahlB = verwandelt ? b.Verwandelt : b.Verschossen;
                    if (anzahlA != anzahlB) return anzahlA > anzahlB;
                    if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
                    // Only the converted mode compares the stored bytes, where "Meier" comes
                    // before "meier"; in the missed mode the two are equal and stay a tie.
                    return verwandelt ? a.Spieler.Nachname.sv() < b.Spieler.Nachname.sv() : name < 0;
                }
                return false;
            });
            r.Sortiere(ordnung);
            EXPECT_EQ(nummern(r.Zeilen()), nummern(erwartet));
        }
    }
}

TEST_F(LigaMeistenElfmeterTest, RateTextsInAGermanLocale) {
    struct Fall {
        double quote;
        const char* text;
        const char* zelle;
    };
    // Computed rates that need rounding to one decimal: 66.666... becomes 66,7 and 8.333...
    // becomes 8,3.
    const Fall faelle[] = {
        {0.0, "0,0%", "    0,0%"},
        {100.0, "100,0%", "100,0%"},
        {200.0 / 3.0, "66,7%", "  66,7%"},
        {25.0 / 3.0, "8,3%", "    8,3%"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(LigaMeistenElfmeter::QuoteText(f.quote), QString::fromUtf8(f.text));
    }
    standard();
    LigaMeistenElfmeter r = rechne(Modus::Verwandelt);
    r.Sortiere(Ordnung::Name);
    // Cells are padded with two spaces for each digit missing before the comma compared with
    // "100,0%": four for "0,0%", two for "66,7%". QuoteText itself returns the text without
    // padding.
    EXPECT_EQ(r.Zellen(6)[4], QStringLiteral("    0,0%")) << "Zoff converted none";
    EXPECT_EQ(r.Zellen(3)[4], QStringLiteral("  66,7%"));
    EXPECT_EQ(r.Zellen(4), (QStringList{QStringLiteral("      4."), QStringLiteral("van Bommel, Mark"),
                                        QStringLiteral("      2"), QString(10, u' ') + u'2', QStringLiteral("100,0%"),
                                        QString(liga.vereinsNamen[1]), QStringLiteral(" ")}));
    LigaMeistenElfmeter v = rechne(Modus::Verschossen);
    v.Sortiere(Ordnung::Name);
    // The rate follows the mode: Zoff's 0 converted and 2 missed give 0,0% in the converted list
    // above and 100,0% here.
    EXPECT_EQ(v.Zellen(6)[4], QStringLiteral("100,0%")) << "Zoff missed every one";
    // Berg missed 1 of 10. The cell at index 3 holds the count of the chosen mode, here not his 9
    // converted penalties.
    EXPECT_EQ(v.Zellen(2)[3], QString(10, u' ') + u'1') << "the missed count in mode 2";
}

// The text file: 48 rows fill the first page, the 49th opens the second.
class LigaMeistenElfmeterExportTest : public LigaMeistenElfmeterTest, public ::testing::WithParamInterface<int> {};

TEST_P(LigaMeistenElfmeterExportTest, PagedAtTheBoundary) {
    const int anzahl = GetParam();
    erzeuge(1);
    std::vector<fixtur::Spieler> spieler;
    for (int i = 1; i <= anzahl; ++i) {
        // Adding 100 keeps all numbers in the names at three digits, so names sort like numbers.
        // Each tenth player has the only season as his last one, which makes four such players in
        // both the 48-row and the 49-row list.
        spieler.push_back({.nachname = "Schuetze" + std::to_string(100 + i), .vorname = "Sepp",
                           .letzteSaison = i % 10 == 0 ? liga.saisons[0] : std::string(),
                           .letzterVerein = verein(i % 4)});
    }
    schreibeSpieler(spieler);
    fixtur::SaisonFixtur s = saison(liga.saisons[0]);
    for (int i = 1; i <= anzahl; ++i) {
        // Player i converts i penalties, so no two rows tie and the order is fixed: the highest
        // number comes first. The misses run through 0, 1 and 2 to vary the rates; player 49 has
        // 49 of 50.
        s.kader('A', verein(i % 4), static_cast<std::uint16_t>(i),
                Zaehler{.elfmetertore = static_cast<std::uint8_t>(i), .verschossen = static_cast<std::uint8_t>(i % 3)});
    }
    s.schreibe();
    oeffne();
    LigaMeistenElfmeter r = rechne(Modus::Verwandelt);
    r.Sortiere(Ordnung::Elfmeter);
    ASSERT_EQ(r.Zeilenanzahl(), anzahl);
    // Each list length has its own golden file, so a new value in the instantiation below needs a
    // file with that number in its name.
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/meisten_elfmeter_%1.txt").arg(anzahl),
                  datei(r.SchreibeTextExport()));
}

INSTANTIATE_TEST_SUITE_P(Seitengrenze, LigaMeistenElfmeterExportTest, ::testing::Values(48, 49));

}  // namespace
