/*
 * Runs the relegation file's query, save and delete routines against a real file of 54-byte
 * records and compares the bytes left on disk. Main records ('P') point through their last two
 * bytes to a chain of detail records, link 0 ends a chain, and 'D' marks a free record. A load
 * fills counts, main records, positions and detail record numbers, together with global detail
 * groups such as Aufstellungen; a save takes the same set back, so a match is loaded before it is
 * changed and saved. Two tests also make the writing fail or stop midway.
 */
#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "core/IoFehler.h"
#include "core/RelegationsDatei.h"
#include "support/ByteBuilder.h"
#include "support/Schreibfehler.h"

namespace {

// Builds a main record in which only the match number and the link to the first detail (offset 52)
// vary. The fixed values matter to later tests: the home goals at offset 19 are 2, and byte 38
// carries 0x38 to show that reserved bytes survive.
QByteArray hauptSatz(std::uint16_t spiel, std::uint16_t erster) {
    ByteBuilder b(54);
    b.ch(0, 'P').u16(2, spiel).pstr(4, 8, "12062004").pstr(13, 5, "12345").u8(19, 2).u8(20, 1);
    b.u16(22, 4).u16(24, 9).pstr(26, 3, "017").pstr(30, 3, "018").u8(34, 1).u8(35, 1).u8(36, 0).u8(37, 0);
    b.u8(38, 0x38).u16(52, erster);
    return b.bytes();
}

// The marke at offset 2 has no meaning to these tests beyond telling one record from another, so
// that a moved or overwritten detail can be recognised in the file.
QByteArray detailSatz(char art, std::uint16_t marke, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, art).u16(2, marke).u16(52, naechster);
    return b.bytes();
}

// The length byte 50 sits at offset 1 and the blanks fill 2 to 51, which leaves the link at 52 and
// 53 zero: a freed record must not go on pointing into a chain.
QByteArray freierSatz() {
    ByteBuilder b(54);
    b.ch(0, 'D').pstr(1, 50, std::string(50, ' '));
    return b.bytes();
}

QByteArray satzNull() { return QByteArray(54, '\0'); }

class RelegationsDateiTest : public SaisonTestVerzeichnis {
protected:
    QString relegationsDatei() const { return daten(QStringLiteral("2003-04R.017")); }
    // Records are numbered from 0, so record 1 starts at byte 54 and not at the start of the file.
    QByteArray satz(int nr) const { return leseDateiBytes(relegationsDatei()).mid(nr * 54, 54); }

    // Record 0 wrongly holds a main record; 1 and 2 are main records, 3 and 4 the chain of 1,
    // 5 and 6 free records.
    void legeDateiAn() {
        schreibeDateiBytes(relegationsDatei(), hauptSatz(1003, 0) + hauptSatz(1001, 3) + hauptSatz(1002, 0) +
                                                   detailSatz('A', 41, 4) + detailSatz('T', 42, 0) + freierSatz() +
                                                   freierSatz());
    }

    // Entries 0 to 5 and 7 count the details per group and entry 6 the main records. For a save,
    // entry 8 is the number of details to write and entry 9 the number of record numbers already
    // held in nummern, which a load puts there.
    DetailAnzahlen anzahlen{};
    // Main records and their positions are used from index 1, so seven elements hold six matches.
    // The list nummern differs: it is filled from index 0.
    std::array<TRelegationsHauptsatz, 7> hauptsaetze{};
    std::array<std::uint16_t, 7> positionen{};
    DetailSatznummern nummern{};
};

TEST(TRelegationsHauptsatz, ReadsAndWritesItsFields) {
    // The link 0x0102 has two different bytes, so a swapped byte order would read back as 0x0201
    // and fail.
    const TRelegationsHauptsatz h = satzAus<TRelegationsHauptsatz>(hauptSatz(1004, 0x0102));
    EXPECT_EQ(h.Satzart, 'P');
    EXPECT_EQ(h.Spielnummer, 1004);
    EXPECT_EQ(h.Datum.str(), "12062004");
    EXPECT_EQ(h.Zuschauer.str(), "12345");
    EXPECT_EQ(h.HeimTore, 2);
    EXPECT_EQ(h.GastTore, 1);
    EXPECT_EQ(h.HeimVerein, 4);
    EXPECT_EQ(h.GastVerein, 9);
    EXPECT_EQ(h.HeimLigaExt.str(), "017");
    EXPECT_EQ(h.GastLigaExt.str(), "018");
    EXPECT_EQ(h.ErgebnisKennung, 1);
    EXPECT_EQ(h.Verlaengerung, 1);
    EXPECT_EQ(h.Elfmeterschiessen, 0);
    EXPECT_EQ(h.ErsterDetailsatz, 0x0102);

    TRelegationsHauptsatz neu;
    // The comparison below covers the whole record, so the bytes that no field assignment reaches
    // need a known value first.
    nullen(neu);
    neu.Satzart = 'P';
    neu.Spielnummer = 1004;
    neu.Datum.set("12062004");
    neu.Zuschauer.set("12345");
    neu.HeimTore = 2;
    neu.GastTore = 1;
    neu.HeimVerein = 4;
    neu.GastVerein = 9;
    neu.HeimLigaExt.set("017");
    neu.GastLigaExt.set("018");
    neu.ErgebnisKennung = 1;
    neu.Verlaengerung = 1;
    neu.Reserviert38[0] = 0x38;
    neu.ErsterDetailsatz = 0x0102;
    EXPECT_EQ(bytesVon(neu), hauptSatz(1004, 0x0102));
}

TEST_F(RelegationsDateiTest, CountsAndListsTheMainRecordsFromRecordOne) {
    legeDateiAn();
    RelegationsAbfrage("AnzahlHauptRecord", 0, anzahlen, hauptsaetze, nummern, positionen);
    // The file holds three 'P' records, but the one in record 0 is not counted because the scan
    // starts at record 1.
    EXPECT_EQ(anzahlen[6], 2);

    // The odd fill value shows that the query clears the entries it does not use: without that,
    // index 0 and indexes 3 to 6 would still read 77.
    positionen.fill(77);
    RelegationsAbfrage("HauptRecord", 0, anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(anzahlen[6], 2);
    EXPECT_EQ(positionen, (std::array<std::uint16_t, 7>{0, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(bytesVon(hauptsaetze[1]), hauptSatz(1001, 3));
    EXPECT_EQ(bytesVon(hauptsaetze[2]), hauptSatz(1002, 0));

    // With two elements, only index 1 can take a record, so the count stops at 1 although the file
    // has a second match.
    std::array<TRelegationsHauptsatz, 2> einer{};
    RelegationsAbfrage("HauptRecord", 0, anzahlen, einer, nummern, positionen);
    EXPECT_EQ(anzahlen[6], 1) << "no further than the shorter list";
}

TEST_F(RelegationsDateiTest, TheMainRecordsReadAtOnceAreThoseTheCommandsList) {
    EXPECT_TRUE(RelegationsHauptsaetzeLesen().empty()) << "no file";
    legeDateiAn();
    const std::vector<TRelegationsHauptsatz> saetze = RelegationsHauptsaetzeLesen();
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(bytesVon(saetze[0]), hauptSatz(1001, 3));
    EXPECT_EQ(bytesVon(saetze[1]), hauptSatz(1002, 0));

    // No more than the count can say.
    QByteArray viele = satzNull();
    // Records 1 to 300 carry the numbers 1001 to 1300. Reading ends after 255 of them, the largest
    // count a byte can express, so the last one is 1001 + 254 = 1255.
    for (int i = 0; i < 300; ++i) viele += hauptSatz(static_cast<std::uint16_t>(1001 + i), 0);
    schreibeDateiBytes(relegationsDatei(), viele);
    const std::vector<TRelegationsHauptsatz> begrenzt = RelegationsHauptsaetzeLesen();
    ASSERT_EQ(begrenzt.size(), 255u);
    EXPECT_EQ(bytesVon(begrenzt.back()), hauptSatz(1255, 0));
}

TEST_F(RelegationsDateiTest, LoadsTheDetailsOfOneMatch) {
    legeDateiAn();
    // Stale values go in first, so that a count or record number the load fails to reset shows up
    // below.
    anzahlen.fill(9);
    nummern.fill(5);
    RelegationsAbfrage("Detaildaten", 1001, anzahlen, hauptsaetze, nummern, positionen);
    // Match 1001 links to record 3 ('A'), which links to record 4 ('T'), where link 0 ends the
    // chain. That gives one lineup entry, one event, one main record and, in entry 9, two records
    // held.
    EXPECT_EQ(anzahlen, (DetailAnzahlen{1, 0, 1, 0, 0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(bytesVon(hauptsaetze[1]), hauptSatz(1001, 3));
    EXPECT_EQ(positionen[1], 1);
    EXPECT_EQ(nummern[0], 3);
    EXPECT_EQ(nummern[1], 4);
    EXPECT_EQ(nummern[2], 0);
    EXPECT_EQ(bytesVon(Aufstellungen[1]), detailSatz('A', 41, 4));
    EXPECT_EQ(bytesVon(Ereignisse[1]), detailSatz('T', 42, 0));

    // Element 0 gets a recognisable record because a match that is not found sets the counts to
    // zero and overwrites element 1 with element 0. Callers must therefore check entry 6 before
    // they use element 1.
    hauptsaetze[0] = satzAus<TRelegationsHauptsatz>(hauptSatz(1, 1));
    RelegationsAbfrage("Detaildaten", 1005, anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(anzahlen, DetailAnzahlen{});
    EXPECT_EQ(bytesVon(hauptsaetze[1]), hauptSatz(1, 1)) << "a copy of element 0";
}

TEST_F(RelegationsDateiTest, FreeRecordsFillTheEmptyEntriesOfTheirOrdinal) {
    legeDateiAn();
    RelegationsAbfrage("DeleteRecords", 0, anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(nummern[0], 5);
    EXPECT_EQ(nummern[1], 6);
    EXPECT_EQ(nummern[2], 0);

    // The n-th free record belongs to the n-th entry and is dropped if that entry is taken. Here 3
    // blocks the first entry, so record 5 is passed over and the second entry still gets 6.
    nummern = {3, 0, 0};
    RelegationsAbfrage("DeleteRecords", 0, anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(nummern[0], 3);
    EXPECT_EQ(nummern[1], 6);

    // Without a file there is nothing to offer, and the query leaves the list at zero instead of
    // throwing.
    QFile::remove(relegationsDatei());
    nummern = {};
    RelegationsAbfrage("DeleteRecords", 0, anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(nummern, DetailSatznummern{});
}

TEST_F(RelegationsDateiTest, AShrinkingChainFreesRecordsThatALaterSaveTakesAgain) {
    legeDateiAn();
    RelegationsAbfrage("Detaildaten", 1001, anzahlen, hauptsaetze, nummern, positionen);
    Aufstellungen[1] = satzAus<TDetailDatensatz>(detailSatz('A', 51, 0));
    // One detail is to be written while two records are held (3 and 4 from the load). Record 3 is
    // used again and record 4 becomes free. The event is still in Ereignisse but its count is 0,
    // so it is not saved.
    anzahlen = {1, 0, 0, 0, 0, 0, 1, 0, 1, 2};
    SpeichereRelegationsDaten(anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(leseDateiBytes(relegationsDatei()), hauptSatz(1003, 0) + hauptSatz(1001, 3) + hauptSatz(1002, 0) +
                                                      detailSatz('A', 51, 0) + freierSatz() + freierSatz() +
                                                      freierSatz());

    // The details of the second leg take the three free records 4, 5 and 6.
    hauptsaetze = {};
    hauptsaetze[1] = satzAus<TRelegationsHauptsatz>(hauptSatz(1002, 0));
    // The position says that element 1 belongs in record 2, so the main record is rewritten in
    // place; a position of 0 would append it, as the test with a new file shows.
    positionen = {0, 2};
    nummern = {};
    Aufstellungen[1] = satzAus<TDetailDatensatz>(detailSatz('A', 61, 0));
    Aufstellungen[2] = satzAus<TDetailDatensatz>(detailSatz('A', 62, 0));
    SpielTrainer = satzAus<TDetailDatensatz>(detailSatz('I', 63, 0));
    // Three details and none held, so the save has to look for free records itself. It also sets
    // the links, which are 0 in the records handed in: main record to 4, then 5, then 6, then 0.
    anzahlen = {2, 0, 0, 0, 0, 0, 1, 1, 3, 0};
    SpeichereRelegationsDaten(anzahlen, hauptsaetze, nummern, positionen);
    EXPECT_EQ(leseDateiBytes(relegationsDatei()), hauptSatz(1003, 0) + hauptSatz(1001, 3) + hauptSatz(1002, 4) +
                                                      detailSatz('A', 51, 0) + detailSatz('A', 61, 5) +
                                                      detailSatz('A', 62, 6) + detailSatz('I', 63, 0));
    EXPECT_EQ(nummern, DetailSatznummern{}) << "the caller's list is a copy";
}

// A match's main record, its chain and the records it frees are written as one: a disk that fails
// on the way leaves the file as it was.
TEST_F(RelegationsDateiTest, ASaveThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
    legeDateiAn();
    PruefeJedenSchreibfehler({relegationsDatei()}, [] {}, [this] {
        // The lists are local and loaded afresh in each run, so the held record numbers fit the
        // file as it is at that moment.
        DetailAnzahlen a{};
        std::array<TRelegationsHauptsatz, 4> haupt{};
        DetailSatznummern n{};
        std::array<std::uint16_t, 7> p{};
        RelegationsAbfrage("Detaildaten", 1001, a, haupt, n, p);
        Aufstellungen[1] = satzAus<TDetailDatensatz>(detailSatz('A', 51, 0));
        Aufstellungen[2] = satzAus<TDetailDatensatz>(detailSatz('A', 52, 0));
        SpielTrainer = satzAus<TDetailDatensatz>(detailSatz('I', 53, 0));
        Ereignisse[1] = satzAus<TDetailDatensatz>(detailSatz('T', 54, 0));
        Ereignisse[2] = satzAus<TDetailDatensatz>(detailSatz('V', 55, 0));
        // Five details need more than the two records held and the two free ones, so this save
        // must also lengthen the file. That makes the failing writes cover reused, free and
        // appended records.
        SpeichereRelegationsDaten({2, 0, 2, 0, 0, 0, 1, 1, 5, a[9]}, haupt, n, p);
    });
}

TEST_F(RelegationsDateiTest, NewMainRecordsAndTheirChainGoToTheEndOfANewFile) {
    hauptsaetze[1] = satzAus<TRelegationsHauptsatz>(hauptSatz(1004, 0));
    hauptsaetze[2] = satzAus<TRelegationsHauptsatz>(hauptSatz(1005, 0));
    Ereignisse[1] = satzAus<TDetailDatensatz>(detailSatz('V', 71, 0));
    // The positions are all 0, so both matches are appended. In a new file record 0 is filled with
    // zeros first, the matches take 1 and 2, and the detail follows in 3, linked from the first
    // match.
    SpeichereRelegationsDaten({0, 0, 1, 0, 0, 0, 2, 0, 1, 0}, hauptsaetze, nummern, positionen);
    EXPECT_EQ(leseDateiBytes(relegationsDatei()),
              satzNull() + hauptSatz(1004, 3) + hauptSatz(1005, 0) + detailSatz('V', 71, 0));

    // Main records alone keep their links.
    hauptsaetze[1] = satzAus<TRelegationsHauptsatz>(hauptSatz(1004, 3));
    positionen = {0, 1};
    // Entries 8 and 9 are both 0, so no chain is rewritten and the caller's link 3 goes to disk as
    // given.
    SpeichereRelegationsDaten({0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, hauptsaetze, nummern, positionen);
    EXPECT_EQ(satz(1), hauptSatz(1004, 3));
}

TEST_F(RelegationsDateiTest, RefusesWhatDoesNotFitAndChangesNothing) {
    legeDateiAn();
    const QByteArray vorher = leseDateiBytes(relegationsDatei());
    std::array<std::uint16_t, 31> kurzeListe{};
    // 15 and 30 details make 45 record numbers, but the list has room for 31.
    EXPECT_THROW(SpeichereRelegationsDaten({0, 0, 15, 30, 0, 0, 1, 0, 45, 0}, hauptsaetze, kurzeListe, positionen),
                 IoFehler);
    // Seven matches would need index 7, one past the end of the array.
    EXPECT_THROW(SpeichereRelegationsDaten({0, 0, 0, 0, 0, 0, 7, 0, 0, 0}, hauptsaetze, nummern, positionen),
                 IoFehler);
    // A detail needs a main record to link to it, and entry 6 says there is none.
    EXPECT_THROW(SpeichereRelegationsDaten({1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, hauptsaetze, nummern, positionen),
                 IoFehler);
    // Record 3 is a detail of match 1001, yet it is named both as the place of the main record and
    // as a detail record to reuse.
    positionen = {0, 3};
    nummern = {3};
    EXPECT_THROW(SpeichereRelegationsDaten({1, 0, 0, 0, 0, 0, 1, 0, 1, 1}, hauptsaetze, nummern, positionen),
                 IoFehler);
    EXPECT_EQ(leseDateiBytes(relegationsDatei()), vorher);
}

TEST_F(RelegationsDateiTest, DeletingMarksTheListedRecordsFree) {
    legeDateiAn();
    // A 0 in the middle does not end the list, since record 4 after it is still freed. Number 99
    // lies beyond the seven records and must not lengthen the file. Afterwards the whole list is
    // zero, so the numbers cannot be freed twice.
    std::array<std::uint16_t, 31> liste{3, 0, 4, 99};
    LoescheRelegationsDatensaetze(liste);
    EXPECT_EQ(liste, (std::array<std::uint16_t, 31>{}));
    EXPECT_EQ(satz(3), freierSatz());
    EXPECT_EQ(satz(4), freierSatz());
    EXPECT_EQ(leseDateiBytes(relegationsDatei()).size(), 7 * 54);

    // With no file the list stays as it was and none is created, unlike the successful call, which
    // clears it.
    QFile::remove(relegationsDatei());
    liste = {3};
    LoescheRelegationsDatensaetze(liste);
    EXPECT_EQ(liste[0], 3);
    EXPECT_FALSE(QFile::exists(relegationsDatei()));
}

// Saving a relegation match, its details growing into appended records, shrinking, unchanged
// beside a new result, or saved for the first time into free records, ended after any of its
// writes (a process killed, or a disk that keeps failing): the match reads whole, with its old
// main record and details or its new ones, and the other match as before.
TEST_F(RelegationsDateiTest, ASaveEndedAfterAnyWriteLeavesTheMatchWithItsOldOrItsNewDetails) {
    struct Fall {
        const char* name;
        std::uint16_t spiel;
        std::vector<QByteArray> neu;  // the new details in the groups' fixed order (links 0)
        std::uint8_t heimTore;        // of the new main record
    };
    // Match 1001 starts with two details in the file and two records free, so five new details
    // force the file to grow. "A new result" keeps both details and changes only the goals. Match
    // 1004 is not in the file, so its old state is no match at all.
    const Fall faelle[] = {
        {"grows",
         1001,
         {detailSatz('A', 51, 0), detailSatz('A', 52, 0), detailSatz('T', 54, 0), detailSatz('V', 55, 0),
          detailSatz('I', 53, 0)},
         3},
        {"grows, the result as it was",
         1001,
         {detailSatz('A', 41, 0), detailSatz('A', 52, 0), detailSatz('T', 42, 0), detailSatz('V', 55, 0)},
         2},
        {"shrinks", 1001, {detailSatz('A', 51, 0)}, 2},
        {"a new result", 1001, {detailSatz('A', 41, 0), detailSatz('T', 42, 0)}, 5},
        {"a new match", 1004, {detailSatz('A', 71, 0), detailSatz('S', 72, 0), detailSatz('I', 73, 0)}, 1},
    };
    // The records of the loaded match in the groups' fixed order, without their links.
    const auto gelesen = [](const DetailAnzahlen& a) {
        std::vector<QByteArray> saetze;
        const auto nimm = [&saetze](const TDetailDatensatz* gruppe, std::size_t n) {
            // The last two bytes are the link, which depends on where the save put the record, so
            // it is cut off before comparing.
            for (std::size_t k = 0; k < n; ++k) saetze.push_back(bytesVon(gruppe[k]).left(52));
        };
        // The order of these calls must agree with the order in Fall::neu, because the two lists
        // are compared element by element. Entry 6 is left out, as it counts main records.
        nimm(Aufstellungen.elemente, a[0]);
        nimm(Auswechslungen.elemente, a[1]);
        nimm(Ereignisse.elemente, a[2]);
        nimm(BemerkungsZeilen.elemente, a[3]);
        nimm(&VerschosseneElfmeter, a[4]);
        nimm(&SpielSchiedsrichter, a[5]);
        nimm(&SpielTrainer, a[7]);
        return saetze;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // For a match that is not yet in the file, the old state is an empty main record and no
        // details, which is what the check also builds when it finds nothing.
        const QByteArray alterHaupt = f.spiel == 1001 ? hauptSatz(1001, 3).left(52) : QByteArray();
        const std::vector<QByteArray> alteDetails =
            f.spiel == 1001 ? std::vector<QByteArray>{detailSatz('A', 41, 0).left(52), detailSatz('T', 42, 0).left(52)}
                            : std::vector<QByteArray>{};
        std::vector<QByteArray> neueDetails;
        for (const QByteArray& b : f.neu) neueDetails.push_back(b.left(52));
        QByteArray neuerHaupt = hauptSatz(f.spiel, 0).left(52);
        neuerHaupt[19] = static_cast<char>(f.heimTore);

        NachJedemSchrittBeendet([this] { legeDateiAn(); },
                                [&] {
                                    DetailAnzahlen a{};
                                    std::array<TRelegationsHauptsatz, 2> haupt{};
                                    std::array<std::uint16_t, 2> p{};
                                    DetailSatznummern n{};
                                    ClearSpielDetails();
                                    RelegationsAbfrage("Detaildaten", f.spiel, a, haupt, std::span(n).first(31), p);
                                    // The load is needed for the record numbers and for entry 9,
                                    // but its details must go before the new ones are filled in.
                                    ClearSpielDetails();
                                    DetailAnzahlen neu{};
                                    for (const QByteArray& b : f.neu) {
                                        const TDetailDatensatz satz = satzAus<TDetailDatensatz>(b);
                                        switch (satz.Detailart) {
                                            // The counter is raised before it is used as index
                                            // because the groups start at 1; afterwards it equals
                                            // the number of entries.
                                            case 'A': Aufstellungen[++neu[0]] = satz; break;
                                            case 'T':
                                            case 'V': Ereignisse[++neu[2]] = satz; break;
                                            case 'S': SpielSchiedsrichter = satz; neu[5] = 1; break;
                                            case 'I': SpielTrainer = satz; neu[7] = 1; break;
                                            default: break;
                                        }
                                    }
                                    neu[6] = 1;
                                    neu[8] = static_cast<std::uint8_t>(f.neu.size());
                                    neu[9] = a[9];
                                    // The new main record keeps the loaded link, 3 for match 1001.
                                    // For match 1004 nothing was found, so element 1 is a copy of
                                    // the zeroed element 0 and the link is 0.
                                    haupt[1] = satzAus<TRelegationsHauptsatz>(hauptSatz(f.spiel, haupt[1].ErsterDetailsatz));
                                    haupt[1].HeimTore = f.heimTore;
                                    SpeichereRelegationsDaten(neu, haupt, std::span(n).first(31), p);
                                },
                                [&](int, const Schreiblauf& lauf) {
                                    for (const std::uint16_t spiel : {std::uint16_t{1002}, f.spiel}) {
                                        DetailAnzahlen a{};
                                        std::array<TRelegationsHauptsatz, 2> haupt{};
                                        std::array<std::uint16_t, 2> p{};
                                        DetailSatznummern n{};
                                        ClearSpielDetails();
                                        RelegationsAbfrage("Detaildaten", spiel, a, haupt, std::span(n).first(31), p);
                                        if (spiel == 1002) {
                                            EXPECT_EQ(bytesVon(haupt[1]), hauptSatz(1002, 0));
                                            continue;
                                        }
                                        const QByteArray h = a[6] == 1 ? bytesVon(haupt[1]).left(52) : QByteArray();
                                        const std::vector<QByteArray> d = gelesen(a);
                                        // Main record and details must come from the same side: a
                                        // new result with old details, or the reverse, fails even
                                        // though each part is readable.
                                        const bool alt = h == alterHaupt && d == alteDetails;
                                        const bool neu = h == neuerHaupt && d == neueDetails;
                                        EXPECT_TRUE(alt || neu) << "neither the old nor the new match";
                                        // For schritt 0 the old match is not good enough; the new
                                        // one must be there.
                                        if (lauf.schritt == 0) {
                                            EXPECT_TRUE(neu);
                                        }
                                    }
                                });
    }
}

}  // namespace
