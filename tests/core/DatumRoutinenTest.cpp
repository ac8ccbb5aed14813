/*
 * Checks the date helpers against tables of input and expected text: conversion by masks, weekday,
 * month and period texts, date differences and the season format. Dates are passed as text, so
 * many rows pin down what short, empty or damaged values give. In several tests a MeldungsRecorder
 * is created before the calls, and its count shows whether a helper reported a message or stayed
 * quiet.
 */
#include <gtest/gtest.h>

#include "core/DatumRoutinen.h"
#include "support/MeldungsRecorder.h"

namespace {

// Both masks use T for day, M for month and J for year digits. The value is laid out by quelle,
// the result by ziel.
struct Umwandlung {
    const char* ziel;
    const char* quelle;
    const char16_t* wert;
    const char16_t* erwartet;
};

TEST(DatumUmwandeln, RebuildsTheDateByTheMasks) {
    // The source mask cuts the value into day, month and year, and the target mask joins them
    // again: 01071998 gives 01, 07 and 1998, and a target of TT.MM.JJ keeps only 98 of the year. A
    // two-digit year stays as it is even for JJJJ. A value shorter than its mask gives the parts
    // it has, so 0107 comes back as 0107.
    const Umwandlung faelle[] = {
        {"JJJJMMTT", "TTMMJJJJ", u"01071998", u"19980701"},
        {"TT.MM.JJ", "TTMMJJJJ", u"01071998", u"01.07.98"},
        {"TTMMJJ", "TTMMJJJJ", u"01071998", u"010798"},
        {"TTMMJJJJ", "TTMMJJ", u"010798", u"010798"},      // the year is never widened
        {"TT.MM.JJJJ", "TTMMJJ", u"010798", u"01.07.98"},
        {"TT.MM.JJJJ", "JJJJMMTT", u"19980701", u"01.07.1998"},
        {"TTMMJJJJ", "TT.MM.JJJJ", u"01.07.1998", u"01071998"},
        {"JJJJMMTT", "TT.MM.JJ", u"01.07.98", u"980701"},
        {"TTMMJJJJ", "TT.MM.JJJJ", u"01.07.1998 15:30", u"01071998"},  // a time behind the date
        {"TT.MM.JJJJ", "MMTTJJJJ", u"07011998", u".."},  // unknown source mask: the separators alone
        {"TTMMJJJJ", "TTMMJJJJ", u"0107", u"0107"},
    };
    MeldungsRecorder rec;
    for (const Umwandlung& f : faelle) {
        const QString ergebnis =
            DatumUmwandeln(QString::fromLatin1(f.ziel), QString::fromLatin1(f.quelle), QString::fromUtf16(f.wert));
        EXPECT_EQ(ergebnis, QString::fromUtf16(f.erwartet)) << f.ziel << " <- " << f.quelle;
    }
    // Covers every row, including the unknown source mask: its result of two dots is not empty, so
    // it is not reported.
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(DatumUmwandeln, AnEmptyValueGivesAnEmptyResultWithoutAMessage) {
    MeldungsRecorder rec;
    EXPECT_EQ(DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), QString()), QString());
    // The empty value settles the result before the mask matters; the same unknown mask is
    // reported below once there is a value.
    EXPECT_EQ(DatumUmwandeln(QStringLiteral("MM/TT"), QStringLiteral("TTMMJJJJ"), QString()), QString());
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(DatumUmwandeln, AnEmptyResultIsReportedWithTheTargetMask) {
    MeldungsRecorder rec;
    EXPECT_EQ(DatumUmwandeln(QStringLiteral("MM/TT"), QStringLiteral("TTMMJJJJ"), QStringLiteral("01071998")),
              QString());
    // Here the source mask is the unknown one. The target has no separators, so nothing is left in
    // the result and the message is raised, yet it names the target mask.
    EXPECT_EQ(DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("??"), QStringLiteral("01071998")), QString());
    // Stops the test on a wrong count, as the lines below index the recorded messages.
    ASSERT_EQ(rec.anzahl(), 2u);
    EXPECT_EQ(rec.texte()[0], QStringLiteral("Unbekannte Datumsmaske MM/TT für Eingabewert 01071998"));
    EXPECT_EQ(rec.texte()[1], QStringLiteral("Unbekannte Datumsmaske JJJJMMTT für Eingabewert 01071998"));
    EXPECT_EQ(rec.meldungen()[0].knoepfe, meldung::Knoepfe::Ok);
}

TEST(WochentagKurz, NamesTheWeekdayOfValidDatesOnly) {
    // Dates are accepted with and without dots. 29022024 has a weekday because 2024 is a leap
    // year, while 29022023 does not exist and gives an empty text, as do a day of 32 and text that
    // is no date.
    const std::pair<const char*, const char*> faelle[] = {
        {"01012000", "Sa"},   {"24.12.2023", "So"}, {"29022024", "Do"}, {"01071998", "Mi"},
        {"03.07.1998", "Fr"}, {"29022023", ""},     {"32.01.2000", ""}, {"", ""},
        {"ab", ""},
    };
    MeldungsRecorder rec;
    for (const auto& [datum, tag] : faelle) {
        EXPECT_EQ(WochentagKurz(QString::fromLatin1(datum)), QString::fromLatin1(tag)) << datum;
    }
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(MonatsName, GivesTheShortGermanNamesAndTwoBlanksOtherwise) {
    // Positions 0 and 13 hold the blanks expected just outside the valid months, so the loop tests
    // both edges along with the twelve names.
    const char16_t* const namen[] = {u"  ",   u"Jan", u"Feb", u"März", u"April", u"Mai", u"Juni",
                                     u"Juli", u"Aug", u"Sep", u"Okt",  u"Nov",   u"Dez", u"  "};
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(MonatsName(m), QString::fromUtf16(namen[m])) << m;
    EXPECT_EQ(MonatsName(-1), QStringLiteral("  "));
}

TEST(MonatJahrText, PadsEachMonthWithItsNumberOfBlanks) {
    // The padding is a fixed number of blanks per month, not a fill to a common width: January
    // gets four, March one, April two. Only the first six digits count, so 19981231 reads as
    // December. Month 13 gives the two blanks of MonatsName, the separating blank, the year and
    // three more.
    const std::pair<const char*, const char16_t*> faelle[] = {
        {"199801", u"Jan 1998    "}, {"199802", u"Feb 1998   "},   {"199803", u"März 1998 "},
        {"199804", u"April 1998  "}, {"199805", u"Mai 1998   "},   {"199806", u"Juni 1998    "},
        {"199807", u"Juli 1998    "}, {"19981231", u"Dez 1998   "}, {"199813", u"   1998   "},
    };
    for (const auto& [datum, text] : faelle) {
        EXPECT_EQ(MonatJahrText(QString::fromLatin1(datum)), QString::fromUtf16(text)) << datum;
    }
}

TEST(ZeitraumText, JoinsTheTwoDatesByTheirLengths) {
    // The length chooses the form: four digits a year, six month and year, eight a full date. The
    // start keeps its padding, so 1998 is followed by ten blanks before the joining hyphen, while
    // the end carries none. An end that is empty or of another length, such as 20, is dropped
    // together with the hyphen.
    const std::tuple<const char*, const char*, const char16_t*> faelle[] = {
        {"1998", "2001", u"1998           - 2001"},
        {"199807", "200106", u"Juli 1998     - Juni 2001"},
        {"199803", "2001", u"März 1998  - 2001"},
        {"19980701", "20010630", u"01.07.1998 - 30.06.2001"},
        {"19980701", "", u"01.07.1998"},
        {"1998", "20", u"1998          "},
        {"", "1999", u"  - 1999"},
    };
    MeldungsRecorder rec;
    for (const auto& [von, bis, text] : faelle) {
        EXPECT_EQ(ZeitraumText(QString::fromLatin1(von), QString::fromLatin1(bis)), QString::fromUtf16(text))
            << von << " " << bis;
    }
    EXPECT_EQ(rec.anzahl(), 0u);
}

// The expected parts are texts of two digits, so a leading zero belongs to the result.
struct Differenz {
    const char* bezug;
    const char* frueher;
    const char* jahre;
    const char* monate;
    const char* tage;
};

TEST(DatumsDifferenz, CountsYearsMonthsAndDaysWithTheTwoDayTolerance) {
    // A month counts as full when the day is at most two below the earlier one: 18 + 2 reaches 20
    // and gives 03 months, 15 + 2 does not and gives 02. In these rows a higher day counts both
    // ends, 25 - 3 + 1 = 23, a lower one borrows 31, 15 - 20 + 31 = 26, and equal days give 00.
    const Differenz faelle[] = {
        {"15062020", "20031990", "30", "02", "26"},  // later month, day two short of the tolerance
        {"18062020", "20031990", "30", "03", "29"},  // later month, within the tolerance
        {"10032020", "05111990", "29", "04", "06"},  // earlier month, tolerance holds
        {"01032020", "25111990", "29", "03", "07"},  // earlier month, tolerance fails
        {"10052020", "10051990", "30", "00", "00"},  // same day
        {"18052020", "20051990", "30", "00", "29"},  // same month, just within the tolerance
        {"05052020", "20051990", "29", "11", "16"},  // same month, tolerance fails
        {"25082004", "03011995", "09", "07", "23"},
    };
    for (const Differenz& f : faelle) {
        const TDatumsDifferenz d = DatumsDifferenz(QString::fromLatin1(f.bezug), QString::fromLatin1(f.frueher));
        EXPECT_EQ(d.Jahre, QString::fromLatin1(f.jahre)) << f.bezug << " " << f.frueher;
        EXPECT_EQ(d.Monate, QString::fromLatin1(f.monate)) << f.bezug << " " << f.frueher;
        EXPECT_EQ(d.Tage, QString::fromLatin1(f.tage)) << f.bezug << " " << f.frueher;
    }
}

// The text made from the stored bytes is the three texts of DatumsDifferenz joined, also for
// damaged dates (parts that are no number count 0), short texts, a later "earlier" date and
// numbers of many digits.
TEST(DatumsDifferenz, TheTextFromBytesIsTheJoinedTexts) {
    // DatumsDifferenz serves as the reference here, so a change to how one of the two functions
    // reads damaged parts has to be made in the other as well.
    const std::pair<const char*, const char*> faelle[] = {
        {"15062020", "20031990"}, {"01032020", "25111990"}, {"05052020", "20051990"},
        {"25082004", "03011995"}, {"10052020", "10051990"}, {"01011990", "31122020"},
        {"15062020", "  .  .  "}, {"15062020", "2003"},     {"15062020", ""},
        {"15062020", "-1-21990"}, {"15062020", "+5031990"}, {"99999999", "00000000"},
        {"15062020", "20031x90"}, {"150620", "20031990"},   {"1506202", "2003199"},
    };
    for (const auto& [bezug, frueher] : faelle) {
        const TDatumsDifferenz d = DatumsDifferenz(QString::fromLatin1(bezug), QString::fromLatin1(frueher));
        EXPECT_EQ(QString::fromStdString(DatumsDifferenzText(bezug, frueher)), d.Jahre + d.Monate + d.Tage)
            << bezug << " " << frueher;
    }
    // A Windows-1252 letter in a damaged date is no digit either.
    const TDatumsDifferenz d = DatumsDifferenz(QStringLiteral("15062020"), QStringLiteral("2003199\u00e4"));
    // The byte e4 is the same letter as U+00E4 above, so both calls get the same damaged date.
    EXPECT_EQ(QString::fromStdString(DatumsDifferenzText("15062020", "2003199\xe4")), d.Jahre + d.Monate + d.Tage);
}

TEST(SaisonGueltig, AcceptsCalendarYearsAndConsecutiveYearPairs) {
    // The second part must be the last two digits of the following year: 1999 + 1 = 2000 gives 00.
    // The wrap holds for 1999 only, as 2099/00 is refused. Length matters too, so a trailing blank
    // or a four-digit second year fails.
    const std::pair<const char*, bool> faelle[] = {
        {"1991/92", true},  {"1999/00", true},   {"1909/10", true},  {"1991", true},
        {"1991/93", false}, {"1991-92", false},  {"2099/00", false}, {"1989/00", false},
        {"19a1/92", false}, {"1991/9x", false},  {"1991/1992", false}, {"199", false},
        {"", false},        {"abcd", false},     {"1991/92 ", false},
    };
    for (const auto& [saison, gueltig] : faelle) {
        EXPECT_EQ(SaisonGueltig(QString::fromLatin1(saison)), gueltig) << saison;
    }
}

}  // namespace
