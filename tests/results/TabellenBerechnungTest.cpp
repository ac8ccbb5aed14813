// Building tables from matchdays: point rules, tie-breaks, rulings, bonus points, table kinds.

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TabellenSaison.h"

namespace {

using namespace tabellentest;
using Text = std::vector<std::string>;

// Takes the set-up of `TabellenSaison` unchanged and groups the tests of point rules and of
// sorting. Several of them compare the sort under test with `referenzSortierung`, a plain
// selection sort further down, on random rows.
class Tabellen : public TabellenSaison {};

TEST_F(Tabellen, PointRulesAndDeductionsUnderBothSystems) {
    struct Fall {
        const char* system;
        bool punktabzug;  // 2 points deducted from A at matchday 1
        Text erwartet;
    };
    // The row texts read name, matches, wins-draws-defeats, goals, points:minus points; "=" marks
    // a row that shares the rank above. A's 2:0 win gives 3:0 under "310" and 2:0 under "210",
    // where B's defeat also shows as 2 minus points.
    const Fall faelle[] = {
        {"310", false, {"A 1 1-0-0 2:0 3:0", "C 1 0-1-0 1:1 1:0", "=D 1 0-1-0 1:1 1:0", "B 1 0-0-1 0:2 0:0"}},
        {"210", false, {"A 1 1-0-0 2:0 2:0", "C 1 0-1-0 1:1 1:1", "=D 1 0-1-0 1:1 1:1", "B 1 0-0-1 0:2 0:2"}},
        // Under "310" only the points drop; A keeps its better difference over C and D.
        {"310", true, {"A 1 1-0-0 2:0 1:0", "C 1 0-1-0 1:1 1:0", "=D 1 0-1-0 1:1 1:0", "B 1 0-0-1 0:2 0:0"}},
        // Under "210" the minus points rise by the same amount: A falls behind C and D.
        {"210", true, {"C 1 0-1-0 1:1 1:1", "=D 1 0-1-0 1:1 1:1", "A 1 1-0-0 2:0 0:2", "B 1 0-0-1 0:2 0:2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.system) + (f.punktabzug ? " with deduction" : ""));
        SaisonDaten.Punktesystem.set(f.system);
        vereine({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        spiel(1, 1, 101, 1, 2, 2, 0);
        spiel(1, 2, 102, 3, 4, 1, 1);
        urteile(f.punktabzug ? std::vector<Urteil>{{.art = 1, .spieltag = 1, .verein1 = 1, .punktabzug = 2}}
                             : std::vector<Urteil>{});
        EXPECT_EQ(tabellenText(tabelle(Tabellenart::Standard, 1, 1)), f.erwartet);
    }
}

// Rows filled by hand: one row per club with points, minus points, goals and the withdrawal mark.
struct Zeile {
    const char* name;
    int punkte;
    int minus;
    int tore;
    int gegentore;
    bool zurueckgezogen = false;
};

// Makes a table the sort can take: row 0 stays unused, and the entries follow from row 1 on, with
// the row's place as club number. Difference and quotient are filled in to fit the goals, because
// the sort is handed finished rows.
std::vector<TTabellenZeile> zeilenAus(const std::vector<Zeile>& liste) {
    std::vector<TTabellenZeile> zeilen(liste.size() + 1);
    ClearTabellenZeilen(zeilen, liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        TTabellenZeile& z = zeilen[i + 1];
        z.EigenerRang = 1;
        z.VereinsNummer = static_cast<std::uint16_t>(i + 1);
        z.Name.set(liste[i].name);
        z.Punkte = liste[i].punkte;
        z.Minuspunkte = liste[i].minus;
        z.Tore = liste[i].tore;
        z.Gegentore = liste[i].gegentore;
        z.Tordifferenz = liste[i].tore - liste[i].gegentore;
        // A 10:0 gives quotient 0.0 and not infinity, so the quotient alone cannot rank a club
        // without goals against; the rule has to look at `Gegentore` first.
        z.Torquotient =
            liste[i].tore == 0 || liste[i].gegentore == 0 ? 0.0 : double(liste[i].tore) / liste[i].gegentore;
        z.Zurueckgezogen = liste[i].zurueckgezogen ? 1 : 0;
    }
    return zeilen;
}

TEST_F(Tabellen, SortOrdersByPointsWithdrawalMinusPointsGoalsAndName) {
    struct Fall {
        const char* was;
        bool quotient;
        std::vector<Zeile> zeilen;
        Text erwartet;  // names in order, "=" before a row without its own rank
    };
    // The byte 0xC4 compares above 'Z', so that name comes last among equals; it shares the rank
    // of "Zebra" because names play no part in the rank mark. Where "Vorn" stands last, the
    // selection sort swaps it with the first row, which turns "Erster", "Zweiter" into "Zweiter",
    // "Erster". Withdrawn clubs are not compared by goals: "Zweiter" with 0:9 stays ahead of
    // "Erster" with 9:0.
    const Fall faelle[] = {
        {"difference, then goals for, then name by bytes",
         false,
         {{"\xC4pfel", 4, 0, 5, 3},
          {"Zebra", 4, 0, 5, 3},
          {"Mitte", 4, 0, 6, 4},
          {"Vorn", 4, 0, 3, 0},
          {"Oben", 6, 0, 0, 9}},
         {"Oben", "Vorn", "Mitte", "Zebra", "=\xC4pfel"}},
        {"negative differences compare signed",
         false,
         {{"A", 1, 0, 1, 5}, {"B", 1, 0, 2, 3}, {"C", 1, 0, 0, 7}},
         {"B", "A", "C"}},
        {"a withdrawn club stands behind a club with equal points and a worse difference",
         false,
         {{"Weg", 5, 0, 9, 1, true}, {"Da", 5, 0, 1, 9}, {"Klein", 2, 0, 9, 0}},
         {"Da", "Weg", "Klein"}},
        {"a withdrawn club with more points stays ahead",
         false,
         {{"Da", 5, 0, 9, 0}, {"Mehr", 7, 0, 0, 3, true}},
         {"Mehr", "Da"}},
        {"two withdrawn clubs with equal points keep their order",
         false,
         {{"Zweiter", 5, 0, 0, 9, true}, {"Erster", 5, 0, 9, 0, true}},
         {"Zweiter", "Erster"}},
        {"withdrawn clubs tied on points stay where the selection sort leaves them",
         false,
         {{"Erster", 5, 0, 0, 0, true}, {"Zweiter", 5, 0, 0, 0, true}, {"Vorn", 7, 0, 0, 0}},
         {"Vorn", "Zweiter", "=Erster"}},
        {"the same under the goal quotient",
         true,
         {{"Erster", 5, 0, 0, 0, true}, {"Zweiter", 5, 0, 0, 0, true}, {"Vorn", 7, 0, 0, 0}},
         {"Vorn", "Zweiter", "=Erster"}},
        {"rows equal down to the name",
         false,
         {{"Gleich", 5, 0, 1, 1}, {"Gleich", 5, 0, 1, 1}, {"Vorn", 7, 0, 0, 0}},
         {"Vorn", "Gleich", "=Gleich"}},
        {"fewer minus points first", false, {{"Viel", 10, 8, 9, 1}, {"Wenig", 10, 4, 1, 9}}, {"Wenig", "Viel"}},
        {"no goals against beats any quotient",
         true,
         {{"Zwanzig", 4, 0, 20, 5}, {"Zehn", 4, 0, 10, 0}},
         {"Zehn", "Zwanzig"}},
        {"equal quotient: more goals for", true, {{"Vier", 4, 0, 4, 2}, {"Acht", 4, 0, 8, 4}}, {"Acht", "Vier"}},
        {"without goals against: more goals for, then name",
         true,
         {{"Drei", 2, 0, 3, 0}, {"Null", 2, 0, 0, 0}, {"Fuenf", 2, 0, 5, 0}, {"Auch", 2, 0, 3, 0}},
         {"Fuenf", "Auch", "=Drei", "Null"}},
        {"the quotient decides before the goals for; none scored is quotient 0",
         true,
         {{"Keins", 3, 0, 0, 2}, {"Viele", 3, 0, 9, 6}, {"Wenige", 3, 0, 2, 1}},
         {"Wenige", "Viele", "Keins"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SaisonDaten.Torquotient = f.quotient ? 1 : 0;
        std::vector<TTabellenZeile> zeilen = zeilenAus(f.zeilen);
        TSpieltagTabelleNeu::SortiereTabelle(static_cast<int>(f.zeilen.size()), zeilen);
        Text namen;
        for (std::size_t i = 1; i < zeilen.size(); ++i) {
            namen.push_back((zeilen[i].EigenerRang ? "" : "=") + zeilen[i].Name.str());
        }
        EXPECT_EQ(namen, f.erwartet);
    }
}

// The ordering rule of the table written out plainly: a selection sort over rows 1 to n in
// which a later row replaces the best so far only when it ranks strictly higher.
void referenzSortierung(std::vector<TTabellenZeile>& z, bool quotient) {
    // True when the candidate `k` ranks strictly above `b`, the best row so far. Equal rows give
    // false and leave the earlier one in the lead.
    const auto hoeher = [&](const TTabellenZeile& k, const TTabellenZeile& b) {
        if (k.Punkte != b.Punkte) return k.Punkte > b.Punkte;
        // With equal points, a withdrawal on either side ends the comparison: an active club beats
        // a withdrawn one, and two withdrawn clubs are equal whatever their goals.
        if (b.Zurueckgezogen || k.Zurueckgezogen) return b.Zurueckgezogen && !k.Zurueckgezogen;
        if (k.Minuspunkte != b.Minuspunkte) return k.Minuspunkte < b.Minuspunkte;
        if (quotient) {
            // The order of these tests matters: after the first two, either both clubs have goals
            // against or neither has. If neither has, the quotient is skipped and the goals scored
            // decide, as in 5:0 before 3:0.
            if (k.Gegentore == 0 && b.Gegentore != 0) return true;
            if (b.Gegentore == 0 && k.Gegentore != 0) return false;
            if (k.Gegentore != 0 && k.Torquotient != b.Torquotient) return k.Torquotient > b.Torquotient;
        } else if (k.Tordifferenz != b.Tordifferenz) {
            return k.Tordifferenz > b.Tordifferenz;
        }
        if (k.Tore != b.Tore) return k.Tore > b.Tore;
        // `std::string` compares bytes as unsigned values, so letters outside ASCII come after the
        // plain ones.
        return k.Name.str() < b.Name.str();
    };
    for (std::size_t i = 1; i < z.size(); ++i) {
        std::size_t beste = i;
        for (std::size_t j = i + 1; j < z.size(); ++j) {
            if (hoeher(z[j], z[beste])) beste = j;
        }
        // The swap sends the row from place i to where the best one stood, past rows it may equal.
        // That order of equals is part of what is expected, so a stable sort would not give the
        // same table.
        std::swap(z[i], z[beste]);
    }
    // Runs after the sort, compares a row with its neighbour above and begins at row 2, so row 1
    // keeps the mark it came with. Points, minus points and both goal counts must agree; 6:4 and
    // 5:3 have the same difference but separate ranks.
    for (std::size_t k = 2; k < z.size(); ++k) {
        const bool gleich = z[k].Punkte == z[k - 1].Punkte && z[k].Minuspunkte == z[k - 1].Minuspunkte &&
                            z[k].Tore == z[k - 1].Tore && z[k].Gegentore == z[k - 1].Gegentore;
        z[k].EigenerRang = gleich ? 0 : 1;
    }
}

// How `zufallsTabelle` draws its rows.
struct Zufallsart {
    int namen;                 // one-letter names from the first `namen` letters
    int punkteBis;             // points from -2 to this
    int zurueckJe;             // about one row in this many withdrawn
    int faktor = 1;            // points and goals times this
    bool rangGezogen = false;  // the rank mark drawn too (else 1)
};

// A table of rows 1 to n (row 0 unused) for clubs 1 to n, drawn so that ties of every kind occur.
std::vector<TTabellenZeile> zufallsTabelle(std::mt19937& zufall, int n, const Zufallsart& art) {
    const auto wert = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    std::vector<TTabellenZeile> zeilen(static_cast<std::size_t>(n) + 1);
    ClearTabellenZeilen(zeilen, static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        TTabellenZeile& z = zeilen[static_cast<std::size_t>(i)];
        z.VereinsNummer = static_cast<std::uint16_t>(i);
        z.EigenerRang = art.rangGezogen ? static_cast<std::uint8_t>(wert(0, 1)) : std::uint8_t{1};
        const char name[2] = {static_cast<char>('A' + wert(0, art.namen - 1)), 0};
        z.Name.set(name);
        // Points may be negative, as after a deduction, and so may the goals scored below. The
        // factor stretches the values without breaking ties: with 1500, points of 5 become 7500.
        z.Punkte = wert(-2, art.punkteBis) * art.faktor;
        z.Minuspunkte = wert(0, 2) * art.faktor;
        z.Tore = wert(-1, 3) * art.faktor;
        z.Gegentore = wert(0, 3) * art.faktor;
        z.Zurueckgezogen = wert(0, art.zurueckJe - 1) == 0 ? 1 : 0;
        // Both values are derived from the goals just stored, factor included, so that a row does
        // not contradict itself.
        z.Tordifferenz = z.Tore - z.Gegentore;
        z.Torquotient = z.Tore == 0 || z.Gegentore == 0 ? 0.0 : double(z.Tore) / z.Gegentore;
    }
    return zeilen;
}

// Each round draws a table, sorts one copy with the plain rule and the other with the sort under
// test, and compares club and rank mark place by place. Clubs are numbered by their drawn row, so
// the number also tells where a row came from.
TEST_F(Tabellen, TheSortAgreesWithThePlainRuleOnManyTablesFullOfTies) {
    std::mt19937 zufall(20240817);
    const auto wert = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int runde = 0; runde < 3000; ++runde) {
        const bool quotient = runde % 3 == 0;
        SaisonDaten.Torquotient = quotient ? 1 : 0;
        // Every seventh round draws 33 to 60 rows and the others 1 to 24, so that short tables and
        // ones of more than 32 rows both occur.
        const int n = runde % 7 == 0 ? wert(33, 60) : wert(1, 24);
        std::vector<TTabellenZeile> zeilen = zufallsTabelle(zufall, n, {.namen = 4, .punkteBis = 4, .zurueckJe = 6});
        std::vector<TTabellenZeile> erwartet = zeilen;
        referenzSortierung(erwartet, quotient);
        TSpieltagTabelleNeu::SortiereTabelle(n, zeilen);
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(zeilen[static_cast<std::size_t>(i)].VereinsNummer,
                      erwartet[static_cast<std::size_t>(i)].VereinsNummer)
                << "round " << runde << ", place " << i;
            ASSERT_EQ(zeilen[static_cast<std::size_t>(i)].EigenerRang,
                      erwartet[static_cast<std::size_t>(i)].EigenerRang)
                << "round " << runde << ", place " << i;
        }
        // Sorting the sorted table again changes nothing, as it does for the selection sort.
        referenzSortierung(erwartet, quotient);
        TSpieltagTabelleNeu::SortiereTabelle(n, zeilen);
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(zeilen[static_cast<std::size_t>(i)].VereinsNummer,
                      erwartet[static_cast<std::size_t>(i)].VereinsNummer)
                << "round " << runde << " again, place " << i;
        }
    }
}

// Counts at the edges of what the quick sort packs into one number (points, minus points, goal
// difference and goals for from -2048 to 2047 each) and just beyond them: one row of each random
// table gets the value, a neighbour the value next to it, and the table comes out as the plain
// rule orders it. A value packed although it does not fit would spill into the next field up.
TEST_F(Tabellen, CountsAtTheEdgesOfThePackedSortKeys) {
    enum class Feld { Punkte, Minuspunkte, Tordifferenz, Tore };
    struct Fall {
        Feld feld;
        int wert;
    };
    // The values for minus points lie one higher than those of the other fields. Fewer minus
    // points rank higher, and negated, -2047 and 2048 become 2047 and -2048, the ends of the
    // range; -2048 and 2049 lie just outside.
    constexpr std::array<Fall, 16> faelle{{
        {Feld::Punkte, -2049}, {Feld::Punkte, -2048}, {Feld::Punkte, 2047}, {Feld::Punkte, 2048},
        {Feld::Minuspunkte, -2047}, {Feld::Minuspunkte, -2048}, {Feld::Minuspunkte, 2048},
        {Feld::Minuspunkte, 2049}, {Feld::Tordifferenz, -2049}, {Feld::Tordifferenz, -2048},
        {Feld::Tordifferenz, 2047}, {Feld::Tordifferenz, 2048}, {Feld::Tore, -2049}, {Feld::Tore, -2048},
        {Feld::Tore, 2047}, {Feld::Tore, 2048},
    }};
    // Sets one field and brings the goals in line with it, so that the difference recomputed at
    // the end still fits. For a goal difference the goals against become 0, and the goals for then
    // carry the value too.
    const auto setze = [](TTabellenZeile& z, Feld feld, int wert) {
        switch (feld) {
            case Feld::Punkte: z.Punkte = wert; break;
            case Feld::Minuspunkte: z.Minuspunkte = wert; break;
            case Feld::Tordifferenz:
                z.Gegentore = 0;
                z.Tore = wert;
                break;
            case Feld::Tore:
                // Keeps the row's old difference: with a difference of 2, 2048 goals for need 2046
                // against, and the subtraction below gives 2 again. The test value thus acts
                // through the goals for alone.
                z.Gegentore = wert - z.Tordifferenz;
                z.Tore = wert;
                break;
        }
        z.Tordifferenz = z.Tore - z.Gegentore;
        z.Torquotient = z.Tore == 0 || z.Gegentore == 0 ? 0.0 : double(z.Tore) / z.Gegentore;
    };
    std::mt19937 zufall(20261216);
    SaisonDaten.Torquotient = 0;
    for (const Fall& fall : faelle) {
        for (int runde = 0; runde < 300; ++runde) {
            const int n = std::uniform_int_distribution<int>(2, 24)(zufall);
            // Withdrawn clubs with equal points are not compared further, so odd rounds draw next
            // to none and the lower fields come into play.
            std::vector<TTabellenZeile> zeilen =
                zufallsTabelle(zufall, n, {.namen = 5, .punkteBis = 3, .zurueckJe = runde % 2 == 0 ? 9 : 1000});
            const auto zeile = [&] { return std::uniform_int_distribution<std::size_t>(1, zeilen.size() - 1)(zufall); };
            setze(zeilen[zeile()], fall.feld, fall.wert);
            // The second value lies one nearer to zero: 2048 is paired with 2047, one on each side
            // of the limit. Both draws may hit the same row, in which case the second value
            // stands.
            setze(zeilen[zeile()], fall.feld, fall.wert + (fall.wert < 0 ? 1 : -1));
            std::vector<TTabellenZeile> erwartet = zeilen;
            referenzSortierung(erwartet, false);
            std::vector<std::uint16_t> reihenfolge;
            TSpieltagTabelleNeu::SortiereTabelle(n, zeilen, reihenfolge);
            for (std::size_t p = 1; p < zeilen.size(); ++p) {
                ASSERT_EQ(zeilen[p].VereinsNummer, erwartet[p].VereinsNummer)
                    << "value " << fall.wert << " of field " << static_cast<int>(fall.feld) << ", round " << runde
                    << ", place " << p;
                ASSERT_EQ(zeilen[p].EigenerRang, erwartet[p].EigenerRang) << "value " << fall.wert << ", place " << p;
                // Entry p - 1 is the zero-based row that the club in place p came from. Clubs were
                // numbered by row, so adding 1 must give the club number.
                ASSERT_EQ(reihenfolge[p - 1] + 1, zeilen[p].VereinsNummer) << "value " << fall.wert << ", place " << p;
            }
        }
    }
}

// A guess of the order (shuffled, sorted, reversed, or no order of the rows at all) changes
// nothing: the rows come out as the plain rule orders them, and the order given back names for
// each place the row that came from there. Counts reach far beyond those of a season in some
// rounds, ties of every kind in all.
TEST_F(Tabellen, AGuessOfTheOrderChangesNothing) {
    std::mt19937 zufall(20261214);
    const auto wert = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int runde = 0; runde < 2000; ++runde) {
        const bool quotient = runde % 5 == 0;
        SaisonDaten.Torquotient = quotient ? 1 : 0;
        const int n = runde % 9 == 0 ? wert(33, 50) : wert(1, 24);
        // With 1500 the points reach 7500, far outside the range of -2048 to 2047 in which values
        // are packed; the other rounds stay well inside it.
        const int faktor = runde % 4 == 0 ? 1500 : 1;
        std::vector<TTabellenZeile> zeilen =
            zufallsTabelle(zufall, n, {.namen = 5, .punkteBis = 5, .zurueckJe = 7, .faktor = faktor});
        std::vector<TTabellenZeile> erwartet = zeilen;
        referenzSortierung(erwartet, quotient);

        // A guess lists zero-based row numbers, while the rows themselves count from 1: entry 0
        // means the row at index 1.
        std::vector<std::uint16_t> gemischt(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < gemischt.size(); ++i) gemischt[i] = static_cast<std::uint16_t>(i);
        std::shuffle(gemischt.begin(), gemischt.end(), zufall);
        std::vector<std::uint16_t> sortiert;
        for (int i = 1; i <= n; ++i) {
            // The right answer itself as a guess: the club numbers in the plain order, less 1.
            sortiert.push_back(static_cast<std::uint16_t>(erwartet[static_cast<std::size_t>(i)].VereinsNummer - 1));
        }
        std::vector<std::uint16_t> doppelt = gemischt;
        // With a single row, first and last entry are the same and nothing is doubled; for n = 1
        // the list below therefore uses the entry 7, which names no row of that table.
        doppelt.back() = doppelt.front();
        std::vector<std::uint16_t> zuGross = gemischt;
        zuGross.front() = static_cast<std::uint16_t>(n);
        const std::vector<std::pair<const char*, std::vector<std::uint16_t>>> vermutungen = {
            {"shuffled", gemischt},
            {"sorted", sortiert},
            {"reversed", std::vector<std::uint16_t>(sortiert.rbegin(), sortiert.rend())},
            {"empty", {}},
            {"one row short", std::vector<std::uint16_t>(gemischt.begin(), gemischt.end() - 1)},
            {"a row twice", n > 1 ? doppelt : std::vector<std::uint16_t>{7}},
            {"a row beyond the table", zuGross},
        };
        for (const auto& [was, vermutung] : vermutungen) {
            std::vector<TTabellenZeile> tabelle = zeilen;
            // The vector goes in as the guess and comes back as the order found, with n entries
            // even if the guess was empty or short.
            std::vector<std::uint16_t> reihenfolge = vermutung;
            TSpieltagTabelleNeu::SortiereTabelle(n, tabelle, reihenfolge);
            ASSERT_EQ(reihenfolge.size(), static_cast<std::size_t>(n)) << "round " << runde << ", " << was;
            for (int i = 1; i <= n; ++i) {
                const auto p = static_cast<std::size_t>(i);
                ASSERT_EQ(tabelle[p].VereinsNummer, erwartet[p].VereinsNummer)
                    << "round " << runde << ", " << was << ", place " << i;
                ASSERT_EQ(tabelle[p].EigenerRang, erwartet[p].EigenerRang)
                    << "round " << runde << ", " << was << ", place " << i;
                ASSERT_EQ(reihenfolge[p - 1] + 1, tabelle[p].VereinsNummer)
                    << "round " << runde << ", " << was << ", place " << i;
            }
        }
    }
}

// A sorted table with the rows of one stretch out of place (two rows swapped, or the stretch
// turned around) for every stretch: the rows before and after it stay where they are and keep
// every field, the stretch comes out as the plain rule orders it. Tables of up to 32 rows and
// longer ones; rows after those sorted stay as they are.
TEST_F(Tabellen, RowsOutOfPlaceInOneStretchOfASortedTable) {
    std::mt19937 zufall(20261216);
    // Puts the stored fields into one text, so that a row changed on its way shows up, and not
    // just a row in the wrong place. Difference and quotient are left out; they were derived from
    // the goals.
    const auto felder = [](const TTabellenZeile& z) {
        return std::to_string(z.EigenerRang) + " " + std::to_string(z.VereinsNummer) + " " + z.Name.str() + " " +
               std::to_string(z.Punkte) + " " + std::to_string(z.Minuspunkte) + " " + std::to_string(z.Tore) + ":" +
               std::to_string(z.Gegentore) + " " + std::to_string(z.Zurueckgezogen);
    };
    for (const int n : {2, 3, 18, 32, 33, 40}) {
        SaisonDaten.Torquotient = 0;
        // Draws two rows more than are sorted. They must stay untouched behind the table, however
        // high they would rank, and `dahinter` keeps them for the comparison.
        std::vector<TTabellenZeile> sortiert =
            zufallsTabelle(zufall, n + 2, {.namen = 26, .punkteBis = 60, .zurueckJe = 50});
        const std::vector<TTabellenZeile> dahinter(sortiert.end() - 2, sortiert.end());
        TSpieltagTabelleNeu::SortiereTabelle(n, sortiert);
        for (int von = 1; von <= n; ++von) {
            for (int bis = von + 1; bis <= n; ++bis) {
                for (const bool gedreht : {false, true}) {
                    std::vector<TTabellenZeile> zeilen = sortiert;
                    if (gedreht) {
                        // The end given to `std::reverse` is exclusive, so rows `von` to `bis` are
                        // turned. For two neighbours this equals the swap.
                        std::reverse(zeilen.begin() + von, zeilen.begin() + bis + 1);
                    } else {
                        std::swap(zeilen[static_cast<std::size_t>(von)], zeilen[static_cast<std::size_t>(bis)]);
                    }
                    // Cut to rows 0 to n, because `referenzSortierung` sorts up to the end of the
                    // vector it gets and would draw in the two rows behind.
                    std::vector<TTabellenZeile> erwartet(zeilen.begin(), zeilen.begin() + n + 1);
                    referenzSortierung(erwartet, false);
                    TSpieltagTabelleNeu::SortiereTabelle(n, zeilen);
                    const std::string spur = std::to_string(n) + " rows, " + (gedreht ? "turned " : "swapped ") +
                                             std::to_string(von) + " to " + std::to_string(bis);
                    for (int i = 1; i <= n; ++i) {
                        ASSERT_EQ(felder(zeilen[static_cast<std::size_t>(i)]),
                                  felder(erwartet[static_cast<std::size_t>(i)]))
                            << spur << ", place " << i;
                    }
                    ASSERT_EQ(felder(zeilen[static_cast<std::size_t>(n) + 1]), felder(dahinter[0])) << spur;
                    ASSERT_EQ(felder(zeilen[static_cast<std::size_t>(n) + 2]), felder(dahinter[1])) << spur;
                }
            }
        }
    }
}

// Sorting into a table of its own gives what sorting a copy in place gives, for every guess, for
// part of the rows (the rows after `vereine` stay where they are) and whatever the table held
// before; the rows sorted from stay as they were.
TEST_F(Tabellen, SortingIntoATableEqualsSortingACopy) {
    std::mt19937 zufall(20261215);
    const auto wert = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    const auto felder = [](const std::vector<TTabellenZeile>& zeilen) {
        std::vector<std::string> text;
        for (const TTabellenZeile& z : zeilen) {
            text.push_back(std::to_string(z.EigenerRang) + " " + std::to_string(z.VereinsNummer) + " " + z.Name.str() +
                           " " + std::to_string(z.Punkte) + " " + std::to_string(z.Minuspunkte) + " " +
                           std::to_string(z.Tore) + ":" + std::to_string(z.Gegentore) + " " +
                           std::to_string(z.Zurueckgezogen));
        }
        return text;
    };
    for (int runde = 0; runde < 1500; ++runde) {
        const bool quotient = runde % 5 == 0;
        SaisonDaten.Torquotient = quotient ? 1 : 0;
        // Zero rows are possible: the table then consists of row 0 alone, and the sort must cope
        // with n = 0.
        const int zeilenZahl = runde % 9 == 0 ? wert(33, 50) : wert(0, 24);
        // In every fourth round n may be smaller than the table, and the rows after n must appear
        // unsorted behind the sorted ones.
        const int n = runde % 4 == 0 ? wert(0, zeilenZahl) : zeilenZahl;
        // The rank marks are drawn too, because the first row and the rows after n keep theirs;
        // marks of 1 throughout would hide one that got lost.
        std::vector<TTabellenZeile> zeilen =
            zufallsTabelle(zufall, zeilenZahl, {.namen = 5, .punkteBis = 5, .zurueckJe = 7, .rangGezogen = true});
        std::vector<std::uint16_t> gemischt(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < gemischt.size(); ++i) gemischt[i] = static_cast<std::uint16_t>(i);
        std::shuffle(gemischt.begin(), gemischt.end(), zufall);
        const std::vector<std::pair<const char*, std::vector<std::uint16_t>>> vermutungen = {
            {"shuffled", gemischt}, {"empty", {}}, {"a row beyond the table", {static_cast<std::uint16_t>(n)}}};
        const std::vector<TTabellenZeile> vorher = zeilen;
        for (const auto& [was, vermutung] : vermutungen) {
            std::vector<TTabellenZeile> kopie = zeilen;
            std::vector<std::uint16_t> reihenfolgeKopie = vermutung;
            TSpieltagTabelleNeu::SortiereTabelle(n, kopie, reihenfolgeKopie);
            // The target starts with zero to three stale rows. Their number and content must not
            // matter: afterwards the table has to equal the copy sorted in place, row 0 and the
            // rows after n included.
            std::vector<TTabellenZeile> tabelle(static_cast<std::size_t>(wert(0, 3)), zeilen.back());
            std::vector<std::uint16_t> reihenfolge(static_cast<std::size_t>(n), 0);
            TSpieltagTabelleNeu::SortiereInTabelle(n, zeilen, vermutung, reihenfolge, tabelle);
            ASSERT_EQ(felder(tabelle), felder(kopie)) << "round " << runde << ", " << was;
            ASSERT_EQ(reihenfolge, reihenfolgeKopie) << "round " << runde << ", " << was;
            // The guess and the order found in the same numbers.
            if (vermutung.size() == static_cast<std::size_t>(n)) {
                // Guess and result share the same memory here, so entries of the guess must not be
                // lost when the result is written. This is tried just for guesses of n entries,
                // since the result needs that much room.
                std::vector<std::uint16_t> dieselbe = vermutung;
                std::vector<TTabellenZeile> zweite;
                TSpieltagTabelleNeu::SortiereInTabelle(n, zeilen, dieselbe, dieselbe, zweite);
                ASSERT_EQ(felder(zweite), felder(kopie)) << "round " << runde << ", " << was;
                ASSERT_EQ(dieselbe, reihenfolgeKopie) << "round " << runde << ", " << was;
            }
            ASSERT_EQ(felder(zeilen), felder(vorher)) << "round " << runde << ", " << was;
        }
    }
}

TEST_F(Tabellen, TablesOfManyClubsAsTheAllTimeTableBuildsThem) {
    // 40 clubs with scattered numbers; each club i plays club 41 - i once, the lower number at
    // home, and wins by i goals to none when i is even, loses 0 : 1 when it is odd.
    SaisonDaten.SpieleProSpieltag = 12;
    // The rows are built by hand and `BerechneTabelle` is called directly, so the 40 clubs do not
    // pass through the season's list of clubs.
    std::vector<TTabellenZeile> zeilen(41);
    ClearTabellenZeilen(zeilen, 40);
    // Club 1 becomes 65, club 2 becomes 130 and club 40 becomes 2561: numbers far apart and larger
    // than the table, so a row cannot be found by using the number as its index.
    const auto nummer = [](int i) { return static_cast<std::uint16_t>(64 * i + (i % 3)); };
    for (int i = 1; i <= 40; ++i) {
        zeilen[static_cast<std::size_t>(i)].VereinsNummer = nummer(i);
        char name[8];
        std::snprintf(name, sizeof name, "V%02d", i);
        zeilen[static_cast<std::size_t>(i)].Name.set(name);
    }
    TSpieltagsSpiele spiele{};
    int k = 0;
    int spieltag = 1;
    // Adds the collected matches to the running table and then clears them; otherwise the next
    // call would count them again. The twenty matches go in as one matchday of twelve and one of
    // eight.
    const auto abschliessen = [&] {
        TSpieltagTabelleNeu::BerechneTabelle(spieltag, 40, 3, 1, Tabellenart::Standard, spiele, zeilen);
        spiele = TSpieltagsSpiele{};
        k = 0;
        ++spieltag;
    };
    for (int i = 1; i <= 20; ++i) {
        TTabellenSpiel& s = spiele[static_cast<std::size_t>(++k)];
        s.Spielstatus = 1;
        s.HeimVerein = nummer(i);
        s.GastVerein = nummer(41 - i);
        // Club 2 beats club 39 by 2:0, and club 1 loses 0:1 to club 40. The goal differences thus
        // reach from 20 down to -20.
        s.HeimTore = static_cast<std::uint8_t>(i % 2 == 0 ? i : 0);
        s.GastTore = static_cast<std::uint8_t>(i % 2 == 0 ? 0 : 1);
        if (k == 12) abschliessen();
    }
    abschliessen();
    TSpieltagTabelleNeu::SortiereTabelle(40, zeilen);
    // Winners by their margin (20 down to 2), then the ten away winners by 1:0 (by name), then
    // the ten home losers by 0:1 (by name), then the losers by their margin.
    std::vector<std::string> erwartet;
    for (int i = 20; i >= 2; i -= 2) erwartet.push_back("V" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    // A club from 21 on met club 41 - i as guest; if that number is odd, the guest won 1:0. These
    // are clubs 22, 24 and so on up to 40.
    for (int i = 21; i <= 40; ++i) {
        if ((41 - i) % 2 == 1) erwartet.push_back("V" + std::to_string(i));
    }
    for (int i = 1; i <= 19; i += 2) erwartet.push_back("V" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    // Club 39 lost 0:2 and club 21 lost 0:20, so counting down runs from the smallest defeat to
    // the largest.
    for (int i = 39; i >= 21; i -= 2) erwartet.push_back("V" + std::to_string(i));
    std::vector<std::string> namen;
    for (int i = 1; i <= 40; ++i) namen.push_back(zeilen[static_cast<std::size_t>(i)].Name.str());
    EXPECT_EQ(namen, erwartet);
    EXPECT_EQ(zeilen[1].Punkte, 3);
    EXPECT_EQ(zeilen[1].Tore, 20);
    EXPECT_EQ(zeilen[40].Gegentore, 20);
    // Places 1 to 10 belong to the home winners; place 11 is V22 and place 12 is V24, equal in
    // everything but the name.
    EXPECT_EQ(zeilen[12].EigenerRang, 0);  // the away winners by 1:0 share a rank
}

TEST_F(Tabellen, TheFirstRowKeepsTheRankMarkItsCallerGave) {
    std::vector<TTabellenZeile> zeilen = zeilenAus({{"B", 1, 0, 1, 0}, {"A", 3, 0, 1, 0}});
    // `zeilenAus` sets the marks to 1, so they are turned to 0 here to tell a kept mark from a
    // computed one.
    zeilen[1].EigenerRang = 0;
    zeilen[2].EigenerRang = 0;
    TSpieltagTabelleNeu::SortiereTabelle(2, zeilen);
    EXPECT_EQ(zeilen[1].Name.str(), "A");
    EXPECT_EQ(zeilen[1].EigenerRang, 0);  // the row that was in place 1 before carries its mark along
    EXPECT_EQ(zeilen[2].EigenerRang, 1);
}

// Clubs 1 "A", 2 "B", 3 "C", 4 "D"; matchday 1: A-B (101) and C-D (102); matchday 2: B-A (201)
// and D-C (202).
class Urteile : public TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        // The season has two matchdays and the second is the current one, so tables from 1 to 2
        // cover it whole.
        SaisonDaten.AnzahlSpieltage = 2;
        SaisonDaten.AktuellerSpieltag = 2;
    }
};

TEST_F(Urteile, MatchRulingsCountAsTheTableKindSays) {
    struct Fall {
        const char* was;
        // The season data of a case is built by a function and not at once, because the loop has
        // to clear the season first; building the cases up front would mix their matches.
        std::function<void()> aufbau;
        Text standard;
        Text heim;
        Text auswaerts;
    };
    const auto einSpiel = [](int heimTore, int gastTore, std::uint8_t status) {
        // The inner function copies the goals and the status: it runs after the outer call has
        // returned, when references to the parameters would no longer hold.
        return [=] {
            spiel(1, 1, 101, 1, 2, heimTore, gastTore, status);
            spiel(1, 2, 102, 3, 4, 0, 0, 0);
        };
    };
    const Fall faelle[] = {
        {"points ruling X0 on a played 1:2: the home club gets the win, no goals are counted",
         [&] {
             einSpiel(1, 2, 1)();
             // The home club gets a match, a win and 3 points, while the 1:2 goals drop out; the
             // home and away tables leave the match out altogether.
             urteile({{.art = 4, .spieltag = 1, .verein1 = 1, .verein2 = 2, .spielNummer = 101, .wertung = "X0"}});
         },
         {"A 1 1-0-0 0:0 3:0", "B 1 0-0-1 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"}},
        {"points ruling 0X on an open match",
         [&] {
             einSpiel(0, 0, 0)();
             urteile({{.art = 4, .spieltag = 1, .verein1 = 1, .verein2 = 2, .spielNummer = 101, .wertung = "0X"}});
         },
         {"B 1 1-0-0 0:0 3:0", "A 1 0-0-1 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"}},
        {"null points on a 3:1: both lose, the goals count, no points",
         [&] {
             einSpiel(3, 1, 1)();
             // A and B both have 0 points, so the 3:1 decides: A stands before the clubs without a
             // match, and B with its difference of -2 behind them.
             urteile(
                 {{.art = 6, .spieltag = 1, .verein1 = 1, .verein2 = 2, .spielNummer = 101, .tore1 = 3, .tore2 = 1}});
         },
         {"A 1 0-0-1 3:1 0:0", "C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "B 1 0-0-1 1:3 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"}},
        {"result ruling on an open match counts with the ruled goals in every kind",
         [&] {
             einSpiel(0, 0, 0)();
             // The match has status 0, and the ruled 0:2 still counts like a played result, in the
             // home and away tables too, in contrast to a points ruling.
             urteile(
                 {{.art = 2, .spieltag = 1, .verein1 = 1, .verein2 = 2, .spielNummer = 101, .tore1 = 0, .tore2 = 2}});
         },
         {"B 1 1-0-0 2:0 3:0", "C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "A 1 0-0-1 0:2 0:0"},
         {"B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "A 1 0-0-1 0:2 0:0"},
         {"B 1 1-0-0 2:0 3:0", "A 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"}},
        {"result ruling on a played 1:1 replaces the result",
         [&] {
             einSpiel(1, 1, 1)();
             urteile(
                 {{.art = 2, .spieltag = 1, .verein1 = 1, .verein2 = 2, .spielNummer = 101, .tore1 = 2, .tore2 = 0}});
         },
         {"A 1 1-0-0 2:0 3:0", "C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:2 0:0"},
         {"A 1 1-0-0 2:0 3:0", "B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:2 0:0"}},
        {"an annulment ruling against C voids all its matches on every matchday in every kind",
         [&] {
             spiel(1, 1, 101, 1, 2, 2, 0);
             spiel(1, 2, 102, 3, 4, 5, 0);
             spiel(2, 1, 201, 4, 3, 0, 1);
             // The ruling names matchday 1 alone, yet the match of matchday 2 is voided too; C is
             // left with 0 matches in the three tables.
             urteile({{.art = 11, .spieltag = 0, .verein1 = 3, .vonSpieltag = 1, .bisSpieltag = 1}});
         },
         {"A 1 1-0-0 2:0 3:0", "C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:2 0:0"},
         {"A 1 1-0-0 2:0 3:0", "B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"A 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:2 0:0"}},
        {"goals deducted and a table correction apply from their matchday on, in the standard table only",
         [&] {
             spiel(1, 1, 101, 1, 2, 2, 0);
             spiel(1, 2, 102, 3, 4, 1, 1);
             // A's 2 goals less 3 make -1, and its points stay. The correction adds 2:1 to D's 1:1
             // and gives 3:2, which puts D before C with its difference of 0.
             urteile({{.art = 8, .spieltag = 2, .verein1 = 1, .torabzug = 3},
                      {.art = 7, .spieltag = 2, .verein1 = 4, .tore1 = 2, .tore2 = 1}});
         },
         {"A 1 1-0-0 -1:0 3:0", "D 1 0-1-0 3:2 1:0", "C 1 0-1-0 1:1 1:0", "B 1 0-0-1 0:2 0:0"},
         {"A 1 1-0-0 2:0 3:0", "C 1 0-1-0 1:1 1:0", "B 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"},
         {"D 1 0-1-0 1:1 1:0", "A 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:2 0:0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ClearSpieltage();
        urteile({});
        f.aufbau();
        EXPECT_EQ(tabellenText(tabelle(Tabellenart::Standard, 1, 2)), f.standard) << "Standardtabelle";
        EXPECT_EQ(tabellenText(tabelle(Tabellenart::Heim, 1, 2)), f.heim) << "Heimtabelle";
        EXPECT_EQ(tabellenText(tabelle(Tabellenart::Auswaerts, 1, 2)), f.auswaerts) << "Auswärtstabelle";
    }
}

TEST_F(Urteile, DeductionsWaitForTheirMatchday) {
    spiel(1, 1, 101, 1, 2, 2, 0);
    spiel(2, 1, 201, 2, 1, 0, 0);
    urteile({{.art = 1, .spieltag = 2, .verein1 = 1, .punktabzug = 1},
             {.art = 8, .spieltag = 2, .verein1 = 1, .torabzug = 1}});
    // The rulings are in place already, but their matchday 2 lies beyond the range added here.
    const std::vector<TTabellenZeile> nachEins = tabelle(Tabellenart::Standard, 1, 1);
    EXPECT_EQ(zeilenText(nachEins[1]), "A 1 1-0-0 2:0 3:0");
    const std::vector<TTabellenZeile> nachZwei = tabelle(Tabellenart::Standard, 1, 2);
    // A win for 3 and a draw for 1, less the 1 deducted, leave 3 points; of 2 goals, 1 is
    // deducted.
    EXPECT_EQ(zeilenText(nachZwei[1]), "A 2 1-1-0 1:0 3:0");
    EXPECT_EQ(nachZwei[1].Tordifferenz, 1);
}

TEST_F(Urteile, GoalsDeductedMoveTheQuotientToo) {
    SaisonDaten.Torquotient = 1;
    spiel(1, 1, 101, 1, 2, 4, 2);
    spiel(1, 2, 102, 3, 4, 3, 3);
    // A keeps 4 - 3 = 1 goal against 2 conceded, so its quotient drops from 2 to 0.5. Its 3 points
    // still keep it in first place.
    urteile({{.art = 8, .spieltag = 1, .verein1 = 1, .torabzug = 3}});
    const std::vector<TTabellenZeile> t = tabelle(Tabellenart::Standard, 1, 1);
    EXPECT_EQ(zeilenText(t[1]), "A 1 1-0-0 1:2 3:0");
    EXPECT_DOUBLE_EQ(t[1].Torquotient, 0.5);
}

TEST_F(Urteile, BonusPointsCountInEveryKind) {
    SaisonDaten.Punktesystem.set("210");
    spiel(1, 1, 101, 1, 2, 1, 0);
    spiel(2, 1, 201, 3, 4, 0, 0, 0);
    // Under "210" a bonus raises the points and lowers the minus points by the same amount: A's
    // 2:0 with 2 more becomes 4:-2, and B's 0:2 with -1 becomes -1:3. Match 201 is open, and D
    // still gets its point. In the home table B has no match but shows -1:1.
    bonuspunkte({bonus(1, 101, 1, 2, 2, -1), bonus(2, 201, 3, 4, 0, 1)});
    struct Fall {
        Tabellenart art;
        Text erwartet;
    };
    const Fall faelle[] = {
        {Tabellenart::Standard,
         {"A 1 1-0-0 1:0 4:-2", "D 0 0-0-0 0:0 1:-1", "C 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:1 -1:3"}},
        {Tabellenart::Heim, {"A 1 1-0-0 1:0 4:-2", "D 0 0-0-0 0:0 1:-1", "C 0 0-0-0 0:0 0:0", "B 0 0-0-0 0:0 -1:1"}},
        {Tabellenart::Auswaerts,
         {"A 0 0-0-0 0:0 2:-2", "D 0 0-0-0 0:0 1:-1", "C 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:1 -1:3"}},
        {Tabellenart::Vorrunde,
         {"A 1 1-0-0 1:0 4:-2", "D 0 0-0-0 0:0 1:-1", "C 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:1 -1:3"}},
        {Tabellenart::Rueckrunde,
         {"A 1 1-0-0 1:0 4:-2", "D 0 0-0-0 0:0 1:-1", "C 0 0-0-0 0:0 0:0", "B 1 0-0-1 0:1 -1:3"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(TabellenartText(f.art).toStdString());
        // The range 1 to 2 is passed in and not derived from the kind, so the tables of the two
        // halves equal the standard table here.
        EXPECT_EQ(tabellenText(tabelle(f.art, 1, 2)), f.erwartet);
    }
}

TEST_F(Urteile, HomeAndAwayTablesCountOnlyTheirSide) {
    spiel(1, 1, 101, 1, 2, 2, 0);
    spiel(1, 2, 102, 3, 4, 0, 3);
    spiel(2, 1, 201, 2, 1, 1, 1);
    spiel(2, 2, 202, 4, 3, 2, 2);
    EXPECT_EQ(tabellenText(tabelle(Tabellenart::Heim, 1, 2)),
              (Text{"A 1 1-0-0 2:0 3:0", "D 1 0-1-0 2:2 1:0", "B 1 0-1-0 1:1 1:0", "C 1 0-0-1 0:3 0:0"}));
    EXPECT_EQ(tabellenText(tabelle(Tabellenart::Auswaerts, 1, 2)),
              (Text{"D 1 1-0-0 3:0 3:0", "C 1 0-1-0 2:2 1:0", "A 1 0-1-0 1:1 1:0", "B 1 0-0-1 0:2 0:0"}));
}

TEST_F(Urteile, AClubWithoutARowIsNotCountedButItsOpponentIs) {
    // Club 99 has no row: its side of the match is dropped, while A's 2:0 and 3 points count.
    spiel(1, 1, 101, 1, 99, 2, 0);
    spiel(1, 2, 102, 3, 2, 1, 1);
    EXPECT_EQ(tabellenText(tabelle(Tabellenart::Standard, 1, 1)),
              (Text{"A 1 1-0-0 2:0 3:0", "B 1 0-1-0 1:1 1:0", "=C 1 0-1-0 1:1 1:0", "D 0 0-0-0 0:0 0:0"}));
}

// A damaged season with one club in two slots: its matches and rulings go to its first row, its
// bonus points to both.
TEST_F(Urteile, AClubInTwoRowsCountsInTheFirstAndGetsBonusPointsInBoth) {
    vereine({{1, "A"}, {2, "B"}, {1, "A2"}});
    spiel(1, 1, 101, 1, 2, 2, 0);
    Urteil abzug;
    abzug.art = Urteilsart::Punktabzug;
    abzug.spieltag = 1;
    abzug.verein1 = 1;
    abzug.punktabzug = 2;
    urteile({abzug});
    bonuspunkte({bonus(1, 101, 1, 2, 1, 0)});
    // The win gives 3 points, less 2 deducted, plus 1 bonus, which makes 2 in the first row. The
    // second row of club 1 has the bonus point alone and no match.
    EXPECT_EQ(tabellenText(tabelle(Tabellenart::Standard, 1, 1)),
              (Text{"A 1 1-0-0 2:0 2:0", "A2 0 0-0-0 0:0 1:0", "B 1 0-0-1 0:2 0:0"}));
}

// An adder made once for the rows of a season counts into any rows that hold the clubs in the
// same places, as adding the matchdays afresh does each time: matches, a deduction, bonus points
// and a club in two rows, in every kind.
TEST_F(Urteile, AnAdderKeptForTheRowsCountsIntoEachCopyAsAddingAfresh) {
    vereine({{1, "A"}, {2, "B"}, {1, "A2"}, {3, "C"}});
    spiel(1, 1, 101, 1, 2, 2, 0);
    spiel(1, 2, 102, 3, 1, 1, 1);
    spiel(2, 1, 201, 2, 3, 0, 3);
    spiel(2, 2, 202, 1, 3, 4, 1);
    Urteil abzug;
    abzug.art = Urteilsart::Punktabzug;
    abzug.spieltag = 2;
    abzug.verein1 = 3;
    abzug.punktabzug = 2;
    urteile({abzug});
    bonuspunkte({bonus(1, 101, 1, 2, 1, 0), bonus(2, 201, 2, 3, 0, 1)});
    const TPunkteregel regel = PunkteregelDerSaison();
    for (const Tabellenart art : {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                  Tabellenart::Vorrunde, Tabellenart::Rueckrunde}) {
        SCOPED_TRACE(TabellenartText(art).toStdString());
        TabellenQuellen quellen;
        std::vector<TTabellenZeile> start = leereTabelle();
        const int n = static_cast<int>(start.size()) - 1;
        const Text startText = tabellenText(start);
        // The adder is made from the starting rows and then used on other vectors, so what it
        // keeps has to depend on the places of the clubs and not on the counts of one table.
        TSpieltagsAddierer addierer(start, n, regel, art, quellen);
        std::vector<TTabellenZeile> eins = start;
        std::vector<TTabellenZeile> beide = start;
        // Two tables are filled in turn from one adder, so counts left over from one call would
        // show up in the other table.
        addierer.Addiere(1, 1, eins);
        addierer.Addiere(1, 2, beide);
        std::vector<TTabellenZeile> erwartetEins = start;
        TSpieltagTabelleNeu::AddiereSpieltage(1, 1, n, regel, art, erwartetEins, quellen);
        EXPECT_EQ(tabellenText(eins), tabellenText(erwartetEins));
        // Matchday 2 goes on top of matchday 1, and the result must equal both added in one go.
        // Club 3's deduction belongs to matchday 2 and thus comes in here.
        addierer.Addiere(2, 2, eins);
        std::vector<TTabellenZeile> erwartetBeide = start;
        TSpieltagTabelleNeu::AddiereSpieltage(1, 2, n, regel, art, erwartetBeide, quellen);
        EXPECT_EQ(tabellenText(beide), tabellenText(erwartetBeide));
        EXPECT_EQ(tabellenText(eins), tabellenText(erwartetBeide));
        EXPECT_EQ(tabellenText(start), startText);
        // A table with one row more than the adder was made for is refused with an exception, and
        // not counted in silence.
        std::vector<TTabellenZeile> laenger = start;
        laenger.push_back(TTabellenZeile{});
        EXPECT_THROW(addierer.Addiere(1, 1, laenger), std::invalid_argument);
    }
}

TEST(Tabellenart, TextsOfTheKinds) {
    for (const Tabellenart art : {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                  Tabellenart::Vorrunde, Tabellenart::Rueckrunde}) {
        // Turning a kind into its text and back must give the same kind, so no two of these kinds
        // can share a text.
        EXPECT_EQ(TabellenartAusText(TabellenartText(art)), art);
    }
    EXPECT_EQ(TabellenartText(Tabellenart::Auswaerts), QString::fromUtf8("Auswärtstabelle"));
    EXPECT_EQ(TabellenartText(Tabellenart::Rueckrunde), QString::fromUtf8("Rückrundentabelle"));
    // The match is exact: a lower-case first letter is enough to give no kind.
    EXPECT_EQ(TabellenartAusText(QStringLiteral("standardtabelle")), std::nullopt);
}

}  // namespace
