// The referee list without its window, on referee files built in the test: the loaded head
// records, the view and status filters with the sorts each view offers, every sort with its
// tie order, the cell texts of each column (zero and every digit range, both views), the place
// and period texts, the printed rows with their own zero and period rules, the text export with
// its page breaks, and the printout laid out into pages.

#include <gtest/gtest.h>

#include <QFile>

#include "core/TextExport.h"
#include "platform/Report.h"
#include "referees/SchiedsrichterDatenbank.h"
#include "referees/SchiedsrichterStatistikReport.h"
#include "referees/SchiriFixtur.h"

namespace {

// Rows count from 1. The result is the record numbers in the order shown, so one comparison covers
// both the filter and the sort.
std::vector<int> nummern(const SchiedsrichterDatenbank& l) {
    std::vector<int> n;
    for (int r = 1; r <= l.Anzahl(); ++r) n.push_back(l.Satz(r).SchiedsrichterNummer);
    return n;
}

// The tests write a referee file, load it with `geladen` and then choose a view with `Zeige`; what
// is shown, and in which order, is settled by that last call.
class SchiedsrichterDatenbankTest : public SchiriDateiTest {
protected:
    // Each record as `felder` gives it, numbered from 1 in file order.
    void schreibeSchiris(std::vector<SchiriFelder> felder) {
        std::vector<QByteArray> saetze;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            // The record number is set from the position, whatever the caller gave, so the numbers
            // expected in the tests are simply places in the initializer list, counted from 1.
            felder[i].satz = static_cast<std::uint16_t>(i + 1);
            saetze.push_back(schiriBytes(felder[i]));
        }
        schreibe(saetze);
    }
    SchiedsrichterDatenbank geladen() {
        SchiedsrichterDatenbank l;
        l.Lade();
        return l;
    }
};

// Four records give two referees: record 2 is deleted and record 3 is the continuation of record
// 1. By name, Abel (4) comes before Zorn (1), although he stands later in the file.
TEST_F(SchiedsrichterDatenbankTest, LoadsTheHeadRecordsThatAreNotDeleted) {
    schreibe({schiriBytes({.satz = 1, .name = QStringLiteral("Zorn"), .folge = 3}),
              geloeschterSatz(2),
              schiriBytes({.satz = 3, .nummer = 1, .wohnort = QStringLiteral("Alt"), .haupt = 1}),
              schiriBytes({.satz = 4, .name = QStringLiteral("Abel")})});
    SchiedsrichterDatenbank l = geladen();
    EXPECT_EQ(l.GeladeneAnzahl(), 2);
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    EXPECT_EQ(nummern(l), (std::vector<int>{4, 1}));
}

// Loading without a file is no error. The text for an empty list follows the view last shown, so
// it is read again after switching to the assistants.
TEST_F(SchiedsrichterDatenbankTest, AMissingFileIsAnEmptyListWithTheViewsText) {
    SchiedsrichterDatenbank l = geladen();
    EXPECT_EQ(l.GeladeneAnzahl(), 0);
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    EXPECT_EQ(l.Anzahl(), 0);
    EXPECT_EQ(l.LeerText(), QStringLiteral("Es sind keine Schiedsrichter oder Assistenten vorhanden !"));
    l.Zeige(SchiriAnsicht::Assistenten, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    EXPECT_EQ(l.LeerText(), QStringLiteral("Es sind keine Schiedsrichter-Assistenten vorhanden !"));
}

// A referee with function 'B' belongs to both views, while 'S' and 'L' appear in one each. The
// names run from A to F in file order, so the name sort leaves the numbers ascending and the
// expected lists show the filter alone.
TEST_F(SchiedsrichterDatenbankTest, ViewsAndStatusFilters) {
    schreibeSchiris({{.status = 'A', .funktion = 'S', .name = QStringLiteral("A")},
                     {.status = 'I', .funktion = 'S', .name = QStringLiteral("B")},
                     {.status = 'A', .funktion = 'L', .name = QStringLiteral("C")},
                     {.status = 'I', .funktion = 'L', .name = QStringLiteral("D")},
                     {.status = 'A', .funktion = 'B', .name = QStringLiteral("E")},
                     {.status = 'I', .funktion = 'B', .name = QStringLiteral("F")}});
    SchiedsrichterDatenbank l = geladen();
    const struct {
        SchiriAnsicht ansicht;
        SchiriStatusFilter status;
        std::vector<int> nummern;
    } faelle[] = {
        {SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, {1, 2, 5, 6}},
        {SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Aktive, {1, 5}},
        {SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Inaktive, {2, 6}},
        {SchiriAnsicht::Assistenten, SchiriStatusFilter::Alle, {3, 4, 5, 6}},
        {SchiriAnsicht::Assistenten, SchiriStatusFilter::Aktive, {3, 5}},
        {SchiriAnsicht::Assistenten, SchiriStatusFilter::Inaktive, {4, 6}},
    };
    for (const auto& f : faelle) {
        l.Zeige(f.ansicht, f.status, SchiriSortierung::Name);
        EXPECT_EQ(nummern(l), f.nummern) << static_cast<int>(f.ansicht) << " " << static_cast<int>(f.status);
    }
}

// `Zeige` returns the sort it really used. Asked for a card or penalty sort in the assistant view,
// it falls back to the name; the caller can use the returned value to show the right choice. The
// list is empty here, so the answer depends on view and sort alone.
TEST_F(SchiedsrichterDatenbankTest, TheAssistantViewOffersTheNameAndAppearanceSortsOnly) {
    using S = SchiriSortierung;
    const S alle[] = {S::Name, S::Einsatz, S::GelbeKarten, S::GelbRoteKarten, S::RoteKarten, S::Elfmeter};
    SchiedsrichterDatenbank l = geladen();
    for (const S s : alle) {
        EXPECT_TRUE(SchiedsrichterDatenbank::SortierungMoeglich(SchiriAnsicht::Schiedsrichter, s));
        const bool assistent = s == S::Name || s == S::Einsatz;
        EXPECT_EQ(SchiedsrichterDatenbank::SortierungMoeglich(SchiriAnsicht::Assistenten, s), assistent);
        EXPECT_EQ(l.Zeige(SchiriAnsicht::Assistenten, SchiriStatusFilter::Alle, s), assistent ? s : S::Name);
        EXPECT_EQ(l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, s), s);
    }
}

TEST_F(SchiedsrichterDatenbankTest, CountSortsLargestFirstEqualCountsByTheStoredNameByteByByte) {
    // Equal counts: "Alpha" < "Beta" < "beta" < "Ärger" (a small letter after every capital, an
    // umlaut after both); the later name plays no part.
    schreibeSchiris({{.funktion = 'B', .name = QStringLiteral("beta"), .einsaetze = 5, .gelb = 5, .gelbRot = 5,
                      .rot = 5, .elfmeter = 5, .assistent = 5},
                     {.funktion = 'B', .name = QStringLiteral("Ärger"), .einsaetze = 5, .gelb = 5, .gelbRot = 5,
                      .rot = 5, .elfmeter = 5, .assistent = 5},
                     {.funktion = 'B', .name = QStringLiteral("Zulu"), .einsaetze = 300, .gelb = 1000, .gelbRot = 9,
                      .rot = 6, .elfmeter = 65535, .assistent = 7},
                     {.funktion = 'B', .name = QStringLiteral("Beta"), .neuerName = QStringLiteral("Aaron"),
                      .neuerNameAb = "19900101", .einsaetze = 5, .gelb = 5, .gelbRot = 5, .rot = 5, .elfmeter = 5,
                      .assistent = 5},
                     {.funktion = 'B', .name = QStringLiteral("Alpha"), .einsaetze = 5, .gelb = 5, .gelbRot = 5,
                      .rot = 5, .elfmeter = 5, .assistent = 5},
                     {.funktion = 'B', .name = QStringLiteral("Null")}});
    // Zulu leads in every count and "Null", with zeros, comes last; the four between them are tied
    // at 5 and fall to the stored name. Zulu's values 300 and 65535 also need the full unsigned 16
    // bits: read as signed, 65535 would be -1 and sort last.
    const std::vector<int> folge = {3, 5, 4, 1, 2, 6};
    SchiedsrichterDatenbank l = geladen();
    using S = SchiriSortierung;
    for (const S s : {S::Einsatz, S::GelbeKarten, S::GelbRoteKarten, S::RoteKarten, S::Elfmeter}) {
        l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, s);
        EXPECT_EQ(nummern(l), folge) << static_cast<int>(s);
    }
    // The same sort compares a different counter in this view: Zulu has 7 appearances as an
    // assistant, the tied four have 5.
    l.Zeige(SchiriAnsicht::Assistenten, SchiriStatusFilter::Alle, S::Einsatz);
    EXPECT_EQ(nummern(l), folge) << "appearances as assistant";
    // The name sort works on the current name, unlike the tie order of the counts. Record 4 is
    // stored as "Beta" but now called "Aaron", so it moves from the third place to the first.
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, S::Name);
    // "Aaron (geb. Beta)", "Alpha", "Ärger" (as "Arger"), "beta", "Null", "Zulu".
    EXPECT_EQ(nummern(l), (std::vector<int>{4, 5, 2, 1, 6, 3}));
}

// Traced from the file order 1, 2, 3: the first pass finds "A" in record 3 and swaps it with
// record 1, giving 3, 2, 1. Records 2 and 1 are then equal and stay as they are. A stable sort
// would give 3, 1, 2 instead, so replacing the algorithm changes the order users see.
TEST_F(SchiedsrichterDatenbankTest, ASortSortsTheListAsItStands) {
    // Three referees with equal counts: each pass of the selection sort moves the best to the
    // front, so the order depends on the order before.
    schreibeSchiris({{.name = QStringLiteral("C"), .einsaetze = 1},
                     {.name = QStringLiteral("C"), .einsaetze = 1},
                     {.name = QStringLiteral("A"), .einsaetze = 1}});
    SchiedsrichterDatenbank l = geladen();
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Einsatz);
    EXPECT_EQ(nummern(l), (std::vector<int>{3, 2, 1}));
    // `Sortiere` starts from the list as shown, not from the file order. Nothing is out of place
    // any more, so the two tied records stay as 2, 1, also under the name sort.
    l.Sortiere(SchiriSortierung::Einsatz);
    EXPECT_EQ(nummern(l), (std::vector<int>{3, 2, 1}));
    l.Sortiere(SchiriSortierung::Name);
    EXPECT_EQ(nummern(l), (std::vector<int>{3, 2, 1}));
}

// Numbers are padded with two spaces for each missing digit. Columns 4, 5 and 7 start at six
// spaces and columns 6, 8, 9 and 10 at four. In columns 4 and 5 a four-digit number keeps two
// spaces, just like a three-digit one, whereas 5555 in column 7 has none. A zero gives an empty
// cell, except for the appearances (column 4) in the referee view.
TEST_F(SchiedsrichterDatenbankTest, CellTextsOfTheCounterColumns) {
    const struct {
        int spalte;
        std::uint16_t wert;
        SchiriAnsicht ansicht;
        const char* text;
    } faelle[] = {
        {4, 0, SchiriAnsicht::Schiedsrichter, "      0"}, {4, 0, SchiriAnsicht::Assistenten, ""},
        {4, 7, SchiriAnsicht::Schiedsrichter, "      7"}, {4, 42, SchiriAnsicht::Assistenten, "    42"},
        {4, 999, SchiriAnsicht::Schiedsrichter, "  999"},  {4, 1000, SchiriAnsicht::Schiedsrichter, "  1000"},
        {5, 0, SchiriAnsicht::Assistenten, ""},            {5, 3, SchiriAnsicht::Assistenten, "      3"},
        {5, 10, SchiriAnsicht::Schiedsrichter, "    10"},  {5, 100, SchiriAnsicht::Assistenten, "  100"},
        {5, 2000, SchiriAnsicht::Assistenten, "  2000"},   {6, 0, SchiriAnsicht::Schiedsrichter, ""},
        {6, 9, SchiriAnsicht::Assistenten, "    9"},       {6, 99, SchiriAnsicht::Assistenten, "  99"},
        {6, 100, SchiriAnsicht::Schiedsrichter, "100"},    {6, 1000, SchiriAnsicht::Schiedsrichter, "1000"},
        {7, 0, SchiriAnsicht::Schiedsrichter, ""},         {7, 1, SchiriAnsicht::Schiedsrichter, "      1"},
        {7, 55, SchiriAnsicht::Schiedsrichter, "    55"},  {7, 555, SchiriAnsicht::Schiedsrichter, "  555"},
        {7, 5555, SchiriAnsicht::Schiedsrichter, "5555"},  {8, 0, SchiriAnsicht::Schiedsrichter, ""},
        {8, 2, SchiriAnsicht::Schiedsrichter, "    2"},    {8, 22, SchiriAnsicht::Schiedsrichter, "  22"},
        {8, 222, SchiriAnsicht::Schiedsrichter, "222"},    {9, 0, SchiriAnsicht::Schiedsrichter, ""},
        {9, 3, SchiriAnsicht::Schiedsrichter, "    3"},    {9, 33, SchiriAnsicht::Schiedsrichter, "  33"},
        {9, 3333, SchiriAnsicht::Schiedsrichter, "3333"},  {10, 0, SchiriAnsicht::Schiedsrichter, ""},
        {10, 4, SchiriAnsicht::Schiedsrichter, "    4"},   {10, 44, SchiriAnsicht::Schiedsrichter, "  44"},
        {10, 444, SchiriAnsicht::Schiedsrichter, "444"},
    };
    for (const auto& f : faelle) {
        // Function 'B' lets the one record appear in both views, so each case can choose its view
        // freely.
        SchiriFelder s{.satz = 1, .funktion = 'B', .name = QStringLiteral("X")};
        // The pointers stand in column order, starting with column 4, so `spalte - 4` picks the
        // counter. They point into this pass's own `s` and so have to be set up anew for each
        // case.
        std::uint16_t* ziel[] = {&s.einsaetze, &s.assistent, &s.vierter, &s.gelb, &s.gelbRot, &s.rot, &s.elfmeter};
        *ziel[f.spalte - 4] = f.wert;
        schreibe({schiriBytes(s)});
        SchiedsrichterDatenbank l = geladen();
        l.Zeige(f.ansicht, SchiriStatusFilter::Alle, SchiriSortierung::Name);
        EXPECT_EQ(l.Zellen(1)[f.spalte], QString::fromLatin1(f.text))
            << "column " << f.spalte << " value " << f.wert << " view " << static_cast<int>(f.ansicht);
    }
}

TEST_F(SchiedsrichterDatenbankTest, CellTextsOfNumberNameDatePlaceAndPeriod) {
    // A hundred records are needed to reach a three-digit row number. The first two get special
    // values and the other 98 are plain Wagners, which sort behind them and also serve as rows
    // without a birth date or seasons.
    std::vector<SchiriFelder> felder(100, SchiriFelder{.name = QStringLiteral("Wagner")});
    // The new name is shown with the old one in brackets, although its date lies in 2999: the
    // display does not wait for that day.
    felder[0] = {.doktor = 1, .name = QStringLiteral("Alt"), .vorname = QStringLiteral("Karl"),
                 .geburtsdatum = "05031960", .neuerName = QStringLiteral("Neu"), .neuerNameAb = "29991231",
                 .wohnort = QStringLiteral("Bonn"), .verband = QStringLiteral("Mittelrhein"),
                 .ersteSaison = "1985/86", .letzteSaison = "1990/91", .ersteSaisonAssistent = "1983/84",
                 .letzteSaisonAssistent = "1987/88"};
    felder[1] = {.name = QString(25, u'N'), .vorname = QString(15, u'V'), .neuerName = QString(25, u'L'),
                 .neuerNameAb = "19990101"};
    felder[1].doktor = 1;
    schreibeSchiris(felder);
    SchiedsrichterDatenbank l = geladen();
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    // "Dr. LLL..., VVV... (geb. NNN...)" sorts before "Dr. Neu, Karl (geb. Alt)".
    const QStringList erste = l.Zellen(2);
    ASSERT_EQ(erste.size(), SchiriSpalten);
    EXPECT_EQ(l.Zellen(1)[0], QStringLiteral("    1."));
    EXPECT_EQ(erste[1], QStringLiteral("Dr. Neu, Karl (geb. Alt)"));
    EXPECT_EQ(erste[2], QStringLiteral("05.03.1960"));
    EXPECT_EQ(erste[3], QStringLiteral("Bonn/Mittelrhein"));
    // The period runs from the earlier of the two first seasons to the later of the two last ones:
    // 1983/84 comes from the assistant years, 1990/91 from the referee years.
    EXPECT_EQ(erste[11], QStringLiteral("1983/84 - 1990/91"));
    // The full text would have 79 characters: 4 for the title, 25 for the new name, 2 for the
    // comma and space, 15 for the first name, 7 for " (geb. ", 25 for the old name and 1 for the
    // bracket. The cell is cut at 75, so the bracket and the last three letters are lost.
    EXPECT_EQ(l.Zellen(1)[1], (QStringLiteral("Dr. ") + QString(25, u'L') + QStringLiteral(", ") + QString(15, u'V') +
                               QStringLiteral(" (geb. ") + QString(25, u'N') + u')')
                                  .left(75));
    EXPECT_EQ(l.Zellen(1)[1].size(), 75);
    EXPECT_EQ(l.Zellen(3)[2], QString()) << "no birth date";
    EXPECT_EQ(l.Zellen(3)[11], QStringLiteral(" - "));
    // The row number is padded by two spaces for each digit short of three: four spaces for 9, two
    // for 10 and 99, none for 100.
    EXPECT_EQ(l.Zellen(9)[0], QStringLiteral("    9."));
    EXPECT_EQ(l.Zellen(10)[0], QStringLiteral("  10."));
    EXPECT_EQ(l.Zellen(99)[0], QStringLiteral("  99."));
    EXPECT_EQ(l.Zellen(100)[0], QStringLiteral("100."));
}

// The text is residence, slash, association. The club steps in for whichever of the two is missing
// and is left out when both are there. The slash appears only between two parts, and a club on its
// own is not repeated. Fields holding nothing but spaces count as empty, as the last row shows.
TEST(SchiedsrichterDatenbankTexte, PlaceText) {
    const struct {
        const char* wohnort;
        const char* verband;
        const char* verein;
        const char* text;
    } faelle[] = {
        {"Bonn", "Mittelrhein", "SV Bonn", "Bonn/Mittelrhein"}, {"Bonn", "", "SV Bonn", "Bonn/SV Bonn"},
        {"", "Mittelrhein", "SV Bonn", "SV Bonn/Mittelrhein"},  {"Bonn", "", "", "Bonn"},
        {"", "Mittelrhein", "", "Mittelrhein"},                 {"", "", "SV Bonn", "SV Bonn"},
        {"", "", "", ""},                                        {"  ", " ", "SV Bonn", "SV Bonn"},
    };
    for (const auto& f : faelle) {
        const TSchiedsrichter s = schiriSatz({.satz = 1, .wohnort = QString::fromLatin1(f.wohnort),
                                              .verband = QString::fromLatin1(f.verband),
                                              .verein = QString::fromLatin1(f.verein)});
        EXPECT_EQ(SchiedsrichterDatenbank::WohnortText(s), QString::fromLatin1(f.text)) << f.text;
    }
}

// The earlier first season and the later last season win, whichever role they come from. An empty
// season is passed over and not taken as the earliest: in the fifth row the start comes from the
// assistant and the end from the referee. With no season at all, the bare " - " remains.
TEST(SchiedsrichterDatenbankTexte, PeriodText) {
    const struct {
        std::string erste, letzte, ersteA, letzteA;
        const char* text;
    } faelle[] = {
        {"1985/86", "1990/91", "1983/84", "1987/88", "1983/84 - 1990/91"},
        {"1983/84", "1987/88", "1985/86", "1990/91", "1983/84 - 1990/91"},
        {"1985/86", "1990/91", "", "", "1985/86 - 1990/91"},
        {"", "", "1985/86", "1990/91", "1985/86 - 1990/91"},
        {"", "1990/91", "1985/86", "", "1985/86 - 1990/91"},
        {"2001", "2001", "2001", "2001", "2001 - 2001"},
        {"", "", "", "", " - "},
    };
    for (const auto& f : faelle) {
        const TSchiedsrichter s = schiriSatz({.satz = 1, .ersteSaison = f.erste, .letzteSaison = f.letzte,
                                              .ersteSaisonAssistent = f.ersteA, .letzteSaisonAssistent = f.letzteA});
        EXPECT_EQ(SchiedsrichterDatenbank::ZwischenText(s), QString::fromLatin1(f.text)) << f.text;
    }
}

// The printed row differs from the cell texts in two ways. A zero is printed as "0" for the counts
// that belong to the view: the referee appearances in one, the assistant appearances and
// fourth-official count in the other. The period uses just the seasons of the role shown and does
// not merge the two.
TEST_F(SchiedsrichterDatenbankTest, PrintedRowsHaveTheirOwnZeroAndPeriodRules) {
    schreibeSchiris({{.funktion = 'B', .doktor = 1, .name = QStringLiteral("Alt"), .vorname = QStringLiteral("Karl"),
                      .geburtsdatum = "05031960", .wohnort = QStringLiteral("Bonn"), .ersteSaison = "1985/86",
                      .letzteSaison = "1990/91", .ersteSaisonAssistent = "1983/84", .letzteSaisonAssistent = "1987/88"},
                     {.funktion = 'B', .name = QStringLiteral("Berg"), .einsaetze = 12, .gelb = 40, .gelbRot = 2,
                      .rot = 1, .elfmeter = 3, .ersteSaison = " ", .letzteSaison = "1999",
                      .assistent = 4, .ersteSaisonAssistent = "2001", .letzteSaisonAssistent = "2002", .vierter = 6}});
    SchiedsrichterDatenbank l = geladen();
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    EXPECT_EQ(l.Titel(), QStringLiteral("Schiedsrichterstatistik sortiert nach Namen"));
    // Alt comes before Berg although his printed name begins with "Dr.", so the title does not
    // count in the name sort.
    TSchiriReportZeile z = l.ReportZeile(1);
    EXPECT_EQ(z.LfdNr, QStringLiteral("1."));
    EXPECT_EQ(z.Name, QStringLiteral("Dr. Alt, Karl"));
    EXPECT_EQ(z.Datum, QStringLiteral("05.03.1960"));
    EXPECT_EQ(z.Wohnort, QStringLiteral("Bonn"));
    EXPECT_EQ(z.Einsatz, QStringLiteral("0"));
    EXPECT_EQ(z.AEinsatz, QString());
    EXPECT_EQ(z.VierterOff, QString());
    EXPECT_EQ(z.GK, QString());
    EXPECT_EQ(z.Zwischen, QStringLiteral("1985/86 - 1990/91")) << "the referee's own seasons";
    z = l.ReportZeile(2);
    EXPECT_EQ(z.Einsatz, QStringLiteral("12"));
    EXPECT_EQ(z.AEinsatz, QStringLiteral("4"));
    EXPECT_EQ(z.VierterOff, QStringLiteral("6"));
    // Joined without separators: 40 yellow, 2 yellow-red, 1 red and 3 penalties read "40213".
    EXPECT_EQ(z.GK + z.GRK + z.RK + z.Elfmeter, QStringLiteral("40213"));
    // The first season is a single space. The period is then dropped as a whole, even though the
    // last season, 1999, is present.
    EXPECT_EQ(z.Zwischen, QString()) << "a blank first season";
    // The list has two rows. Asking for a third is allowed and gives a row whose name is one
    // space.
    const TSchiriReportZeile leer = l.ReportZeile(3);
    EXPECT_EQ(leer.Name, QStringLiteral(" "));

    l.Zeige(SchiriAnsicht::Assistenten, SchiriStatusFilter::Alle, SchiriSortierung::Einsatz);
    EXPECT_EQ(l.Titel(), QStringLiteral("Schiedsrichter-Assistentenstatistik sortiert nach Einsätze"));
    // Sorted by assistant appearances, Berg with 4 moves ahead, so Alt with 0 is now in row 2.
    z = l.ReportZeile(2);
    EXPECT_EQ(z.Name, QStringLiteral("Dr. Alt, Karl"));
    EXPECT_EQ(z.Einsatz, QString());
    EXPECT_EQ(z.AEinsatz, QStringLiteral("0"));
    EXPECT_EQ(z.VierterOff, QStringLiteral("0"));
    EXPECT_EQ(z.Zwischen, QStringLiteral("1983/84 - 1987/88"));
    EXPECT_EQ(l.ReportZeile(1).Zwischen, QStringLiteral("2001 - 2002"));
}

// The title is formed from view and sort alone, so an empty list is enough. The texts are decoded
// as UTF-8 because "Einsätze" holds an umlaut in a narrow literal.
TEST_F(SchiedsrichterDatenbankTest, TitlesOfEverySort) {
    SchiedsrichterDatenbank l = geladen();
    using S = SchiriSortierung;
    const std::pair<S, const char*> titel[] = {{S::Name, "Namen"},
                                               {S::Einsatz, "Einsätze"},
                                               {S::GelbeKarten, "verteilten Gelbe Karten"},
                                               {S::GelbRoteKarten, "verteilten Gelb-Rote Karten"},
                                               {S::RoteKarten, "verteilten Rote Karten"},
                                               {S::Elfmeter, "gepfiffenen Elfmeter"}};
    for (const auto& [s, text] : titel) {
        l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, s);
        EXPECT_EQ(l.Titel(), QStringLiteral("Schiedsrichterstatistik sortiert nach ") + QString::fromUtf8(text));
    }
}

// A blank line of the export's width with texts at their 1-based columns.
class Zeile {
public:
    Zeile() : text_(175, u' ') {}
    // Columns count from 1 and string positions from 0, hence the minus one. As many blanks are
    // replaced as characters are put in, so the line keeps its width and later texts stay in their
    // columns. Returning the line itself lets several texts be chained.
    Zeile& an(int spalte, const QString& text) {
        text_.replace(spalte - 1, text.size(), text);
        return *this;
    }
    // Compared as cp1252 bytes, where "ö" takes one byte as it takes one column; in UTF-8 it would
    // take two.
    QByteArray bytes() const { return cp1252::vonQString(text_.left(175)).c_str(); }

private:
    QString text_;
};

TEST_F(SchiedsrichterDatenbankTest, TheExportPagesItsRowsAndClosesEveryPageOnLines46And47) {
    std::vector<SchiriFelder> felder;
    for (int i = 1; i <= 39; ++i) {
        // The numbers are padded to two digits, so that the name sort gives Name02 before Name10
        // and the rows stay in the order in which they were made.
        felder.push_back({.name = QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')),
                          .vorname = QStringLiteral("Jörg"),
                          .wohnort = QStringLiteral("Köln"),
                          .einsaetze = static_cast<std::uint16_t>(i == 1 ? 1234 : i),
                          .gelb = static_cast<std::uint16_t>(i == 1 ? 1234 : i == 2 ? 345 : 0),
                          .ersteSaison = "2001/02",
                          .letzteSaison = "2003/04",
                          .assistent = static_cast<std::uint16_t>(i == 1 ? 100 : 0),
                          .vierter = static_cast<std::uint16_t>(i == 1 ? 12 : 0)});
    }
    felder[0].geburtsdatum = "01021970";
    schreibeSchiris(felder);
    SchiedsrichterDatenbank l = geladen();
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    const int zeilen = l.Exportiere(QStringLiteral("Testliga"));

    std::vector<Zeile> kopf(8);
    kopf[1].an(1, QStringLiteral("Testliga"));
    kopf[2].an(1, QStringLiteral("Schiedsrichterstatistik sortiert nach Namen"));
    kopf[3].an(1, QString(150, u'_'));
    kopf[6]
        .an(6, QStringLiteral("Schiedsrichtername"))
        .an(44, QStringLiteral("Geb.Datum"))
        .an(56, QStringLiteral("Wohnort / Verein / Verband"))
        .an(93, QStringLiteral("Schiri"))
        .an(101, QStringLiteral("Assist"))
        .an(109, QStringLiteral("4.Off."))
        .an(116, QStringLiteral("Gelbe"))
        .an(123, QStringLiteral("G-Rot"))
        .an(130, QStringLiteral("Rot"))
        .an(135, QStringLiteral("Elfm."))
        .an(142, QStringLiteral("Zwischen"));
    std::vector<Zeile> erwartet(1);  // element 0 unused
    const auto seitenkopf = [&] {
        for (int z = 1; z <= 7; ++z) erwartet.push_back(kopf[static_cast<std::size_t>(z)]);
    };
    const auto reihe = [&](int r) {
        Zeile z;
        const QString nummer = QString::number(r) + u'.';
        // The row number ends with its dot in column 4: "1." starts in column 3 and "10." in
        // column 2.
        z.an(r < 10 ? 3 : 2, nummer).an(6, QStringLiteral("Name%1, Jörg").arg(r, 2, 10, QLatin1Char('0')));
        z.an(56, QStringLiteral("Köln"));
        // Appearances end in column 97; four digits reach one further.
        z.an(r == 1 ? 95 : r < 10 ? 97 : 96, QString::number(r == 1 ? 1234 : r));
        if (r == 1) {
            // The counters are aligned to the right: 100 ends in column 105, and 1234 and 345 both
            // end in column 119. Rows whose counters are zero have blanks there, which is why the
            // other rows set nothing.
            z.an(44, QStringLiteral("01.02.1970")).an(103, QStringLiteral("100"));
            z.an(111, QStringLiteral("12")).an(116, QStringLiteral("1234"));
        }
        if (r == 2) z.an(117, QStringLiteral("345"));
        z.an(140, QStringLiteral("2001/02 - 2003/04"));
        erwartet.push_back(z);
    };
    const auto schluss = [&](int seite) {
        erwartet.push_back(Zeile().an(1, QString(150, u'_')));
        erwartet.push_back(Zeile().an(143, QStringLiteral("Seite %1").arg(seite)));
    };
    seitenkopf();
    for (int r = 1; r <= 38; ++r) reihe(r);
    schluss(1);
    erwartet.emplace_back();
    seitenkopf();
    reihe(39);
    for (int z = 9; z <= 45; ++z) erwartet.emplace_back();
    schluss(2);

    // An ASSERT, because the loop below reads `erwartet` up to `zeilen` and would run past its end
    // if the export were longer than expected.
    ASSERT_EQ(zeilen, static_cast<int>(erwartet.size()) - 1);
    EXPECT_EQ(zeilen, 48 + 47);
    for (int z = 1; z <= zeilen; ++z) {
        EXPECT_EQ(AusgabeZeilen[z].bytes(), erwartet[static_cast<std::size_t>(z)].bytes().toStdString()) << "line " << z;
    }
    // The exported lines lie in a global buffer that outlives the test; it is emptied here so that
    // they do not remain for the next one.
    AusgabeZeilen.freigeben();
}

TEST_F(SchiedsrichterDatenbankTest, ThirtyEightRowsMakeOnePage) {
    std::vector<SchiriFelder> felder(38, SchiriFelder{.name = QStringLiteral("Wagner")});
    schreibeSchiris(felder);
    SchiedsrichterDatenbank l = geladen();
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Name);
    EXPECT_EQ(l.Exportiere(QStringLiteral("Testliga")), 47);
    EXPECT_EQ(AusgabeZeilen[47].text().trimmed(), QStringLiteral("Seite 1"));
    EXPECT_EQ(AusgabeZeilen[45].text().mid(5, 6), QStringLiteral("Wagner"));
    AusgabeZeilen.freigeben();
}

// 29 rows are one more than a printed page holds. They are tied at 3 appearances, so the tie order
// by name keeps Name01 to Name29 in sequence, and the page break must fall between Name28 and
// Name29.
TEST_F(SchiedsrichterDatenbankTest, ThePrintoutHoldsTwentyEightRowsAPage) {
    std::vector<SchiriFelder> felder;
    for (int i = 1; i <= 29; ++i) {
        felder.push_back({.name = QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), .einsaetze = 3});
    }
    schreibeSchiris(felder);
    SchiedsrichterDatenbank l = geladen();
    l.Zeige(SchiriAnsicht::Schiedsrichter, SchiriStatusFilter::Alle, SchiriSortierung::Einsatz);
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueSchiedsrichterStatistikReport(bericht, l, QStringLiteral("Testliga"));
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    for (int s = 1; s <= 2; ++s) {
        const QStringList texte = dok.seite(s).texte();
        EXPECT_TRUE(texte.contains(QStringLiteral("Testliga")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Schiedsrichterstatistik sortiert nach Einsätze")));
        EXPECT_TRUE(texte.contains(QStringLiteral("S-Einsätze  A-Einsätze  4. Offiz.")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
        // `count` looks for texts equal to "3" as a whole, so the row number "3." does not match.
        // The other counters are zero and print as empty in this view, which leaves one match for
        // each row: 28 on the first page and 1 on the second.
        EXPECT_EQ(texte.count(QStringLiteral("3")), s == 1 ? 28 : 1) << "appearances of each row";
    }
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("28.")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Name28")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("29.")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Name29")));
}

}  // namespace
