/*
 * Pins down small helpers that parse, format, check and place text and numbers, chiefly through
 * tables of inputs with expected results. Some helpers are checked against each other: the two
 * integer parsers must agree on the same input, and removing thousands points must undo inserting
 * them. Two parts touch state outside the helpers: a recorder catches the messages of the search
 * check, and the screen measurements depend on a global size source that its test sets and clears
 * again. That last test also needs a running QGuiApplication with a screen.
 */
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/TextRoutinen.h"
#include "support/MeldungsRecorder.h"

namespace {

TEST(IstZahl, AcceptsOnlyWholeIntegers) {
    // The limits are those of a 32-bit int: 2147483647 is a number here and 2147483648 is not,
    // although both consist of digits alone.
    const std::pair<const char*, bool> faelle[] = {
        {"12", true},  {"-5", true},  {"+7", true},         {"2147483647", true}, {"-2147483648", true},
        {"", false},   {"-", false},  {"1a", false},        {"1.5", false},       {"2147483648", false},
        {"1 2", false}, {"99999999999999999999", false},
    };
    for (const auto& [text, zahl] : faelle) {
        EXPECT_EQ(IstZahl(QString::fromLatin1(text)), zahl) << text;
        // The byte and text versions must agree on rejected input too, where both return no value.
        EXPECT_EQ(GanzzahlAusBytes(text), GanzzahlAusText(QString::fromLatin1(text))) << text;
    }
    EXPECT_EQ(GanzzahlAusBytes("\xb2"), std::nullopt);  // a superscript two is no digit
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    EXPECT_EQ(GanzzahlAusText(QStringLiteral("-2147483648")), std::optional<int>(-2147483647 - 1));
    // Leading zeros do not switch to octal, which would give 34.
    EXPECT_EQ(GanzzahlAusText(QStringLiteral("0042")), std::optional<int>(42));
}

TEST(IstNichtLeer, LooksAtTheTrimmedText) {
    EXPECT_FALSE(IstNichtLeer(QString()));
    EXPECT_FALSE(IstNichtLeer(QStringLiteral("   ")));
    EXPECT_TRUE(IstNichtLeer(QStringLiteral(" a ")));
}

TEST(Tausenderpunkte, PutsADotBeforeEveryGroupOfThree) {
    const std::pair<const char*, const char*> faelle[] = {
        {"", "0"},           {"   ", "0"},         {"7", "7"},
        {"123", "123"},      {"1234", "1.234"},     {"123456", "123.456"},
        {"1234567", "1.234.567"}, {" 45000 ", "45.000"}, {"12345678", "12.345.678"},
        {"1234567890", "1.234.567."},  // longer than 10 characters: the first 10 are kept
        {"12345678901", "12.345.678"}, {"1234567890123", "1234.567.8"},  // no point before the twelfth
        {"-1234", "-1.234"}, {"-123", "-.123"},  // the sign counts as a character
    };
    for (const auto& [ziffern, text] : faelle) {
        EXPECT_EQ(Tausenderpunkte(QString::fromLatin1(ziffern)), QString::fromLatin1(text)) << ziffern;
    }
}

TEST(EntferneTausenderpunkte, UndoesTausenderpunkte) {
    // Eight digits are the most that survive the round trip: 12.345.678 is exactly 10 characters
    // long, and Tausenderpunkte would cut anything longer.
    for (const char* zahl : {"5", "123", "1234", "45000", "123456", "1234567", "12345678"}) {
        const QString mitPunkten = Tausenderpunkte(QString::fromLatin1(zahl));
        EXPECT_EQ(EntferneTausenderpunkte(mitPunkten), QString::fromLatin1(zahl)) << zahl;
    }
    // Blank input gives "0" in this direction as well, matching Tausenderpunkte.
    EXPECT_EQ(EntferneTausenderpunkte(QStringLiteral("  ")), QStringLiteral("0"));
    EXPECT_EQ(EntferneTausenderpunkte(QStringLiteral(" 1.234 ")), QStringLiteral("1234"));
    // Only a "." in a separator position is dropped.
    EXPECT_EQ(EntferneTausenderpunkte(QStringLiteral("1.5")), QStringLiteral("1.5"));
}

TEST(SuchEingabeGueltig, AcceptsLettersOfNamesAndOptionallyDigits) {
    struct Fall {
        const char16_t* text;
        bool ziffern;
        bool gueltig;
    };
    // The accepted letters are a fixed selection, not all that Unicode calls letters: Î passes
    // while î, Ç and ñ do not. The third column also governs the point, so "Dr. Nowak" is valid
    // only where digits are. Empty and blank input is valid.
    const Fall faelle[] = {
        {u"Müller", false, true},      {u"o'Neill-Smith", false, true}, {u"Gómez", false, true},
        {u"Straße", false, true},      {u"", false, true},              {u"   ", false, true},
        {u"abc1", false, false},       {u"abc1", true, true},           {u"Dr. Nowak", true, true},
        {u"Dr. Nowak", false, false},  {u"Muñoz", true, false},         {u"a_b", true, false},
        {u"ÎLE", false, true},         {u"île", false, false},         {u"Çelik", false, false},
    };
    MeldungsRecorder rec;
    for (const Fall& f : faelle) {
        EXPECT_EQ(SuchEingabeGueltig(QString::fromUtf16(f.text), false, f.ziffern), f.gueltig)
            << QString::fromUtf16(f.text).toStdString();
    }
    // The second argument was false throughout, so even the rejected inputs must not have raised a
    // message.
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(SuchEingabeGueltig, ReportsAnInvalidCharacterWhenAsked) {
    MeldungsRecorder rec;
    EXPECT_FALSE(SuchEingabeGueltig(QStringLiteral("Name#"), true, false));
    EXPECT_TRUE(SuchEingabeGueltig(QStringLiteral("Name"), true, false));
    // Only the rejected call may report; the valid one after it adds nothing.
    ASSERT_EQ(rec.anzahl(), 1u);
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Information);
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));
}

TEST(AnzahlSeiten, CountsTheFirstPageAndTheFurtherPages) {
    // The first page has a capacity of its own. 90 lines fill 40 + 50 on two pages, and the 91st
    // opens a third. In the last case 5 lines remain after the first page and take one page each,
    // so 1 + 5 = 6.
    const std::tuple<int, int, int, int> faelle[] = {
        {0, 40, 50, 0},  {40, 40, 50, 1},  {1, 40, 50, 1},   {41, 40, 50, 2},
        {90, 40, 50, 2}, {91, 40, 50, 3},  {100, 40, 50, 3}, {-3, 40, 50, 0},
        {45, 40, 0, 6},  // no lines per further page: one line each instead of a division by zero
    };
    for (const auto& [zeilen, erste, weitere, seiten] : faelle) {
        EXPECT_EQ(AnzahlSeiten(zeilen, erste, weitere), seiten) << zeilen << " " << erste << " " << weitere;
    }
}

TEST(RundeHalbGerade, RoundsToTheNearestIntegerAndHalvesToTheEvenOne) {
    // A value beyond the 64-bit range is held at 9200000000000000000, just below the largest
    // std::int64_t, and NaN gives 0, since converting either directly would be undefined.
    const std::pair<double, std::int64_t> faelle[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},     {3.5, 4},   {-0.5, 0},  {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7},  {0.0, 0},   {1e300, 9200000000000000000},
        {12345 / 2.0, 6172},  // an average of whole numbers: 6172.5
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [wert, gerundet] : faelle) EXPECT_EQ(RundeHalbGerade(wert), gerundet) << wert;
}

TEST(Spalten, CentredAndRightAlignedTexts) {
    struct Fall {
        const char* was;
        int spalte;
        int erwartet;
    };
    // The arguments are first column, width and text length, and the result is the first column
    // plus the rounded half of the free width. For 64, 15 and 4 that is 64 + 5.5, rounded to 64 +
    // 6 = 70. Right alignment is last column - length + 1, so 8 and 3 give 6.
    const Fall faelle[] = {
        // Round((120 - length) / 2) + 1: 117 / 2 = 58.5 goes to 58
        {"odd rest, half to even down", ZentrierteSpalte(1, 120, 3), 59},
        // 115 / 2 = 57.5 goes to 58
        {"odd rest, half to even up", ZentrierteSpalte(1, 120, 5), 59},
        {"even rest", ZentrierteSpalte(1, 120, 4), 59},
        {"the second half of a line of two columns", ZentrierteSpalte(61, 60, 10), 86},
        {"without the + 1: 64 + (15 - 4) / 2", ZentrierteSpalte(64, 15, 4), 70},
        {"a text longer than its columns starts before them", ZentrierteSpalte(1, 10, 14), -1},
        {"a number ending in column 8", RechtsbuendigeSpalte(8, 3), 6},
        {"one digit ending in column 46", RechtsbuendigeSpalte(46, 1), 46},
        {"two digits ending in column 46", RechtsbuendigeSpalte(46, 2), 45},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.spalte, f.erwartet) << f.was;
}

TEST(NachStellenEingerueckt, LeadingBlanksByTheNumberOfDigits) {
    // The list gives the leading blanks for one digit, two digits and so on; more digits than
    // entries use the last entry, so 123456 with {6, 4, 2} gets 2. The sign is not counted as a
    // digit. A third argument replaces the printed text, while the blanks still follow the number:
    // 12345 takes the fifth entry, 2, before "12.345".
    const std::pair<QString, QString> faelle[] = {
        {NachStellenEingerueckt(7, {6, 4, 2}), "      7"},
        {NachStellenEingerueckt(42, {6, 4, 2}), "    42"},
        {NachStellenEingerueckt(100, {6, 4, 2}), "  100"},
        {NachStellenEingerueckt(123456, {6, 4, 2}), "  123456"},
        {NachStellenEingerueckt(0, {2, 0}), "  0"},
        {NachStellenEingerueckt(-5, {2, 0}), "  -5"},
        {NachStellenEingerueckt(12345, {11, 9, 7, 4, 2, 0}, Tausenderpunkte(QStringLiteral("12345"))), "  12.345"},
        {NachStellenEingerueckt(1234567, {11, 9, 7, 4, 2, 0}, QStringLiteral("1.234.567")), "1.234.567"},
        {NachStellenEingerueckt(3, {}), "3"},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(text, erwartet);
    // The lowest 64-bit value is included because its magnitude does not fit the type, so the
    // digits cannot be counted by negating it first.
    const std::pair<std::int64_t, int> stellen[] = {{0, 1}, {9, 1}, {10, 2}, {-10, 2}, {999, 3},
                                                    {std::numeric_limits<std::int64_t>::min(), 19}};
    for (const auto& [wert, n] : stellen) EXPECT_EQ(Stellenzahl(wert), n) << wert;
}

TEST(Bildschirmmasse, GivesTheMainWindowsSizeAndTheLayoutWidth) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The pointer is dereferenced below, so a missing screen must end the test here.
    ASSERT_NE(screen, nullptr);
    // Without a main window: the screen.
    TBildschirmmasse m = Bildschirmmasse(1280);
    EXPECT_EQ(m.Hoehe, screen->geometry().height());
    EXPECT_EQ(m.Breite, screen->geometry().width());
    // The layout width follows the argument and not the measured size: 1280 gives 1024, while 1279
    // further down gives 800.
    EXPECT_EQ(m.Layoutbreite, 1024);

    SetzeHauptfensterGroesse([] { return QSize(933, 560); });
    m = Bildschirmmasse(1052);
    // The source is global, so it is cleared as soon as m holds the measurements; later calls fall
    // back to the screen.
    SetzeHauptfensterGroesse({});
    EXPECT_EQ(m.Hoehe, 560);
    EXPECT_EQ(m.Breite, 933);
    EXPECT_EQ(m.Layoutbreite, 800);
    EXPECT_EQ(Bildschirmmasse(1279).Layoutbreite, 800);
}

}  // namespace
