// The coach picker's engine: the name order over the stored bytes (upper case before lower
// case, a prefix first, ties keep the earlier entry), the list lines, and the coaches read by
// the beginning of their surname from a coach file built byte by byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrainerFixtur.h"
#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerNamensuche.h"

namespace {

// Names are assigned as raw bytes, so a literal such as \xC4 reaches the sort exactly as a file
// would hold it. The record number stays 0, as neither the sort nor the line text is tested with
// it.
TTrainer trainer(std::uint16_t nummer, const char* nachname, const char* vorname, const char* geburt = "") {
    TTrainer t{};
    t.Datensatzart = 'T';
    t.TrainerNummer = nummer;
    t.Nachname = nachname;
    t.Vorname = vorname;
    t.Geburtsdatum = geburt;
    return t;
}

// Coaches are told apart by number because some cases hold entries with identical names, whose
// order could not be seen otherwise.
std::vector<int> nummern(const std::vector<TTrainer>& liste) {
    std::vector<int> n;
    for (const TTrainer& t : liste) n.push_back(t.TrainerNummer);
    return n;
}

TEST(TrainerSortiereNachName, ByteOrderOfSurnameThenFirstName) {
    struct Fall {
        const char* was;
        std::vector<TTrainer> liste;
        std::vector<int> erwartet;
    };
    // A lower case d is 0x64 and a capital D 0x44, so "de Boer" comes after "Dietz". The byte 0xC4
    // has to come after Z, 0x5A, which holds only if bytes are compared as unsigned values. An
    // empty first name sorts before any other, and three equal entries 1, 3, 4 keep that order.
    const std::vector<Fall> faelle{
        {"upper case before lower case",
         {trainer(1, "de Boer", "Frank"), trainer(2, "Daum", "Christoph"), trainer(3, "Dietz", "Bernd")},
         {2, 3, 1}},
        {"a prefix first", {trainer(1, "Meyers", "A"), trainer(2, "Meyer", "Z"), trainer(3, "Mey", "Q")}, {3, 2, 1}},
        {"same surname by first name",
         {trainer(1, "Weber", "Uwe"), trainer(2, "Weber", "Anton"), trainer(3, "Weber", "")},
         {3, 2, 1}},
        {"equal entries keep the earliest first",
         {trainer(1, "Rehhagel", "Otto"), trainer(2, "Lattek", "Udo"), trainer(3, "Rehhagel", "Otto"),
          trainer(4, "Rehhagel", "Otto")},
         {2, 1, 3, 4}},
        {"umlaut bytes after plain letters",
         {trainer(1, "\xC4rger", "A"), trainer(2, "Zoff", "B"), trainer(3, "Arm", "C")},
         {3, 2, 1}},
        {"one entry", {trainer(7, "Happel", "Ernst")}, {7}},
        {"none", {}, {}},
    };
    for (const Fall& f : faelle) {
        // The sort works in place, while the table of cases is constant, so it gets a copy.
        std::vector<TTrainer> liste = f.liste;
        SortiereNachName(liste);
        EXPECT_EQ(nummern(liste), f.erwartet) << f.was;
    }
}

TEST(TrainerAuswahlZeile, FirstNameAndBirthDateOnlyWhenStored) {
    // The date is stored as eight digits, day, month, year: 29111925 is split after the second and
    // fourth digit into 29.11.1925.
    EXPECT_EQ(TrainerAuswahlZeile(trainer(1, "Happel", "Ernst", "29111925")), QStringLiteral("Happel, Ernst (29.11.1925)"));
    EXPECT_EQ(TrainerAuswahlZeile(trainer(1, "Happel", "", "29111925")), QStringLiteral("Happel (29.11.1925)"));
    EXPECT_EQ(TrainerAuswahlZeile(trainer(1, "Happel", "Ernst")), QStringLiteral("Happel, Ernst"));
    EXPECT_EQ(TrainerAuswahlZeile(trainer(1, "Happel", "")), QStringLiteral("Happel"));
}

class TrainerAuswahlListeTest : public TrainerDateiFixtur {};

TEST_F(TrainerAuswahlListeTest, UpperCasedPrefixReadsBothCasesAndSortsByBytes) {
    // Each coach's satz is his position in this list and his stations follow directly. The free
    // record takes up position 6, so the next coach is record 7; the reader has to pass over it
    // and still find him.
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "de Boer", .vorname = "Frank", .stationenSatz = 1}),
        stationenSatz(1, 1, {}, 0),
        trainerSatz({.satz = 2, .nummer = 2, .nachname = "Daum", .vorname = "Christoph", .geburtsdatum = "21101953",
                     .stationenSatz = 3}),
        stationenSatz(3, 2, {}, 0),
        trainerSatz({.satz = 4, .nummer = 3, .nachname = "Happel", .vorname = "Ernst", .stationenSatz = 5}),
        stationenSatz(5, 3, {}, 0),
        freierTrainerSatz(),
        trainerSatz({.satz = 7, .nummer = 4, .nachname = "Daum", .vorname = "Bernd", .stationenSatz = 8}),
        stationenSatz(8, 4, {}, 0),
    });
    // The prefix comes in upper case and matches both cases, but the sort does not fold them: the
    // two Daum entries come first, ordered by first name, then "de Boer". Hence 4, 2, 1.
    EXPECT_EQ(nummern(TrainerAuswahlListe(QStringLiteral("D"))), (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(nummern(TrainerAuswahlListe(QStringLiteral("DE"))), (std::vector<int>{1}));
    EXPECT_TRUE(TrainerAuswahlListe(QStringLiteral("X")).empty());

    // The search as the picker runs it: a second letter only moves the selection, a letter that
    // finds nobody empties the list, an empty text empties it too.
    TrainerNamensuche<TTrainer> suche([](const QString& s) { return TrainerAuswahlListe(s); });
    // The first letter reads the file and selects the first line. The second letter then works on
    // the list already held, in which "de Boer" is the third entry, so the selection becomes 2
    // without reading.
    TNamensucheSchritt s = suche.Suche(QStringLiteral("d"));
    EXPECT_TRUE(s.gelesen);
    EXPECT_EQ(s.auswahl, 0);
    s = suche.Suche(QStringLiteral("de"));
    EXPECT_FALSE(s.gelesen);
    EXPECT_EQ(s.auswahl, 2);
    s = suche.Suche(QStringLiteral("x"));
    EXPECT_TRUE(s.gelesen);
    EXPECT_TRUE(suche.Liste().empty());
    // An empty list has no line to select, which is reported as -1.
    EXPECT_EQ(s.auswahl, -1);
}

TEST_F(TrainerAuswahlListeTest, MissingCoachFileGivesNone) {
    // No coach file is written in this test, so the query has to treat a missing file like one
    // without a match.
    EXPECT_TRUE(TrainerAuswahlListe(QStringLiteral("D")).empty());
}

}  // namespace
