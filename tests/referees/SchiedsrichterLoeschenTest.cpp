// Deleting referees on a referee file built in the test: only referees without any appearance
// are offered (fourth officials included in the appearances), the head and continuation become
// deleted records byte for byte at their places, the user's picture reference of the number
// goes, and a number without a record writes nothing.

#include <gtest/gtest.h>

#include "core/TSeparateDatenClass.h"
#include "referees/SchiedsrichterLoeschen.h"
#include "referees/SchiedsrichterNamenssuche.h"
#include "referees/SchiriFixtur.h"

namespace {

// A picture reference of "ZusatzInfo" (50 bytes): kind, reserved, number, extension, name,
// second name in blanks.
QByteArray bildEintrag(char art, std::uint16_t nummer, const std::string& bild) {
    // From offset 4 on the strings lie without a gap, one length byte plus the room each: 4 + 1 +
    // 3 = 8, 8 + 1 + 20 = 29, 29 + 1 + 20 = 50. A changed room moves the offsets behind it.
    return ByteBuilder(50).ch(0, art).u16(2, nummer).pstr(4, 3, "017").pstr(8, 20, bild).pstr(29, 20, std::string(20, ' '))
        .bytes();
}

// Six records, each at the place of its own number. Records 1, 3 and 5 hold one kind of appearance
// each, 2 and 6 hold none, and 4 is no referee of its own but the continuation of 2, tied to it
// from both sides (.folge = 4 there, .haupt = 2 here). The tests below rely on these numbers.
class SchiedsrichterLoeschenTest : public SchiriDateiTest {
protected:
    void SetUp() override {
        SchiriDateiTest::SetUp();
        schreibe({schiriBytes({.satz = 1, .name = QStringLiteral("Maier"), .vorname = QStringLiteral("Anna"),
                               .einsaetze = 2}),
                  schiriBytes({.satz = 2, .name = QStringLiteral("Moser"), .vorname = QStringLiteral("Bert"),
                               .wohnort = QStringLiteral("Ulm"), .folge = 4}),
                  schiriBytes({.satz = 3, .name = QStringLiteral("Mahn"), .vorname = QStringLiteral("Carl"),
                               .vierter = 3}),
                  schiriBytes({.satz = 4, .nummer = 2, .wohnort = QStringLiteral("Bonn"), .haupt = 2}),
                  schiriBytes({.satz = 5, .name = QStringLiteral("Mock"), .vorname = QStringLiteral("Dora"),
                               .assistent = 1}),
                  schiriBytes({.satz = 6, .name = QStringLiteral("Munz"), .vorname = QStringLiteral("Emil")})});
    }
};

TEST_F(SchiedsrichterLoeschenTest, OnlyRefereesWithoutAnyAppearanceAreOffered) {
    struct Fall {
        SchiriFelder felder;
        bool angeboten;
    };
    // Each refused case sets just one counter, so a condition that forgets one of the three fails
    // at exactly that row.
    const Fall faelle[] = {
        {{.einsaetze = 0, .assistent = 0, .vierter = 0}, true},
        {{.einsaetze = 2}, false},
        {{.assistent = 1}, false},
        {{.vierter = 3}, false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(OhneEinsaetze(schiriSatz(f.felder)), f.angeboten);

    SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::OhneEinsatz);
    // All five heads begin with M, so the letter excludes none of them and the query alone has to
    // do the filtering.
    suche.TextGeaendert(QStringLiteral("m"));
    EXPECT_EQ(suche.Zeilen(), (QStringList{QStringLiteral("Moser, Bert (Ulm)"), QStringLiteral("Munz, Emil")}))
        << "Mahn officiated as fourth official, Maier and Mock appeared";
    EXPECT_EQ(suche.Liste()[3].SchiedsrichterNummer, 0) << "the rest of the list is cleared";
}

TEST_F(SchiedsrichterLoeschenTest, HeadAndContinuationBecomeDeletedRecordsInPlace) {
    const QByteArray vorher = inhalt();
    // Only the head's number is passed; finding continuation 4 is left to the deletion.
    ASSERT_EQ(LoescheSchiedsrichter(2), SchiriLoeschErgebnis::Geloescht);
    const QByteArray nachher = inhalt();
    ASSERT_EQ(nachher.size(), vorher.size()) << "the file keeps its length";
    EXPECT_EQ(satz(2), geloeschterSatz(2));
    EXPECT_EQ(satz(4), geloeschterSatz(4));
    // Record nr starts at byte (nr - 1) * 500, so record 5 is the bytes 2000 to 2499.
    for (int nr : {1, 3, 5, 6}) EXPECT_EQ(satz(nr), vorher.mid((nr - 1) * 500, 500)) << nr;
}

TEST_F(SchiedsrichterLoeschenTest, TheUsersPictureReferenceOfTheNumberGoes) {
    // The entries beside the deleted one share either its kind ('R', 5) or its number ('S', 6),
    // not both: a removal that looks at only one of the two would take a wrong entry along.
    schreibeDateiBytes(tmp_.filePath(QStringLiteral("ZusatzInfo.017")),
                       bildEintrag('R', 6, "munz") + bildEintrag('R', 5, "mock") + bildEintrag('S', 6, "spieler"));
    const TSeparateDaten bilder(tmp_.path(), "017");
    // Without this check the later "NONE" would prove little, since it could also mean that the
    // entry was not readable in the first place.
    ASSERT_EQ(bilder.SchiedsrichterBild(6, "017"), QStringLiteral("munz"));
    ASSERT_EQ(LoescheSchiedsrichter(6), SchiriLoeschErgebnis::Geloescht);
    EXPECT_EQ(satz(6), geloeschterSatz(6));
    EXPECT_EQ(bilder.SchiedsrichterBild(6, "017"), QStringLiteral("NONE")) << "a newcomer under 6 inherits no picture";
    EXPECT_EQ(bilder.SchiedsrichterBild(5, "017"), QStringLiteral("mock"));
    EXPECT_EQ(bilder.SpielerBild(6, "017"), QStringLiteral("spieler"));
}

TEST_F(SchiedsrichterLoeschenTest, ANumberWithoutRecordWritesNothing) {
    const QByteArray vorher = inhalt();
    // 99 lies behind the six records and 0 before the first number; one comparison at the end
    // covers both calls.
    EXPECT_EQ(LoescheSchiedsrichter(99), SchiriLoeschErgebnis::NichtGefunden);
    EXPECT_EQ(LoescheSchiedsrichter(0), SchiriLoeschErgebnis::NichtGefunden);
    EXPECT_EQ(inhalt(), vorher);
}

}  // namespace
