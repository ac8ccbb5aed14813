// The club coach chronicle: the length of a term and its two texts, the rows of a club renamed
// once (its predecessor's coaches included) across two leagues' coach files, the folding of
// "Überblick", the titles of each season, the text export and the printout, and the window
// offscreen, preset through its service.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "coaches/Amtsdauer.h"
#include "coaches/Fensterregistrierung.h"
#include "coaches/HistorienLigen.h"
#include "coaches/VereinsTrainerChronik.h"
#include "coaches/VereinsTrainerChronikAusgabe.h"
#include "coaches/VereinsTrainerChronikForm.h"
#include "coaches/VereinsTrainerChronikReport.h"
#include "core/DatumRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportAusgabe.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/ByteBuilder.h"
#include "support/Golden.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

using namespace historie;

TEST(Amtsdauer, DateFormsSameDayFutureStartElevenMonthsAndBareYears) {
    // A fixed day stands in for today, so terms without an end always have the same length here.
    const QDate heute(2000, 1, 15);
    struct Fall {
        const char* beginn;
        const char* ende;
        TAmtsdauer dauer;
        QString grid;
        // The underscore is needed because `export` is a C++ keyword.
        QString export_;
    };
    // A term without a length still fills 17 blanks in the grid text, while its export text is
    // empty.
    const QString ohne = QString(17, u' ');
    // The start day counts when days are left over: from the 1st to the 30th makes 30 days. From 1
    // January 1998 to 1 January 1999 is one year with no day over. Rounding up needs 30 days
    // beyond the 11 months, so 12 years, 11 months and 15 days stay as they are.
    const Fall faelle[] = {
        // July 1995 to 30 June 1997: 1 year, 11 months and 30 days make 2 years.
        {"199507", "19970630", {2, 0, 0}, QString(11, u' ') + "2 Jahre ", "2 Jahre "},
        {"19960310", "19960310", {0, 0, 1}, QString(12, u' ') + "1 Tag", "1 Tag"},
        {"199507", "199507", {0, 0, 30}, QString(10, u' ') + "30 Tage", "30 Tage"},
        {"20010101", "", {}, ohne, ""},  // starts after today
        {"20000115", "", {0, 0, 1}, QString(12, u' ') + "1 Tag", "1 Tag"},  // starts today
        {"19970701", "", {2, 6, 15}, "  2 Jahre   6 Monate", "2 Jahre  6 Monate"},
        {"19870701", "20000615", {12, 11, 15}, "12 Jahre  11 Monate", "12 Jahre 11 Monate"},
        {"19980101", "19990101", {1, 0, 0}, QString(11, u' ') + "1 Jahr   ", "1 Jahr "},
        {"19990101", "19990201", {0, 1, 0}, QString(10, u' ') + "1 Monat", " 1 Monat"},
        {"19990101", "19991101", {0, 10, 0}, QString(8, u' ') + "10 Monate", "10 Monate"},
        {"199507", "1998", {}, ohne, ""},        // an end of a year alone
        {"1995", "19980630", {}, ohne, ""},      // a start of a year alone
        {"19950701", "1998063", {}, ohne, ""},   // an end of another length
        {"19980201", "19980130", {}, ohne, ""},  // ends before it starts
        {"19980231", "19990101", {}, ohne, ""},  // no calendar date
        {"199813", "19990101", {}, ohne, ""},
        {"1998AB01", "19990101", {}, ohne, ""},
        {"199802", "199802", {0, 0, 30}, QString(10, u' ') + "30 Tage", "30 Tage"},  // to the 30th, as stored
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.beginn) + " - " + f.ende);
        const TAmtsdauer d = Amtsdauer(QString::fromLatin1(f.beginn), QString::fromLatin1(f.ende), heute);
        EXPECT_EQ(d.Jahre, f.dauer.Jahre);
        EXPECT_EQ(d.Monate, f.dauer.Monate);
        EXPECT_EQ(d.Tage, f.dauer.Tage);
        EXPECT_EQ(AmtsdauerText(d), f.grid);
        EXPECT_EQ(AmtsdauerExportText(d), f.export_);
    }
}

// Every term between two calendar dates (either stored form, an open end up to today) is
// measured as DatumsDifferenz measures the texts "TTMMJJJJ" of its two days (an end "JJJJMM" on
// the 30th), one day for the same day, 11 months and 30 days or more one more year.
TEST(Amtsdauer, EveryTermAsTheDifferenceOfItsTwoDayTexts) {
    // Builds the two stored forms, "199601" or "19960131", from a calendar date.
    const auto gespeichert = [](const QDate& tag, bool nurMonat) {
        return tag.toString(nurMonat ? QStringLiteral("yyyyMM") : QStringLiteral("yyyyMMdd"));
    };
    // The later day goes first into `DatumsDifferenz`. A term of 1 year, 11 months and 30 days
    // becomes 2 years with months and days cleared, and the same day is answered beforehand as one
    // day.
    const auto erwartet = [](const QString& von, const QString& bis) {
        if (von == bis) return TAmtsdauer{0, 0, 1};
        const TDatumsDifferenz d = DatumsDifferenz(bis, von);
        TAmtsdauer dauer{d.Jahre.toInt(), d.Monate.toInt(), d.Tage.toInt()};
        if (dauer.Monate == 11 && dauer.Tage >= 30) dauer = {dauer.Jahre + 1, 0, 0};
        return dauer;
    };
    // Later than the last end tried, 31 December 2000, and so later than all the starts; an open
    // term therefore always has a length in this test.
    const QDate heute(2001, 3, 29);
    int gemessen = 0;
    // Steps of 5 and 7 days keep the run short and still move through the days of the month, so
    // starts on a 31st and ends in February occur.
    for (QDate start(1996, 1, 1); start <= QDate(1997, 12, 31); start = start.addDays(5)) {
        for (const bool startMonat : {false, true}) {
            const QString beginn = gespeichert(start, startMonat);
            // A start stored as a month alone counts from the 1st of that month.
            const QDate ab = startMonat ? QDate(start.year(), start.month(), 1) : start;
            const QString von = ab.toString(QStringLiteral("ddMMyyyy"));
            // The ends begin at the start day itself, so a full end date never lies before the
            // start; the case of an end before the start comes only from the month form below.
            for (QDate schluss = ab; schluss <= QDate(2000, 12, 31); schluss = schluss.addDays(7)) {
                const QString ende = gespeichert(schluss, false);
                ASSERT_EQ(Amtsdauer(beginn, ende, heute), erwartet(von, schluss.toString(QStringLiteral("ddMMyyyy"))))
                    << beginn.toStdString() << " - " << ende.toStdString();
                // A month-only end on the 30th, or the last day of a shorter month: before the
                // start in the start's month, no length.
                const QString monat = gespeichert(schluss, true);
                // The real last day serves only for the comparison with the start. The measured
                // text always says 30, for February too ("30021998"). A start on 31 January 1996
                // with the end "199601" would end on the 30th, before it began, and so has no
                // length.
                const QDate monatsende(schluss.year(), schluss.month(), std::min(30, schluss.daysInMonth()));
                const QString bisMonat = QStringLiteral("30") + schluss.toString(QStringLiteral("MMyyyy"));
                ASSERT_EQ(Amtsdauer(beginn, monat, heute), monatsende < ab ? TAmtsdauer{} : erwartet(von, bisMonat))
                    << beginn.toStdString() << " - " << monat.toStdString();
                gemessen += 2;
            }
            ASSERT_EQ(Amtsdauer(beginn, QString(), heute), erwartet(von, heute.toString(QStringLiteral("ddMMyyyy"))))
                << beginn.toStdString() << " - today";
        }
    }
    // Guards against loops that silently run too little. 147 starts in two forms with about 209
    // ends each, two measurements per end, make some 120,000; the open terms are not counted.
    EXPECT_GT(gemessen, 50000);
}

// Builds a club record of 120 bytes with the number of the predecessor at offset 50 and of the
// successor at 52; 0 means there is none. A renaming needs both ends: 301 names 303 as its
// successor and 303 names 301 as its predecessor.
QByteArray vereinMitLinks(std::uint16_t nummer, std::string_view name, std::uint16_t vorgaenger,
                          std::uint16_t nachfolger) {
    ByteBuilder b(120);
    b.u16(0, nummer).pstr(2, 30, name).pstr(33, 15, "NONE").u16(50, vorgaenger).u16(52, nachfolger);
    b.pstr(62, 15, "NONE");
    return b.bytes();
}

// SV Beta (301) became SV Beta Neu (303) in 1997. In the Bundesliga's coach file: Otto Rehbein
// (a national post in slot 1, SV Beta from July 1995 to 30 June 1997, SV Beta Neu from
// 1 July 1997 on), Karl Kunz (youth coach of SV Beta Neu in 1997/98, beside him), a co-trainer
// and a coach of FC Alpha, neither of whom counts. In Serie A's coach file Rehbein again, at
// its club of the same name in 1999/00.
class VereinsTrainerChronikDaten : public HistorienLigen {
protected:
    // The clubs come first, then the seasons that refer to them by number, then the coach files,
    // and the Bundesliga is opened last, when its files are complete.
    void SetUp() override {
        HistorienLigen::SetUp();
        QByteArray bl;
        for (const QByteArray& v :
             {vereinSatz(300, "FC Alpha"), vereinMitLinks(301, "SV Beta", 0, 303), vereinSatz(302, "TSV Gamma"),
              vereinMitLinks(303, "SV Beta Neu", 301, 0), vereinSatz(310, "VfL Delta")})
            bl += v;
        schreibeDateiBytes(pfad("BL", QStringLiteral("Mannschaft.001")), bl);
        // None of the seasons written here contains 301, yet rows for 1995/96 and 1996/97 are
        // expected in the tests below.
        saison("BL", "001", "1997/98", {300, 303});
        saison("BL", "001", "1998/99", {300, 302, 303});
        // The same club name has another number here, 505 instead of 303, so the club can be found
        // in Serie A by its name only.
        vereine("IT", "010", {{500, "AC Torino"}, {505, "SV Beta Neu"}});
        saison("IT", "010", "1999/00", {500, 505});
        saison("RL", "002", "1998/99", {310});

        // Rehbein's slot 3 stays empty between two used ones, so reading must not stop at the
        // first gap. His championship of 1999 with club 300 lies in the time of his open term at
        // 303 and must not appear among the titles won there.
        trainerDatei(
            "BL", "001",
            {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Meier", .vorname = "Hans", .stationenSatz = 1}),
             stationenSatz(1, 1, {{1, {.beginn = "199507", .verein = 300, .funktion = 1}}}, 0),
             trainerSatz({.satz = 2,
                          .nummer = 3,
                          .nachname = "Rehbein",
                          .vorname = "Otto",
                          .geburtsdatum = "09081938",
                          .nationalitaet = "BRD",
                          .stationenSatz = 3}),
             stationenSatz(3, 3,
                           {{1, {.beginn = "2001", .verein = 0, .funktion = 9}},
                            {2, {.beginn = "19970701", .verein = 303, .funktion = 1, .siege = 30, .niederlagen = 2}},
                            {4,
                             {.beginn = "199507",
                              .ende = "19970630",
                              .verein = 301,
                              .funktion = 1,
                              .siege = 20,
                              .unentschieden = 8,
                              .niederlagen = 6}}},
                           4),
             erfolgeSatz(4, 3,
                         {{"1996", 301, {trainertitel::Ligapokal}},
                          {"1997", 301, {trainertitel::Meister}},
                          {"1998", 303, {trainertitel::Pokalsieger}},
                          {"1999", 303, {trainertitel::UEFACup, trainertitel::EuropaLeague}},
                          {"1999", 300, {trainertitel::Meister}}}),
             trainerSatz({.satz = 5, .nummer = 6, .nachname = "Kunz", .vorname = "Karl", .stationenSatz = 6}),
             stationenSatz(6, 6, {{1, {.beginn = "19970801", .ende = "19980531", .verein = 303, .funktion = 7}}}, 0),
             trainerSatz({.satz = 7, .nummer = 8, .nachname = "Abel", .stationenSatz = 8}),
             stationenSatz(8, 8, {{1, {.beginn = "19970701", .verein = 303, .funktion = 2}}}, 0)});
        // In this file Rehbein has number 1 and not 3: coach numbers hold within one file only.
        // Name, birth date and nationality are the same in both.
        trainerDatei("IT", "010",
                     {trainerSatz({.satz = 0,
                                   .nummer = 1,
                                   .nachname = "Rehbein",
                                   .vorname = "Otto",
                                   .geburtsdatum = "09081938",
                                   .nationalitaet = "BRD",
                                   .stationenSatz = 1}),
                      stationenSatz(1, 1,
                                    {{1,
                                      {.beginn = "19990701",
                                       .ende = "20000630",
                                       .verein = 505,
                                       .funktion = 1,
                                       .siege = 5,
                                       .unentschieden = 5,
                                       .niederlagen = 5}}},
                                    0)});
        oeffneBundesliga();
    }

    // The form of the list entry: the present name, then the former one in brackets. The same text
    // chooses the club in `Ermittle`.
    static QString beta() { return QStringLiteral("SV Beta Neu (SV Beta)"); }
};

TEST_F(VereinsTrainerChronikDaten, TheClubListNamesRenamedClubsWithTheirFormerName) {
    const QStringList liste = VereinsTrainerChronik::VereinsListe();
    // SV Beta has no line of its own. VfL Delta comes from the second German league file, while AC
    // Torino of Serie A is not offered.
    EXPECT_EQ(liste, (QStringList{"FC Alpha", beta(), "TSV Gamma", "VfL Delta"}));
    EXPECT_EQ(VereinsTrainerChronik::VorgabeIndex(liste, 303), 1);
    EXPECT_EQ(VereinsTrainerChronik::VorgabeIndex(liste, 301), 1) << "the former name is part of the entry";
    // A number that no entry stands for gives -1, which is also the value of a `QComboBox` without
    // a selection.
    EXPECT_EQ(VereinsTrainerChronik::VorgabeIndex(liste, 999), -1);
}

TEST_F(VereinsTrainerChronikDaten, OneRowPerSeasonOfEveryCountedStationOfTheClubAndItsPredecessor) {
    VereinsTrainerChronik c;
    // Set before the evaluation, because the length of an open term is measured up to this day:
    // from 1 July 1997 it gives 2 years, 6 months and 15 days.
    c.SetzeHeute(QDate(2000, 1, 15));
    c.Ermittle(beta());
    EXPECT_EQ(c.VereinsNummer(), 303);
    // The chosen club comes first, its predecessor after it.
    EXPECT_EQ(c.VereinsNummern(), (std::vector<std::uint16_t>{303, 301}));
    ASSERT_EQ(c.Ligen().size(), 2u) << "Bundesliga and Serie A, which knows the club by name";
    EXPECT_EQ(c.Ligen()[1].Vereine, std::vector<std::uint16_t>{505});
    // Working out the rows goes through other seasons and another league, while `LigaControl` is
    // shared state; it has to stand where it stood before.
    EXPECT_EQ(LigaControl.Saison, "1998/99") << "the open season is back";

    struct Erwartet {
        const char* saison;
        const char* name;
        const char* beginn;
        int funktion;
        int siege;
        const char* liga;
        int andereDatei;
        TAmtsdauer dauer;
        QString titel;
    };
    // Independently from the season records: SV Beta played 1995/96 and 1996/97, SV Beta Neu
    // 1997/98 and 1998/99, Serie A's club 1999/00.
    const Erwartet erwartet[] = {
        {"1995/96", "Rehbein", "199507", 1, 20, "Bundesliga", 0, {2, 0, 0}, ""},
        {"1996/97", "Rehbein", "199507", 1, 20, "Bundesliga", 0, {2, 0, 0}, "Ligapokal, Meister"},
        {"1997/98", "Rehbein", "19970701", 1, 30, "Bundesliga", 0, {2, 6, 15}, "Pokalsieger"},
        {"1997/98", "Kunz", "19970801", 7, 0, "Bundesliga", 0, {0, 9, 31}, ""},
        {"1998/99", "Rehbein", "19970701", 1, 30, "Bundesliga", 0, {2, 6, 15}, "UEFACup"},
        {"1999/00", "Rehbein", "19990701", 1, 5, "Serie A", 1, {1, 0, 0}, ""},
    };
    c.WendeModusAn(VereinsTrainerChronik::Detail);
    // ASSERT, because the loop below uses the same index for the expected rows, the rows and their
    // cells.
    ASSERT_EQ(c.Zeilen().size(), std::size(erwartet));
    const std::vector<QStringList> zellen = c.Zellen();
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(i);
        const TTrainerChronikZeile& z = c.Zeilen()[i];
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(z.Saison, QString::fromLatin1(e.saison));
        EXPECT_EQ(z.Nachname, QString::fromLatin1(e.name));
        EXPECT_EQ(z.Beginn, QString::fromLatin1(e.beginn));
        EXPECT_EQ(z.Funktion, e.funktion);
        EXPECT_EQ(z.Siege, e.siege) << "on every row of the station";
        EXPECT_EQ(z.LigaName, QString::fromLatin1(e.liga));
        EXPECT_EQ(z.AndereDatei, e.andereDatei);
        EXPECT_EQ(z.Dauer, e.dauer);
        // A season collects titles of two calendar years: the Ligapokal of 1996 belongs to
        // 1996/97, the season that begins in its year, and the Meister of 1997 to the same season,
        // which ends in that year.
        EXPECT_EQ(zellen[i].value(9), e.titel);
        EXPECT_EQ(zellen[i].value(6), TrainerFunktionText(static_cast<std::uint8_t>(e.funktion)));
    }
    // Name, period and counts where the coach or the term changes.
    EXPECT_EQ(zellen[0].value(0), QStringLiteral("Rehbein, Otto"));
    EXPECT_EQ(zellen[0].value(3), QStringLiteral("  20"));
    // Only the text of the cells is left blank on a repeated row; the row itself still carries
    // name, start and counts, as the loop above has checked.
    EXPECT_EQ(zellen[1].value(0), QString());
    EXPECT_EQ(zellen[1].value(2), QString());
    EXPECT_EQ(zellen[1].value(3), QString());
    EXPECT_EQ(zellen[2].value(0), QString()) << "the same coach";
    EXPECT_FALSE(zellen[2].value(2).isEmpty()) << "a new term";
    EXPECT_EQ(zellen[3].value(0), QStringLiteral("Kunz, Karl"));
    // `MitFlagge` counts rows from 1, as the grid does below its heading. Row 3 is Rehbein's
    // second term, whose name is blank, so it has no flag; row 4 is Kunz.
    EXPECT_TRUE(c.MitFlagge(1));
    EXPECT_FALSE(c.MitFlagge(3));
    EXPECT_TRUE(c.MitFlagge(4));
}

TEST_F(VereinsTrainerChronikDaten, OverviewFoldsATermsSeasonsAndSplitsItAtAnotherCoachsRow) {
    VereinsTrainerChronik c;
    c.SetzeHeute(QDate(2000, 1, 15));
    c.Ermittle(beta());
    c.WendeModusAn(VereinsTrainerChronik::Ueberblick);
    // Six season rows become five entries: the seasons 1995/96 and 1996/97 fold into one, while
    // the term from 1 July 1997 stays in two parts because Kunz's row lies between them.
    ASSERT_EQ(c.Eintraege().size(), 5u);
    const std::vector<QStringList> z = c.Zellen();
    // In this mode the titles are in column 8, as there are no columns for season and league. The
    // folded entry joins the titles of both its seasons.
    EXPECT_EQ(z[0], (QStringList{"Rehbein, Otto", "", ZeitraumText("199507", "19970630"), "Cheftrainer",
                                 QString(11, u' ') + "2 Jahre ", "  20", "    8", "    6", "Ligapokal, Meister"}));
    EXPECT_EQ(z[1].value(8), QStringLiteral("Pokalsieger"));
    EXPECT_EQ(z[2].value(0), QStringLiteral("Kunz, Karl"));
    // A count of zero is shown as a single blank, not as "0" and not as an empty text.
    EXPECT_EQ(z[2].value(5), QStringLiteral(" "));
    // The term from 1 July 1997 again, after Kunz's row of 1997/98: all its titles, not only the first.
    EXPECT_EQ(z[3].value(0), QStringLiteral("Rehbein, Otto"));
    EXPECT_EQ(z[3].value(2), ZeitraumText("19970701", ""));
    EXPECT_EQ(z[3].value(8), QStringLiteral("UEFA Cup, Europa League"));
    EXPECT_EQ(z[4].value(4), QString(11, u' ') + "1 Jahr   ");
    // `HoleZeile` counts from 1 like the grid rows, so 5 is the last entry; 0, the heading, and 6
    // both give an empty entry instead of reading outside the list.
    EXPECT_EQ(c.HoleZeile(5).LigaName, QStringLiteral("Serie A"));
    EXPECT_EQ(c.HoleZeile(6).Nachname, QString()) << "beyond the entries: an empty one";
    EXPECT_EQ(c.HoleZeile(0).Nachname, QString());
}

TEST_F(VereinsTrainerChronikDaten, AClubNoLeagueKnowsGivesNoRows) {
    VereinsTrainerChronik c;
    c.Ermittle(QStringLiteral("Niemand FC"));
    EXPECT_TRUE(c.Ligen().empty());
    EXPECT_TRUE(c.Eintraege().empty());
    // The same object is used again on purpose: a second evaluation starts from the new club and
    // keeps nothing of the one before. VfL Delta is in the list, but no coach written by the
    // fixture has a station there.
    c.Ermittle(QStringLiteral("VfL Delta"));
    EXPECT_TRUE(c.Eintraege().empty()) << "no station at the club";
}

// A club under each of its names: Alt (320) became Mitte (321) in 1996/97 and Neu (322) in
// 1998/99; Rot (330) played as Blau (331) from 1996/97 and took its name back in 1998/99; 1. FC Rot
// (350) is another club whose name holds Rot's. One head coach per name. Serie A has a Neu too.
class VereinsTrainerChronikNamen : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        // As `vereinMitLinks`, with the season of the renaming at offset 54 and, at 86, the mark
        // of a club that took an earlier name back.
        const auto verein = [](std::uint16_t nummer, std::string_view name, std::uint16_t vorgaenger,
                               std::uint16_t nachfolger, std::string_view aenderung, bool zurueck) {
            ByteBuilder b(120);
            b.u16(0, nummer).pstr(2, 30, name).pstr(33, 15, "NONE").u16(50, vorgaenger).u16(52, nachfolger);
            b.pstr(54, 7, aenderung).pstr(62, 15, "NONE").u8(86, zurueck ? 1 : 0);
            return b.bytes();
        };
        // Rot and Blau name each other as predecessor and as successor, so their links form a
        // ring. Following them has to stop at a club already visited, or it would never end.
        schreibeDateiBytes(pfad("BL", QStringLiteral("Mannschaft.001")),
                           verein(320, "Alt", 0, 321, "", false) + verein(321, "Mitte", 320, 322, "1996/97", false) +
                               verein(322, "Neu", 321, 0, "1998/99", false) +
                               verein(330, "Rot", 331, 331, "1998/99", true) +
                               verein(331, "Blau", 330, 330, "1996/97", false) + vereinSatz(350, "1. FC Rot"));
        saison("BL", "001", "1995/96", {320, 330, 350});
        saison("BL", "001", "1996/97", {321, 331, 350});
        saison("BL", "001", "1997/98", {321, 331, 350});
        saison("BL", "001", "1998/99", {322, 330, 350});
        // A coach takes two records, his own and his stations right after it, so the calls below
        // use the even numbers 0, 2, 4 and so on. The record number serves as his coach number
        // too.
        const auto trainer = [](std::uint16_t satz, std::string_view name, std::string_view beginn,
                                std::string_view ende, std::uint16_t verein) {
            return trainerSatz({.satz = satz, .nummer = satz, .nachname = name, .stationenSatz =
                                static_cast<std::uint16_t>(satz + 1)}) +
                   stationenSatz(static_cast<std::uint16_t>(satz + 1), satz,
                                 {{1, {.beginn = beginn, .ende = ende, .verein = verein, .funktion = 1}}}, 0);
        };
        // The terms meet without a gap, one coach for each name of a club, so a name left out or
        // taken twice shows at once in the list of rows. Siebter at 1. FC Rot must not turn up
        // under Rot.
        trainerDatei("BL", "001",
                     {trainer(0, "Erster", "199507", "199606", 320), trainer(2, "Zweiter", "199607", "199806", 321),
                      trainer(4, "Dritter", "199807", "", 322), trainer(6, "Vierter", "199507", "199606", 330),
                      trainer(8, "Fuenfter", "199607", "199806", 331), trainer(10, "Sechster", "199807", "", 330),
                      trainer(12, "Siebter", "199507", "", 350)});
        // Serie A knows a club named Neu, which it renamed Anders in 2000/01: a later name there
        // is another club's.
        schreibeDateiBytes(pfad("IT", QStringLiteral("Mannschaft.010")),
                           verein(600, "Neu", 0, 601, "", false) + verein(601, "Anders", 600, 0, "2000/01", false));
        saison("IT", "010", "1999/00", {600});
        saison("IT", "010", "2000/01", {601});
        // Spaeter begins only after the club has become Anders, so he must not appear when Neu is
        // chosen, although the link from 600 leads to his club.
        trainerDatei("IT", "010",
                     {trainer(0, "Italiener", "199907", "200006", 600), trainer(2, "Spaeter", "200007", "", 601)});
        oeffneBundesliga();
    }

    // Reduces the rows to season and surname, enough to compare their number, order and choice in
    // one step.
    static std::vector<QString> zeilen(const VereinsTrainerChronik& c) {
        std::vector<QString> z;
        for (const TTrainerChronikZeile& r : c.Zeilen()) z.push_back(r.Saison + u' ' + r.Nachname);
        return z;
    }
};

TEST_F(VereinsTrainerChronikNamen, EveryNameOfTheClubListedAndChosenWithItsCoaches) {
    const QStringList liste = VereinsTrainerChronik::VereinsListe();
    EXPECT_EQ(liste, (QStringList{"1. FC Rot", "Neu (Mitte / Alt)", "Rot (Blau / Rot)"}))
        << "the club that took its name back is listed under it";
    // Former numbers lead to the same entry as the present one. 330 and 331 are the hard case:
    // entry 0, "1. FC Rot", contains "Rot" as well, so a plain search for the text would stop
    // there instead of at entry 2.
    for (const auto& [nummer, eintrag] : std::initializer_list<std::pair<std::uint16_t, int>>{
             {322, 1}, {320, 1}, {321, 1}, {330, 2}, {331, 2}, {350, 0}}) {
        EXPECT_EQ(VereinsTrainerChronik::VorgabeIndex(liste, nummer), eintrag) << nummer;
    }

    VereinsTrainerChronik c;
    c.SetzeHeute(QDate(2000, 1, 15));
    c.Ermittle(QStringLiteral("Neu (Mitte / Alt)"));
    // Three names of one club follow each other without a break, and Serie A adds only the coach
    // from the time when its club was called Neu.
    EXPECT_EQ(zeilen(c), (std::vector<QString>{"1995/96 Erster", "1996/97 Zweiter", "1997/98 Zweiter",
                                               "1998/99 Dritter", "1999/00 Italiener"}));
    c.Ermittle(QStringLiteral("Rot (Blau / Rot)"));
    // 330 is both the oldest and the present name, yet its two terms appear once each, on either
    // side of Blau's.
    EXPECT_EQ(zeilen(c), (std::vector<QString>{"1995/96 Vierter", "1996/97 Fuenfter", "1997/98 Fuenfter",
                                               "1998/99 Sechster"}));
}

// Entries made up for the outputs: `anzahl` terms of as many coaches, each ended but every
// 25th, so that a period takes two lines.
std::vector<TTrainerChronikZeile> erfundeneEintraege(int anzahl) {
    std::vector<TTrainerChronikZeile> e;
    for (int i = 1; i <= anzahl; ++i) {
        TTrainerChronikZeile z;
        z.Nachname = QStringLiteral("Trainer%1").arg(i);
        z.Vorname = QStringLiteral("Vorname");
        z.Nationalitaet = i % 3 == 0 ? QStringLiteral("ITA") : QStringLiteral("BRD");
        z.Beginn = QString::number(1900 + i) + QStringLiteral("0701");
        // Entry 1 runs from 1 July 1901 to 30 June 1903, which rounds up to 2 years; the entries
        // 25, 50 and so on stay open and need one line only.
        z.Ende = i % 25 == 0 ? QString() : QString::number(1902 + i) + QStringLiteral("0630");
        // The second year has two digits with a leading zero: entry 1 gives "1901/02", entry 99
        // gives "1999/00".
        z.Saison = QStringLiteral("%1/%2").arg(1900 + i).arg((i + 1) % 100, 2, 10, QChar(u'0'));
        z.LigaName = QStringLiteral("Liga %1").arg(i);
        z.Funktion = static_cast<std::uint8_t>(i % 5 == 0 ? 3 : 1);
        z.Siege = i;
        z.Unentschieden = i % 2;
        // Always three digits here and different for each entry, so a row can be recognised by its
        // lost count: 101 for the first, 118 for the eighteenth.
        z.Niederlagen = 100 + i;
        // The fixed day keeps the lengths of the open terms, and with them the golden files, the
        // same on whatever day the tests run.
        z.Dauer = Amtsdauer(z.Beginn, z.Ende, QDate(1990, 1, 1));
        if (i % 7 == 0) z.Titel[trainertitel::Meister] = 1;
        e.push_back(z);
    }
    return e;
}

class VereinsTrainerChronikAusgabe : public ::testing::Test {
protected:
    // `AusgabeZeilen` is shared by the whole program, so it is emptied after each test and no
    // lines are left for the next one.
    void TearDown() override { AusgabeZeilen.freigeben(); }

    // Goes through a real file and back, so that the comparison covers the bytes as written, line
    // ends included. The cells must be built for the same mode as the export, since the columns
    // differ between the two.
    QByteArray export_(VereinsTrainerChronik::Modus modus, const std::vector<TTrainerChronikZeile>& e) {
        const QString datei = tmp.filePath(QStringLiteral("chronik.txt"));
        SchreibeTextDatei(datei, VereinsTrainerChronikExport(beta(), modus, e, VereinsTrainerChronikZellen(e, modus)));
        return leseDateiBytes(datei);
    }
    static QString beta() { return QStringLiteral("SV Beta Neu (SV Beta)"); }
    // Returns -1 when the text is not found; the callers check the result before they use it as an
    // index.
    static qsizetype finde(const QList<QByteArray>& zeilen, const QByteArray& text, qsizetype ab = 0) {
        for (qsizetype i = ab; i < zeilen.size(); ++i) {
            if (zeilen[i].contains(text)) return i;
        }
        return -1;
    }

    QTemporaryDir tmp;
};

TEST_F(VereinsTrainerChronikAusgabe, OverviewAtAPageBoundaryWithTwoLinePeriods) {
    const QByteArray text = export_(VereinsTrainerChronik::Ueberblick, erfundeneEintraege(40));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/vereinstrainerchronik_ueberblick.txt"), text);
    const QList<QByteArray> zeile = text.split('\n');
    // The split at '\n' leaves the '\r' at the end of a line, so 149 bytes are 148 columns of
    // text, the width of the rule.
    for (const QByteArray& z : zeile) EXPECT_LE(z.size(), 149) << z.constData();
    EXPECT_EQ(zeile[0].trimmed(), "Vereins Trainer Chronik");
    EXPECT_EQ(zeile[4].indexOf("SV Beta Neu (SV Beta)"), 53) << "(127 - 21) / 2 = 53, + 1: column 54";
    EXPECT_EQ(zeile[7].indexOf("Zeitraum"), 67);
    // Entry 18 ends the first page (its count passes 43): its period's end keeps its line, the
    // rule follows it.
    const qsizetype ende = finde(zeile, QByteArray(36, ' ') + "30.06.1920");
    ASSERT_GT(ende, 0);
    EXPECT_TRUE(zeile[ende + 1].startsWith(QByteArray(148, '_')));
    EXPECT_EQ(zeile[ende + 2].indexOf("Seite 1"), 141);
    // The line break is part of the text searched for, so the page number must be the last thing
    // on its line.
    EXPECT_TRUE(text.contains("Seite 3\r\n"));
    // The tenure centred in the 15 columns from 64: "2 Jahre " at 64 + 7 / 2 (3.5, to the even 4).
    const qsizetype erste = finde(zeile, "Trainer1,");
    ASSERT_GT(erste, 0);
    // `indexOf` counts from 0, so index 67 is column 68, which is 64 + 4.
    EXPECT_EQ(zeile[erste].indexOf("2 Jahre "), 67);
    EXPECT_EQ(zeile[erste].indexOf("101"), 88) << "the lost count ends at column 91";
}

TEST_F(VereinsTrainerChronikAusgabe, DetailAtAPageBoundaryWithTwoLinePeriods) {
    const QByteArray text = export_(VereinsTrainerChronik::Detail, erfundeneEintraege(40));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/vereinstrainerchronik_detail.txt"), text);
    const QList<QByteArray> zeile = text.split('\n');
    EXPECT_EQ(zeile[0].trimmed(), "Vereins Trainer Chronik Detail");
    // The detail list has headings of its own: here the league and the titles have fixed columns,
    // and the width limit is the same as in the overview.
    EXPECT_EQ(zeile[7].indexOf("Liga"), 84);
    EXPECT_EQ(zeile[7].indexOf("Erfolge"), 114);
    for (const QByteArray& z : zeile) EXPECT_LE(z.size(), 149) << z.constData();
}

TEST_F(VereinsTrainerChronikAusgabe, ALastRowAtTheCountOfFortyThreeKeepsItsLines) {
    // The first period open (one line), the others over two: after entry 18 the count stands at
    // 43, where the closing rule of the last page would take the row's own line.
    std::vector<TTrainerChronikZeile> e = erfundeneEintraege(18);
    // With one line for the first entry and two for the other 17, the count is 8 + 1 + 34 = 43,
    // exactly the limit, while the page in the overview test above passes it with 44.
    e[0].Ende.clear();
    const QList<QByteArray> zeile = export_(VereinsTrainerChronik::Ueberblick, e).split('\n');
    const qsizetype letzte = finde(zeile, "Trainer18,");
    ASSERT_GT(letzte, 0);
    // 118 is the lost count of entry 18 (100 + 18), near the end of its line; if the rule had
    // replaced the line, it would be missing.
    EXPECT_TRUE(zeile[letzte].contains("118")) << "the row is whole";
    EXPECT_TRUE(zeile[letzte + 1].startsWith(QByteArray(36, ' ') + "30.06.1920")) << "its period's end";
    EXPECT_TRUE(zeile[letzte + 2].startsWith(QByteArray(148, '_')));
    EXPECT_EQ(zeile[letzte + 3].indexOf("Seite 1"), 141);
}

TEST_F(VereinsTrainerChronikAusgabe, AChronicleOfMoreThanFiveHundredLinesIsWrittenWhole) {
    const QList<QByteArray> zeile = export_(VereinsTrainerChronik::Detail, erfundeneEintraege(300)).split('\n');
    EXPECT_GT(zeile.size(), 600);
    EXPECT_GE(finde(zeile, "Trainer300,"), 0);
    // At 18 entries a page, 300 need 16.7 pages, so the last number is 17; finding it shows that
    // the page breaks go on to the end.
    EXPECT_GE(finde(zeile, "Seite 17"), 0);
}

TEST_F(VereinsTrainerChronikAusgabe, ThePrintoutShowsEveryEntryAndItsPageNumbers) {
    for (const VereinsTrainerChronik::Modus modus : {VereinsTrainerChronik::Ueberblick, VereinsTrainerChronik::Detail}) {
        SCOPED_TRACE(modus);
        // Sixty entries, enough for more than one page, so that headings and page numbers are
        // checked after a page break as well.
        const std::vector<TTrainerChronikZeile> e = erfundeneEintraege(60);
        const std::vector<QStringList> zellen = VereinsTrainerChronikZellen(e, modus);
        report::Report bericht(QPageLayout::Landscape);
        BaueVereinsTrainerChronikReport(bericht, beta(), modus, e, zellen);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_GE(dok.seitenAnzahl(), 2);
        QStringList namen;
        for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
            SCOPED_TRACE(s);
            const report::ReportSeite& seite = dok.seite(s);
            EXPECT_TRUE(seite.enthaelt(modus == VereinsTrainerChronik::Detail ? QStringLiteral("Vereins Trainer Chronik Detail")
                                                                           : QStringLiteral("Vereins Trainer Chronik")));
            EXPECT_TRUE(seite.enthaelt(beta()));
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(s)));
            // Both comparisons work in two directions: the heading of a mode has to be on its own
            // pages and must be missing on those of the other.
            EXPECT_EQ(seite.enthaelt(QStringLiteral("Saison     Liga")), modus == VereinsTrainerChronik::Detail);
            EXPECT_EQ(seite.enthaelt(QStringLiteral("        Zeitraum")), modus == VereinsTrainerChronik::Ueberblick);
            for (const QString& t : seite.texte()) {
                // The comma picks out the name cells ("Trainer1, Vorname"). They are gathered over
                // all pages, so an entry lost or printed twice at a page break changes the number.
                if (t.startsWith(QStringLiteral("Trainer")) && t.contains(u',')) namen << t;
            }
        }
        EXPECT_EQ(namen.size(), 60) << "every entry once";
        EXPECT_EQ(namen.front(), QStringLiteral("Trainer1, Vorname"));
        EXPECT_EQ(namen.back(), QStringLiteral("Trainer60, Vorname"));
    }
}

// The chronicle is computed from the window's own event loop, once it is shown.
void nachBerechnung(TVereinsTrainerChronik* w, const std::function<void(TVereinsTrainerChronik*)>& pruefe) {
    if (w->Ermittlungen() > 0) {
        pruefe(w);
        return;
    }
    QTimer::singleShot(1, w, [w, pruefe] { nachBerechnung(w, pruefe); });
}

class VereinsTrainerChronikFenster : public VereinsTrainerChronikDaten {
protected:
    // The factory that was registered before is kept and put back in `TearDown`, because the
    // command register outlives the test. `Laender` is global as well and exists only as long as
    // the test; everything is undone before the base class cleans up its files.
    void SetUp() override {
        VereinsTrainerChronikDaten::SetUp();
        Laender = std::make_unique<TLaender>();
        vorher_ = Befehlsregister().VereinsTrainerChronik.fabrik();
        RegistriereTrainerFenster(Befehlsregister());
    }
    void TearDown() override {
        Befehlsregister().VereinsTrainerChronik.registriere(vorher_);
        Laender.reset();
        VereinsTrainerChronikDaten::TearDown();
    }

private:
    Fensterdienst<VereinsTrainerChronikAufruf>::Fabrik vorher_;
};

TEST_F(VereinsTrainerChronikFenster, PresetThroughItsServiceAndSwitchedWithoutReadingAgain) {
    MeldungsRecorder meldungen;
    ASSERT_TRUE(Befehlsregister().hatVereinsTrainerChronik());
    // The checks run inside a callback, where a failed ASSERT leaves only the callback and a
    // callback never called would fail nothing; the counter proves that they ran once.
    int geprueft = 0;
    const std::function<void(TVereinsTrainerChronik*)> pruefe = [&](TVereinsTrainerChronik* w) {
        ++geprueft;
        auto* liste = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ASSERT_NE(liste, nullptr);
        // A preset club fixes the choice, so the list shows it but is locked.
        EXPECT_FALSE(liste->isEnabled());
        EXPECT_EQ(liste->currentText(), beta());
        auto* grid = w->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->ColCount(), 9);
        // Five entries and the heading make 6 rows; the detail mode further down has six season
        // rows and so 7.
        EXPECT_EQ(grid->RowCount(), 6);
        EXPECT_EQ(grid->Cells(4, 0), QStringLiteral("Zeitraum"));
        EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Rehbein, Otto"));
        // `Cells` takes the column first and counts the heading row, while `item` takes the row
        // first and counts without the fixed rows, hence the subtraction.
        EXPECT_EQ(grid->item(1 - grid->FixedRows(), 1)->toolTip(), QStringLiteral("Deutschland"));
        EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());

        w->findChild<QRadioButton*>(QStringLiteral("DetailRadio"))->click();
        EXPECT_EQ(grid->ColCount(), 10);
        EXPECT_EQ(grid->RowCount(), 7);
        EXPECT_EQ(grid->Cells(7, 0), QStringLiteral("Saison"));
        EXPECT_EQ(grid->Cells(8, 6), QStringLiteral("Serie A"));
        // Both modes are built from the rows already read, so the counter of evaluations must stay
        // at 1.
        EXPECT_EQ(w->Ermittlungen(), 1) << "the mode switch reads no file";
        // The window is modal: without this click the call that opened it would never return.
        w->findChild<QPushButton*>(QStringLiteral("ZurueckButton"))->click();
    };
    // Has to exist before the window is opened, since the opening call returns only after the
    // window is closed.
    ModalHelfer<TVereinsTrainerChronik> fenster([&](TVereinsTrainerChronik* w) { nachBerechnung(w, pruefe); });
    EXPECT_TRUE(Befehlsregister().oeffneVereinsTrainerChronik(nullptr, {303}));
    EXPECT_EQ(geprueft, 1);
    EXPECT_EQ(meldungen.anzahl(), 0u);
    EXPECT_EQ(LigaControl.Saison, "1998/99") << "the open season is back";
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
}

TEST_F(VereinsTrainerChronikFenster, WithoutPresetTheClubListHasTheFocus) {
    MeldungsRecorder meldungen;
    TVereinsTrainerChronik w;
    w.show();
    // Qt reports a focus widget only while a window of the application is active, so the window is
    // activated explicitly before the events are processed.
    QApplication::setActiveWindow(&w);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_EQ(QApplication::focusWidget(), liste) << "the club is what the window asks for first";
    EXPECT_EQ(liste->currentIndex(), -1);
    // Without a club there is nothing to compute, so showing the window alone must not read any
    // file.
    EXPECT_EQ(w.Ermittlungen(), 0);
    w.reject();
}

TEST_F(VereinsTrainerChronikFenster, APresetClubNotInTheListGetsTheBox) {
    MeldungsRecorder meldungen;
    TVereinsTrainerChronik w;
    w.VorgabeVerein = 999;
    w.show();
    // The message comes from the event loop after the window is shown, not from `show` itself. The
    // limit of 1000 rounds lets the test fail instead of hanging if no message comes.
    for (int i = 0; i < 1000 && meldungen.anzahl() == 0; ++i) QApplication::processEvents();
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text, QStringLiteral("Sie müssen einen Mannschaft auswählen."));
    EXPECT_EQ(w.Ermittlungen(), 0) << "nothing was read";
    // The list stays locked although the preset club was not found, and with no rows there is
    // neither a grid to see nor anything to print.
    EXPECT_FALSE(w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->isEnabled());
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
    EXPECT_FALSE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());
    w.reject();
}

TEST_F(VereinsTrainerChronikFenster, PrintsAndWritesTheEntriesOfTheModeAndShowsAnErrorOnly) {
    TVereinsTrainerChronik w;
    w.VorgabeVerein = 303;
    w.show();
    for (int i = 0; i < 1000 && w.Ermittlungen() == 0; ++i) QApplication::processEvents();
    ASSERT_EQ(w.Ermittlungen(), 1);
    // The output follows the mode that is set when the print button is clicked, so the switch to
    // detail comes before all three outputs.
    w.findChild<QRadioButton*>(QStringLiteral("DetailRadio"))->click();

    // Answers the system dialogs from prepared lists, so that no real dialog waits for input; each
    // output below sets its answer before the click.
    AusgabeDialogAttrappe dialoge;
    const QString pdf = tmp.filePath(QStringLiteral("chronik.pdf"));
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    {
        // Each helper lives in a block of its own, so only one is waiting for the output dialog at
        // a time.
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Vereins Trainer Chronik ausgeben"));
            EXPECT_EQ(d->Seitenanzahl, 1);
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    EXPECT_TRUE(leseDateiBytes(pdf).startsWith("%PDF"));
    // The printer is shared by the whole program; without the reset later printing would still go
    // to this file.
    report::aktuellerDrucker().setOutputFileName(QString());

    // Created only after the printing, so the count below covers the two text exports alone.
    MeldungsRecorder meldungen;
    const QString txt = tmp.filePath(QStringLiteral("chronik.txt"));
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString gesperrt = tmp.filePath(QStringLiteral("fehlt/chronik.txt"));
    const auto alsDatei = [](TSelectDrucken1* d) {
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    };
    dialoge.dateiNamen = {txt};
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei);
        w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(txt);
    // The title of the detail mode and, below, the name of the league show that the export took
    // the mode chosen in the window and not the overview.
    EXPECT_TRUE(text.startsWith("Vereins Trainer Chronik Detail"));
    EXPECT_TRUE(text.contains("Serie A"));

    dialoge.dateiNamen = {gesperrt};
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei);
        w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    }
    // One message from the successful export and one from the failed one make 2; a third would
    // mean that success was reported as well.
    ASSERT_EQ(meldungen.anzahl(), 2u) << "the error box only, no information box";
    EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
    // A failed export leaves no file behind, and the window stays usable with the rows it already
    // has.
    EXPECT_FALSE(QFile::exists(gesperrt));
    EXPECT_EQ(w.Ermittlungen(), 1) << "nothing read again";
    w.reject();
}

}  // namespace
