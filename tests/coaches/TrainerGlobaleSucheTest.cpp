// The global coach search over the coach files of the league index: the name patterns as a
// table (prefix, exact, first-name rules, the option for coaches without a first name, a
// surname longer than 20 characters typed in full, invalid characters), each coach file once
// (a league that uses another's files is not searched again), the hits' station and cells, and
// both orders with their ties.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "HistorienLigen.h"
#include "coaches/TrainerGlobaleSuche.h"
#include "core/TextRoutinen.h"

namespace {

using namespace historie;

// Searches coach files that SetUp writes afresh for each test, one each for three leagues, so the
// expected hits can be read straight off the records below. The tests turn typed text into a
// surname and a first-name criterion, run the global search through suche() and compare the hits
// as short strings from namen(). Further tests take the hits on through the two sort functions and
// TrainerTrefferZeilen(), which turns them into display cells. The list of leagues and LigaControl
// are shared global state, so one test extends that list and the last one checks that a search
// leaves the open league in place.
class TrainerGlobaleSucheTest : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        // The records fill positions 0 to 5 without a gap, and a coach's stationenSatz names the
        // position of his stations record: coach 1 in record 0 points to record 1, coach 2 in
        // record 2 to record 3. Coaches 3 and 4 have none. The umlauts are written as single
        // bytes, \xfc for ü and \xdc for Ü, because the records do not hold UTF-8.
        trainerDatei("BL", "001",
                     {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Meier", .vorname = "Hans",
                                   .geburtsdatum = "01121970", .stationenSatz = 1}),
                      stationenSatz(1, 1,
                                    {{1, {.beginn = "199807", .ende = "20000630", .verein = 302, .funktion = 1}},
                                     {2, {.beginn = "1995", .ende = "1998", .verein = 300, .funktion = 1}}},
                                    0),
                      trainerSatz({.satz = 2, .nummer = 2, .nachname = "M\xfcller", .vorname = "Gerd",
                                   .geburtsdatum = "03111945", .stationenSatz = 3}),
                      stationenSatz(3, 2, {{1, {.beginn = "19990101", .verein = 301, .funktion = 1}}}, 0),
                      trainerSatz({.satz = 4, .nummer = 3, .nachname = "M\xdcLLER", .vorname = "Thomas",
                                   .geburtsdatum = "13091989"}),
                      trainerSatz({.satz = 5, .nummer = 4, .nachname = "Weber"})});
        // Repeats Meier, Hans with another birth date, so the same name must come back once for
        // each league. The lower-case meier, Karl tests the comparison without regard to case, and
        // his lack of a stations record gives the empty club and period cells.
        trainerDatei("IT", "010",
                     {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Meier", .vorname = "Hans",
                                   .geburtsdatum = "02011960", .stationenSatz = 1}),
                      stationenSatz(1, 1, {{1, {.beginn = "2000", .verein = 500, .funktion = 1}}}, 0),
                      trainerSatz({.satz = 2, .nummer = 2, .nachname = "meier", .vorname = "Karl"})});
        trainerDatei("SE", "020",
                     {trainerSatz({.satz = 0, .nummer = 5, .nachname = "Hohenzollern-Schwarzwalde",
                                   .vorname = "Max", .geburtsdatum = "05051955"})});
    }

    // Goes through both criteria constructors, so each test covers the reading of the typed
    // pattern as well as the search itself.
    std::vector<TTrainerSuchTreffer> suche(const QString& name, const QString& vorname, bool ohneVorname) {
        return SucheTrainerGlobal({NamensKriterium(name), VornamensKriterium(vorname, ohneVorname)}, {});
    }

    // Gives one string for each hit, keeping the order of the hits, so a comparison checks order
    // and number too. A coach without a first name leaves the comma at the end, as in
    // "001:Weber,".
    static QStringList namen(const std::vector<TTrainerSuchTreffer>& treffer) {
        QStringList n;
        for (const TTrainerSuchTreffer& t : treffer) n << t.LigaExt.q() + u':' + t.Nachname.q() + u',' + t.Vorname.q();
        return n;
    }
};

TEST_F(TrainerGlobaleSucheTest, ThePatternsFindTheirCoachesInEveryCoachFileOnce) {
    struct Fall {
        const char* name;
        const char* vorname;
        bool ohneVorname;
        QStringList treffer;  // in search order: the leagues in index order, each in file order
    };
    // Without a star the whole name must match, so "Mei" finds nothing where "Mei*" finds three.
    // An empty first name restricts nothing. With ohneVorname set, the typed first name is ignored
    // and coaches who have one drop out: "Egal" still finds Weber, while Meier, Hans is lost. The
    // 23 letters of "Hohenzollern-Schwarzwal" must fail although they agree with the stored name
    // well beyond 20 characters, which shows that the comparison does not stop there.
    const std::vector<Fall> faelle = {
        {"Meier", "", false, {"001:Meier,Hans", "010:Meier,Hans", "010:meier,Karl"}},
        {"meier", "", false, {"001:Meier,Hans", "010:Meier,Hans", "010:meier,Karl"}},
        {"Mei*", "", false, {"001:Meier,Hans", "010:Meier,Hans", "010:meier,Karl"}},
        {"Mei", "", false, {}},
        {"Meier", "Hans", false, {"001:Meier,Hans", "010:Meier,Hans"}},
        {"Meier", "k*", false, {"010:meier,Karl"}},
        {"Meier", "Ha", false, {}},
        {"Meier", "Hans", true, {}},
        {"Weber", "Egal", true, {"001:Weber,"}},
        {"Weber", "", false, {"001:Weber,"}},
        // Only the letters a to z are compared without regard to case.
        {"Müll*", "", false, {"001:Müller,Gerd"}},
        {"MÜLL*", "", false, {"001:MÜLLER,Thomas"}},
        // A surname of 25 characters typed in full.
        {"Hohenzollern-Schwarzwalde", "", false, {"020:Hohenzollern-Schwarzwalde,Max"}},
        {"Hohenzollern-Schwarzwald*", "", false, {"020:Hohenzollern-Schwarzwalde,Max"}},
        {"Hohenzollern-Schwarzwal", "", false, {}},
    };
    for (const Fall& f : faelle) {
        // The table's literals are UTF-8, so they have to be converted with fromUtf8() for the
        // umlauts to arrive as one character each.
        EXPECT_EQ(namen(suche(QString::fromUtf8(f.name), QString::fromUtf8(f.vorname), f.ohneVorname)), f.treffer)
            << f.name << " / " << f.vorname << (f.ohneVorname ? " (ohne Vorname)" : "");
    }
}

TEST_F(TrainerGlobaleSucheTest, ALeagueWithoutDirectoryOrCoachFileAddsNothing) {
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("DATEN/OT")));
    // League 030 points to a directory that is not created here, league 040 to the one just made,
    // which holds no coach file. Both must be passed over without ending the search or adding a
    // hit.
    for (const QByteArray& l : {ligaSatz("Ohne Verzeichnis", "030", "BRD", "Z:\\DATEN\\FEHLT\\", "030"),
                                ligaSatz("Ohne Trainer", "040", "BRD", "Z:\\DATEN\\OT\\", "040")}) {
        // The explicit length hands over the record's 600 bytes whole; a view built from the
        // pointer alone would end at the first zero byte.
        LigaListe.push_back(ByteBuilder(600).raw(0, std::string_view(l.constData(), 600)).als<TLiga>());
    }
    // The number of leagues is kept apart from the list, so it has to be raised to take in the two
    // new entries.
    AnzahlLigen = 6;
    EXPECT_EQ(namen(suche(QStringLiteral("Meier"), QStringLiteral("Hans"), false)),
              (QStringList{QStringLiteral("001:Meier,Hans"), QStringLiteral("010:Meier,Hans")}));
}

TEST_F(TrainerGlobaleSucheTest, AStarInsideAPatternIsRefusedByTheCharacterCheck) {
    struct Fall {
        const char* text;
        bool gueltig;
    };
    // A star is accepted at the end and refused inside. Blank, apostrophe, hyphen and accented
    // letters pass, a digit does not.
    for (const Fall& f : {Fall{"M*ller", false}, Fall{"Müll*", true}, Fall{"O'Neill", true}, Fall{"Meier2", false},
                          Fall{"Le Guen-Lé*", true}}) {
        // The check is given the criterion's key and not the typed text, so the result depends on
        // how NamensKriterium builds that key.
        EXPECT_EQ(SuchEingabeGueltig(NamensKriterium(QString::fromUtf8(f.text)).schluessel, false, false), f.gueltig)
            << f.text;
    }
}

TEST_F(TrainerGlobaleSucheTest, AHitCarriesItsLeagueItsLatestStationAndItsCells) {
    // The hits come in search order: Meier, Hans of league 001, then Hans and Karl of league 010.
    // The size is asserted first because the lines below index up to 2.
    std::vector<TTrainerSuchTreffer> treffer = suche(QStringLiteral("Meier"), QString(), false);
    ASSERT_EQ(treffer.size(), 3u);
    EXPECT_EQ(treffer[0].LigaName, std::string_view("Bundesliga"));
    EXPECT_EQ(treffer[0].TrainerNummer, 1);
    EXPECT_EQ(treffer[0].Verein, QStringLiteral("TSV Gamma")) << "station 1, named in the coach's league";
    EXPECT_EQ(treffer[1].Verein, QStringLiteral("AC Torino"));
    EXPECT_EQ(treffer[2].Verein, QString()) << "no stations record";
    EXPECT_EQ(treffer[0].Status, 'A');

    // The rows must be built from the sorted list, since a league's name is left out by comparison
    // with the row above. Here the sorting keeps the three hits in place: Bundesliga comes before
    // Serie A, and "Meier" before "meier".
    SortiereNachLiga(treffer);
    const std::vector<TTrainerTrefferZeile> zeilen = TrainerTrefferZeilen(treffer, true);
    ASSERT_EQ(zeilen.size(), 3u);
    // The stored dates are spelled out according to their length: "199807" has no day and becomes
    // "Juli 1998", "20000630" becomes "30.06.2000". The beginning is padded to 14 characters
    // before the dash.
    EXPECT_EQ(zeilen[0], (TTrainerTrefferZeile{QStringLiteral("Bundesliga"), QStringLiteral("Meier, Hans"),
                                               QStringLiteral("01.12.1970"), QStringLiteral("TSV Gamma"),
                                               QStringLiteral("Juli 1998     - 30.06.2000"), QStringLiteral(" "),
                                               QStringLiteral(" Aktiv")}));
    EXPECT_EQ(zeilen[1][0], QStringLiteral("Serie A"));
    // A beginning that is a bare year, with no end, keeps the padding to 14 characters but gets no
    // dash.
    EXPECT_EQ(zeilen[1][4], QStringLiteral("2000          "));
    EXPECT_EQ(zeilen[2][0], QString()) << "the league only on its first row";
    EXPECT_EQ(zeilen[2][1], QStringLiteral("meier, Karl"));
    EXPECT_EQ(zeilen[2][2], QString());
    EXPECT_EQ(zeilen[2][3], QString());
    EXPECT_EQ(zeilen[2][4], QStringLiteral(" "));
    // With false as the second argument the league's name stands on every row, here also on the
    // second one of Serie A.
    EXPECT_EQ(TrainerTrefferZeilen(treffer, false)[2][0], QStringLiteral("Serie A"));
}

TEST_F(TrainerGlobaleSucheTest, BothOrdersBreakTheirTiesAsTheirKeysSay) {
    // Fills just the four fields that the two orders compare; the others keep their initial
    // values.
    const auto treffer = [](std::string_view liga, std::string_view nachname, std::string_view vorname,
                            std::string_view geburt) {
        TTrainerSuchTreffer t;
        t.LigaName = liga;
        t.Nachname = nachname;
        t.Vorname = vorname;
        t.Geburtsdatum = geburt;
        return t;
    };
    // Three entries share the name Meier, Hans apart from case, and two of these also share the
    // birth date, so each further key of the name order has a tie to settle.
    const std::vector<TTrainerSuchTreffer> liste = {
        treffer("Serie A", "Meier", "Hans", "02011960"), treffer("Bundesliga", "meier", "hans", "01121970"),
        treffer("Allsvenskan", "Meier", "Hans", "02011960"), treffer("Bundesliga", "Adler", "Zeno", "01011950"),
        treffer("Bundesliga", "Meier", "Anton", "01011990")};
    // Sorting changes the list in place, so each order starts from its own copy of the unsorted
    // list.
    std::vector<TTrainerSuchTreffer> nachName = liste;
    SortiereNachName(nachName);
    // Names without regard to case; then the birth date as stored, day before month (01.12.1970
    // before 02.01.1960); then the league.
    std::vector<std::string> erwartet = {"Bundesliga Adler Zeno", "Bundesliga Meier Anton", "Bundesliga meier hans",
                                         "Allsvenskan Meier Hans", "Serie A Meier Hans"};
    // Keeps the stored case, so "meier hans" can be told apart from the two "Meier Hans" entries.
    const auto text = [](const TTrainerSuchTreffer& t) {
        return t.LigaName.str() + ' ' + t.Nachname.str() + ' ' + t.Vorname.str();
    };
    std::vector<std::string> ist;
    for (const auto& t : nachName) ist.push_back(text(t));
    EXPECT_EQ(ist, erwartet);

    std::vector<TTrainerSuchTreffer> nachLiga = liste;
    SortiereNachLiga(nachLiga);
    // League, surname, first name by character code: upper case before lower case.
    erwartet = {"Allsvenskan Meier Hans", "Bundesliga Adler Zeno", "Bundesliga Meier Anton", "Bundesliga meier hans",
                "Serie A Meier Hans"};
    ist.clear();
    for (const auto& t : nachLiga) ist.push_back(text(t));
    EXPECT_EQ(ist, erwartet);
}

TEST_F(TrainerGlobaleSucheTest, TheOpenLeagueIsCurrentAgainAfterTheSearch) {
    // The search has to read the files of other leagues as well, so a league is opened first to
    // have a state that could be lost. The hits themselves do not matter here.
    oeffneBundesliga();
    suche(QStringLiteral("M*"), QString(), false);
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Bundesliga"));
    EXPECT_EQ(LigaControl.Saison, std::string_view("1998/99"));
}

}  // namespace
