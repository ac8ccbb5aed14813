// The coach history computed without a window: the leagues that record the coach, one row per
// season of each station, the titles on their seasons, national-association years, linked
// leagues, damaged stations, and the context given back.

#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "coaches/HistorienLigen.h"
#include "coaches/TrainerHistorie.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "support/MeldungsRecorder.h"

namespace {

using historie::HistorienLigen;

// One expected history row. The names of league and club are read as UTF-8 because of the sharp s
// in the association's name; season and start are plain digits and signs.
struct ErwarteteZeile {
    const char* saison;
    const char* liga;
    const char* verein;
    const char* beginn;
    int siege;
    int andereDatei;
};

TEST_F(HistorienLigen, EveryLeagueThatRecordsTheCoachAndEverySeasonOfHisStations) {
    schreibeRehbein();
    oeffneBundesliga();
    // A copy, because the computation switches the global league while it reads the others.
    const TLigaControl vorher = LigaControl;
    TrainerHistorie h(rehbein());
    // Lets the association post without an end, begun in 2001, run to 2003 and give three rows.
    h.SetzeHeute(QDate(2003, 5, 1));
    h.Ermittle();

    // The capitals and the other birthday in 020's file are other persons.
    ASSERT_EQ(h.Ligen().size(), 3u);
    EXPECT_EQ(h.Ligen()[0].LigaName, QStringLiteral("Bundesliga"));
    // The 120 matches come from the coach's record and need not agree with the station sums, here
    // 31 + 13 + 9 = 53.
    EXPECT_EQ(h.Ligen()[0].Spiele, 120);
    // The wins of all stations in the shared coach file: 20 and 10 in the Bundesliga and 1 in the
    // Regionalliga, which has no coach file of its own.
    EXPECT_EQ(h.Ligen()[0].Siege, 31);
    EXPECT_EQ(h.Ligen()[0].Unentschieden, 13);
    EXPECT_EQ(h.Ligen()[0].Niederlagen, 9);
    EXPECT_EQ(h.Ligen()[0].VerwandteExt, QStringLiteral("002"));
    EXPECT_EQ(h.Ligen()[1].LigaName, QStringLiteral("Regionalliga"));
    EXPECT_EQ(h.Ligen()[1].Verwandt, 1);
    EXPECT_EQ(h.Ligen()[2].LigaName, QStringLiteral("Serie A"));
    EXPECT_EQ(h.Ligen()[2].Siege, 12);

    // The station from July 1995 to June 1997 covers two seasons, and its 20 wins stand in the
    // first. Association years have no league and keep the mark 0, although they follow the rows
    // of the other file.
    const ErwarteteZeile erwartet[] = {
        {"1995/96", "Bundesliga", "SV Beta", "199507", 20, 0},
        {"1996/97", "Bundesliga", "SV Beta", "199507", 0, 0},
        {"1997/98", "Regionalliga", "TSV Gamma", "19970701", 1, 0},
        {"1998/99", "Bundesliga", "TSV Gamma", "199807", 10, 0},
        {"1999/00", "Serie A", "AC Torino", "19990701", 12, 1},
        {"2000/01", "Serie A", "AC Torino", "19990701", 0, 1},
        {"2001", "", "Deutscher Fußball Bund", "2001", 0, 0},
        {"2002", "", "Deutscher Fußball Bund", "2001", 0, 0},
        {"2003", "", "Deutscher Fußball Bund", "2001", 0, 0},
    };
    // Has to stop the test on a difference, since the loop reads both lists with one index.
    ASSERT_EQ(h.Zeilen().size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const TTrainerHistorienZeile& z = h.Zeilen()[i];
        const ErwarteteZeile& e = erwartet[i];
        SCOPED_TRACE(e.saison);
        EXPECT_EQ(z.Saison, QString::fromLatin1(e.saison));
        EXPECT_EQ(z.LigaName, QString::fromUtf8(e.liga));
        EXPECT_EQ(z.Verein, QString::fromUtf8(e.verein));
        EXPECT_EQ(z.Beginn, QString::fromLatin1(e.beginn));
        EXPECT_EQ(z.Siege, e.siege);
        EXPECT_EQ(z.AndereDatei, e.andereDatei);
    }
    // 30 is the Serie A's match count, not the 120 of the league that is open.
    EXPECT_EQ(h.ZuletztGelesen().Spiele, 30) << "the record of the last league read";

    // The current league and its open season are back.
    EXPECT_EQ(LigaControl.LigaExt, vorher.LigaExt.sv());
    EXPECT_EQ(LigaControl.Saison, "1998/99");
    EXPECT_EQ(SaisonDaten.Saison, "1998/99");
    // Zero means that each league state put aside during the computation has been taken back.
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(HistorienLigen, GridCellsShowClubPeriodAndFunctionWhereTheyChangeAndTheTitlesOfTheSeason) {
    schreibeRehbein();
    oeffneBundesliga();
    TrainerHistorie h(rehbein());
    h.SetzeHeute(QDate(2003, 5, 1));
    h.Ermittle();

    const std::vector<QStringList> ligen = h.LigenZellen();
    ASSERT_EQ(ligen.size(), 3u);
    // Numbers are lined up with two blanks for each digit they lack: 120 has three blanks in front
    // and 30 has five; among the wins 31 has two, and 9 among the losses has four.
    EXPECT_EQ(ligen[0], (QStringList{"Bundesliga", "   120", "  31", "  13", "    9"}));
    // The linked league has no counts of its own: a star instead of the matches and single blanks
    // for the rest.
    EXPECT_EQ(ligen[1], (QStringList{"Regionalliga", "      *", " ", " ", " "}));
    EXPECT_EQ(ligen[2], (QStringList{"Serie A", "     30", "  12", "    9", "    9"}));
    EXPECT_TRUE(h.MitVerwandterLiga());

    const std::vector<QStringList> z = h.HistorieZellen();
    ASSERT_EQ(z.size(), 9u);
    // A start without a day is written as month and year and filled up with blanks before the
    // dash; an end with a day is written in full.
    const QString juli95 = QStringLiteral("Juli 1995     - 30.06.1997");
    // The columns are club, period, function, wins, draws and losses, then after a further one
    // season, league and titles.
    EXPECT_EQ(z[0], (QStringList{"SV Beta", juli95, "Cheftrainer", "  20", "    8", "    6", "", "1995/96",
                                 "Bundesliga", ""}));
    // The same station in its next season: season, league and titles only.
    EXPECT_EQ(z[1], (QStringList{"", "", "", "", "", "", "", "1996/97", "Bundesliga", "Superpokal, Meister, Ch.League"}));
    // A count of zero is a single blank, whereas cells that repeat the row above are empty. The
    // start has a day and the end has none, so the two are written differently.
    EXPECT_EQ(z[2], (QStringList{"TSV Gamma", "01.07.1997 - Juni 1998", "Interimstrainer", "    1", " ", " ", "",
                                 "1997/98", "Regionalliga", ""}));
    // Same club, another station: the club is not repeated.
    EXPECT_EQ(z[3][0], QString());
    // The new station brings its own period although the club is the same as in the row above.
    EXPECT_EQ(z[3][1], QStringLiteral("Juli 1998     - 30.06.2000"));
    EXPECT_EQ(z[4][0], QStringLiteral("AC Torino"));
    EXPECT_EQ(z[5][1], QString()) << "the same station in its next season";
    // Without an end the period stops after the filled-up start, with no dash. The season is the
    // bare year and the league stays empty.
    EXPECT_EQ(z[6], (QStringList{QStringLiteral("Deutscher Fußball Bund"), "2001          ", "DFB-Bundestrainer", " ",
                                 " ", " ", "", "2001", "", ""}));
    // The second association year, 2002; an association row carries the title of its own calendar
    // year.
    EXPECT_EQ(z[7][9], QStringLiteral("Europameister"));
    EXPECT_EQ(z[8][0], QString());
}

TEST_F(HistorienLigen, TitlesOfACalendarYearLeagueStayInTheirYear) {
    // Titles and years are stored latest first, so the right order below cannot come from the
    // file. The flags 0 and 2 of 1997 also come out in the order of the text, the Ligapokal before
    // the Meister.
    trainerDatei(
        "SE", "020",
        {historie::trainerSatz({.satz = 0,
                                .nummer = 1,
                                .nachname = "Lind",
                                .vorname = "Sven",
                                .geburtsdatum = "02021950",
                                .spiele = 50,
                                .stationenSatz = 1}),
         historie::stationenSatz(1, 1, {{1, {.beginn = "1996", .ende = "1997", .verein = 700, .funktion = 1}}}, 2),
         historie::erfolgeSatz(2, 1, {{"1997", 700, {0, 2}}, {"1996", 700, {1}}})});
    oeffneBundesliga();
    // No date for today is needed, because the station has an end.
    TrainerHistorie h(trainer("Lind", "Sven", "02021950"));
    h.Ermittle();
    const std::vector<QStringList> z = h.HistorieZellen();
    ASSERT_EQ(z.size(), 2u);
    // In a league with seasons over two years a title of 1997 would belong to 1996/97; here season
    // and title year are the same.
    EXPECT_EQ(z[0][7], QStringLiteral("1996"));
    EXPECT_EQ(z[0][9], QStringLiteral("Pokalsieger"));
    EXPECT_EQ(z[1][7], QStringLiteral("1997"));
    EXPECT_EQ(z[1][9], QStringLiteral("Ligapokal, Meister"));
    EXPECT_EQ(z[0][1], QStringLiteral("1996           - 1997"));
}

TEST_F(HistorienLigen, ANationalPostWithoutEndRunsToTheYearGivenAsToday) {
    // Four posts without a club, of which two give rows: the one from 1998 without an end and the
    // one from 1993 with its end in 1991. Function 10 and the start "abcd" give none.
    trainerDatei("BL", "001",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Vogts",
                                         .vorname = "Berti",
                                         .geburtsdatum = "30121946",
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1,
                                          {{1, {.beginn = "1998", .verein = 0, .funktion = 9}},
                                           {2, {.beginn = "1990", .ende = "1992", .verein = 0, .funktion = 10}},
                                           {3, {.beginn = "1993", .ende = "1991", .verein = 0, .funktion = 9}},
                                           {4, {.beginn = "abcd", .verein = 0, .funktion = 9}}},
                                          2),
                  historie::erfolgeSatz(2, 1, {{"1999", 77, {11, 0}}, {"2000", 0, {12}}})});
    oeffneBundesliga();
    // The second number is the rows of the post from 1998: 2001 - 1998 + 1 = 4, one for 1998
    // itself, and still one when today is 1990, before the post began.
    for (const auto& [heute, jahre] : {std::pair{2001, 4}, std::pair{1998, 1}, std::pair{1990, 1}}) {
        TrainerHistorie h(trainer("Vogts", "Berti", "30121946"));
        h.SetzeHeute(QDate(heute, 6, 1));
        h.Ermittle();
        SCOPED_TRACE(heute);
        // The post from 1998: one row a year up to today, at least one; the post from 1993 that
        // ends before it began: one row; other clubless functions and a start without a year:
        // none.
        ASSERT_EQ(static_cast<int>(h.Zeilen().size()), jahre + 1);
        EXPECT_EQ(h.Zeilen().front().Saison, QStringLiteral("1993"));
        EXPECT_EQ(h.Zeilen()[1].Saison, QStringLiteral("1998"));
        // With today before the start, the last row stays at the starting year 1998.
        EXPECT_EQ(h.Zeilen().back().Saison, QString::number(std::max(heute, 1998)));
        for (const TTrainerHistorienZeile& z : h.Zeilen()) {
            EXPECT_EQ(z.Verein, QStringLiteral("Deutscher Fußball Bund"));
            EXPECT_TRUE(z.LigaName.isEmpty());
            // The title is recorded for club 77 in 1999, yet it stands in the association's row of
            // that year. With today in 1998 or 1990 there is no such row, and the flag is 0
            // throughout.
            EXPECT_EQ(z.Titel[trainertitel::Weltmeister], z.Saison == QStringLiteral("1999") ? 1 : 0) << "at any club";
            // The other titles of these years must not come along: a league title belongs to a
            // club's season.
            EXPECT_EQ(z.Titel[trainertitel::Meister], 0);
            EXPECT_EQ(z.Titel[trainertitel::VizeWeltmeister], 0);
        }
    }
}

TEST_F(HistorienLigen, AnAssociationOutsideGermanyHasItsOwnName) {
    // Start and end in the same year give exactly one row. No club is named, and the coach's
    // record has no matches.
    trainerDatei("IT", "010",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Zoff",
                                         .vorname = "Dino",
                                         .geburtsdatum = "28021942",
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1, {{1, {.beginn = "2000", .ende = "2000", .funktion = 9}}}, 0)});
    oeffneBundesliga();
    TrainerHistorie h(trainer("Zoff", "Dino", "28021942"));
    h.Ermittle();
    ASSERT_EQ(h.Zeilen().size(), 1u);
    EXPECT_EQ(h.Zeilen()[0].Verein, QStringLiteral("Nationaler Fußball Verband"));
    EXPECT_EQ(h.Zeilen()[0].AndereDatei, 0) << "association years are never drawn blue";
    // The league is left out of the league grid while the row above stays; the window relies on
    // this difference when it hides one grid and shows the other.
    EXPECT_TRUE(h.LigenZellen().empty()) << "no matches in that league";
}

TEST_F(HistorienLigen, DamagedStationsGiveRowsWithAnEmptyClubOrABlankPeriod) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // Several kinds of damage in one file: a start of five digits, a club and a function that do
    // not exist, a slot without dates and club that still has four wins, and a link for the titles
    // that leads to the station record.
    trainerDatei("BL", "001",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Kaputt",
                                         .vorname = "Karl",
                                         .geburtsdatum = "",
                                         .spiele = 1,
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1,
                                          {{1, {.beginn = "19956", .verein = 300, .funktion = 1}},
                                           {2, {.beginn = "1997", .ende = "1997", .verein = 999, .funktion = 77}},
                                           {3, {.beginn = "", .ende = "", .verein = 0, .funktion = 1, .siege = 4}}},
                                          // a successes link to a record that is none
                                          1)});
    oeffneBundesliga();
    // The birthday is empty in the file and here; the coach is still found.
    TrainerHistorie h(trainer("Kaputt", "Karl", ""));
    h.Ermittle();
    const std::vector<QStringList> z = h.HistorieZellen();
    // FC Alpha from an odd date: every season from 1995 on, with the blank period; the unknown
    // club 999 of the 1997/98 Regionalliga: a row without a club name.
    ASSERT_EQ(z.size(), 5u);
    // The year is taken from the first four digits of "19956", but the date as a whole cannot be
    // written, so the period is a blank.
    EXPECT_EQ(z[0][0], QStringLiteral("FC Alpha"));
    EXPECT_EQ(z[0][1], QStringLiteral(" "));
    std::vector<QString> saisons;
    // Season and club in one text check order and content together. In 1997/98 FC Alpha stands
    // first, because its start "19956" comes before "1997".
    for (const TTrainerHistorienZeile& r : h.Zeilen()) saisons.push_back(r.Saison + u' ' + r.Verein);
    EXPECT_EQ(saisons, (std::vector<QString>{"1995/96 FC Alpha", "1996/97 FC Alpha", "1997/98 FC Alpha", "1997/98 ",
                                             "1998/99 FC Alpha"}));
    EXPECT_EQ(z[3][2], QStringLiteral(" ")) << "an unknown function";
    // The four wins belong to the third slot, which gives no row at all.
    EXPECT_EQ(h.Ligen().front().Siege, 4) << "the sums take every slot";
    // First at least one message, then each of them: an empty list would pass the loop alone.
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

TEST_F(HistorienLigen, ACoachFoundNowhereHasNoLeagueAndNoRow) {
    // The files are there and hold another coach, so the empty result comes from the comparison of
    // the person and not from missing leagues.
    schreibeRehbein();
    oeffneBundesliga();
    TrainerHistorie h(trainer("Niemand", "Nils", "01011960"));
    h.Ermittle();
    EXPECT_TRUE(h.Ligen().empty());
    EXPECT_TRUE(h.Zeilen().empty());
    EXPECT_TRUE(h.LigenZellen().empty());
    EXPECT_TRUE(h.HistorieZellen().empty());
}

TEST_F(HistorienLigen, ALeagueWithoutCoachFileOrDataDirectoryIsLeftOut) {
    schreibeRehbein();
    // The Serie A keeps its other files and loses just the coach file; the league changed in the
    // next line loses its whole directory.
    QFile::remove(pfad("IT", QStringLiteral("Trainer.010")));
    LigaListe[4].DatenPfad = "Z:\\DATEN\\GIBTSNICHT\\";
    oeffneBundesliga();
    TrainerHistorie h(rehbein());
    h.Ermittle();
    // The Bundesliga and the Regionalliga linked to it remain; a league that cannot be read is
    // passed over without ending the computation.
    ASSERT_EQ(h.Ligen().size(), 2u);
    EXPECT_EQ(h.Ligen()[0].LigaExt, QStringLiteral("001"));
    EXPECT_EQ(h.Ligen()[1].Verwandt, 1);
}

TEST_F(HistorienLigen, RowsAreBlueOnlyWhenTheyComeFromAnotherFamilysCoachFile) {
    // Opened from the Regionalliga, which uses the Bundesliga's files: the Bundesliga's rows are
    // its own family's, Serie A's are not.
    schreibeRehbein();
    // Takes the place of oeffneBundesliga(): the league is chosen first, then its season is set,
    // and the reload follows last because it loads what these two name.
    WaehleLiga("Regionalliga");
    LigaControl.Saison = "1998/99";
    LadeOffeneSaisonNeu();
    TrainerHistorie h(rehbein());
    h.Ermittle();
    for (const TTrainerHistorienZeile& z : h.Zeilen()) {
        // A comparison of league names would mark the Bundesliga's rows here. What counts is the
        // coach file, which both leagues share.
        EXPECT_EQ(z.AndereDatei, z.LigaName == QStringLiteral("Serie A") ? 1 : 0) << z.Saison.toStdString();
    }
}

TEST_F(HistorienLigen, RowsEqualInSeasonAndStartKeepTheirOrder) {
    // Two stations with the same start at two clubs, both in 1996/97: slot order stays.
    trainerDatei("BL", "001",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Doppel",
                                         .vorname = "Dirk",
                                         .geburtsdatum = "03031955",
                                         .spiele = 2,
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1,
                                          {{1, {.beginn = "199607", .ende = "199706", .verein = 302, .funktion = 2}},
                                           {2, {.beginn = "199607", .ende = "199706", .verein = 300, .funktion = 1}},
                                           {3, {.beginn = "199607", .ende = "199706", .verein = 301, .funktion = 5}}},
                                          0)});
    oeffneBundesliga();
    TrainerHistorie h(trainer("Doppel", "Dirk", "03031955"));
    h.Ermittle();
    // The slots name the clubs 302, 300 and 301, and the rows keep that order. Sorting by club
    // number would give FC Alpha, SV Beta, TSV Gamma, so equal rows must not be ordered by
    // anything further.
    std::vector<QString> vereine;
    for (const TTrainerHistorienZeile& z : h.Zeilen()) vereine.push_back(z.Verein);
    EXPECT_EQ(vereine, (std::vector<QString>{"TSV Gamma", "FC Alpha", "SV Beta"}));
}

TEST_F(HistorienLigen, RowsGoBySeasonACalendarYearBeforeTheSeasonItBeginsThenByStart) {
    // Stored latest first: a post with the association in 1996, FC Alpha from January 1996,
    // SV Beta from July 1995.
    trainerDatei("BL", "001",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Folge",
                                         .vorname = "Fritz",
                                         .geburtsdatum = "04041950",
                                         .spiele = 5,
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1,
                                          {{1, {.beginn = "1996", .ende = "1996", .verein = 0, .funktion = 9}},
                                           {2, {.beginn = "19960101", .ende = "199606", .verein = 300, .funktion = 1}},
                                           {3, {.beginn = "199507", .ende = "199706", .verein = 301, .funktion = 1}}},
                                          0)});
    // The file is complete before the league is opened and the history computed; the slots stand
    // in reverse, so the order below has to come from sorting.
    oeffneBundesliga();
    TrainerHistorie h(trainer("Folge", "Fritz", "04041950"));
    h.Ermittle();
    std::vector<std::pair<QString, QString>> zeilen;
    for (const TTrainerHistorienZeile& z : h.Zeilen()) zeilen.emplace_back(z.Saison, z.Verein);
    // January 1996 still belongs to 1995/96, so FC Alpha shares that season with SV Beta and
    // follows it by the later start. The year 1996 comes after 1995/96 and before 1996/97, where
    // SV Beta appears again.
    EXPECT_EQ(zeilen, (std::vector<std::pair<QString, QString>>{{"1995/96", "SV Beta"},
                                                                {"1995/96", "FC Alpha"},
                                                                {"1996", QStringLiteral("Deutscher Fußball Bund")},
                                                                {"1996/97", "SV Beta"}}));
}

TEST_F(HistorienLigen, AnOpenStationKeepsEverySeasonOfItsClubBeyondFifty) {
    // FC Alpha in 60 more seasons, 1935/36 to 1994/95; a coach in office there since 1935.
    for (int jahr = 1935; jahr < 1995; ++jahr) {
        // Builds the second half of the name with two digits: for 1935, 36 + 100 = 136, and
        // without its first character "36". Adding 100 keeps a leading zero where the year needs
        // one.
        saison("BL", "001", std::to_string(jahr) + '/' + std::to_string((jahr + 1) % 100 + 100).substr(1), {300});
    }
    trainerDatei("BL", "001",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Lang",
                                         .vorname = "Lutz",
                                         .geburtsdatum = "05051905",
                                         .spiele = 9,
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1, {{1, {.beginn = "193507", .verein = 300, .funktion = 1, .siege = 9}}},
                                          0)});
    oeffneBundesliga();
    TrainerHistorie h(trainer("Lang", "Lutz", "05051905"));
    h.Ermittle();
    // The 60 seasons and the four of the league's own list.
    ASSERT_EQ(h.Zeilen().size(), 64u);
    EXPECT_EQ(h.Zeilen().front().Saison, QStringLiteral("1935/36"));
    EXPECT_EQ(h.Zeilen().front().Siege, 9);
    // Index 59 is the last of the 60 seasons written here; the league's own four follow without a
    // gap, from 1995/96 to 1998/99.
    EXPECT_EQ(h.Zeilen()[59].Saison, QStringLiteral("1994/95"));
    EXPECT_EQ(h.Zeilen().back().Saison, QStringLiteral("1998/99"));
    // Starts at 1, because the nine wins stand in the first row alone, however long the station
    // is.
    for (std::size_t i = 1; i < h.Zeilen().size(); ++i) EXPECT_EQ(h.Zeilen()[i].Siege, 0) << i;
}

TEST_F(HistorienLigen, AFileErrorGivesTheOpenSeasonBack) {
    schreibeRehbein();
    // A season record of the Serie A cut short: reading it fails after the Bundesliga was read.
    schreibeDateiBytes(pfad("IT", QStringLiteral("1999-00C.010")), "kurz");
    oeffneBundesliga();
    TrainerHistorie h(rehbein());
    // The error must reach the caller rather than give a shortened history.
    EXPECT_THROW(h.Ermittle(), IoFehler);
    // The Serie A was the chosen league when reading failed. League, season, loaded season data
    // and depth must all be as before, so the state has to be given back on the way out of the
    // exception as well.
    EXPECT_EQ(LigaControl.LigaExt, "001");
    EXPECT_EQ(LigaControl.Saison, "1998/99");
    EXPECT_EQ(SaisonDaten.Saison, "1998/99");
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST(TitelText, InternationalTitlesAfterTheNationalOnesOnlyTheFirstCutToForty) {
    // The titles of a case are set as flags, so the order in which they are listed has no
    // influence on the text.
    struct Fall {
        std::vector<int> titel;
        const char* text;
    };
    // Of several international titles one is named, by a rank of its own: the UEFA Cup wins
    // although the Europa League is listed first, and three of the titles have no text. Both cut
    // texts have 38 characters: "Ligapokal, " 11, "Superpokal, " 12, "Meister, " 9 and six letters
    // of the last title.
    const Fall faelle[] = {
        {{}, ""},
        {{trainertitel::Meister, trainertitel::Pokalsieger}, "Meister, Pokalsieger"},
        {{trainertitel::ChampionsLeague, trainertitel::Weltpokal}, "Ch.League"},
        {{trainertitel::Weltpokal, trainertitel::Europameister}, "Weltpokal"},
        {{trainertitel::EuropaLeague, trainertitel::UEFACup}, "UEFA Cup"},
        {{trainertitel::VizeWeltmeister, trainertitel::UEFASupercup, trainertitel::FifaKlubWM}, ""},
        {{trainertitel::Ligapokal, trainertitel::Supercup, trainertitel::Meister, trainertitel::Pokalsieger},
         "Ligapokal, Superpokal, Meister, Pokals"},
        {{trainertitel::Supercup, trainertitel::Meister, trainertitel::Landesmeisterpokal},
         "Superpokal, Meister, Europapokal Lande"},
    };
    for (const Fall& f : faelle) {
        // Starts with all flags at zero for each case, so no title is carried over from the case
        // before.
        TTitelFlags flags{};
        for (const int t : f.titel) flags[static_cast<std::size_t>(t)] = 1;
        EXPECT_EQ(TitelText(flags), QString::fromLatin1(f.text));
    }
}

}  // namespace
