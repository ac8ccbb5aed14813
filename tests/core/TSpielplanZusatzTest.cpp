/*
 * Checks a store of per-match extras that keeps 130-byte records sorted by match number and
 * rewrites its file when an entry changes. ByteBuilder lays down the expected bytes from fixed
 * offsets, so record type and store are measured against the file format and not against
 * themselves. The fixture opens the store on a fresh temporary directory; tests then store or
 * remove entries and compare the raw file. Calling oeffne() again reads the file anew, which
 * separates what was saved from what lived only in memory.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TSpielplanZusatzClass.h"
#include "support/ByteBuilder.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

// Test input for one record, filled by position, so the order of the members matters: {9, 4, "18",
// "30"} is match 9, home club 4, kick-off 18:30. The matchday stands last, although it lies at
// byte 2, so that a test can leave it at 1.
struct ZusatzFelder {
    std::uint16_t spiel;
    std::uint16_t heim = 0;
    const char* stunde = "";
    const char* minute = "";
    const char* ort = "";
    std::uint8_t standard = 0;
    std::uint8_t spieltag = 1;
};

// An entry as the fixture extras file holds it, built from the documented offsets.
ByteBuilder zusatzSatz(const ZusatzFelder& f) {
    // A pstr field takes one length byte plus its capacity, which is how the offsets join up: 6 +
    // 1 + 2 = 9 and 9 + 1 + 2 = 12. The venue has the 51 bytes from 28 to 78, right up to the flag
    // at 79.
    return ByteBuilder(130)
        .u16(0, f.spiel)
        .u8(2, f.spieltag)
        .u16(4, f.heim)
        .pstr(6, 2, f.stunde)
        .pstr(9, 2, f.minute)
        .raw(28, f.ort)
        .u8(79, f.standard);
}

QByteArray zusatzBytes(const ZusatzFelder& f) { return zusatzSatz(f).bytes(); }
TSpielplanZusatzEintrag zusatz(const ZusatzFelder& f) { return zusatzSatz(f).als<TSpielplanZusatzEintrag>(); }

QByteArray verkette(std::initializer_list<ZusatzFelder> felder) {
    QByteArray b;
    for (const ZusatzFelder& f : felder) b += zusatzBytes(f);
    return b;
}

class SpielplanZusatzTest : public ::testing::Test {
protected:
    void SetUp() override { oeffne(); }
    void oeffne() { store.Oeffnen("1991/92", "001", tmp.path()); }
    QString datei() const { return tmp.path() + QStringLiteral("/1991-92F.001"); }
    // ASSERT_TRUE leaves only this helper when a save is refused; the calling test is marked as
    // failed but runs on.
    void speichere(std::initializer_list<ZusatzFelder> felder) {
        for (const ZusatzFelder& f : felder) ASSERT_TRUE(store.Speichern(zusatz(f)));
    }

    QTemporaryDir tmp;
    TSpielplanZusatz store;
};

TEST(TSpielplanZusatzEintrag, FieldsLieAtTheirOffsets) {
    // The two bytes of each 16-bit number differ, so a swapped byte order would show. 0xFC is the
    // single-byte code for ü, which q() must turn into Unicode.
    const ByteBuilder b = ByteBuilder(130)
                              .u16(0, 0x0102)
                              .u8(2, 7)
                              .u16(4, 0x0304)
                              .pstr(6, 2, "15")
                              .pstr(9, 2, "30")
                              .pstr(12, 15, "A-123")
                              .raw(28, "M\xFCngersdorfer Stadion")
                              .u8(79, 1);
    const TSpielplanZusatzEintrag e = b.als<TSpielplanZusatzEintrag>();
    EXPECT_EQ(e.SpielNummer, 0x0102);
    EXPECT_EQ(e.Spieltag, 7);
    EXPECT_EQ(e.HeimVerein, 0x0304);
    EXPECT_EQ(e.AnstossStunde.str(), "15");
    EXPECT_EQ(e.AnstossMinute.str(), "30");
    EXPECT_EQ(e.SpielNummerText.str(), "A-123");
    EXPECT_EQ(e.Spielort.q(), QStringLiteral(u"Müngersdorfer Stadion"));
    EXPECT_EQ(e.IstStandardOrt, 1);

    TSpielplanZusatzEintrag g = TSpielplanZusatz::LeererEintrag();
    EXPECT_EQ(bytesVon(g), QByteArray(130, '\0'));
    g.SpielNummer = 0x0102;
    g.Spieltag = 7;
    g.HeimVerein = 0x0304;
    g.AnstossStunde.set("15");
    g.AnstossMinute.set("30");
    g.SpielNummerText.set("A-123");
    g.Spielort.setQ(QStringLiteral(u"Müngersdorfer Stadion"));
    g.IstStandardOrt = 1;
    EXPECT_EQ(bytesVon(g), b.bytes());

    // A venue is cut to 50 characters and stays zero-terminated.
    g.Spielort.setQ(QString(60, u'x'));
    EXPECT_EQ(g.Spielort.q(), QString(50, u'x'));
    // Index 50 is byte 28 + 50 = 78 of the record. One byte more and the text would run into
    // IstStandardOrt at 79.
    EXPECT_EQ(g.Spielort.zeichen[50], '\0');
}

TEST_F(SpielplanZusatzTest, StoringReplacesTheEntryOfItsMatchAndKeepsTheFileSorted) {
    const ZusatzFelder s9{9, 4, "18", "30"};
    const ZusatzFelder s2{2, 5, "15", "30"};
    const ZusatzFelder s5{5, 6};
    speichere({s9, s2, s5});
    EXPECT_EQ(store.Anzahl(), 3);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({s2, s5, s9}));

    const ZusatzFelder s5neu{5, 6, "20", "00", "Waldstadion"};
    speichere({s5neu});
    EXPECT_EQ(store.Anzahl(), 3);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({s2, s5neu, s9}));
    EXPECT_EQ(store.SpielortText(5), QStringLiteral("Waldstadion"));
    // Eintrag looks up a match number, not a position: 9 is found among three entries, and 7 gives
    // a record of zeros.
    EXPECT_EQ(store.Eintrag(9).HeimVerein, 4);
    EXPECT_EQ(bytesVon(store.Eintrag(7)), QByteArray(130, '\0'));

    // Reading keeps the file's order.
    oeffne();
    EXPECT_EQ(store.Anzahl(), 3);
    EXPECT_EQ(bytesVon(store.Eintrag(5)), zusatzBytes(s5neu));
}

TEST_F(SpielplanZusatzTest, RemovingWritesTheFileShorterAndKeepsTheClearedEntryInMemory) {
    const ZusatzFelder s2{2, 5, "15", "30"};
    const ZusatzFelder s9{9, 4, "18", "30", "Stadion"};
    speichere({s2, s9});

    // Removal zeroes the match number and the home club but leaves the venue text, so the entry
    // answers to number 0 until the file is read again. The file itself already lacks it.
    store.Loeschen(9);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({s2}));
    TSpielplanZusatzEintrag geleert = store.Eintrag(0);  // the cleared entry, still in memory
    EXPECT_EQ(geleert.Spielort.q(), QStringLiteral("Stadion"));
    EXPECT_EQ(geleert.HeimVerein, 0);
    oeffne();
    EXPECT_EQ(store.Anzahl(), 1);
    EXPECT_EQ(store.SpielortText(9), QString());

    store.Loeschen(2);
    // Removing the last entry leaves an empty file behind and does not delete it.
    EXPECT_TRUE(QFile::exists(datei()));
    EXPECT_EQ(leseDateiBytes(datei()), QByteArray());
    oeffne();
    EXPECT_EQ(store.Anzahl(), 0);
}

TEST_F(SpielplanZusatzTest, RemovingAMatchWithoutEntryWritesNothing) {
    store.Loeschen(4);
    EXPECT_FALSE(QFile::exists(datei()));

    // A file with more records than the list shrinks to the list when written.
    schreibeDateiBytes(datei(), verkette({{1, 5}, {3, 6}}));
    oeffne();
    store.Loeschen(3);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({{1, 5}}));
}

TEST_F(SpielplanZusatzTest, KickOffText) {
    struct Fall {
        const char* stunde;
        const char* minute;
        const char* text;
    };
    // The hour decides: without it the text is empty, whatever the minute holds. A missing minute
    // still leaves the colon, and single digits are not padded.
    const Fall faelle[] = {
        {"15", "30", "15:30 Uhr"},
        {"15", "", "15: Uhr"},
        {"", "30", ""},
        {"9", "5", "9:5 Uhr"},
    };
    // Each case gets its own match number, 1 to 4, since a repeated one would replace the entry
    // before it.
    std::uint16_t spiel = 1;
    for (const Fall& f : faelle) {
        speichere({{spiel, 3, f.stunde, f.minute}});
        EXPECT_EQ(store.AnstossText(spiel), QString::fromUtf8(f.text)) << f.stunde << ":" << f.minute;
        ++spiel;
    }
    EXPECT_EQ(store.AnstossText(99), QString());

    // Entries of one match without an hour are passed over.
    schreibeDateiBytes(datei(), verkette({{7, 3, "", "45"}, {7, 3, "20", "15"}}));
    oeffne();
    EXPECT_EQ(store.AnstossText(7), QStringLiteral("20:15 Uhr"));
}

TEST_F(SpielplanZusatzTest, DefaultVenueAndVenuesOfAClub) {
    // Sorted by match number, club 3 has "Stadion am Park" (4), "Stadion" (6), no venue (7),
    // "Stadion" (8) and "Ausweichplatz" (9). Matches 4 and 8 carry the default flag.
    speichere({
        {8, 3, "", "", "Stadion", 1},
        {4, 3, "", "", "Stadion am Park", 1},
        {6, 3, "", "", "Stadion", 0},
        {5, 4, "", "", "Sportpark", 1},
        {7, 3, "", "", "", 0},
        {9, 3, "", "", "Ausweichplatz", 0},
    });
    EXPECT_EQ(store.StandardOrt(3), QStringLiteral("Stadion am Park"));  // the lower match number wins
    EXPECT_EQ(store.StandardOrt(4), QStringLiteral("Sportpark"));
    EXPECT_EQ(store.StandardOrt(5), QString());
    // "Stadion" is part of the earlier "Stadion am Park" and is not added again.
    EXPECT_EQ(store.OrteDesVereins(3), QStringLiteral("Stadion am Park:Ausweichplatz:"));
    EXPECT_EQ(store.OrteDesVereins(4), QStringLiteral("Sportpark:"));
    EXPECT_EQ(store.OrteDesVereins(5), QString());
}

// Every save rewrites the whole file: a disk that fails on the way leaves the old file or the new
// one, never entries moved over others (an entry stored between two others, or one removed,
// moves the later ones by a record) or a record cut short.
TEST_F(SpielplanZusatzTest, ASaveThatFailsOnTheWayLeavesTheFileAsItWas) {
    const ZusatzFelder s2{2, 5, "15", "30", "Waldstadion"};
    const ZusatzFelder s5{5, 6, "18", "00"};
    const ZusatzFelder s7{7, 4, "20", "30", "Sportpark"};
    const ZusatzFelder s9{9, 3, "19", "00"};
    speichere({s2, s7, s9});
    const QString tmpDatei = tmp.path() + QStringLiteral("/1991-92F.TMP");
    // The second argument reopens the store so that its list matches the file again, the third is
    // the save under test. Match 5 goes between 2 and 7, so the two later records move by 130
    // bytes.
    EXPECT_GT(PruefeJedenSchreibfehler({datei()}, [this] { oeffne(); }, [this, &s5] { store.Speichern(zusatz(s5)); }), 0);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({s2, s5, s7, s9}));
    EXPECT_FALSE(QFile::exists(tmpDatei));

    EXPECT_GT(PruefeJedenSchreibfehler({datei()}, [this] { oeffne(); }, [this] { store.Loeschen(2); }), 0);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({s5, s7, s9}));
    EXPECT_FALSE(QFile::exists(tmpDatei));
}

TEST(TSpielplanZusatz, AMissingDirectoryReadsAndWritesNothing) {
    QTemporaryDir tmp;
    TSpielplanZusatz store;
    store.Oeffnen("2004", "017", tmp.path() + QStringLiteral("/fehlt"));
    EXPECT_EQ(store.Anzahl(), 0);
    // The entry counts as stored although no file can be written: it is kept in memory and the
    // directory is not created.
    EXPECT_TRUE(store.Speichern(zusatz({3, 1, "15", "30"})));
    EXPECT_EQ(store.AnstossText(3), QStringLiteral("15:30 Uhr"));
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/fehlt")));

    // A calendar-year season names its file with the year.
    store.Oeffnen("2004", "017", tmp.path());
    EXPECT_TRUE(store.Speichern(zusatz({3, 1, "15", "30"})));
    EXPECT_EQ(leseDateiBytes(tmp.path() + QStringLiteral("/2004F.017")), zusatzBytes({3, 1, "15", "30"}));
}

}  // namespace
