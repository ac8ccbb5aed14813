#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "core/IoFehler.h"
#include "core/PString.h"
#include "core/TextExport.h"
#include "support/TestDateien.h"

namespace {

struct EinfuegeFall {
    const char* was;
    int leer;         // the line starts as this many blanks
    int spalte;
    QString text;
    // The expected bytes, not characters; as each column is one byte, their number is also the
    // expected line length.
    std::string ergebnis;
};

TEST(AusgabeZeile, InsertsAtItsColumnAndMovesTheRestRight) {
    const std::string b80(80, ' ');
    // Inserting never overwrites: column 10 of 80 leaves 9 blanks in front and 71 behind, 82 in
    // all. The limit of 175 applies afterwards, so 174 blanks with "abc" at column 1 come to 177
    // and lose the last two.
    const EinfuegeFall faelle[] = {
        {"column 10 of 80 blanks", 80, 10, QStringLiteral("ab"), std::string(9, ' ') + "ab" + std::string(71, ' ')},
        {"column 1", 80, 1, QStringLiteral("xy"), "xy" + b80},
        {"column 0 counts as 1", 3, 0, QStringLiteral("x"), "x   "},
        {"the column right after the end appends", 3, 4, QStringLiteral("x"), "   x"},
        {"a column far beyond the end appends", 3, 50, QStringLiteral("x"), "   x"},
        {"an empty line", 0, 7, QStringLiteral("Tabelle"), "Tabelle"},
        {"Windows-1252 characters count one column each", 4, 3, QStringLiteral(u"Köln €"),
         "  K\xF6ln \x80  "},
        {"a character Windows-1252 lacks becomes '?'", 2, 2, QStringLiteral(u"Ω"), " ? "},
        {"pushed beyond 175 characters is lost", 174, 1, QStringLiteral("abc"), "abc" + std::string(172, ' ')},
        {"a full line takes nothing at its end", 175, 176, QStringLiteral("x"), std::string(175, ' ')},
        {"a text longer than a line is cut", 0, 1, QString(200, QLatin1Char('z')), std::string(175, 'z')},
        {"inserted near the end, the text itself is cut", 175, 174, QStringLiteral("abc"),
         std::string(173, ' ') + "ab"},
    };
    for (const auto& f : faelle) {
        AusgabeZeile z;
        z.fuelleLeer(f.leer);
        z.einfuegen(f.spalte, f.text);
        EXPECT_EQ(z.bytes(), f.ergebnis) << f.was;
        EXPECT_EQ(z.laenge(), static_cast<int>(f.ergebnis.size())) << f.was;
    }
}

// Each insertion moves only what lies to its right, so filling from left to right keeps every text
// at its column. Had column 60 been filled before column 40, the seven letters inserted there
// would have pushed it to 67.
TEST(AusgabeZeile, BuildsALineFromLeftToRightAndCutsItToTheViewWidth) {
    AusgabeZeile z;
    z.fuelleLeer(80);
    ASSERT_EQ(z.laenge(), 80);
    z.einfuegen(1, QStringLiteral("1."));
    z.einfuegen(5, QStringLiteral(u"Fortuna Düsseldorf"));
    PString<30> gespeichert{};
    gespeichert.set("M\xFCnchen");  // a stored text goes in as its bytes
    z.einfuegen(40, gespeichert);
    z.einfuegenBytes(60, "\x84zitiert\x93");
    // The 80 blanks are all still there, pushed right by the 36 characters inserted.
    EXPECT_EQ(z.laenge(), 80 + 2 + 18 + 7 + 9);
    EXPECT_EQ(z.bytes().substr(0, 2), "1.");
    EXPECT_EQ(z.bytes().substr(4, 18), "Fortuna D\xFCsseldorf");
    EXPECT_EQ(z.bytes().substr(39, 7), "M\xFCnchen");
    EXPECT_EQ(z.bytes().substr(59, 9), "\x84zitiert\x93");
    // With one byte per character, the same offset works in the decoded text as in the bytes.
    EXPECT_EQ(z.text().mid(59, 9), QStringLiteral(u"„zitiert“"));

    z.kuerzen(70);
    EXPECT_EQ(z.laenge(), 70);
    z.kuerzen(90);  // cutting never lengthens
    EXPECT_EQ(z.laenge(), 70);
    // setze replaces the whole content, so the 70 characters before it do not count towards the
    // 175.
    z.setze(QString(180, QLatin1Char('-')));
    EXPECT_EQ(z.laenge(), 175);
    z.fuelleLeer(300);
    EXPECT_EQ(z.bytes(), std::string(175, ' '));
}

TEST(AusgabeZeilen, SizesLinesFromOneAndChecksEveryAccess) {
    AusgabeZeilen.vorbereiten(3, 20);
    EXPECT_EQ(AusgabeZeilen.laenge(), 4);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(AusgabeZeilen[i].bytes(), std::string(20, ' '));
    EXPECT_THROW(AusgabeZeilen[4], std::out_of_range);
    EXPECT_THROW(AusgabeZeilen[-1], std::out_of_range);

    AusgabeZeilen[2].einfuegen(1, QStringLiteral("Seite "));
    AusgabeZeilen.setzeLaenge(6);  // lines kept keep their text, new ones are empty
    // The six characters went in front of the 20 blanks, which gives 26.
    EXPECT_EQ(AusgabeZeilen[2].laenge(), 26);
    EXPECT_EQ(AusgabeZeilen[5].laenge(), 0);
    AusgabeZeilen.kuerzen(10);
    // kuerzen cuts every line of the buffer: here six characters of text and four of the blanks
    // remain.
    EXPECT_EQ(AusgabeZeilen[2].bytes(), "Seite     ");
    EXPECT_EQ(AusgabeZeilen[1].laenge(), 10);

    AusgabeZeilen.freigeben();
    EXPECT_EQ(AusgabeZeilen.laenge(), 0);
    EXPECT_THROW(AusgabeZeilen[0], std::out_of_range);
}

class SchreibeTextDateiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
    void TearDown() override { AusgabeZeilen.freigeben(); }
    QString pfad(const char* name) const { return tmp_.path() + QLatin1Char('/') + QLatin1String(name); }
    // Hidden files are included because the temporary file's name starts with a dot; a leftover
    // would otherwise go unnoticed on Unix.
    QStringList restDateien() const { return QDir(tmp_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir tmp_;
};

TEST_F(SchreibeTextDateiTest, WritesLinesOneToNInWindows1252WithCarriageReturnAndLineFeed) {
    AusgabeZeilen.vorbereiten(5, 12);
    AusgabeZeilen[0].setze(QStringLiteral("nie geschrieben"));
    AusgabeZeilen[1].einfuegen(1, QStringLiteral(u"Köln"));      // trailing blanks are kept
    AusgabeZeilen[2].setze(QStringLiteral(u"€ 5 – „ß“"));
    AusgabeZeilen[3].setze(QString());                           // an empty line
    // The explicit length of 5 carries the zero byte into the line; a view made from the literal
    // alone would end before it.
    AusgabeZeilen[4].einfuegenBytes(3, std::string_view("ab\0cd", 5));  // a zero ends the line
    AusgabeZeilen[5].setze(QStringLiteral("nicht mehr"));
    SchreibeTextDatei(pfad("liste.txt"), 4);

    // The first line has 16 characters, as "Köln" was inserted before its 12 blanks. The fourth
    // keeps its two leading blanks and stops at the zero byte, losing "cd" and the blanks behind
    // it.
    const QByteArray erwartet = QByteArray("K\xF6ln") + QByteArray(12, ' ') + "\r\n" +
                                QByteArray("\x80 5 \x96 \x84\xDF\x93") + "\r\n" + "\r\n" + QByteArray("  ab") + "\r\n";
    EXPECT_EQ(leseDateiBytes(pfad("liste.txt")), erwartet);
    EXPECT_EQ(restDateien(), QStringList{QStringLiteral("liste.txt")}) << "no temporary file is left";
}

// The line end is not part of the 175 characters, so a full line takes 177 bytes in the file.
TEST_F(SchreibeTextDateiTest, WritesAFullLineAndALineOfBlanksInFull) {
    AusgabeZeilen.setzeLaenge(3);
    AusgabeZeilen[1].setze(QString(175, QLatin1Char('x')));
    AusgabeZeilen[2].fuelleLeer(80);
    SchreibeTextDatei(pfad("voll.txt"), 2);
    EXPECT_EQ(leseDateiBytes(pfad("voll.txt")),
              QByteArray(175, 'x') + "\r\n" + QByteArray(80, ' ') + "\r\n");
}

TEST_F(SchreibeTextDateiTest, NoLinesMakeAnEmptyFileInPlaceOfAnEarlierOne) {
    schreibeDateiBytes(pfad("alt.txt"), "vorher");
    // Zero lines are accepted even with a freed buffer, and the earlier content still has to go.
    AusgabeZeilen.freigeben();
    SchreibeTextDatei(pfad("alt.txt"), 0);
    EXPECT_TRUE(QFile::exists(pfad("alt.txt")));
    EXPECT_EQ(leseDateiBytes(pfad("alt.txt")), QByteArray());
}

TEST_F(SchreibeTextDateiTest, AFailedExportLeavesTheEarlierFileAsItWas) {
    schreibeDateiBytes(pfad("bericht.txt"), "die alte Liste\r\n");
    AusgabeZeilen.vorbereiten(1, 5);

    // The temporary file cannot be made (a directory holds its name).
    QDir(tmp_.path()).mkpath(QStringLiteral(".bericht.txt.tmp/inhalt"));
    // The inner directory keeps the blocking one from being empty, so a plain directory removal
    // could not clear the way.
    EXPECT_THROW(SchreibeTextDatei(pfad("bericht.txt"), 1), IoFehler);
    EXPECT_EQ(leseDateiBytes(pfad("bericht.txt")), QByteArray("die alte Liste\r\n"));

    // A directory that does not exist.
    EXPECT_THROW(SchreibeTextDatei(pfad("fehlt/bericht.txt"), 1), IoFehler);
    // The export does not create a missing target directory.
    EXPECT_FALSE(QDir(pfad("fehlt")).exists());

    // More lines than the buffer holds: refused before anything is touched.
    EXPECT_THROW(SchreibeTextDatei(pfad("bericht.txt"), 2), std::out_of_range);
    // A negative count is refused like one that is too large, not treated as 0 lines.
    EXPECT_THROW(SchreibeTextDatei(pfad("bericht.txt"), -1), std::out_of_range);
    EXPECT_EQ(leseDateiBytes(pfad("bericht.txt")), QByteArray("die alte Liste\r\n"));
}

TEST_F(SchreibeTextDateiTest, ReplacesAnExistingFileWhole) {
    // The old file is far longer than the new six bytes, so any rest of it left behind the new
    // text would show.
    schreibeDateiBytes(pfad("t.txt"), QByteArray(5000, 'a'));
    AusgabeZeilen.vorbereiten(1, 0);
    AusgabeZeilen[1].einfuegen(1, QStringLiteral("kurz"));
    SchreibeTextDatei(pfad("t.txt"), 1);
    EXPECT_EQ(leseDateiBytes(pfad("t.txt")), QByteArray("kurz\r\n"));
}

}  // namespace
