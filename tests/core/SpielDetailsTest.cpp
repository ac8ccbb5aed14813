/*
 * Pins the byte layout of the 12-byte index record and the 54-byte detail record, and the start
 * values that the clear functions give them. The layout tests work in both directions: a
 * ByteBuilder image is read as a record and its fields are checked, then a zeroed record is filled
 * through its fields and its bytes must equal the same image. The clear tests work on global
 * records, which they first overwrite with a non-zero pattern, so that both the bytes reset and
 * the bytes left alone show up. Since each of those tests sets up the globals it checks, they do
 * not depend on running in a given order.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/Bytes.h"
#include "core/TSpielDetails.h"
#include "support/ByteBuilder.h"

namespace {

// Starts from all zero bytes because ByteBuilder images are also zero where nothing was set. Bytes
// a test never assigns, such as 48 to 51 of a substitution record, therefore still compare equal.
TDetailDatensatz leererSatz() {
    TDetailDatensatz d;
    nullen(d);
    return d;
}

TEST(TSpielIndex, ReadsAndWritesItsFields) {
    ByteBuilder b(12);
    // These values cover all 12 bytes, the reserved ones at 1 and 8 included, so a shifted field
    // or padding would break the comparison. The -5 also shows that the four bytes at offset 4 are
    // read as a signed number.
    b.ch(0, 'A').u8(1, 0x77).u16(2, 0x0102).i32(4, -5).u16(8, 0x0908).u16(10, 0x0B0A);
    const TSpielIndex i = b.als<TSpielIndex>();
    EXPECT_EQ(i.IndexStatus, 'A');
    EXPECT_EQ(i.Spielnummer, 0x0102);
    EXPECT_EQ(i.Zuschauer, -5);
    EXPECT_EQ(i.ErsterDetailsatz, 0x0B0A);

    TSpielIndex neu;
    nullen(neu);
    neu.IndexStatus = 'A';
    neu.Reserviert1 = 0x77;
    neu.Spielnummer = 0x0102;
    neu.Zuschauer = -5;
    neu.Reserviert8 = 0x0908;
    neu.ErsterDetailsatz = 0x0B0A;
    EXPECT_EQ(bytesVon(neu), b.bytes());
}

TEST(TDetailDatensatz, LineUpRecord) {
    ByteBuilder b(54);
    b.ch(0, 'A').ch(1, 'T').u16(2, 17).u16(52, 0x1234);
    // The image counts from 0 while the record's arrays count from 1. For i = 10 the word at
    // offset 24 is 310 and is read back as SpielerNummern[11]; the letter 'k' lands at 36 and the
    // position 111 at 51, directly before NaechsterSatz at 52.
    for (std::size_t i = 0; i < 11; ++i) {
        b.u16(4 + 2 * i, static_cast<std::uint16_t>(300 + i)).ch(26 + i, static_cast<char>('a' + i));
        b.u8(41 + i, static_cast<std::uint8_t>(101 + i));
    }
    // Marks the first and last byte of the reserved gap between the letters, which end at 36, and
    // the positions, which start at 41.
    b.u8(37, 0x37).u8(40, 0x40);
    const TDetailDatensatz d = b.als<TDetailDatensatz>();
    EXPECT_EQ(d.Detailart, 'A');
    EXPECT_EQ(d.Aufstellung.Kennzeichen, 'T');
    EXPECT_EQ(d.Aufstellung.VereinsNummer, 17);
    EXPECT_EQ(d.Aufstellung.SpielerNummern[1], 300);
    EXPECT_EQ(d.Aufstellung.SpielerNummern[11], 310);
    EXPECT_EQ(d.Aufstellung.SpielerZeichen[11], 'k');
    EXPECT_EQ(d.Aufstellung.Positionen[1], 101);
    EXPECT_EQ(d.Aufstellung.Positionen[11], 111);
    EXPECT_EQ(d.NaechsterSatz, 0x1234);

    TDetailDatensatz neu = leererSatz();
    neu.Detailart = 'A';
    neu.Aufstellung.Kennzeichen = 'T';
    neu.Aufstellung.VereinsNummer = 17;
    for (int i = 1; i <= 11; ++i) {
        neu.Aufstellung.SpielerNummern[i] = static_cast<std::uint16_t>(299 + i);
        neu.Aufstellung.SpielerZeichen[i] = static_cast<char>('a' + i - 1);
        neu.Aufstellung.Positionen[i] = static_cast<std::uint8_t>(100 + i);
    }
    neu.Aufstellung.Reserviert37[0] = 0x37;
    // Unlike the one-based player arrays, the reserved block counts from 0, so index 3 is byte 37
    // + 3 = 40.
    neu.Aufstellung.Reserviert37[3] = 0x40;
    neu.NaechsterSatz = 0x1234;
    EXPECT_EQ(bytesVon(neu), b.bytes());
}

TEST(TDetailDatensatz, SubstitutionRecord) {
    ByteBuilder b(54);
    b.ch(0, 'U').u16(2, 0xBEEF).u16(52, 9);
    // Five groups of four words fill bytes 4 to 43, followed by four single-byte minutes at 44 to
    // 47. Apart from the constant club number, each group has its own range of values, so two
    // swapped groups would be noticed: PositionenRaus[4] is 20 + 3 = 23, while SpielerRein[2] is
    // 30 + 1 = 31.
    for (std::size_t i = 0; i < 4; ++i) {
        b.u16(4 + 2 * i, 5).u16(12 + 2 * i, static_cast<std::uint16_t>(10 + i));
        b.u16(20 + 2 * i, static_cast<std::uint16_t>(20 + i)).u16(28 + 2 * i, static_cast<std::uint16_t>(30 + i));
        b.u16(36 + 2 * i, static_cast<std::uint16_t>(51 + i)).u8(44 + i, static_cast<std::uint8_t>(60 + i));
    }
    const TDetailDatensatz d = b.als<TDetailDatensatz>();
    const TAuswechslungDaten& w = d.Auswechslung;
    EXPECT_EQ(w.Wort2, 0xBEEF);
    EXPECT_EQ(w.VereinsNummern[4], 5);
    EXPECT_EQ(w.SpielerRaus[1], 10);
    EXPECT_EQ(w.PositionenRaus[4], 23);
    EXPECT_EQ(w.SpielerRein[2], 31);
    EXPECT_EQ(w.Banknummern[4], 54);
    EXPECT_EQ(w.Minuten[3], 62);
    // Valid indices here are 1 to 4, and access beyond them must throw rather than read the
    // neighbouring bytes. The cast to void discards the result, which is not needed.
    EXPECT_THROW(static_cast<void>(w.Minuten[5]), std::out_of_range);

    TDetailDatensatz neu = leererSatz();
    neu.Detailart = 'U';
    neu.Auswechslung.Wort2 = 0xBEEF;
    for (int i = 1; i <= 4; ++i) {
        neu.Auswechslung.VereinsNummern[i] = 5;
        neu.Auswechslung.SpielerRaus[i] = static_cast<std::uint16_t>(9 + i);
        neu.Auswechslung.PositionenRaus[i] = static_cast<std::uint16_t>(19 + i);
        neu.Auswechslung.SpielerRein[i] = static_cast<std::uint16_t>(29 + i);
        neu.Auswechslung.Banknummern[i] = static_cast<std::uint16_t>(50 + i);
        neu.Auswechslung.Minuten[i] = static_cast<std::uint8_t>(59 + i);
    }
    neu.NaechsterSatz = 9;
    EXPECT_EQ(bytesVon(neu), b.bytes());
}

TEST(TDetailDatensatz, GoalAndCautionRecordsHoldFiveEvents) {
    // Both kinds share one layout and differ only in the letter at byte 0, so the same image is
    // checked for each.
    for (char art : {'T', 'V'}) {
        ByteBuilder b(54);
        b.ch(0, art).u16(52, 3);
        for (std::size_t e = 0; e < 5; ++e) {
            // Entries are 10 bytes long and start at 2, 12, 22, 32 and 42. The last one ends at
            // byte 51, right before the link word at 52.
            const std::size_t off = 2 + 10 * e;
            b.u16(off, static_cast<std::uint16_t>(100 + e)).u8(off + 2, static_cast<std::uint8_t>(e));
            b.u8(off + 3, 1).u16(off + 4, static_cast<std::uint16_t>(4000 + e)).u8(off + 6, 6).u8(off + 7, 88);
            b.u8(off + 8, static_cast<std::uint8_t>(e + 1)).u8(off + 9, 1);
        }
        const TDetailDatensatz d = b.als<TDetailDatensatz>();
        EXPECT_EQ(d.Ereignis.Eintrag[1].VereinsNummer, 100);
        EXPECT_EQ(d.Ereignis.Eintrag[5].SpielerNummer, 4004);
        EXPECT_EQ(d.Ereignis.Eintrag[3].HeimTore, 2);
        EXPECT_EQ(d.Ereignis.Eintrag[3].GastTore, 1);
        EXPECT_EQ(d.Ereignis.Eintrag[2].Art, 6);
        EXPECT_EQ(d.Ereignis.Eintrag[2].Minute, 88);
        EXPECT_EQ(d.Ereignis.Eintrag[4].LaufendeZahl, 4);
        EXPECT_EQ(d.Ereignis.Eintrag[4].Kennzeichen, 1);

        TDetailDatensatz neu = leererSatz();
        neu.Detailart = art;
        for (int e = 1; e <= 5; ++e) {
            // The braces fill the entry in member order, so this line depends on that order: club,
            // home goals, away goals, player, kind, minute, running number, mark. For e = 5 that
            // gives 104, 4, 1, 4004, 6, 88, 5, 1.
            neu.Ereignis.Eintrag[e] = {static_cast<std::uint16_t>(99 + e), static_cast<std::uint8_t>(e - 1), 1,
                                       static_cast<std::uint16_t>(3999 + e), 6, 88, static_cast<std::uint8_t>(e), 1};
        }
        neu.NaechsterSatz = 3;
        EXPECT_EQ(bytesVon(neu), b.bytes()) << art;
    }
}

TEST(TDetailDatensatz, RemarkAndFreeRecordsHoldOneText) {
    for (char art : {'B', 'X', 'Y', 'D'}) {
        // The 50 blanks use the full capacity of the text, up to byte 51, while the other text is
        // shorter and contains a byte outside ASCII. The escape ends after FC because 'r' is not a
        // hex digit; a following letter from a to f would be taken into it.
        const std::string text = art == 'D' ? std::string(50, ' ') : "Gelb-Rot f\xFCr den Torwart";
        ByteBuilder b(54);
        // The text field begins with its length at byte 1, and the characters follow from byte 2.
        b.ch(0, art).pstr(1, 50, text);
        const TDetailDatensatz d = b.als<TDetailDatensatz>();
        EXPECT_EQ(d.Bemerkung.Text.str(), text);
        EXPECT_EQ(d.NaechsterSatz, 0);

        TDetailDatensatz neu = leererSatz();
        neu.Detailart = art;
        neu.Bemerkung.Text.set(text);
        EXPECT_EQ(bytesVon(neu), b.bytes()) << art;
    }
}

TEST(TDetailDatensatz, MissedPenaltyRecordHoldsSixEntries) {
    ByteBuilder b(54);
    b.ch(0, 'E').u16(52, 77);
    // For i = 5 the club 6 is at offset 12, the shooter 505 at 24, the minute 85 at 31 and the
    // goalkeeper 905 at 42. The groups thus end at byte 43, and the reserved block runs from 44 to
    // 51.
    for (std::size_t i = 0; i < 6; ++i) {
        b.u16(2 + 2 * i, static_cast<std::uint16_t>(1 + i)).u16(14 + 2 * i, static_cast<std::uint16_t>(500 + i));
        b.u8(26 + i, static_cast<std::uint8_t>(80 + i)).u16(32 + 2 * i, static_cast<std::uint16_t>(900 + i));
    }
    b.u8(44, 0x44).u8(51, 0x51);
    const TDetailDatensatz d = b.als<TDetailDatensatz>();
    EXPECT_EQ(d.Elfmeter.VereinsNummern[6], 6);
    EXPECT_EQ(d.Elfmeter.Schuetzen[1], 500);
    EXPECT_EQ(d.Elfmeter.Minuten[6], 85);
    EXPECT_EQ(d.Elfmeter.Torhueter[6], 905);

    TDetailDatensatz neu = leererSatz();
    neu.Detailart = 'E';
    for (int i = 1; i <= 6; ++i) {
        neu.Elfmeter.VereinsNummern[i] = static_cast<std::uint16_t>(i);
        neu.Elfmeter.Schuetzen[i] = static_cast<std::uint16_t>(499 + i);
        neu.Elfmeter.Minuten[i] = static_cast<std::uint8_t>(79 + i);
        neu.Elfmeter.Torhueter[i] = static_cast<std::uint16_t>(899 + i);
    }
    neu.Elfmeter.Reserviert44[0] = 0x44;
    // Zero-based again: 44 + 7 = 51, the last byte before the link.
    neu.Elfmeter.Reserviert44[7] = 0x51;
    neu.NaechsterSatz = 77;
    EXPECT_EQ(bytesVon(neu), b.bytes());
}

TEST(TDetailDatensatz, RefereeAndCoachRecords) {
    ByteBuilder s(54);
    // The four numbers end at byte 9; everything from 10 to 51 is reserved, which makes 42 bytes
    // with a highest index of 41.
    s.ch(0, 'S').u16(2, 11).u16(4, 12).u16(6, 13).u16(8, 14).u8(10, 0x10).u8(51, 0x51);
    const TDetailDatensatz sr = s.als<TDetailDatensatz>();
    EXPECT_EQ(sr.Schiedsrichter.Schiedsrichter, 11);
    EXPECT_EQ(sr.Schiedsrichter.Assistent1, 12);
    EXPECT_EQ(sr.Schiedsrichter.Assistent2, 13);
    EXPECT_EQ(sr.Schiedsrichter.VierterOffizieller, 14);
    TDetailDatensatz neuS = leererSatz();
    neuS.Detailart = 'S';
    neuS.Schiedsrichter.Schiedsrichter = 11;
    neuS.Schiedsrichter.Assistent1 = 12;
    neuS.Schiedsrichter.Assistent2 = 13;
    neuS.Schiedsrichter.VierterOffizieller = 14;
    neuS.Schiedsrichter.Reserviert10[0] = 0x10;
    neuS.Schiedsrichter.Reserviert10[41] = 0x51;
    EXPECT_EQ(bytesVon(neuS), s.bytes());

    ByteBuilder t(54);
    // Each three-character text takes four bytes with its length, so the first covers 10 to 13 and
    // the second 14 to 17.
    t.ch(0, 'I').u16(2, 21).u16(4, 22).u16(6, 3).u16(8, 4).pstr(10, 3, "017").pstr(14, 3, "205").u16(52, 2);
    const TDetailDatensatz tr = t.als<TDetailDatensatz>();
    EXPECT_EQ(tr.Trainer.HeimTrainer, 21);
    EXPECT_EQ(tr.Trainer.GastTrainer, 22);
    EXPECT_EQ(tr.Trainer.HeimVerein, 3);
    EXPECT_EQ(tr.Trainer.GastVerein, 4);
    EXPECT_EQ(tr.Trainer.HeimLigaExt.str(), "017");
    EXPECT_EQ(tr.Trainer.GastLigaExt.str(), "205");
    TDetailDatensatz neuT = leererSatz();
    neuT.Detailart = 'I';
    neuT.Trainer.HeimTrainer = 21;
    neuT.Trainer.GastTrainer = 22;
    neuT.Trainer.HeimVerein = 3;
    neuT.Trainer.GastVerein = 4;
    neuT.Trainer.HeimLigaExt.set("017");
    neuT.Trainer.GastLigaExt.set("205");
    neuT.NaechsterSatz = 2;
    EXPECT_EQ(bytesVon(neuT), t.bytes());
}

// Sets bytes [von, bis] of a record to one value.
void setze(ByteBuilder& b, std::size_t von, std::size_t bis, std::uint8_t wert) {
    for (std::size_t off = von; off <= bis; ++off) b.u8(off, wert);
}

// One table row: a clear function, the global record it must change, and the image expected
// afterwards. The name only identifies the row when a check fails.
struct ClearFall {
    const char* name;
    std::function<void()> clear;
    // Returns a reference so that the test can fill and read the global itself. The lambdas below
    // must spell out the reference return type, as they would otherwise return by value, which
    // cannot bind to this non-const reference.
    std::function<TDetailDatensatz&()> satz;
    std::function<void(ByteBuilder&)> erwartet;  // applied to a record of 0xFF bytes
};

TEST(ClearSpielDetails, EachGroupGetsItsStartValues) {
    // Each expectation lists only the bytes that are reset; the rest must keep 0xFF. Clearing a
    // remark, for example, sets its length byte to 0 but leaves the old characters in place.
    const ClearFall faelle[] = {
        {"Aufstellungen", ClearAufstellungen, [] () -> TDetailDatensatz& { return Aufstellungen[2]; },
         [](ByteBuilder& b) {
             b.ch(0, ' ').ch(1, ' ');
             // Covers the club number at 2 and the eleven player numbers up to 25. The letters
             // after them become blanks, not zeros, and the reserved bytes 37 to 40 stay as they
             // were.
             setze(b, 2, 25, 0);
             setze(b, 26, 36, ' ');
             setze(b, 41, 53, 0);
         }},
        {"Auswechslungen", ClearAuswechslungen, [] () -> TDetailDatensatz& { return Auswechslungen[2]; },
         [](ByteBuilder& b) {
             b.ch(0, ' ');
             // Starts at 4, so Wort2 at bytes 2 and 3 keeps its old content, as do bytes 48 to 51.
             setze(b, 4, 47, 0);
             setze(b, 52, 53, 0);
         }},
        {"Ereignisse", ClearEreignisse, [] () -> TDetailDatensatz& { return Ereignisse[15]; },
         [](ByteBuilder& b) {
             b.ch(0, ' ');
             setze(b, 2, 53, 0);
         }},
        {"BemerkungsZeilen", ClearBemerkungsZeilen, [] () -> TDetailDatensatz& { return BemerkungsZeilen[53]; },
         [](ByteBuilder& b) { b.ch(0, ' ').u8(1, 0).u16(52, 0); }},
        {"VerschosseneElfmeter", ClearVerschosseneElfmeter, [] () -> TDetailDatensatz& { return VerschosseneElfmeter; },
         [](ByteBuilder& b) {
             b.ch(0, ' ');
             setze(b, 2, 43, 0);
             setze(b, 52, 53, 0);
         }},
        {"SpielSchiedsrichter", ClearSpielSchiedsrichter, [] () -> TDetailDatensatz& { return SpielSchiedsrichter; },
         [](ByteBuilder& b) {
             b.ch(0, ' ');
             setze(b, 2, 9, 0);
             setze(b, 52, 53, 0);
         }},
        {"SpielTrainer", ClearSpielTrainer, [] () -> TDetailDatensatz& { return SpielTrainer; },
         [](ByteBuilder& b) {
             b.ch(0, ' ');
             // Covers the four numbers at 2 to 9 and the length byte of the first text at 10. The
             // second text is likewise emptied through its length byte at 14, and the characters
             // of both remain.
             setze(b, 2, 10, 0);
             b.u8(14, 0).u16(52, 0);
         }},
    };
    // 0xFF is neither zero nor a blank, the two start values, so a reset byte can be told from an
    // untouched one.
    const TDetailDatensatz voll = ByteBuilder(54, '\xFF').als<TDetailDatensatz>();
    for (const ClearFall& f : faelle) {
        f.satz() = voll;
        f.clear();
        ByteBuilder erwartet(54, '\xFF');
        f.erwartet(erwartet);
        // Compares the whole record, so a function that clears too much fails just like one that
        // clears too little.
        EXPECT_EQ(bytesVon(f.satz()), erwartet.bytes()) << f.name;
    }
}

TEST(ClearSpielDetails, ClearsEveryGroupButNotTheIndexRecord) {
    // The details and the index get different patterns, neither of them a start value.
    const TDetailDatensatz voll = ByteBuilder(54, '\x11').als<TDetailDatensatz>();
    const TSpielIndex index = ByteBuilder(12, '\x22').als<TSpielIndex>();
    Aufstellungen[2] = voll;
    Auswechslungen[2] = voll;
    Ereignisse[15] = voll;
    BemerkungsZeilen[53] = voll;
    VerschosseneElfmeter = voll;
    SpielSchiedsrichter = voll;
    SpielTrainer = voll;
    SpielIndex = index;

    ClearSpielDetails();
    // Iterates over pointers so that the globals are examined in place. The first and last field
    // are enough to show that each group was reached; the test above checks the exact bytes.
    for (const TDetailDatensatz* d : {&Aufstellungen[2], &Auswechslungen[2], &Ereignisse[15], &BemerkungsZeilen[53],
                                      &VerschosseneElfmeter, &SpielSchiedsrichter, &SpielTrainer}) {
        EXPECT_EQ(d->Detailart, ' ');
        EXPECT_EQ(d->NaechsterSatz, 0);
    }
    // The index record must survive ClearSpielDetails unchanged; resetting it takes a separate
    // call to ClearSpielIndex.
    EXPECT_EQ(bytesVon(SpielIndex), bytesVon(index));

    ClearSpielIndex();
    ByteBuilder erwartet(12, '\x22');
    // Byte 1 is left out because Reserviert1 keeps its 0x22, whereas the reserved word at 8 is
    // zeroed together with the fields around it.
    erwartet.ch(0, ' ').u16(2, 0).i32(4, 0).u16(8, 0).u16(10, 0);
    EXPECT_EQ(bytesVon(SpielIndex), erwartet.bytes());
}

TEST(ClearListen, WordListsAndTenByteRecordsBecomeZero) {
    using Worte = std::array<std::uint16_t, 31>;
    Worte worte;
    worte.fill(7);
    ClearWortListe(worte);
    EXPECT_EQ(worte, Worte{});
    // Filled again because the first call left only zeros, on which the second function would pass
    // even if it did nothing.
    worte.fill(8);
    ClearWortListe2(worte);
    EXPECT_EQ(worte, Worte{});
    DetailAnzahlen anzahlen;
    anzahlen.fill(9);
    ClearZehnBytes(anzahlen);
    EXPECT_EQ(anzahlen, DetailAnzahlen{});
}

}  // namespace
