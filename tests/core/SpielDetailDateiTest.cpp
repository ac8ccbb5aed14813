/*
 * Tests how a match's details are saved to, loaded from and deleted in the two binary files of a
 * season: an index of 12-byte records and a detail file of 54-byte records that are chained by
 * number. The details being edited live in global groups such as Aufstellungen and Ereignisse, and
 * the current index record in the global SpielIndex, so a test fills or clears these, calls the
 * code and compares whole files byte by byte. Loading starts at SpielIndex.ErsterDetailsatz, so
 * the index record has to be found or set first. The record numbers a load returns go back into
 * the next save, which rewrites those records. Later tests end a save or deletion after each of
 * its writes and check that the match still reads whole.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "core/BeschaedigteDatei.h"
#include "core/IoFehler.h"
#include "core/SaisonSpielIndex.h"
#include "core/SpielDetailDatei.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"

namespace {

// A detail record of kind `art` marked with `marke` (the word at offset 2, or the remark
// text "Zeile <marke>") and linked to `naechster`.
QByteArray detailSatz(char art, std::uint16_t marke, std::uint16_t naechster) {
    // The content ends at offset 51 and the last two bytes hold the number of the next record. A
    // link of 0 ends the chain, which is possible because the details begin at record 1 and record
    // 0 is a zero record.
    ByteBuilder b(54);
    b.ch(0, art).u16(52, naechster);
    // These three kinds carry text, the others a word at offset 2. The mark goes where the kind
    // keeps its content, so two records with different marks differ in their bytes whatever their
    // links are.
    if (art == 'B' || art == 'X' || art == 'Y') {
        b.pstr(1, 50, "Zeile " + std::to_string(marke));
    } else {
        b.u16(2, marke);
    }
    return b.bytes();
}

// What a record looks like once its chain has given it up: kind 'D' and a text of 50 blanks. The
// tests compare whole files, so a freed record has to match this in each of its 54 bytes, with
// nothing of the old content or link left.
QByteArray freierSatz() {
    ByteBuilder b(54);
    b.ch(0, 'D').pstr(1, 50, std::string(50, ' '));
    return b.bytes();
}

// The match number stands at offset 2, the spectators at 4 and the number of the first detail
// record at 10, where 0 means no details. The byte at 1 and the word at 8 get the same nonzero
// values in each record, so a write that lost or shifted these fields would fail the byte
// comparison.
QByteArray indexSatz(char status, std::uint16_t spiel, std::int32_t zuschauer, std::uint16_t erster) {
    ByteBuilder b(12);
    b.ch(0, status).u8(1, 0x31).u16(2, spiel).i32(4, zuschauer).u16(8, 0x3938).u16(10, erster);
    return b.bytes();
}

TDetailDatensatz alsSatz(const QByteArray& bytes) { return satzAus<TDetailDatensatz>(bytes); }

// Record 0 of a detail file. It takes up 54 bytes, so record n begins at n * 54, and it belongs to
// no chain.
QByteArray satzNull() { return QByteArray(54, '\0'); }

// Gives each test the paths of the index file (I) and the detail file (D) in the data directory of
// its base class. Both names carry the same season and number, so the code under test has to work
// out the same two names for the comparisons to see its output.
class SpielDetailDateiTest : public SaisonTestVerzeichnis {
protected:
    QString indexDatei() const { return daten(QStringLiteral("2003-04I.017")); }
    QString detailDatei() const { return daten(QStringLiteral("2003-04D.017")); }
    // Record 0 counts, so the number in a link can be used here unchanged. Behind the end of the
    // file mid() gives an empty array, which equals no record.
    QByteArray satzImDetail(int nr) const { return leseDateiBytes(detailDatei()).mid(nr * 54, 54); }

    // Remark lines with the marks given, as the editor leaves them in memory.
    static void bemerkungen(std::initializer_list<std::uint16_t> marken) {
        // The groups count from 1, hence the increment before use. Entries behind the last mark
        // keep what an earlier call put there; they do no harm because a save takes just as many
        // lines as its counts say.
        int i = 0;
        for (std::uint16_t m : marken) BemerkungsZeilen[++i] = alsSatz(detailSatz('B', m, 0));
    }
    // Turns the fixed-length number list into a vector that ends before the first 0, so that a
    // test can compare it with the numbers it expects. What stands behind that 0 is not looked at
    // and needs its own check.
    static std::vector<std::uint16_t> liste(const DetailSatznummern& nummern) {
        std::vector<std::uint16_t> v;
        for (std::uint16_t nr : nummern) {
            if (nr == 0) break;
            v.push_back(nr);
        }
        return v;
    }
};

TEST_F(SpielDetailDateiTest, TheFirstSaveCreatesAnIndexRecordAndADetailFileBeginningAtRecordOne) {
    Aufstellungen[1] = alsSatz(detailSatz('A', 5, 0));
    Aufstellungen[2] = alsSatz(detailSatz('A', 6, 0));
    Ereignisse[1] = alsSatz(detailSatz('T', 7, 0));
    SpielSchiedsrichter = alsSatz(detailSatz('S', 8, 0));
    // Entries 0 to 5 and 7 count the records of one group each: lineups, substitutions, events,
    // remark lines, missed penalties, referee and coach. Entry 8 is the number of records to
    // write, here 2 + 1 + 1 = 4, and entry 9 the number the old chain had, here 0 for a first
    // save.
    DetailAnzahlen anzahlen{2, 0, 1, 0, 0, 1, 0, 0, 4, 0};
    ASSERT_TRUE(DetailAnzahlenZulaessig(anzahlen));

    SpeichereSpielDetails(anzahlen, DetailSatznummern{});
    // Saving the details sets the first record number in SpielIndex but does not write the index
    // file; that takes the call of SchreibeSpielIndex below.
    EXPECT_EQ(SpielIndex.ErsterDetailsatz, 1);
    EXPECT_EQ(leseDateiBytes(detailDatei()), satzNull() + detailSatz('A', 5, 2) + detailSatz('A', 6, 3) +
                                                 detailSatz('T', 7, 4) + detailSatz('S', 8, 0));

    SpielIndex = satzAus<TSpielIndex>(indexSatz('A', 12, 30000, 1));
    // A position of 0 appends. The position that comes back counts from 0, so the first record of
    // a new index gives 0, while SucheSpielIndex below gives 1 for the same record.
    int position = 0;
    SchreibeSpielIndex(position);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(leseDateiBytes(indexDatei()), indexSatz('A', 12, 30000, 1));

    // Groups and index record are emptied so that the checks below see what was read from the
    // files and not what the save left in memory.
    ClearSpielDetails();
    ClearSpielIndex();
    position = 0;
    ASSERT_TRUE(SucheSpielIndex(12, position));
    EXPECT_EQ(position, 1);
    DetailSatznummern nummern;
    // A value that is no record number of this chain: it shows whether loading overwrites the
    // whole list or just the entries it needs.
    nummern.fill(99);
    LadeSpielDetails(anzahlen, nummern);
    // Loading counts the groups afresh instead of adding to the counts passed in (2 lineups stay
    // 2, not 4) and puts the length of the chain into entry 9. Entry 8 still holds the 4 of the
    // save above; loading does not derive it.
    EXPECT_EQ(anzahlen, (DetailAnzahlen{2, 0, 1, 0, 0, 1, 0, 0, 4, 4}));
    EXPECT_EQ(liste(nummern), (std::vector<std::uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(nummern[4], 0) << "entries behind the chain are emptied";
    EXPECT_EQ(bytesVon(Aufstellungen[2]), detailSatz('A', 6, 3));
    EXPECT_EQ(bytesVon(SpielSchiedsrichter), detailSatz('S', 8, 0));
}

// Follows one match through a shrinking and a growing save while the records of another match
// stand behind its own in the file.
TEST_F(SpielDetailDateiTest, AShrinkingChainFreesItsSurplusRecordsAndAGrowingOneAppends) {
    bemerkungen({1, 2, 3, 4, 5, 6, 7, 8});
    SpeichereSpielDetails({0, 0, 0, 8, 0, 0, 0, 0, 8, 0}, {});
    bemerkungen({9, 10});
    // An empty number list makes this a new chain, which goes to the end of the file as records 9
    // and 10. With record 0 and the first eight that makes 11 records.
    SpeichereSpielDetails({0, 0, 0, 2, 0, 0, 0, 0, 2, 0}, {});
    ASSERT_EQ(leseDateiBytes(detailDatei()).size(), 11 * 54);
    const QByteArray andererSpiel = leseDateiBytes(detailDatei()).mid(9 * 54);

    bemerkungen({21, 22, 23, 24, 25});
    // Five records for eight old numbers: 1 to 5 are rewritten in order, record 5 now ends the
    // chain with link 0, and 6 to 8 become free records. The file does not get shorter, so records
    // 9 and 10 of the other match keep their numbers.
    SpeichereSpielDetails({0, 0, 0, 5, 0, 0, 0, 0, 5, 8}, {1, 2, 3, 4, 5, 6, 7, 8});
    QByteArray erwartet = satzNull() + detailSatz('B', 21, 2) + detailSatz('B', 22, 3) + detailSatz('B', 23, 4) +
                          detailSatz('B', 24, 5) + detailSatz('B', 25, 0) + freierSatz() + freierSatz() +
                          freierSatz() + andererSpiel;
    EXPECT_EQ(leseDateiBytes(detailDatei()), erwartet);
    // The save before this one had set the number to 9 for the other match, so the 1 shows that
    // the chain's start is set again.
    EXPECT_EQ(SpielIndex.ErsterDetailsatz, 1);

    bemerkungen({31, 32, 33, 34, 35, 36, 37, 38});
    // Growing from five to eight reuses 1 to 5 and appends the rest as 11 to 13, so record 5 links
    // to 11. The free records 6 to 8 are not taken, although they would be enough.
    SpeichereSpielDetails({0, 0, 0, 8, 0, 0, 0, 0, 8, 5}, {1, 2, 3, 4, 5});
    erwartet = satzNull() + detailSatz('B', 31, 2) + detailSatz('B', 32, 3) + detailSatz('B', 33, 4) +
               detailSatz('B', 34, 5) + detailSatz('B', 35, 11) + freierSatz() + freierSatz() + freierSatz() +
               andererSpiel + detailSatz('B', 36, 12) + detailSatz('B', 37, 13) + detailSatz('B', 38, 0);
    EXPECT_EQ(leseDateiBytes(detailDatei()), erwartet);
}

// A match's chain is written as one: a disk that fails on the way leaves the chain as it was,
// never links to records that were not written (the match could no longer be read) or records of
// the old chain taken over by the new one.
TEST_F(SpielDetailDateiTest, AChainThatCannotBeWrittenWholeStaysAsItWas) {
    bemerkungen({1, 2, 3, 4, 5});
    SpeichereSpielDetails({0, 0, 0, 5, 0, 0, 0, 0, 5, 0}, {});
    bemerkungen({9, 10});
    // A second match behind the first, so that the growing case below has to jump: the file has
    // the records 0 to 7, and the three extra ones would become 8, 9 and 10.
    SpeichereSpielDetails({0, 0, 0, 2, 0, 0, 0, 0, 2, 0}, {});
    struct Fall {
        std::vector<std::uint16_t> marken;
        DetailAnzahlen anzahlen;
    };
    const Fall faelle[] = {
        {{21, 22, 23, 24, 25, 26, 27, 28}, {0, 0, 0, 8, 0, 0, 0, 0, 8, 5}},  // grows beyond the end of the file
        {{31, 32}, {0, 0, 0, 2, 0, 0, 0, 0, 2, 5}},                          // shrinks: three records freed
    };
    for (const Fall& f : faelle) {
        PruefeJedenSchreibfehler({detailDatei()}, [] {},
                                 [&f] {
                                     // The groups are filled anew in each run, because the
                                     // callback runs once for each write that is made to fail and
                                     // must not depend on what the run before left in memory.
                                     for (std::size_t i = 0; i < f.marken.size(); ++i)
                                         BemerkungsZeilen[static_cast<long long>(i) + 1] =
                                             alsSatz(detailSatz('B', f.marken[i], 0));
                                     SpeichereSpielDetails(f.anzahlen, {1, 2, 3, 4, 5});
                                 });
    }
}

TEST_F(SpielDetailDateiTest, WritesTheGroupsInTheirFixedOrder) {
    BemerkungsZeilen[1] = alsSatz(detailSatz('X', 1, 0));
    SpielTrainer = alsSatz(detailSatz('I', 2, 0));
    VerschosseneElfmeter = alsSatz(detailSatz('E', 3, 0));
    Ereignisse[1] = alsSatz(detailSatz('V', 4, 0));
    Auswechslungen[1] = alsSatz(detailSatz('U', 5, 0));
    Aufstellungen[1] = alsSatz(detailSatz('A', 6, 0));
    SpielSchiedsrichter = alsSatz(detailSatz('S', 7, 0));
    // 'X' goes through the remark lines (entry 3) and 'V' through the events (entry 2): a group
    // can hold more than one kind, and the counts go by group.
    SpeichereSpielDetails({1, 1, 1, 1, 1, 1, 0, 1, 7, 0}, {});
    EXPECT_EQ(leseDateiBytes(detailDatei()), satzNull() + detailSatz('A', 6, 2) + detailSatz('U', 5, 3) +
                                                 detailSatz('V', 4, 4) + detailSatz('X', 1, 5) +
                                                 detailSatz('E', 3, 6) + detailSatz('S', 7, 7) + detailSatz('I', 2, 0));

    // Only the first [8] records are written.
    SpeichereSpielDetails({1, 1, 1, 1, 1, 1, 0, 1, 2, 7}, {1, 2, 3, 4, 5, 6, 7});
    // The second record is now the last one and has lost its link to 3. The old records 3 to 7 are
    // freed, of which the first and the last are checked.
    EXPECT_EQ(satzImDetail(2), detailSatz('U', 5, 0));
    EXPECT_EQ(satzImDetail(3), freierSatz());
    EXPECT_EQ(satzImDetail(7), freierSatz());

    // Nothing to write: the chain is dropped from the index record, its records stay.
    SpeichereSpielDetails({0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {1, 2});
    EXPECT_EQ(SpielIndex.ErsterDetailsatz, 0);
    EXPECT_EQ(satzImDetail(1), detailSatz('A', 6, 2));
}

TEST_F(SpielDetailDateiTest, DeletingFreesTheChainAndTheIndexSlotWhichTheNextMatchTakes) {
    // Match 1 has detail record 1, match 2 the chain 2 to 3, and match 3 no details. Deleting
    // match 2 therefore has neighbours on both sides in the index and one in the detail file that
    // must not change.
    schreibeDateiBytes(indexDatei(), indexSatz('A', 1, 100, 1) + indexSatz('A', 2, 200, 2) + indexSatz('A', 3, 300, 0));
    schreibeDateiBytes(detailDatei(),
                       satzNull() + detailSatz('B', 1, 0) + detailSatz('A', 2, 3) + detailSatz('T', 3, 0));

    int position = 0;
    ASSERT_TRUE(SucheSpielIndex(2, position));
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    ASSERT_EQ(liste(nummern), (std::vector<std::uint16_t>{2, 3}));

    // The position counts from 1, as the search gave it. The number list decides which detail
    // records are freed, so it has to come from loading this match; it is emptied afterwards so
    // that a later save cannot take the freed numbers for its own.
    LoescheSpielDetails(position, nummern);
    EXPECT_EQ(nummern, DetailSatznummern{});
    EXPECT_EQ(leseDateiBytes(detailDatei()), satzNull() + detailSatz('B', 1, 0) + freierSatz() + freierSatz());
    EXPECT_EQ(leseDateiBytes(indexDatei()), indexSatz('A', 1, 100, 1) + indexSatz('D', 0, 0, 0) +
                                                indexSatz('A', 3, 300, 0));

    position = 0;
    // With position 0 going in, a failed search puts the first free slot there, here 2, which the
    // deletion has just made.
    EXPECT_FALSE(SucheSpielIndex(7, position));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(SpielIndex.Spielnummer, 3) << "the last record read";
    SpielIndex = satzAus<TSpielIndex>(indexSatz('A', 7, 700, 0));
    // Position 2 goes in counted from 1 and comes back as 1 counted from 0; the record is the one
    // at byte 12. A caller that wants to write again has to add 1 or search anew.
    SchreibeSpielIndex(position);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(leseDateiBytes(indexDatei()).mid(12, 12), indexSatz('A', 7, 700, 0));

    // The index has three records, so 0 and 5 both lie outside 1 to 3. Unlike SchreibeSpielIndex,
    // which appends at 0, a deletion needs an existing record.
    EXPECT_THROW(LoescheSpielDetails(0, nummern), IoFehler);
    EXPECT_THROW(LoescheSpielDetails(5, nummern), IoFehler);
}

// A failed search tells its outcomes apart by position: the first free slot, counted from 1, or 0
// when there is none or no file. That 0 can go straight into SchreibeSpielIndex, which then
// appends.
TEST_F(SpielDetailDateiTest, IndexSearchWithoutTheMatch) {
    int position = 0;
    EXPECT_FALSE(SucheSpielIndex(1, position)) << "no index file";
    EXPECT_EQ(position, 0);

    schreibeDateiBytes(indexDatei(), indexSatz('D', 0, 0, 0) + indexSatz('D', 0, 0, 0));
    EXPECT_FALSE(SucheSpielIndex(1, position));
    EXPECT_EQ(position, 1);

    schreibeDateiBytes(indexDatei(), indexSatz('A', 4, 0, 0) + indexSatz('A', 5, 0, 0));
    // Has to be reset, since the search leaves a position it was given alone when it finds neither
    // the match nor a free slot to offer.
    position = 0;
    EXPECT_FALSE(SucheSpielIndex(1, position));
    EXPECT_EQ(position, 0);

    schreibeDateiBytes(indexDatei(), QByteArray());
    EXPECT_FALSE(SucheSpielIndex(1, position));
}

// An index longer than the search reads at once: each match found at its position, the first
// free slot given for a match not there, and the last record read left in SpielIndex; a cut
// record at the end is not read.
TEST_F(SpielDetailDateiTest, IndexSearchOverALongIndex) {
    QByteArray index;
    for (int nr = 1; nr <= 300; ++nr) {
        // Two free slots, so that the result 200 shows that the first one counts and is not
        // replaced by 260 further on.
        const bool frei = nr == 200 || nr == 260;
        // Match number and position differ by 1000, so match 1128 stands at position 128 and a
        // mix-up of the two shows at once.
        index += frei ? indexSatz('D', 0, 0, 0) : indexSatz('A', static_cast<std::uint16_t>(nr + 1000), nr, 0);
    }
    // Seven of twelve bytes, enough to hold the match number 999 at offset 2. A search for 999
    // must still fail, because the record is not whole.
    schreibeDateiBytes(indexDatei(), index + indexSatz('A', 999, 0, 0).left(7));

    struct Fall {
        std::uint16_t spiel;
        bool gefunden;
        int position;
        // The match number in SpielIndex after the search: the match itself when found, otherwise
        // 1300, the last whole record.
        std::uint16_t spielImIndex;
    };
    // The pairs 128/129 and 256/257 and the last record 300 cover matches in the middle and at the
    // end of the index. 1200 is the number that slot 200 would have had if it were not free.
    const Fall faelle[] = {{1001, true, 1, 1001},   {1128, true, 128, 1128}, {1129, true, 129, 1129},
                           {1256, true, 256, 1256}, {1257, true, 257, 1257}, {1300, true, 300, 1300},
                           {1200, false, 200, 1300}, {999, false, 200, 1300}};
    for (const Fall& f : faelle) {
        int position = 0;
        EXPECT_EQ(SucheSpielIndex(f.spiel, position), f.gefunden) << f.spiel;
        EXPECT_EQ(position, f.position) << f.spiel;
        EXPECT_EQ(SpielIndex.Spielnummer, f.spielImIndex) << f.spiel;
    }
}

// The season's index read once finds every match as the search for one match does: the first
// record of a match number counts (later ones with the same number are never found), a free
// slot is a record of match 0, and a match not there leaves the last record in SpielIndex and
// gives the first free slot.
TEST_F(SpielDetailDateiTest, TheSeasonIndexFindsTheFirstRecordOfEachMatchAsTheSearchDoes) {
    schreibeDateiBytes(indexDatei(), indexSatz('A', 5, 10, 0) + indexSatz('D', 0, 0, 0) + indexSatz('A', 7, 30, 0) +
                                         indexSatz('A', 5, 40, 0) + indexSatz('A', 7, 50, 0) +
                                         indexSatz('A', 9, 60, 0) + indexSatz('D', 0, 70, 0));
    struct Fall {
        std::uint16_t spiel;
        bool gefunden;
        int position;
        std::int32_t zuschauer;  // of the record left in SpielIndex
    };
    // Match 5 stands at positions 1 and 4 and match 7 at 3 and 5; the spectators 10 and 30 prove
    // that the first one was taken. Match 0 is found in the free slot 2, while 8 and 65535 are not
    // found and leave the 70 spectators of record 7 in SpielIndex.
    const std::array<Fall, 6> faelle = {{{5, true, 1, 10},
                                         {7, true, 3, 30},
                                         {9, true, 6, 60},
                                         {0, true, 2, 0},
                                         {8, false, 2, 70},
                                         {65535, false, 2, 70}}};
    // Reads the file when it is built, so it must be created after the file has been written and
    // does not see later changes.
    const SaisonSpielIndex index;
    EXPECT_EQ(index.saetze(), 7u);
    for (int runde = 0; runde < 2; ++runde) {
        for (const Fall& f : faelle) {
            int position = 0;
            ClearSpielIndex();
            // Round 0 asks the index read once and round 1 the search in the file, with the same
            // expectations, so the two cannot drift apart unnoticed.
            const bool gefunden = runde == 0 ? index.suche(f.spiel, position) : SucheSpielIndex(f.spiel, position);
            EXPECT_EQ(gefunden, f.gefunden) << f.spiel << " in round " << runde;
            EXPECT_EQ(position, f.position) << f.spiel << " in round " << runde;
            EXPECT_EQ(SpielIndex.Zuschauer, f.zuschauer) << f.spiel << " in round " << runde;
        }
    }
    // A position given stays where the match is not found.
    int position = 4;
    EXPECT_FALSE(index.suche(8, position));
    EXPECT_EQ(position, 4);

    // Without the file nothing is found and nothing is touched.
    QFile::remove(indexDatei());
    const SaisonSpielIndex ohne;
    SpielIndex = satzAus<TSpielIndex>(indexSatz('A', 3, 33, 0));
    position = 0;
    EXPECT_FALSE(ohne.suche(3, position));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(SpielIndex.Zuschauer, 33);
}

// The position goes in counted from 1 and comes back counted from 0: 1 rewrites the first record
// and returns 0, while -3, like any value below 1 used here, appends and returns 2 as the third
// record. A position behind the end is refused and must leave the file at its 36 bytes.
TEST_F(SpielDetailDateiTest, WritesTheIndexRecordAtItsPositionOrAppendsIt) {
    schreibeDateiBytes(indexDatei(), indexSatz('A', 1, 0, 0) + indexSatz('A', 2, 0, 0));
    SpielIndex = satzAus<TSpielIndex>(indexSatz('A', 9, 9, 9));
    int position = 1;
    SchreibeSpielIndex(position);
    EXPECT_EQ(position, 0);
    position = -3;
    SchreibeSpielIndex(position);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(leseDateiBytes(indexDatei()),
              indexSatz('A', 9, 9, 9) + indexSatz('A', 2, 0, 0) + indexSatz('A', 9, 9, 9));
    position = 5;
    EXPECT_THROW(SchreibeSpielIndex(position), IoFehler);
    EXPECT_EQ(leseDateiBytes(indexDatei()).size(), 36);

    // A data directory that does not exist is no error for these calls: they write nothing and do
    // not create the directory either.
    LigaControl.DatenPfad = wurzel() + QStringLiteral("/fehlt/");
    position = 0;
    EXPECT_NO_THROW(SchreibeSpielIndex(position));
    EXPECT_NO_THROW(SpeichereSpielDetails({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}));
    EXPECT_FALSE(QFile::exists(wurzel() + QStringLiteral("/fehlt")));
}

// One chain and what loading it has to give. The records are listed without record 0, so saetze[0]
// becomes record 1 and the links count accordingly. Not to be confused with Kettenfall further
// down, which differs in one letter's case.
struct KettenFall {
    const char* name;
    std::vector<QByteArray> saetze;  // records 1, 2, ...
    DetailAnzahlen anzahlen;
    // The numbers a load lists. They can be one more than entry 9 of the counts: the record at
    // which a chain stops because of its kind or a full group is listed too, so that the next save
    // can free it.
    std::vector<std::uint16_t> nummern;
};

// A chain that ends in a record of unknown kind, a full group or a free record ends there as the
// reader's rules say. One that leads behind the end of the file or back into itself is damaged:
// it loads up to the damage, and the user is told once which file and which match.
TEST_F(SpielDetailDateiTest, DamagedChainsLoadUpToTheDamageAndStop) {
    std::vector<QByteArray> lang;
    // 15 events and 53 remark lines, which would fit their groups, but 68 records are more than
    // the 66 a chain may have. Loading therefore stops after 15 + 51 without calling it damage.
    for (std::uint16_t i = 1; i <= 68; ++i) lang.push_back(detailSatz(i <= 15 ? 'T' : 'B', i, i < 68 ? i + 1 : 0));
    std::vector<std::uint16_t> ersteSechsundsechzig;
    for (std::uint16_t i = 1; i <= 66; ++i) ersteSechsundsechzig.push_back(i);

    // The inner braces in the table fill the base KettenFall and the last value fills schaden,
    // which relies on aggregate initialization of derived types (C++17).
    struct Fall : KettenFall {
        const char* schaden;  // what the word about the damage says; nullptr: there is none
    };
    const Fall faelle[] = {
        {{"loop", {detailSatz('A', 1, 2), detailSatz('T', 2, 1)}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 2}, {1, 2}},
         "führen beim Satz 1 im Kreis"},
        {{"self loop", {detailSatz('B', 1, 1)}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {1}}, "führen beim Satz 1 im Kreis"},
        {{"behind the end", {detailSatz('A', 1, 2), detailSatz('T', 2, 471)}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 2}, {1, 2}},
         "verweisen auf den Satz 471 hinter dem Dateiende"},
        {{"unknown kind", {detailSatz('A', 1, 2), detailSatz('Q', 2, 3), detailSatz('T', 3, 0)},
          {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 2}},
         nullptr},
        {{"group full", {detailSatz('A', 1, 2), detailSatz('A', 2, 3), detailSatz('A', 3, 4), detailSatz('T', 4, 0)},
          {2, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {1, 2, 3}},
         nullptr},
        {{"free record", {detailSatz('S', 1, 2), detailSatz('D', 2, 0)}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 2}},
         nullptr},
        {{"longer than the list", lang, {0, 0, 15, 51, 0, 0, 0, 0, 0, 66}, ersteSechsundsechzig}, nullptr},
    };
    for (const Fall& f : faelle) {
        QByteArray datei = satzNull();
        for (const QByteArray& s : f.saetze) datei += s;
        schreibeDateiBytes(detailDatei(), datei);
        // The program remembers which files it has already reported. Without this call a case
        // would find its file marked by the case before it, since all of them use the same path,
        // and the message would not come.
        VergissBeschaedigteDateien();
        MeldungsRecorder meldungen;
        // The second load has to give the same counts and numbers, but no second message.
        for (int mal = 0; mal < 2; ++mal) {
            ClearSpielDetails();
            SpielIndex.Spielnummer = 17;
            SpielIndex.ErsterDetailsatz = 1;
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            EXPECT_EQ(anzahlen, f.anzahlen) << f.name;
            EXPECT_EQ(liste(nummern), f.nummern) << f.name;
        }
        if (f.schaden == nullptr) {
            EXPECT_EQ(meldungen.anzahl(), 0u) << f.name;
            continue;
        }
        ASSERT_EQ(meldungen.anzahl(), 1u) << f.name << ": once for the file as it is";
        const QString text = meldungen.letzterText();
        // A warning and not an error, because the details before the damage are loaded and can be
        // saved again.
        EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Warnung) << f.name;
        for (const QString& teil : {QStringLiteral("Die Detaildatei ") + detailDatei() + QStringLiteral(" ist beschädigt"),
                                    QStringLiteral("Die Spieldetails des Spiels 17 ") + QString::fromUtf8(f.schaden),
                                    QStringLiteral("Speichern Sie die Details dieses Spiels in der Detaileingabe erneut")})
            EXPECT_TRUE(text.contains(teil)) << f.name << ": " << text.toStdString();
    }
    EXPECT_EQ(bytesVon(BemerkungsZeilen[51]), lang[65]);
    EXPECT_EQ(bytesVon(Ereignisse[15]), lang[14]);
}

// Following a chain lists, in chain order, exactly the records loading it takes into the detail
// groups, and leaves the groups alone.
TEST_F(SpielDetailDateiTest, FollowingAChainListsTheRecordsLoadingTakes) {
    std::vector<QByteArray> lang;
    for (std::uint16_t i = 1; i <= 68; ++i) lang.push_back(detailSatz(i <= 15 ? 'T' : 'B', i, i < 68 ? i + 1 : 0));
    std::vector<std::uint16_t> ersteSechsundsechzig;
    for (std::uint16_t i = 1; i <= 66; ++i) ersteSechsundsechzig.push_back(i);
    struct Fall {
        const char* name;
        std::vector<QByteArray> saetze;      // records 1, 2, ...
        // Without the record that stopped the chain, unlike the number list of a load: for
        // "unknown kind" this is {1}, while loading lists {1, 2}.
        std::vector<std::uint16_t> genommen;  // the records the groups take, in chain order
    };
    const std::array<Fall, 8> faelle{{
        {"every group", {detailSatz('A', 1, 2), detailSatz('U', 2, 3), detailSatz('V', 3, 4), detailSatz('X', 4, 5),
                         detailSatz('E', 5, 6), detailSatz('S', 6, 7), detailSatz('I', 7, 8), detailSatz('T', 8, 0)},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"loop", {detailSatz('A', 1, 2), detailSatz('T', 2, 1)}, {1, 2}},
        {"self loop", {detailSatz('B', 1, 1)}, {1}},
        {"unknown kind", {detailSatz('A', 1, 2), detailSatz('Q', 2, 3), detailSatz('T', 3, 0)}, {1}},
        {"group full", {detailSatz('A', 1, 2), detailSatz('A', 2, 3), detailSatz('A', 3, 4), detailSatz('T', 4, 0)},
         {1, 2}},
        {"second referee record", {detailSatz('S', 1, 2), detailSatz('V', 2, 3), detailSatz('S', 3, 4),
                                   detailSatz('T', 4, 0)}, {1, 2}},
        {"free record", {detailSatz('S', 1, 2), detailSatz('D', 2, 0)}, {1}},
        {"longer than the list", lang, ersteSechsundsechzig},
    }};
    for (const Fall& f : faelle) {
        // Record 0 goes in first so that the index in the vector equals the record number used by
        // the links.
        std::vector<TDetailDatensatz> saetze{alsSatz(satzNull())};
        for (const QByteArray& b : f.saetze) saetze.push_back(alsSatz(b));
        ClearSpielDetails();
        // A sample of the cleared groups: if following the chain wrote into them, the referee
        // records in the table would change it.
        const TDetailDatensatz vorher = SpielSchiedsrichter;
        // Pointers into saetze, which must neither grow nor go away while they are used. Their
        // distance from the start of the vector gives back the record number.
        std::vector<const TDetailDatensatz*> kette;
        MeldungsRecorder schleifen;
        detailkette::folge(saetze, QStringLiteral("D"), 1, {5, false}, kette);
        std::vector<std::uint16_t> genommen;
        for (const TDetailDatensatz* satz : kette) genommen.push_back(static_cast<std::uint16_t>(satz - saetze.data()));
        EXPECT_EQ(genommen, f.genommen) << f.name;
        EXPECT_EQ(bytesVon(SpielSchiedsrichter), bytesVon(vorher)) << f.name;

        // Loading the same chain takes the same records into the groups.
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        // Following the chain may already have reported this file. Forgetting that lets the load
        // report it too, which gives the 2 messages expected for a loop.
        VergissBeschaedigteDateien();
        detailkette::lade(saetze, QStringLiteral("D"), 1, {5, false}, anzahlen, nummern);
        EXPECT_EQ(schleifen.anzahl(), std::string_view(f.name).find("loop") != std::string_view::npos ? 2u : 0u)
            << f.name << ": following and loading each tell of a loop";
        VergissBeschaedigteDateien();
        std::vector<QByteArray> geladen;
        // The groups are read through their raw array, where entry 1 of a group is element 0.
        // Entry 6 of the counts has no group here and is left out.
        const auto nimm = [&geladen](const TDetailDatensatz* gruppe, std::size_t n) {
            for (std::size_t k = 0; k < n; ++k) geladen.push_back(bytesVon(gruppe[k]));
        };
        nimm(Aufstellungen.elemente, anzahlen[0]);
        nimm(Auswechslungen.elemente, anzahlen[1]);
        nimm(Ereignisse.elemente, anzahlen[2]);
        nimm(BemerkungsZeilen.elemente, anzahlen[3]);
        nimm(&VerschosseneElfmeter, anzahlen[4]);
        nimm(&SpielSchiedsrichter, anzahlen[5]);
        nimm(&SpielTrainer, anzahlen[7]);
        std::vector<QByteArray> gefolgt;
        for (const TDetailDatensatz* satz : kette) gefolgt.push_back(bytesVon(*satz));
        // Loading spreads the chain over the groups, which loses its order: in "every group" the
        // event of record 8 comes next to that of record 3. Both sides are sorted so that just the
        // content is compared.
        std::sort(geladen.begin(), geladen.end());
        std::sort(gefolgt.begin(), gefolgt.end());
        EXPECT_EQ(gefolgt, geladen) << f.name;
    }

    // A link behind the end of the records ends the chain there, and the damage is told.
    const std::vector<TDetailDatensatz> kurz{alsSatz(satzNull()), alsSatz(detailSatz('A', 1, 7))};
    std::vector<const TDetailDatensatz*> kette;
    MeldungsRecorder schaden;
    detailkette::folge(kurz, QStringLiteral("D"), 1, {5, false}, kette);
    ASSERT_EQ(kette.size(), 1u);
    EXPECT_EQ(kette[0], &kurz[1]);
    EXPECT_EQ(schaden.anzahl(), 1u);
    VergissBeschaedigteDateien();
}

// Records whose numbers are 256 apart (a long detail file) are different records of one chain:
// the chain runs through all of them and ends only where a number comes round again.
TEST_F(SpielDetailDateiTest, AChainThroughRecordsFarApartEndsOnlyWhereANumberComesRoundAgain) {
    // 1, 257, 513, 769 and 1025 have the same low byte, as have 2 and 258. A loop check that
    // looked at one byte of the number would stop at 257.
    const std::vector<std::uint16_t> weg = {1, 257, 513, 769, 2, 258, 1025};
    for (const bool zurueck : {false, true}) {
        SCOPED_TRACE(zurueck);
        // Records off the path are free ones, so a wrong step would end the chain early and show
        // in the list.
        std::vector<TDetailDatensatz> saetze(1100, alsSatz(freierSatz()));
        saetze[0] = alsSatz(satzNull());
        for (std::size_t k = 0; k < weg.size(); ++k) {
            // The last record leads back to the third, or ends the chain.
            const std::uint16_t naechster = k + 1 < weg.size() ? weg[k + 1] : (zurueck ? weg[2] : 0);
            saetze[weg[k]] = alsSatz(detailSatz('T', weg[k], naechster));
        }
        std::vector<const TDetailDatensatz*> kette;
        MeldungsRecorder schleife;
        VergissBeschaedigteDateien();
        detailkette::folge(saetze, QStringLiteral("D"), 1, {5, false}, kette);
        std::vector<std::uint16_t> genommen;
        for (const TDetailDatensatz* satz : kette) genommen.push_back(static_cast<std::uint16_t>(satz - saetze.data()));
        EXPECT_EQ(genommen, weg);
        EXPECT_EQ(schleife.anzahl(), zurueck ? 1u : 0u);

        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        nummern.fill(9);
        detailkette::lade(saetze, QStringLiteral("D"), 1, {5, false}, anzahlen, nummern);
        VergissBeschaedigteDateien();
        EXPECT_EQ(liste(nummern), weg);
        EXPECT_EQ(int{anzahlen[2]}, static_cast<int>(weg.size()));
        // Entry 2 counts the events and entry 9 the whole chain; both are 7 because the path holds
        // nothing but 'T' records.
        EXPECT_EQ(int{anzahlen[9]}, static_cast<int>(weg.size()));
        EXPECT_TRUE(std::all_of(nummern.begin() + static_cast<std::ptrdiff_t>(weg.size()), nummern.end(),
                                [](std::uint16_t nr) { return nr == 0; }));
    }
}

// Loading stops at the unknown 'Q' but lists its number, so the save frees record 2 although entry
// 9 says 1. Record 3 was never reached, is in no list and stays as it is, with nothing linking to
// it.
TEST_F(SpielDetailDateiTest, SavingAgainFreesTheRecordOfUnknownKind) {
    schreibeDateiBytes(detailDatei(),
                       satzNull() + detailSatz('A', 1, 2) + detailSatz('Q', 2, 3) + detailSatz('T', 3, 0));
    SpielIndex.ErsterDetailsatz = 1;
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    // Loading does not set the number of records to write, so the caller has to, here for the one
    // lineup that was read.
    anzahlen[8] = 1;
    SpeichereSpielDetails(anzahlen, nummern);
    EXPECT_EQ(leseDateiBytes(detailDatei()),
              satzNull() + detailSatz('A', 1, 0) + freierSatz() + detailSatz('T', 3, 0));
}

TEST_F(SpielDetailDateiTest, ALinkBehindTheEndOfTheFileEndsTheChainThereAndAMissingFileLoadsNothing) {
    schreibeDateiBytes(detailDatei(), satzNull() + detailSatz('A', 1, 7));
    SpielIndex.Spielnummer = 3;
    SpielIndex.ErsterDetailsatz = 1;
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    {
        MeldungsRecorder meldungen;
        LadeSpielDetails(anzahlen, nummern);
        EXPECT_EQ(meldungen.anzahl(), 1u);
    }
    EXPECT_EQ(anzahlen, (DetailAnzahlen{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(liste(nummern), std::vector<std::uint16_t>{1});
    // The record is loaded as it stands in the file, with its bad link 7; the next save writes a
    // new link.
    EXPECT_EQ(bytesVon(Aufstellungen[1]), detailSatz('A', 1, 7));

    QFile::remove(detailDatei());
    ClearSpielDetails();
    // A leftover count that a load without a file has to reset to 0, since a save would otherwise
    // take it for the length of an old chain.
    anzahlen[9] = 5;
    LadeSpielDetails(anzahlen, nummern);
    EXPECT_EQ(anzahlen[9], 0);
    EXPECT_EQ(Aufstellungen[1].Detailart, ' ');
}

// Counts are refused when a group has more records than it can hold, when entry 8 is above 66, or
// when it is more than the groups have together. The second case is allowed although its groups
// sum to 75, because just the first 66 would be written.
TEST_F(SpielDetailDateiTest, RefusesWhatDoesNotFitAndChangesNothing) {
    const struct {
        DetailAnzahlen anzahlen;
        bool zulaessig;
    } faelle[] = {
        {{0, 0, 15, 51, 0, 0, 0, 0, 66, 0}, true},
        {{2, 2, 15, 53, 1, 1, 0, 1, 66, 0}, true},
        {{0, 0, 15, 53, 0, 0, 0, 0, 68, 0}, false},
        {{3, 0, 0, 0, 0, 0, 0, 0, 3, 0}, false},
        {{0, 0, 0, 0, 2, 0, 0, 0, 2, 0}, false},
        {{1, 1, 0, 0, 0, 0, 0, 0, 3, 0}, false},
    };
    schreibeDateiBytes(detailDatei(), satzNull() + detailSatz('A', 1, 0));
    const QByteArray vorher = leseDateiBytes(detailDatei());
    for (const auto& f : faelle) {
        EXPECT_EQ(DetailAnzahlenZulaessig(f.anzahlen), f.zulaessig) << int(f.anzahlen[8]);
        if (!f.zulaessig) {
            EXPECT_THROW(SpeichereSpielDetails(f.anzahlen, {}), IoFehler);
        }
    }
    EXPECT_EQ(leseDateiBytes(detailDatei()), vorher);

    // Record numbers of another file or a list that names a record twice.
    Aufstellungen[1] = alsSatz(detailSatz('A', 2, 0));
    Aufstellungen[2] = alsSatz(detailSatz('A', 3, 0));
    // The file has the records 0 and 1, so number 4 cannot belong to it. In the next call record 1
    // exists, and the list is refused for naming it twice: two details would land in the same
    // place. Both are noticed before anything is written.
    EXPECT_THROW(SpeichereSpielDetails({1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {4}), IoFehler);
    EXPECT_THROW(SpeichereSpielDetails({2, 0, 0, 0, 0, 0, 0, 0, 2, 0}, {1, 1}), IoFehler);
    EXPECT_EQ(leseDateiBytes(detailDatei()), vorher);
}

}  // namespace

namespace {

// The records of the loaded match in the groups' fixed order, without their links.
std::vector<QByteArray> geladeneSaetze(const DetailAnzahlen& anzahlen) {
    std::vector<QByteArray> saetze;
    const auto nimm = [&saetze](const TDetailDatensatz* gruppe, std::size_t n) {
        // 52 bytes are the record without its link. The links depend on where a save put the
        // records, so without them old and new details can be compared by content.
        for (std::size_t k = 0; k < n; ++k) saetze.push_back(bytesVon(gruppe[k]).left(52));
    };
    nimm(Aufstellungen.elemente, anzahlen[0]);
    nimm(Auswechslungen.elemente, anzahlen[1]);
    nimm(Ereignisse.elemente, anzahlen[2]);
    nimm(BemerkungsZeilen.elemente, anzahlen[3]);
    nimm(&VerschosseneElfmeter, anzahlen[4]);
    nimm(&SpielSchiedsrichter, anzahlen[5]);
    nimm(&SpielTrainer, anzahlen[7]);
    return saetze;
}

// Cuts expected records to the same 52 bytes as geladeneSaetze, so that the two lists can be
// compared directly.
std::vector<QByteArray> ohneVerweise(const std::vector<QByteArray>& saetze) {
    std::vector<QByteArray> ohne;
    for (const QByteArray& s : saetze) ohne.push_back(s.left(52));
    return ohne;
}

// A match's chain save: the records of its old chain and of its new one (in the groups' fixed
// order, links 0), the new spectators, and the detail file the whole save leaves (its records
// from 1 on).
struct Kettenfall {
    const char* name;
    std::vector<QByteArray> alt;
    std::vector<QByteArray> neu;
    std::int32_t zuschauer;
    std::vector<QByteArray> danach;
};

}  // namespace

// Saving a match's chain, growing, shrinking or changing records in place, and with or without
// new spectators, ended after any of its writes (a process killed, or a disk that keeps failing
// so that nothing is put back): the match reads whole, with its old details and spectators or its
// new ones, and the other match of the file as before. At worst records that nothing links to
// stand at the end of the file. The whole save leaves the records where the design puts them: the
// old chain's numbers rewritten in order, new records at the end, surplus ones freed.
TEST_F(SpielDetailDateiTest, ASaveEndedAfterAnyWriteLeavesTheMatchWithItsOldOrItsNewDetails) {
    // Match 12: records 1 to 5; match 13: records 6 and 7.
    const std::vector<QByteArray> alt = {detailSatz('A', 1, 0), detailSatz('A', 2, 0), detailSatz('T', 3, 0),
                                         detailSatz('B', 4, 0), detailSatz('S', 5, 0)};
    const QByteArray anderes = detailSatz('A', 61, 7) + detailSatz('S', 62, 0);
    // Links the records as a chain that stands at the numbers given: record k gets the number k +
    // 1 of the list, and the last one 0. With {1, 2, 3, 4, 5, 8} the fifth record links to 8.
    const auto kette = [](std::vector<QByteArray> saetze, std::vector<std::uint16_t> nummern) {
        for (std::size_t k = 0; k < saetze.size(); ++k) {
            saetze[k] = saetze[k].left(52) + ByteBuilder(2).u16(0, k + 1 < nummern.size() ? nummern[k + 1] : 0).bytes();
        }
        return saetze;
    };
    const Kettenfall faelle[] = {
        {"grows in the middle",
         alt,
         {alt[0], alt[1], alt[2], detailSatz('B', 41, 0), detailSatz('B', 42, 0), detailSatz('B', 43, 0),
          detailSatz('B', 44, 0), alt[4]},
         700,
         {}},
        {"shrinks", alt, {alt[0], alt[4]}, 700, {}},
        {"one record changes", alt, {alt[0], alt[1], detailSatz('T', 33, 0), alt[3], alt[4]}, 700, {}},
        {"several records change",
         alt,
         {detailSatz('A', 11, 0), alt[1], detailSatz('T', 33, 0), alt[3], detailSatz('S', 55, 0)},
         700,
         {}},
        {"the spectators and the last record change",
         alt,
         {alt[0], alt[1], alt[2], alt[3], detailSatz('S', 55, 0)},
         701,
         {}},
        {"the spectators and several records change",
         alt,
         {alt[0], detailSatz('A', 22, 0), alt[2], detailSatz('B', 44, 0), detailSatz('B', 45, 0), alt[4]},
         702,
         {}},
        {"the spectators alone change", alt, alt, 703, {}},
    };
    std::vector<Kettenfall> mitDatei(std::begin(faelle), std::end(faelle));
    // Eight records for five old numbers: the other match holds 6 and 7, so the three new ones
    // come to stand at 8, 9 and 10.
    mitDatei[0].danach = kette(mitDatei[0].neu, {1, 2, 3, 4, 5, 8, 9, 10});
    mitDatei[1].danach = kette(mitDatei[1].neu, {1, 2});
    mitDatei[1].danach.insert(mitDatei[1].danach.end(), {freierSatz(), freierSatz(), freierSatz()});
    for (std::size_t i = 2; i < mitDatei.size(); ++i) mitDatei[i].danach = kette(mitDatei[i].neu, {1, 2, 3, 4, 5});
    // Replaces what the loop has just set for this case: it has six records, and the sixth goes
    // behind the other match as 8.
    mitDatei[5].danach = kette(mitDatei[5].neu, {1, 2, 3, 4, 5, 8});

    for (const Kettenfall& f : mitDatei) {
        SCOPED_TRACE(f.name);
        QByteArray vorher = satzNull();
        for (const QByteArray& s : kette(f.alt, {1, 2, 3, 4, 5})) vorher += s;
        vorher += anderes;
        // The new details as the editor leaves them in the groups.
        const auto setzeGruppen = [&f] {
            // Cleared first, because a shrinking case would otherwise leave records of the old
            // chain in the groups.
            ClearSpielDetails();
            DetailAnzahlen a{};
            for (const QByteArray& b : f.neu) {
                const TDetailDatensatz satz = alsSatz(b);
                switch (satz.Detailart) {
                    case 'A': Aufstellungen[++a[0]] = satz; break;
                    case 'T': Ereignisse[++a[2]] = satz; break;
                    case 'B': BemerkungsZeilen[++a[3]] = satz; break;
                    case 'S': SpielSchiedsrichter = satz; a[5] = 1; break;
                    default: break;
                }
            }
            a[8] = static_cast<std::uint8_t>(f.neu.size());
            return a;
        };
        const auto vorbereite = [&] {
            schreibeDateiBytes(detailDatei(), vorher);
            schreibeDateiBytes(indexDatei(), indexSatz('A', 12, 700, 1) + indexSatz('A', 13, 130, 6));
        };
        const auto speichere = [&] {
            // The order matters: the search fills SpielIndex, loading needs its first record
            // number and fills the groups, and the new details and spectators may be set just
            // after that, or loading would overwrite the groups again.
            int position = 0;
            ASSERT_TRUE(SucheSpielIndex(12, position));
            ClearSpielDetails();
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            DetailAnzahlen neu = setzeGruppen();
            // The number of old records comes from the load; with the number list it tells the
            // save which records it may rewrite.
            neu[9] = anzahlen[9];
            SpielIndex.Zuschauer = f.zuschauer;
            SpeichereSpielMitIndex(neu, nummern, position);
        };
        const int schritte = NachJedemSchrittBeendet(vorbereite, speichere, [&](int, const Schreiblauf& lauf) {
            // Step 0 stands for the run that was not broken off; each other run has to report the
            // failure.
            EXPECT_EQ(lauf.gescheitert, lauf.schritt != 0) << lauf.fehler.toStdString();
            for (const std::uint16_t spiel : {12, 13}) {
                int position = 0;
                ClearSpielIndex();
                ASSERT_TRUE(SucheSpielIndex(spiel, position)) << spiel;
                ClearSpielDetails();
                DetailAnzahlen anzahlen{};
                DetailSatznummern nummern{};
                LadeSpielDetails(anzahlen, nummern);
                const std::vector<QByteArray> gelesen = geladeneSaetze(anzahlen);
                // The other match has to come out unchanged in all runs, broken off or not.
                if (spiel == 13) {
                    EXPECT_EQ(gelesen, ohneVerweise({anderes.left(54), anderes.mid(54)}));
                    EXPECT_EQ(SpielIndex.Zuschauer, 130);
                    continue;
                }
                const bool alte = gelesen == ohneVerweise(f.alt);
                const bool neue = gelesen == ohneVerweise(f.neu);
                EXPECT_TRUE(alte || neue) << "neither the old nor the new details";
                // When just the spectators change, old and new details are equal and do not show
                // which state was read. Otherwise the spectators have to belong to the details
                // found: 700 with the old ones, the new number with the new ones.
                if (alte != neue) {
                    EXPECT_EQ(SpielIndex.Zuschauer, alte ? 700 : f.zuschauer);
                }
                EXPECT_TRUE(SpielIndex.Zuschauer == 700 || SpielIndex.Zuschauer == f.zuschauer);
                if (lauf.schritt == 0) {
                    EXPECT_TRUE(neue && SpielIndex.Zuschauer == f.zuschauer);
                }
            }
            // Behind the records of the old and the new chain only records nothing links to.
            if (lauf.schritt == 0) {
                QByteArray erwartet = satzNull();
                // The first five expected records are the old chain's places, then come 6 and 7 of
                // the other match, and what is left follows from 8 on.
                for (std::size_t k = 0; k < f.danach.size() && k < 5; ++k) erwartet += f.danach[k];
                erwartet += anderes;
                for (std::size_t k = 5; k < f.danach.size(); ++k) erwartet += f.danach[k];
                EXPECT_EQ(leseDateiBytes(detailDatei()), erwartet);
            }
        });
        EXPECT_GE(schritte, 1);
    }
}

// Deleting a match's details ended after any write: the match has its old details, or its index
// record is free; never an index record that links to freed records.
TEST_F(SpielDetailDateiTest, ADeletionEndedAfterAnyWriteLeavesTheMatchWholeOrWithoutDetails) {
    const QByteArray details = satzNull() + detailSatz('A', 1, 2) + detailSatz('S', 2, 0);
    NachJedemSchrittBeendet(
        [&] {
            schreibeDateiBytes(detailDatei(), details);
            schreibeDateiBytes(indexDatei(), indexSatz('A', 12, 700, 1));
        },
        [] {
            int position = 0;
            ASSERT_TRUE(SucheSpielIndex(12, position));
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            LoescheSpielDetails(position, nummern);
        },
        [&](int, const Schreiblauf& lauf) {
            int position = 0;
            ClearSpielDetails();
            // Not found means the index record was already freed, and then it has to be free in
            // all its bytes. Detail records may still be there at that moment, since nothing links
            // to them.
            if (!SucheSpielIndex(12, position)) {
                EXPECT_EQ(leseDateiBytes(indexDatei()), indexSatz('D', 0, 0, 0));
                return;
            }
            // A deletion that ran to its end must not leave the match in the index, so this point
            // may be reached in broken-off runs alone.
            EXPECT_NE(lauf.schritt, 0);
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            EXPECT_EQ(geladeneSaetze(anzahlen), ohneVerweise({detailSatz('A', 1, 0), detailSatz('S', 2, 0)}));
        });
}

// The first save of a match's details, ended after any write: the match has none, or all of them
// with its spectators; its index record, in the free slot, hooks the appended chain in last.
TEST_F(SpielDetailDateiTest, TheFirstSaveOfAMatchIsHookedInByItsIndexRecordLast) {
    NachJedemSchrittBeendet(
        [&] {
            schreibeDateiBytes(detailDatei(), satzNull() + detailSatz('S', 1, 0));
            schreibeDateiBytes(indexDatei(), indexSatz('A', 13, 130, 1) + indexSatz('D', 0, 0, 0));
        },
        [] {
            int position = 0;
            ASSERT_FALSE(SucheSpielIndex(12, position));
            ASSERT_EQ(position, 2) << "the free slot";
            ClearSpielDetails();
            Aufstellungen[1] = alsSatz(detailSatz('A', 7, 0));
            SpielSchiedsrichter = alsSatz(detailSatz('S', 8, 0));
            // Set after the search, which has left another record in SpielIndex. The first record
            // number is 0 here and is filled in by the save.
            SpielIndex = satzAus<TSpielIndex>(indexSatz('A', 12, 900, 0));
            SpeichereSpielMitIndex({1, 0, 0, 0, 0, 1, 0, 0, 2, 0}, {}, position);
            EXPECT_EQ(position, 1);
        },
        [&](int, const Schreiblauf& lauf) {
            int position = 0;
            ClearSpielDetails();
            if (!SucheSpielIndex(12, position)) {
                // The match may be missing after a broken-off run, but not after the whole save.
                EXPECT_NE(lauf.schritt, 0);
                return;
            }
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            EXPECT_EQ(geladeneSaetze(anzahlen), ohneVerweise({detailSatz('A', 7, 0), detailSatz('S', 8, 0)}));
            EXPECT_EQ(SpielIndex.Zuschauer, 900);
        });
    // These two checks read what the last run left on disk, so they need the complete save to be
    // the last one. The new chain stands at 2 and 3 behind the record of match 13, and the index
    // record in the former free slot points to 2.
    EXPECT_EQ(leseDateiBytes(detailDatei()),
              satzNull() + detailSatz('S', 1, 0) + detailSatz('A', 7, 3) + detailSatz('S', 8, 0));
    EXPECT_EQ(leseDateiBytes(indexDatei()), indexSatz('A', 13, 130, 1) + indexSatz('A', 12, 900, 2));
}
