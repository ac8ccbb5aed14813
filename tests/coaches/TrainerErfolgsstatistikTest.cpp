// The coach success statistics: the counting of a success entry as a table over flag
// combinations (the two title pairs, vice titles, abroad entries, the total never below zero),
// the pairing of success records with their coaches by number from a coach file built byte by
// byte (an orphan record skipped), the fourteen sorts with their ties, the padded cell texts at
// 9, 10, 99 and 100, and the paged text export against golden files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "TrainerFixtur.h"
#include "coaches/TrainerErfolgsstatistik.h"
#include "coaches/TrainerErfolgsstatistikForm.h"
#include "coaches/TrainerErfolgsstatistikReport.h"
#include "core/TextExport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/Golden.h"
#include "support/TestDateien.h"

namespace {

QString golden(const char* name) { return QStringLiteral(FEDRANO_TEST_DATA "/") + QString::fromLatin1(name); }

// Each number in flaggen is an index into Titel and sets that byte to 1; the value-initialised
// record leaves every other title byte at 0. So eintrag({4, 7}) is a single entry with two flags,
// while two titles of the same kind need two entries.
TTrainerErfolg eintrag(std::initializer_list<int> flaggen, bool ausland = false) {
    TTrainerErfolg e{};
    e.Jahr = "1999";
    e.Ausland = ausland ? 1 : 0;
    for (const int f : flaggen) e.Titel[f] = 1;
    return e;
}

// Runs ZaehleEintrag on one entry at a time. The expected numbers show the rule for entries
// abroad: their titles go into the title columns like any others, but one is taken off the total.
// With flags 0 and 3 abroad, two titles less one leave a total of 1; with one title the total is
// 0, and with none it stays 0 instead of becoming -1.
TEST(TrainerErfolgsstatistikZaehlung, EachEntryByItsFlags) {
    struct Fall {
        const char* was;
        TTrainerErfolg eintrag;
        // Holds just the titles expected to be non-zero; a title not listed is expected to be 0.
        std::vector<std::pair<TrainerTitel, int>> titel;
        int gesamt;
        int ausland;
    };
    // The left side of a case uses flag indices, the right side the TrainerTitel columns, and the
    // two numberings differ: flags 5 and 13 both lead to ErfolgEuropaLeague. In the last case 16
    // flags give 12 titles, since the two vice titles count for nothing and each of the two pairs
    // counts once.
    const Fall faelle[] = {
        {"Meister", eintrag({0}), {{ErfolgMeister, 1}}, 1, 0},
        {"Pokalsieger and Ligapokal", eintrag({1, 2}), {{ErfolgPokalsieger, 1}, {ErfolgLigapokal, 1}}, 2, 0},
        {"Supercup", eintrag({3}), {{ErfolgSupercup, 1}}, 1, 0},
        {"Champions League with the European Cup: one title", eintrag({4, 7}), {{ErfolgChampionsLeague, 1}}, 1, 0},
        {"European Cup alone", eintrag({7}), {{ErfolgChampionsLeague, 1}}, 1, 0},
        {"UEFA Cup with the Europa League: one title", eintrag({5, 13}), {{ErfolgEuropaLeague, 1}}, 1, 0},
        {"Europa League alone", eintrag({13}), {{ErfolgEuropaLeague, 1}}, 1, 0},
        {"Weltpokal, Cup Winners' Cup", eintrag({6, 8}), {{ErfolgWeltpokal, 1}, {ErfolgEuropapokal, 1}}, 2, 0},
        {"UEFA Supercup, FIFA Klub WM", eintrag({14, 15}), {{ErfolgUefaSupercup, 1}, {ErfolgFifaKlubWm, 1}}, 2, 0},
        {"Europameister, Weltmeister", eintrag({9, 11}), {{ErfolgEuropameister, 1}, {ErfolgWeltmeister, 1}}, 2, 0},
        {"vice titles count nowhere", eintrag({10, 12}), {}, 0, 0},
        {"abroad with one title: the total unchanged", eintrag({1}, true), {{ErfolgPokalsieger, 1}}, 0, 1},
        {"abroad with two titles", eintrag({0, 3}, true), {{ErfolgMeister, 1}, {ErfolgSupercup, 1}}, 1, 1},
        {"abroad without a title: never below zero", eintrag({10}, true), {}, 0, 1},
        {"every flag", eintrag({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         {{ErfolgMeister, 1}, {ErfolgPokalsieger, 1}, {ErfolgSupercup, 1}, {ErfolgLigapokal, 1},
          {ErfolgChampionsLeague, 1}, {ErfolgEuropaLeague, 1}, {ErfolgUefaSupercup, 1}, {ErfolgEuropapokal, 1},
          {ErfolgFifaKlubWm, 1}, {ErfolgWeltpokal, 1}, {ErfolgEuropameister, 1}, {ErfolgWeltmeister, 1}},
         12, 0},
    };
    for (const Fall& f : faelle) {
        // A fresh row for each case, because counts are added to whatever the row already holds.
        TTrainerErfolgsZeile z;
        // The return value tells whether the entry was one abroad, even when it brought no title.
        EXPECT_EQ(TrainerErfolgsstatistik::ZaehleEintrag(f.eintrag, z), f.ausland == 1) << f.was;
        // The whole array is compared, not just the listed titles, so a title counted in a second
        // column or in the wrong one fails the case too.
        std::array<std::uint16_t, AnzahlTrainerTitel> erwartet{};
        for (const auto& [t, n] : f.titel) erwartet[t] = static_cast<std::uint16_t>(n);
        EXPECT_EQ(z.Titel, erwartet) << f.was;
        EXPECT_EQ(z.Gesamt, f.gesamt) << f.was;
        EXPECT_EQ(z.Ausland, f.ausland) << f.was;
    }
    // A flag byte other than 1 is not set.
    TTrainerErfolg zwei = eintrag({});
    zwei.Titel[0] = 2;
    TTrainerErfolgsZeile z;
    TrainerErfolgsstatistik::ZaehleEintrag(zwei, z);
    EXPECT_EQ(z.Gesamt, 0);
}

TEST(TrainerErfolgsstatistikZellen, CountsPadByTheirSize) {
    struct Fall {
        std::uint16_t anzahl;
        const char* titel;
        const char* gesamt;
        const char* gesamtAusland;  // with one title abroad
    };
    // The padding depends on the number of digits: a title count gets four spaces before one digit
    // and two before two digits, a total gets six and four. With titles abroad the number is
    // padded to three characters instead, and "  (1)" follows. 0 and 100 both give a single space,
    // which with the bracket makes "   (1)".
    const Fall faelle[] = {
        {0, " ", " ", "   (1)"},
        {9, "    9", "      9", "  9  (1)"},
        {10, "  10", "    10", " 10  (1)"},
        {99, "  99", "    99", " 99  (1)"},
        {100, " ", " ", "   (1)"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(TrainerErfolgsstatistik::TitelText(f.anzahl), QString::fromLatin1(f.titel)) << f.anzahl;
        TTrainerErfolgsZeile z;
        z.Gesamt = f.anzahl;
        EXPECT_EQ(TrainerErfolgsstatistik::GesamtText(z), QString::fromLatin1(f.gesamt)) << f.anzahl;
        // The same row is used again, so the plain total has to be checked before Ausland is set.
        z.Ausland = 1;
        EXPECT_EQ(TrainerErfolgsstatistik::GesamtText(z), QString::fromLatin1(f.gesamtAusland)) << f.anzahl;
    }
}

TEST(TrainerErfolgsstatistikZellen, NameTextWithFirstNameAndNickname) {
    struct Fall {
        const char* nach;
        const char* vor;
        const char* spitz;
        QString text;
    };
    // A nickname follows in brackets with a blank after the closing one. The last case shows the
    // limit of 50 characters: 25 for the surname, 2 for the comma and blank, 15 for the first name
    // and 2 for " (" make 44, so six letters of the nickname remain and the closing bracket is
    // lost.
    const Fall faelle[] = {
        {"Hitzfeld", "Ottmar", "", QStringLiteral("Hitzfeld, Ottmar")},
        {"Hitzfeld", "", "", QStringLiteral("Hitzfeld")},
        {"Hitzfeld", "Ottmar", "General", QStringLiteral("Hitzfeld, Ottmar (General) ")},
        {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmno", "Abcdefghijklmno",
         QStringLiteral("Abcdefghijklmnopqrstuvwxy, Abcdefghijklmno (Abcdef")},
    };
    for (const Fall& f : faelle) {
        TTrainerErfolgsZeile z;
        z.Nachname = QString::fromLatin1(f.nach);
        z.Vorname = QString::fromLatin1(f.vor);
        z.Spitzname = QString::fromLatin1(f.spitz);
        EXPECT_EQ(TrainerErfolgsstatistik::NamensText(z), f.text);
    }
}

// Adds nothing to the base fixture; googletest takes the suite name from the class, so the tests
// on a coach file get a suite of their own.
class TrainerErfolgsstatistikDatei : public TrainerDateiFixtur {};

// The first argument of erfolgeSatz is the record's place in the file, the second the coach's
// number. The free record at place 5 lies between success records, so reading has to go on past it
// to reach coach 1 at place 6.
TEST_F(TrainerErfolgsstatistikDatei, PairsSuccessRecordsWithTheirCoachByNumber) {
    // Coaches 1, 2 and 3; the success records in the order 3, 7 (no such coach), 1. Coach 2 has none.
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Alpha", .vorname = "Anton"}),
        trainerSatz({.satz = 1, .nummer = 2, .nachname = "Beta", .vorname = "Bernd"}),
        trainerSatz({.satz = 2, .nummer = 3, .nachname = "Gamma", .vorname = "Carl", .spitzname = "Kalle"}),
        erfolgeSatz(3, 3, {{1, {.jahr = "1995", .titel = {0}}}, {2, {.jahr = "1996", .titel = {0, 1}}}}),
        erfolgeSatz(4, 7, {{1, {.jahr = "1990", .titel = {9, 11}}}}),
        freierTrainerSatz(),
        erfolgeSatz(6, 1, {{1, {.jahr = "1980", .ausland = 1, .titel = {4, 7}}}, {30, {.jahr = "1985", .titel = {3}}}}),
    });
    TrainerErfolgsstatistik s;
    s.Lies();
    ASSERT_EQ(s.Zeilenanzahl(), 2) << "the record of the missing coach 7 is left out";
    // In the order of the success records.
    const TTrainerErfolgsZeile gamma = s.HoleZeile(1);
    // Coach 3 comes first because his success record does, although his own record stands last
    // among the coaches.
    EXPECT_EQ(gamma.TrainerNummer, 3);
    EXPECT_EQ(gamma.Spitzname, QStringLiteral("Kalle"));
    EXPECT_EQ(gamma.Titel[ErfolgMeister], 2);
    EXPECT_EQ(gamma.Titel[ErfolgPokalsieger], 1);
    // Slot 1 brings one title and slot 2 brings two, none of them abroad: 1 + 2 = 3.
    EXPECT_EQ(gamma.Gesamt, 3);
    const TTrainerErfolgsZeile alpha = s.HoleZeile(2);
    EXPECT_EQ(alpha.TrainerNummer, 1);
    EXPECT_EQ(alpha.Nachname, QStringLiteral("Alpha"));
    EXPECT_EQ(alpha.Titel[ErfolgChampionsLeague], 1);
    EXPECT_EQ(alpha.Titel[ErfolgSupercup], 1) << "slot 30 counts";
    EXPECT_EQ(alpha.Titel[ErfolgEuropameister], 0) << "coach 7's titles stay his";
    // Slot 1 is abroad and its flags 4 and 7 are one title, so it adds 1 - 1 = 0; slot 30 adds the
    // Supercup, which leaves 1.
    EXPECT_EQ(alpha.Gesamt, 1);
    EXPECT_EQ(alpha.Ausland, 1);
    EXPECT_TRUE(s.AuslandHinweis());
    EXPECT_EQ(s.HoleZeile(3).TrainerNummer, 0) << "the empty row beyond the rows";
    EXPECT_EQ(s.Sortiertext(), QStringLiteral("Sortiert nach Trainernamen."));
}

// No coach file is written here, so Lies has to cope with its absence and leave an empty list.
TEST_F(TrainerErfolgsstatistikDatei, MissingFileGivesNoRows) {
    TrainerErfolgsstatistik s;
    s.Lies();
    EXPECT_EQ(s.Zeilenanzahl(), 0);
    EXPECT_FALSE(s.AuslandHinweis());
}

TTrainer trainer(std::uint16_t nummer, const char* nachname, const char* vorname) {
    TTrainer t{};
    t.Datensatzart = 'T';
    t.TrainerNummer = nummer;
    t.Nachname = nachname;
    t.Vorname = vorname;
    return t;
}

// Fills the entries from slot 1 upwards, as the slots are counted from 1 in all these tests; slot
// 0 stays zeroed. The list must not be longer than the record has slots, since nothing checks it
// here.
TTrainerErfolge erfolge(std::uint16_t nummer, std::initializer_list<TTrainerErfolg> eintraege) {
    TTrainerErfolge e{};
    e.Datensatzart = 'E';
    e.TrainerNummer = nummer;
    std::size_t i = 1;
    for (const TTrainerErfolg& x : eintraege) e.Erfolge[i++] = x;
    return e;
}

// Reads the coach numbers in their present row order; rows are counted from 1, so the loop runs up
// to and including Zeilenanzahl.
std::vector<int> nummern(const TrainerErfolgsstatistik& s) {
    std::vector<int> n;
    for (int k = 1; k <= s.Zeilenanzahl(); ++k) n.push_back(s.HoleZeile(k).TrainerNummer);
    return n;
}

// Coaches 1 and 3 have equal counts and surnames that differ only in case, so their places show
// what a sort does with equal rows: it exchanges rows and does not keep them in their earlier
// order. In "\xC4gidius" the escape ends before the g only because g is no hex digit; a name going
// on with a to f would need the literal split.
TEST(TrainerErfolgsstatistikSortierung, FourteenOrdersWithTheirTies) {
    // 1 "weber": Meister 2, total 2. 2 "Adam": Meister 1, Pokal 1, CL 1, total 3. 3 "Weber",
    // first name "anton": Meister 2, total 2 (ties 1 except by surname: equal upper-cased, so
    // file order stays). 4 "Zander": EM, WM, total 2. 5 "\xC4gidius": Pokal abroad, total 0.
    const std::vector<TTrainer> trainerListe{trainer(1, "weber", "Uwe"), trainer(2, "Adam", "Zeno"),
                                             trainer(3, "Weber", "anton"), trainer(4, "Zander", "Anton"),
                                             trainer(5, "\xC4gidius", "Bert")};
    const std::vector<TTrainerErfolge> liste{
        erfolge(1, {eintrag({0}), eintrag({0})}),
        erfolge(2, {eintrag({0, 1}), eintrag({4})}),
        erfolge(3, {eintrag({0}), eintrag({0})}),
        erfolge(4, {eintrag({9, 11})}),
        erfolge(5, {eintrag({1}, true)}),
    };
    struct Fall {
        int auswahl;
        std::vector<int> erwartet;
    };
    // Orders 2 to 13 stand for the twelve titles. In orders 4 to 11 the only title held is coach
    // 2's Champions League, so the total and then the surname decide: coach 2 with 3, then 1, 3
    // and 4 with 2 each, then 5 with 0.
    const Fall faelle[] = {
        {0, {2, 5, 3, 1, 4}},   // names without regard to case, umlauts by their base letter
        {1, {2, 1, 3, 4, 5}},   // total, then surname upper-cased by code ("\xC4" after "Z")
        {2, {1, 3, 2, 4, 5}},   // Meister, then total, then surname
        {3, {2, 5, 3, 1, 4}},   // Pokalsieger: 2 (total 3) before 5 (total 0); the exchange moved 1 behind 3
        {4, {2, 1, 3, 4, 5}},
        {5, {2, 1, 3, 4, 5}},
        {6, {2, 1, 3, 4, 5}},
        {7, {2, 1, 3, 4, 5}},
        {8, {2, 1, 3, 4, 5}},
        {9, {2, 1, 3, 4, 5}},
        {10, {2, 1, 3, 4, 5}},
        {11, {2, 1, 3, 4, 5}},
        {12, {4, 2, 3, 1, 5}},  // the exchange of 4 and 1 put 1 behind its equal 3
        {13, {4, 2, 3, 1, 5}},
    };
    for (const Fall& f : faelle) {
        // Counted anew for each order, so that every sort starts from the rows 1 to 5. On a list
        // sorted before, equal rows could end up in other places.
        TrainerErfolgsstatistik s;
        s.Zaehle(liste, trainerListe);
        s.Sortiere(f.auswahl);
        EXPECT_EQ(nummern(s), f.erwartet) << f.auswahl;
        EXPECT_EQ(s.Sortiertext(), TrainerErfolgsstatistik::Sortiertext(f.auswahl));
    }
    EXPECT_EQ(TrainerErfolgsstatistik::Sortiertext(8), QStringLiteral("Sortiert nach gewonnenen UEFA Suoercup Titeln."));
    EXPECT_EQ(TrainerErfolgsstatistik::Sortiernamen().size(), TrainerErfolgsstatistik::AnzahlSortierungen);
}

// The first entry gives three titles, the second one title abroad: the total is 3 + 1 - 1 = 3 with
// (1) behind it. Name and total, twelve title columns and two separators make 16.
TEST(TrainerErfolgsstatistikZellen, SixteenColumnsWithTwoSeparators) {
    TrainerErfolgsstatistik s;
    s.Zaehle({erfolge(1, {eintrag({0, 4, 9}), eintrag({15}, true)})}, {trainer(1, "Hitzfeld", "Ottmar")});
    const QStringList z = s.Zellen(1);
    ASSERT_EQ(z.size(), 16);
    EXPECT_EQ(z[0], QStringLiteral("Hitzfeld, Ottmar"));
    EXPECT_EQ(z[1], QStringLiteral("  3  (1)"));
    EXPECT_EQ(z[2], QStringLiteral("    1"));
    // A separator is an empty text, while a title count of 0 is a single space, as in the last
    // column; the two must not be confused.
    EXPECT_EQ(z[6], QString());
    EXPECT_EQ(z[7], QStringLiteral("    1"));
    EXPECT_EQ(z[11], QStringLiteral("    1")) << "FIFA Klub WM";
    EXPECT_EQ(z[13], QString());
    EXPECT_EQ(z[14], QStringLiteral("    1"));
    EXPECT_EQ(z[15], QStringLiteral(" "));
}

// The number is padded to two digits, so that up to 99 coaches the order by name is also the order
// by number. The temporary byte array lives until the end of the push_back statement, long enough
// for trainer() to use its text.
std::vector<TTrainer> vieleTrainer(int n) {
    std::vector<TTrainer> t;
    for (int i = 1; i <= n; ++i) {
        t.push_back(trainer(static_cast<std::uint16_t>(i), QStringLiteral("Trainer%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), "Hans"));
    }
    return t;
}

// Makes a fixed pattern that the golden files depend on: any change to it changes the exported
// text. Coach i gets (i % 12) + 1 entries; coach 1 has two, with flags 1 and 2, then 1 and 3.
std::vector<TTrainerErfolge> vieleErfolge(int n, bool ausland) {
    std::vector<TTrainerErfolge> e;
    for (int i = 1; i <= n; ++i) {
        TTrainerErfolge r = erfolge(static_cast<std::uint16_t>(i), {});
        // k runs to 12 at most, so the two flags of an entry are never the same and slot 30 stays
        // free for the entry abroad below.
        for (int k = 1; k <= (i % 12) + 1; ++k) r.Erfolge[static_cast<std::size_t>(k)] = eintrag({i % 16, (i + k) % 16});
        if (ausland && i == 2) r.Erfolge[30] = eintrag({0}, true);
        e.push_back(r);
    }
    return e;
}

// FuelleExport puts the lines into the shared AusgabeZeilen and returns how many there are;
// SchreibeTextDatei writes that many. The lines are released afterwards so that the next export
// does not start with them. The file is read before the temporary directory goes with the end of
// the function.
QByteArray exportiere(const TrainerErfolgsstatistik& s, int& zeilen) {
    zeilen = s.FuelleExport(QStringLiteral("Testliga"));
    const QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("e.txt"));
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    return leseDateiBytes(datei);
}

// Without a title abroad there is no note, so the page closes one line earlier than in the next
// test.
TEST(TrainerErfolgsstatistikExport, OneRowFillsThePageUpToLine42) {
    TrainerErfolgsstatistik s;
    s.Zaehle(vieleErfolge(1, false), vieleTrainer(1));
    int zeilen = 0;
    const QByteArray text = exportiere(s, zeilen);
    EXPECT_EQ(zeilen, 44) << "underscores on page line 43, \"Seite 1\" on 44";
    ErwarteGolden(golden("trainererfolge_1.txt"), text);
}

TEST(TrainerErfolgsstatistikExport, ThirtyThreeRowsFillPageOne) {
    TrainerErfolgsstatistik s;
    s.Zaehle(vieleErfolge(33, true), vieleTrainer(33));
    int zeilen = 0;
    const QByteArray text = exportiere(s, zeilen);
    EXPECT_EQ(zeilen, 45) << "the note on line 43, underscores, \"Seite 1\"; nothing after";
    ErwarteGolden(golden("trainererfolge_33.txt"), text);
}

// One row more than a page holds. Sorted by total before the export, so the golden file also fixes
// the row order of that sort.
TEST(TrainerErfolgsstatistikExport, ThirtyFourthRowOpensPageTwo) {
    TrainerErfolgsstatistik s;
    s.Zaehle(vieleErfolge(34, true), vieleTrainer(34));
    s.Sortiere(TrainerErfolgsstatistik::AnzahlTitel);
    int zeilen = 0;
    const QByteArray text = exportiere(s, zeilen);
    EXPECT_EQ(zeilen, 45 + 45) << "page 2 closes at the same page lines after its blank line";
    ErwarteGolden(golden("trainererfolge_34.txt"), text);
}

TEST(TrainerErfolgsstatistikReport, PrintsEveryCoachTheSortTextAndTheNote) {
    TrainerErfolgsstatistik s;
    s.Zaehle(vieleErfolge(60, true), vieleTrainer(60));
    s.Sortiere(TrainerErfolgsstatistik::AnzahlTitel);
    // The note is passed to the report as a flag of its own, so the same rows can be printed with
    // and without it.
    for (const bool hinweis : {true, false}) {
        SCOPED_TRACE(hinweis);
        report::Report bericht(QPageLayout::Landscape);
        BaueTrainerErfolgsstatistikReport(bericht, s.Zeilenanzahl(), s.Sortiertext(), hinweis,
                                          [&s](int k) { return s.HoleZeile(k); });
        const report::ReportDokument dok = bericht.erstelle();
        // At least two pages are needed for the checks on each page to show that heading, sort
        // text and note are repeated.
        ASSERT_GE(dok.seitenAnzahl(), 2);
        int namen = 0;
        bool ausland = false;
        for (int n = 1; n <= dok.seitenAnzahl(); ++n) {
            const report::ReportSeite& seite = dok.seite(n);
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Trainer Erfolgsstatistik")));
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Sortiert nach Anzahl gewonnener Titeln.")));
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Nationale Erfolge")));
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(n)));
            EXPECT_EQ(seite.enthaelt(QStringLiteral("In Klammer die Anzahl im Ausland gewonnenen Titel.")), hinweis);
            for (const QString& t : seite.texte()) {
                // The page title begins with "Trainer" as well; the ending ", Hans" leaves just
                // the coach rows.
                if (t.startsWith(QStringLiteral("Trainer")) && t.endsWith(QStringLiteral(", Hans"))) ++namen;
            }
            ausland = ausland || seite.enthaelt(QStringLiteral("(1)"));
        }
        // Counted over all pages, so a row lost or printed twice at a page break shows.
        EXPECT_EQ(namen, 60);
        EXPECT_TRUE(ausland) << "the title abroad of coach 2";
    }
}

// Swaps the program-wide command register for an empty one during a test and puts the old one back
// afterwards, so a window sees just the services the test itself sets.
class TrainerErfolgsstatistikFenster : public TrainerDateiFixtur {
protected:
    void SetUp() override {
        TrainerDateiFixtur::SetUp();
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        Befehlsregister() = BefehlsRegister{};
    }
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        TrainerDateiFixtur::TearDown();
    }
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

// Zeller has three titles at home, Berger one abroad and so a total of 0. By name Berger comes
// first, by total Zeller, which makes the change of order visible.
TEST_F(TrainerErfolgsstatistikFenster, ListsSortsAndOpensTheInformationPage) {
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Zeller", .vorname = "Anton"}),
        trainerSatz({.satz = 1, .nummer = 2, .nachname = "Berger", .vorname = "Bernd"}),
        erfolgeSatz(2, 1, {{1, {.jahr = "1995", .titel = {0}}}, {2, {.jahr = "1996", .titel = {0, 1}}}}),
        erfolgeSatz(3, 2, {{1, {.jahr = "1990", .ausland = 1, .titel = {11}}}}),
    });
    MeldungsRecorder meldungen;
    DienstAttrappe<TrainerInformationAufruf> information(Befehlsregister().TrainerInformation);
    TTrainerErfolgsstatistik w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    auto* info = w.findChild<QPushButton*>(QStringLiteral("TrainerInfoButton"));
    ASSERT_TRUE(grid && info);
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Berger, Bernd")) << "sorted by name";
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral(" " "  (1)"));
    EXPECT_EQ(grid->Cells(15, 1), QStringLiteral("    1"));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelAusland"))->isVisible());

    // Clicked near the corner because a radio button reacts only on its circle and text; the
    // middle of a wide one can miss both.
    QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("SortierRadio1")), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Zeller, Anton")) << "three titles first";
    EXPECT_EQ(w.Statistik().Sortiertext(), QStringLiteral("Sortiert nach Anzahl gewonnener Titeln."));
    ASSERT_TRUE(info->isEnabled());
    // Row 2 was Zeller before the sort and is Berger now, so the service must get the coach of the
    // row as shown.
    grid->SetRow(2);
    QTest::mouseClick(info, Qt::LeftButton);
    ASSERT_EQ(information.aufrufe.size(), 1u);
    EXPECT_EQ(information.aufrufe[0].TrainerNummer, 2);
    EXPECT_TRUE(meldungen.texte().empty());
}

TEST_F(TrainerErfolgsstatistikFenster, WithoutSuccessesShowsTheEmptyLabel) {
    schreibeTrainerDatei({trainerSatz({.satz = 0, .nummer = 1, .nachname = "Zeller", .vorname = "Anton"})});
    MeldungsRecorder meldungen;
    // The information service is set here too, so the disabled button comes from the empty list
    // and not from a missing service.
    DienstAttrappe<TrainerInformationAufruf> information(Befehlsregister().TrainerInformation);
    TTrainerErfolgsstatistik w;
    w.show();
    auto* leer = w.findChild<QLabel*>(QStringLiteral("LabelKeineErfolge"));
    ASSERT_NE(leer, nullptr);
    EXPECT_TRUE(leer->isVisible());
    EXPECT_EQ(leer->text(), QStringLiteral("Es konnten keine Trainer mit Erfolgen ermittelt werden. "));
    EXPECT_FALSE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    for (const char* k : {"TrainerInfoButton", "DruckenButton"}) {
        EXPECT_FALSE(w.findChild<QPushButton*>(QString::fromLatin1(k))->isEnabled()) << k;
    }
    EXPECT_FALSE(w.findChild<QRadioButton*>(QStringLiteral("SortierRadio1"))->isEnabled());
    EXPECT_TRUE(meldungen.texte().empty());
}

}  // namespace
