/*
 * Checks the record layouts of the matchday statistics, the scorer file and the start table, and
 * the routines that search, read and write them. Expected records are assembled byte by byte at
 * fixed offsets, so a shifted field or a changed filler byte is noticed. Record positions count
 * from 1, and 0 means "not found" for a search and "append" for a write. In scorer lists element 0
 * is not a result but serves as a read buffer, so results begin at element 1. The routines share
 * globals such as SpieltagStatistik and Starttabelle, which can still hold earlier data after a
 * failed search or load.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "core/IoFehler.h"
#include "core/StatistikDateien.h"
#include "support/ByteBuilder.h"
#include "support/Schreibfehler.h"

namespace {

// Builds a matchday record of 24 bytes. Bytes 2, 3 and 17 to 23 belong to no field and keep the
// filler 0x5C, which reveals whether a routine touches more than the fields. The counters from
// byte 8 on all differ, so swapped fields are noticed.
QByteArray statistikSatz(std::uint8_t spieltag, std::int32_t zuschauer) {
    ByteBuilder b(24, '\x5C');
    b.ch(0, 'A').u8(1, spieltag).i32(4, zuschauer).u16(8, 0x0123).u8(10, 2).u8(11, 3).u8(12, 4).u8(13, 5);
    b.u8(14, 6).u8(15, 7).u8(16, 8);
    return b.bytes();
}

// Builds a scorer record of 10 bytes. Byte 9 belongs to no field; its 0x99 must survive clearing
// and rewriting.
QByteArray torSatz(char status, std::uint8_t spieltag, std::uint16_t spiel, std::uint16_t spieler,
                   std::uint16_t verein, std::uint8_t tore) {
    ByteBuilder b(10);
    b.ch(0, status).u8(1, spieltag).u16(2, spiel).u16(4, spieler).u16(6, verein).u8(8, tore).u8(9, 0x99);
    return b.bytes();
}

// Fills the seven words with distinct values derived from the club: club 3 gives 30 to 36. The
// club field therefore reads 30, not 3.
QByteArray startZeile(std::uint16_t verein) {
    ByteBuilder b(14);
    for (std::size_t w = 0; w < 7; ++w) b.u16(2 * w, static_cast<std::uint16_t>(verein * 10 + w));
    return b.bytes();
}

class StatistikDateienTest : public SaisonTestVerzeichnis {
protected:
    QString statistikDatei() const { return daten(QStringLiteral("2003-04S.017")); }
    QString torDatei() const { return daten(QStringLiteral("2003-04X.017")); }
};

TEST(TSpieltagStatistik, FieldsAndClearing) {
    const TSpieltagStatistik s = satzAus<TSpieltagStatistik>(statistikSatz(9, 45000));
    EXPECT_EQ(s.StatistikStatus, 'A');
    EXPECT_EQ(s.Spieltag, 9);
    EXPECT_EQ(s.Zuschauer, 45000);
    EXPECT_EQ(s.GelbeKarten, 0x0123);
    EXPECT_EQ(s.GelbRoteKarten, 2);
    EXPECT_EQ(s.RoteKarten, 3);
    EXPECT_EQ(s.Elfmetertore, 4);
    EXPECT_EQ(s.VerschosseneElfmeter, 5);
    EXPECT_EQ(s.Eigentore, 6);
    EXPECT_EQ(s.Kopfballtore, 7);
    EXPECT_EQ(s.Freistosstore, 8);

    // Clearing works on the global record, so it is filled first. Afterwards the status is a
    // blank, not a zero byte, the numbers are 0 and the filler stays.
    SpieltagStatistik = s;
    ClearSpieltagStatistik();
    ByteBuilder erwartet(24, '\x5C');
    erwartet.ch(0, ' ').u8(1, 0).i32(4, 0);
    for (std::size_t off = 8; off <= 16; ++off) erwartet.u8(off, 0);
    EXPECT_EQ(bytesVon(SpieltagStatistik), erwartet.bytes());
}

TEST(TTorschuetzenEintrag, FieldsAndClearing) {
    const TTorschuetzenEintrag t = satzAus<TTorschuetzenEintrag>(torSatz('A', 12, 0x0304, 0x0506, 0x0708, 3));
    EXPECT_EQ(t.EintragStatus, 'A');
    EXPECT_EQ(t.Spieltag, 12);
    EXPECT_EQ(t.Spielnummer, 0x0304);
    EXPECT_EQ(t.SpielerNummer, 0x0506);
    EXPECT_EQ(t.VereinsNummer, 0x0708);
    EXPECT_EQ(t.Tore, 3);

    std::array<TTorschuetzenEintrag, 3> liste;
    liste.fill(t);
    ClearTorschuetzenListe(liste);
    // Clearing covers the whole list including element 0, and leaves byte 9 of a record alone.
    for (const TTorschuetzenEintrag& e : liste) EXPECT_EQ(bytesVon(e), torSatz(' ', 0, 0, 0, 0, 0));
}

TEST(TStarttabellenEintrag, SevenWordsAndClearing) {
    const TStarttabellenEintrag z = satzAus<TStarttabellenEintrag>(startZeile(3));
    EXPECT_EQ(z.VereinsNummer, 30);
    EXPECT_EQ(z.Spiele, 31);
    EXPECT_EQ(z.Siege, 32);
    EXPECT_EQ(z.Unentschieden, 33);
    EXPECT_EQ(z.Niederlagen, 34);
    EXPECT_EQ(z.Tore, 35);
    EXPECT_EQ(z.Gegentore, 36);
    for (TStarttabellenEintrag& e : Starttabelle) e = z;
    ClearStarttabelle();
    for (const TStarttabellenEintrag& e : Starttabelle) EXPECT_EQ(bytesVon(e), QByteArray(14, '\0'));
}

TEST_F(StatistikDateienTest, FindsAndRewritesTheRecordOfAMatchday) {
    // The matchdays are stored out of order, so the position found is that of the record in the
    // file, not the matchday: matchday 1 lies at position 2.
    schreibeDateiBytes(statistikDatei(), statistikSatz(3, 300) + statistikSatz(1, 100) + statistikSatz(2, 200));
    std::uint16_t position = 7;
    SucheSpieltagStatistik(LigaControl.DatenPfad, 1, position);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(bytesVon(SpieltagStatistik), statistikSatz(1, 100));

    // A failed search does not clear the global record, which then holds the last one read, here
    // matchday 2. Callers have to look at the position before they use the record.
    SucheSpieltagStatistik(LigaControl.DatenPfad, 7, position);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(bytesVon(SpieltagStatistik), statistikSatz(2, 200)) << "the last record read";

    SpieltagStatistik = satzAus<TSpieltagStatistik>(statistikSatz(1, 111));
    SchreibeSpieltagStatistik(2);
    SpieltagStatistik = satzAus<TSpieltagStatistik>(statistikSatz(7, 777));
    // Position 0 appends, which makes matchday 7 the fourth record; the write at position 2 before
    // it replaced matchday 1 in place.
    SchreibeSpieltagStatistik(0);
    EXPECT_EQ(leseDateiBytes(statistikDatei()),
              statistikSatz(3, 300) + statistikSatz(1, 111) + statistikSatz(2, 200) + statistikSatz(7, 777));
    // The file has four records, so position 9 would leave a gap behind the end; this is refused
    // with an exception.
    EXPECT_THROW(SchreibeSpieltagStatistik(9), IoFehler);
}

// A file of many records (one written past the matchdays a season has): the record is found
// wherever it lies, and a search that finds none leaves the file's last record.
TEST_F(StatistikDateienTest, FindsTheRecordOfAMatchdayAmongManyRecords) {
    QByteArray bytes;
    // The first 100 records all carry matchday 200, and records 101 to 130 carry their own number.
    // Searching for 200 must therefore give the first of the duplicates, and searching for 7 must
    // read through to the end without a hit.
    for (int i = 1; i <= 130; ++i) bytes += statistikSatz(static_cast<std::uint8_t>(i <= 100 ? 200 : i), i);
    schreibeDateiBytes(statistikDatei(), bytes);
    struct Fall {
        std::uint8_t spieltag;
        std::uint16_t position;
    };
    for (const Fall f : {Fall{101, 101}, Fall{128, 128}, Fall{130, 130}, Fall{200, 1}, Fall{7, 0}}) {
        std::uint16_t position = 9;
        SucheSpieltagStatistik(LigaControl.DatenPfad, f.spieltag, position);
        EXPECT_EQ(position, f.position) << int(f.spieltag);
        const int satz = f.position == 0 ? 130 : f.position;
        EXPECT_EQ(bytesVon(SpieltagStatistik), bytes.mid((satz - 1) * 24, 24)) << int(f.spieltag);
    }
}

TEST_F(StatistikDateienTest, SearchesTheStatisticsOfAnotherDirectoryUnderTheOpenSeasonsName) {
    // The letter in the file name is a small s here and a capital S elsewhere in these tests; the
    // search has to find the file all the same.
    schreibeDateiBytes(wurzel() + QStringLiteral("/Frueher/2003-04s.017"), statistikSatz(5, 500));
    std::uint16_t position = 0;
    SucheSpieltagStatistik(wurzel() + QStringLiteral("/Frueher"), 5, position);
    EXPECT_EQ(position, 1);
    SucheSpieltagStatistik(wurzel() + QStringLiteral("/fehlt"), 5, position);
    EXPECT_EQ(position, 0);
    SucheSpieltagStatistik(LigaControl.DatenPfad, 5, position);
    EXPECT_EQ(position, 0);
}

// The scorer file of the tests: two matchdays, a deleted record and a late matchday.
QByteArray torDateiInhalt() {
    // Positions 1 to 6 in this order. Player 10 has 2, 1 and 1 goals on matchdays 1, 2 and 11; the
    // deleted record at position 4 still names match 7 but has matchday 0.
    return torSatz('A', 1, 1, 10, 5, 2) + torSatz('A', 1, 1, 11, 5, 1) + torSatz('A', 2, 7, 10, 5, 1) +
           torSatz('D', 0, 7, 12, 6, 0) + torSatz('A', 2, 7, 13, 6, 3) + torSatz('A', 11, 40, 10, 5, 1);
}

TEST_F(StatistikDateienTest, ScorerQueryOfOneMatchListsDeletedRecordsWithTheirPositions) {
    schreibeDateiBytes(torDatei(), torDateiInhalt());
    std::array<TTorschuetzenEintrag, 50> liste{};
    std::array<std::uint16_t, 50> positionen{};
    std::uint16_t anzahl = 4;
    // Mode 'S' selects by match number alone, whatever the status. As the count passed in stays
    // untouched, the results have to be recognised by their positions: 3, 4 and 5 for match 7,
    // then 0.
    TorschuetzenAbfrage('S', 0, 7, anzahl, liste, positionen);
    EXPECT_EQ(anzahl, 4) << "the count is not changed";
    EXPECT_EQ(bytesVon(liste[1]), torSatz('A', 2, 7, 10, 5, 1));
    EXPECT_EQ(bytesVon(liste[2]), torSatz('D', 0, 7, 12, 6, 0));
    EXPECT_EQ(bytesVon(liste[3]), torSatz('A', 2, 7, 13, 6, 3));
    EXPECT_EQ((std::vector<std::uint16_t>(positionen.begin(), positionen.begin() + 5)),
              (std::vector<std::uint16_t>{0, 3, 4, 5, 0}));
    EXPECT_EQ(bytesVon(liste[0]), torSatz('A', 11, 40, 10, 5, 1)) << "element 0 is the read buffer";

    std::array<TTorschuetzenEintrag, 3> kurz{};
    std::array<std::uint16_t, 2> kurzePositionen{};
    // Both lists limit the result. The positions have room for one hit next to element 0, so the
    // second hit is dropped although the record list could still take it.
    TorschuetzenAbfrage('S', 0, 7, anzahl, kurz, kurzePositionen);
    EXPECT_EQ(kurzePositionen[1], 3);
    EXPECT_EQ(kurz[2].EintragStatus, '\0') << "nothing beyond the shorter list";
}

TEST_F(StatistikDateienTest, ScorerTotalsUpToAMatchdaySumPerPlayerAndGoOnFromTheCountGiven) {
    schreibeDateiBytes(torDatei(), torDateiInhalt());
    std::array<TTorschuetzenEintrag, 512> liste{};
    std::array<std::uint16_t, 1> keinePositionen{};
    std::uint16_t anzahl = 0;
    // Mode 'T' adds up the goals per player up to the given matchday. The deleted record has
    // matchday 0 and would fall within the range, but it is skipped because of its status.
    TorschuetzenAbfrage('T', 1, 0, anzahl, liste, keinePositionen);
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(liste[1].SpielerNummer, 10);
    EXPECT_EQ(liste[1].Tore, 2);
    EXPECT_EQ(liste[2].Tore, 1);

    // The count is still 2, so the query adds to the totals already in the list: player 10 goes
    // from 2 to 2 + 2 + 1 = 5 and player 11 from 1 to 2. For fresh totals the count has to be set
    // to 0 beforehand.
    TorschuetzenAbfrage('T', 10, 0, anzahl, liste, keinePositionen);
    ASSERT_EQ(anzahl, 3);
    EXPECT_EQ(liste[1].Tore, 5);
    EXPECT_EQ(liste[1].Spielnummer, 1) << "the element keeps the match of the player's first record";
    EXPECT_EQ(liste[2].Tore, 2);
    EXPECT_EQ(bytesVon(liste[3]), torSatz('A', 2, 7, 13, 6, 3));

    std::array<TTorschuetzenEintrag, 2> eng{};
    anzahl = 0;
    // There is room for one player. Once the list is full, new players are left out, but the one
    // already in it goes on collecting: 2 + 1 + 1 = 4.
    TorschuetzenAbfrage('T', 99, 0, anzahl, eng, keinePositionen);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(eng[1].Tore, 4) << "player 10 over all matchdays";
}

TEST_F(StatistikDateienTest, ScorerTotalsOfOneMatchdayTakeEveryStatus) {
    schreibeDateiBytes(torDatei(), torDateiInhalt());
    std::array<TTorschuetzenEintrag, 75> liste{};
    std::array<std::uint16_t, 1> keinePositionen{};
    // Mode 'G' takes exactly one matchday and does not look at the status. Matchday 0 therefore
    // returns player 12 from the deleted record, and matchday 5, which has no record, returns
    // nothing.
    const struct {
        std::uint8_t spieltag;
        std::uint16_t anzahl;
        std::vector<std::uint16_t> spieler;
    } faelle[] = {{2, 2, {10, 13}}, {0, 1, {12}}, {1, 2, {10, 11}}, {5, 0, {}}};
    for (const auto& f : faelle) {
        ClearTorschuetzenListe(liste);
        std::uint16_t anzahl = 0;
        TorschuetzenAbfrage('G', f.spieltag, 0, anzahl, liste, keinePositionen);
        EXPECT_EQ(anzahl, f.anzahl);
        std::vector<std::uint16_t> spieler;
        for (std::size_t i = 1; i <= anzahl; ++i) spieler.push_back(liste[i].SpielerNummer);
        EXPECT_EQ(spieler, f.spieler) << int(f.spieltag);
    }

    QFile::remove(torDatei());
    std::uint16_t anzahl = 0;
    // A missing file counts as an empty one, and the query must not create it.
    TorschuetzenAbfrage('G', 2, 0, anzahl, liste, keinePositionen);
    EXPECT_EQ(anzahl, 0);
    EXPECT_FALSE(QFile::exists(torDatei()));
}

TEST_F(StatistikDateienTest, WritesScorerRecordsAtTheirPositionsOrAppendsThem) {
    schreibeDateiBytes(torDatei(), torDateiInhalt());
    std::array<TTorschuetzenEintrag, 5> liste{};
    // Element 0 has a valid status and position 1, yet it must not be written, since that place is
    // the read buffer.
    liste[0] = satzAus<TTorschuetzenEintrag>(torSatz('A', 9, 9, 9, 9, 9));
    liste[1] = satzAus<TTorschuetzenEintrag>(torSatz('D', 0, 7, 10, 5, 0));
    liste[2] = satzAus<TTorschuetzenEintrag>(torSatz('A', 2, 7, 14, 6, 1));
    liste[3] = satzAus<TTorschuetzenEintrag>(torSatz(' ', 2, 7, 15, 6, 1));
    liste[4] = satzAus<TTorschuetzenEintrag>(torSatz('A', 2, 7, 16, 6, 2));
    // Position 3 overwrites the third record with a deleted one, and the two zeros append players
    // 14 and 16. Player 15 has position 2 but a blank status, so he is skipped and the second
    // record stays.
    const std::array<std::uint16_t, 5> positionen{1, 3, 0, 2, 0};
    SchreibeTorschuetzen(positionen, liste);

    QByteArray erwartet = torDateiInhalt();
    // Record 3 starts at byte (3 - 1) * 10 = 20.
    erwartet.replace(20, 10, torSatz('D', 0, 7, 10, 5, 0));
    erwartet += torSatz('A', 2, 7, 14, 6, 1) + torSatz('A', 2, 7, 16, 6, 2);
    EXPECT_EQ(leseDateiBytes(torDatei()), erwartet);

    // The records of a match are written as one: a disk that fails on the way leaves the file as
    // it was, not a match counted partly with its new scorers and partly with its old ones.
    schreibeDateiBytes(torDatei(), torDateiInhalt());
    PruefeJedenSchreibfehler({torDatei()}, [] {}, [&] { SchreibeTorschuetzen(positionen, liste); });
    EXPECT_EQ(leseDateiBytes(torDatei()), erwartet);
}

TEST_F(StatistikDateienTest, LoadsTheSixStartRowsAndTreatsMissingRowsAsEmpty) {
    const QString datei = wurzel() + QStringLiteral("/Start/1999-00Z.005");
    QByteArray sechs;
    for (std::uint16_t v = 1; v <= 6; ++v) sechs += startZeile(v);
    schreibeDateiBytes(datei, sechs);
    EXPECT_TRUE(LadeStarttabelle("1999/00", "005", wurzel() + QStringLiteral("/Start")));
    EXPECT_EQ(bytesVon(Starttabelle[6]), startZeile(6));

    // Two whole rows and 5 stray bytes: the incomplete third row counts as missing. Rows 3 to 6
    // must become zero, otherwise clubs from the load before would remain in the table.
    schreibeDateiBytes(datei, startZeile(7) + startZeile(8) + QByteArray(5, '\x01'));
    EXPECT_TRUE(LadeStarttabelle("1999/00", "005", wurzel() + QStringLiteral("/Start")));
    EXPECT_EQ(bytesVon(Starttabelle[1]), startZeile(7));
    EXPECT_EQ(bytesVon(Starttabelle[2]), startZeile(8));
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(bytesVon(Starttabelle[i]), QByteArray(14, '\0')) << i;

    // An empty file is reported as a failure and leaves the table as it was, so row 1 still shows
    // the earlier load. Callers must not use the table after false.
    schreibeDateiBytes(datei, QByteArray());
    EXPECT_FALSE(LadeStarttabelle("1999/00", "005", wurzel() + QStringLiteral("/Start")));
    EXPECT_EQ(bytesVon(Starttabelle[1]), startZeile(7));
    EXPECT_FALSE(LadeStarttabelle("1999/00", "006", wurzel() + QStringLiteral("/Start")));
    EXPECT_FALSE(LadeStarttabelle("1999/00", "005", wurzel() + QStringLiteral("/fehlt")));
}

}  // namespace
