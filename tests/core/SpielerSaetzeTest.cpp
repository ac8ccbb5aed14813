/*
 * These tests pin the byte layout of the player and squad records and what the clearing functions
 * leave behind in them. Expected records are put together by offset with ByteBuilder and compared
 * with the structs in both directions, from bytes to fields and from fields to bytes. The clearing
 * tests first fill the globals or a local array with a conspicuous byte, then clear and compare
 * whole records, so that bytes which must survive are covered as well as those reset.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/Bytes.h"
#include "core/TKaderEintrag.h"
#include "core/TSpieler.h"
#include "support/ByteBuilder.h"

namespace {

// A player record with every field set, built from the documented offsets.
ByteBuilder vollerSpieler(char fuellung) {
    // Bytes not set below, such as the unused ends of the texts, keep the filler. Numbers like
    // 0x0203 have two different bytes, so a swapped byte order would be noticed.
    ByteBuilder b(256, fuellung);
    b.ch(0, 'A').ch(1, 'r').u16(2, 0x0203).ch(4, 'S').ch(5, 'q');
    b.pstr(6, 25, "M\xFCller").pstr(32, 20, "Gerd").pstr(53, 20, "Bomber").pstr(74, 20, "MUELLER");
    b.pstr(95, 8, "03111945").pstr(104, 25, "M\xFCller-Ebert").pstr(130, 8, "19800101");
    b.pstr(139, 3, "BRD").pstr(143, 3, "USA").u8(147, 0x47).u16(148, 0x0504).pstr(150, 7, "1964/65");
    b.pstr(158, 7, "1978/79").u16(166, 0x0427).u16(168, 0x016D).u8(170, 0x11).u8(255, 0x99);
    return b;
}

TEST(TSpieler, ReadsEveryFieldAtItsOffset) {
    // The filler 0xEE stands directly behind the shorter texts, so a reader that goes by capacity
    // rather than by the length byte would return "Gerd" with extra characters.
    const TSpieler s = vollerSpieler('\xEE').als<TSpieler>();
    EXPECT_EQ(s.SpielerStatus, 'A');
    EXPECT_EQ(s.SpielerNummer, 0x0203);
    EXPECT_EQ(s.Spielerposition, 'S');
    EXPECT_EQ(s.Nachname.str(), "M\xFCller");
    EXPECT_EQ(s.Nachname.q(), QStringLiteral(u"Müller"));
    EXPECT_EQ(s.Vorname.str(), "Gerd");
    EXPECT_EQ(s.Kuenstlername.str(), "Bomber");
    EXPECT_EQ(s.Bild.str(), "MUELLER");
    EXPECT_EQ(s.Geburtsdatum.str(), "03111945");
    EXPECT_EQ(s.NeuerName.str(), "M\xFCller-Ebert");
    EXPECT_EQ(s.NeuerNameAb.str(), "19800101");
    EXPECT_EQ(s.Nationalitaet1.str(), "BRD");
    EXPECT_EQ(s.Nationalitaet2.str(), "USA");
    EXPECT_EQ(s.LetzterVerein, 0x0504);
    EXPECT_EQ(s.ImVereinSeit.str(), "1964/65");
    EXPECT_EQ(s.LetzteSaison.str(), "1978/79");
    EXPECT_EQ(s.KarriereSpiele, 0x0427);
    EXPECT_EQ(s.KarriereTore, 0x016D);
}

TEST(TSpieler, WritesEveryFieldAtItsOffset) {
    TSpieler s;
    // All 256 bytes are compared at the end, including the unused ends of the texts, so the record
    // must start from zeros to match the builder's '\0' filler.
    nullen(s);
    s.SpielerStatus = 'A';
    s.Reserviert1 = 'r';
    s.SpielerNummer = 0x0203;
    s.Spielerposition = 'S';
    s.Reserviert5 = 'q';
    s.Nachname.set("M\xFCller");
    s.Vorname.set("Gerd");
    s.Kuenstlername.set("Bomber");
    s.Bild.set("MUELLER");
    s.Geburtsdatum.set("03111945");
    s.NeuerName.set("M\xFCller-Ebert");
    s.NeuerNameAb.set("19800101");
    s.Nationalitaet1.set("BRD");
    s.Nationalitaet2.set("USA");
    s.Reserviert147 = 0x47;
    s.LetzterVerein = 0x0504;
    s.ImVereinSeit.set("1964/65");
    s.LetzteSaison.set("1978/79");
    s.KarriereSpiele = 0x0427;
    s.KarriereTore = 0x016D;
    s.Reserviert170[0] = 0x11;
    // The last reserved byte: the array starts at 170, and 170 + 85 = 255 closes the 256-byte
    // record.
    s.Reserviert170[85] = 0x99;
    EXPECT_EQ(bytesVon(s), vollerSpieler('\0').bytes());
}

TEST(TKaderEintrag, ReadsAndWritesTheThreeCounterGroups) {
    ByteBuilder b(70, '\0');
    b.ch(0, 'G').ch(1, 'R').u16(2, 0x0112).u16(4, 0x0233).pstr(6, 7, "2002/03").u8(14, 23).ch(15, 'M').u8(16, 0);
    // Bytes 17 to 46 get the values 1 to 30, so each counter has a value of its own and a swap
    // within a group or between groups would show.
    for (int i = 0; i < 30; ++i) b.u8(17 + static_cast<std::size_t>(i), static_cast<std::uint8_t>(i + 1));
    for (std::size_t off = 47; off < 70; ++off) b.u8(off, 0xA5);

    const TKaderEintrag k = b.als<TKaderEintrag>();
    EXPECT_EQ(k.KaderStatus, 'G');
    EXPECT_EQ(k.KaderKennung, 'R');
    EXPECT_EQ(k.VereinsNummer, 0x0112);
    EXPECT_EQ(k.SpielerNummer, 0x0233);
    EXPECT_EQ(k.ImVereinSeit.str(), "2002/03");
    EXPECT_EQ(k.Trikotnummer, 23);
    EXPECT_EQ(k.Spielerposition, 'M');
    const std::array<const TKaderZaehler*, 3> gruppen{&k.LigaZaehler, &k.RelegationsZaehler, &k.DritteZaehler};
    for (std::size_t g = 0; g < 3; ++g) {
        const TKaderZaehler& z = *gruppen[g];
        // Each group is ten bytes long, so the third one starts at 20 and its RoteKarten must read
        // 30, the value of byte 46.
        const auto basis = static_cast<std::uint8_t>(10 * g);
        EXPECT_EQ(z.Spiele, basis + 1);
        EXPECT_EQ(z.Ausgewechselt, basis + 2);
        EXPECT_EQ(z.Eingewechselt, basis + 3);
        EXPECT_EQ(z.Tore, basis + 4);
        EXPECT_EQ(z.Eigentore, basis + 5);
        EXPECT_EQ(z.Elfmetertore, basis + 6);
        EXPECT_EQ(z.VerschosseneElfmeter, basis + 7);
        EXPECT_EQ(z.GelbeKarten, basis + 8);
        EXPECT_EQ(z.GelbRoteKarten, basis + 9);
        EXPECT_EQ(z.RoteKarten, basis + 10);
    }

    TKaderEintrag neu;
    nullen(neu);
    neu.KaderStatus = 'G';
    neu.KaderKennung = 'R';
    neu.VereinsNummer = 0x0112;
    neu.SpielerNummer = 0x0233;
    neu.ImVereinSeit.set("2002/03");
    neu.Trikotnummer = 23;
    neu.Spielerposition = 'M';
    const auto gruppe = [](int basis) {
        const auto v = [basis](int i) { return static_cast<std::uint8_t>(basis + i); };
        // The values are assigned in the order the members are declared, so this relies on that
        // order being the byte order that the reading half has just compared by name.
        return TKaderZaehler{v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)};
    };
    neu.LigaZaehler = gruppe(0);
    neu.RelegationsZaehler = gruppe(10);
    neu.DritteZaehler = gruppe(20);
    std::fill(std::begin(neu.Reserviert47), std::end(neu.Reserviert47), 0xA5);
    EXPECT_EQ(bytesVon(neu), b.bytes());
}

TEST(ClearKader, ResetsEveryEntryButKeepsItsMarkAndTheTrailingBytes) {
    // With 0xFF everywhere else, any byte that ClearKader doesn't touch stays recognisable.
    // Element 750 gets a different mark to show that each entry keeps its own.
    ByteBuilder voll(70, '\xFF');
    voll.ch(1, 'M');
    for (TKaderEintrag& k : Kader) k = voll.als<TKaderEintrag>();
    Kader[750].KaderKennung = 'R';

    ClearKader();

    ByteBuilder erwartet(70, '\xFF');
    // For the season text at 6 just the length byte becomes 0; the characters in 7 to 13 keep
    // their 0xFF. The counters are zeroed up to 46, while 47 to 69 stay.
    erwartet.ch(0, ' ').ch(1, 'M').u16(2, 0).u16(4, 0).u8(6, 0).u8(14, 0).ch(15, ' ').u8(16, 0);
    for (std::size_t off = 17; off <= 46; ++off) erwartet.u8(off, 0);
    EXPECT_EQ(bytesVon(Kader[1]), erwartet.bytes());
    erwartet.ch(1, 'R');
    EXPECT_EQ(bytesVon(Kader[750]), erwartet.bytes());

    const TKaderZaehler null = ClearKaderZaehler();
    EXPECT_EQ(bytesVon(null), QByteArray(10, '\0'));
}

TEST(AbgangStatus, HoldsOnLoanTransferredAndContractEnded) {
    // The small 'g' shows that case matters, and the blank and '\0' are the status values of
    // cleared records, which must not count as a departure.
    const struct {
        char status;
        bool abgang;
    } faelle[] = {{'G', true}, {'T', true}, {'V', true}, {'A', false}, {'D', false}, {' ', false}, {'\0', false},
                  {'g', false}};
    for (const auto& f : faelle) EXPECT_EQ(AbgangStatus.enthaelt(f.status), f.abgang) << "status " << f.status;
}

TEST(ClearSpieler, SeasonPlayersGetBlanksWhileTheBufferGetsZeroBytes) {
    const TSpieler voll = ByteBuilder(256, '\xFF').als<TSpieler>();
    for (TSpieler& s : SaisonSpieler) s = voll;
    SpielerPuffer = voll;

    // Both functions start from the same 0xFF records but differ: the season list is reset field
    // by field with blanks for characters, the buffer is overwritten with zeros as a whole.
    ClearSaisonSpieler();
    ClearSpielerPuffer();

    ByteBuilder erwartet(256, '\xFF');
    erwartet.ch(0, ' ').ch(1, ' ').u16(2, 0).ch(4, ' ').ch(5, ' ');
    // These are the length bytes of the eleven texts. Their characters stay 0xFF, as do byte 147
    // and the reserved bytes from 171 on, while byte 170 is reset.
    for (std::size_t laenge : {6, 32, 53, 74, 95, 104, 130, 139, 143, 150, 158}) erwartet.u8(laenge, 0);
    erwartet.u16(148, 0).u16(166, 0).u16(168, 0).u8(170, 0);
    EXPECT_EQ(bytesVon(SaisonSpieler[1]), erwartet.bytes());
    EXPECT_EQ(bytesVon(SaisonSpieler[750]), erwartet.bytes());
    EXPECT_EQ(SaisonSpieler[1].SpielerStatus, ' ');
    EXPECT_EQ(bytesVon(SpielerPuffer), QByteArray(256, '\0'));
    EXPECT_EQ(SpielerPuffer.SpielerStatus, '\0');
}

TEST(ClearSpieler, ListResetsElementsOneToNOfTheCallersArrayOnly) {
    const TSpieler voll = vollerSpieler('\x77').als<TSpieler>();
    std::array<TSpieler, 5> liste;
    liste.fill(voll);

    // The count names the last element to reset, starting at 1, so elements 1 and 2 change while 0
    // and 3 keep their bytes.
    ClearSpielerListe(liste, 2);

    ByteBuilder erwartet = vollerSpieler('\x77');
    // Resets fewer fields than ClearSaisonSpieler does: the artist name, the later name with its
    // date, both nationalities and the last season survive with their lengths.
    erwartet.ch(0, ' ').u16(2, 0).ch(4, ' ').u8(6, 0).u8(32, 0).u8(74, 0).u8(95, 0).u16(148, 0).u8(150, 0);
    erwartet.u16(166, 0).u16(168, 0);
    EXPECT_EQ(bytesVon(liste[0]), bytesVon(voll));
    EXPECT_EQ(bytesVon(liste[1]), erwartet.bytes());
    EXPECT_EQ(bytesVon(liste[2]), erwartet.bytes());
    EXPECT_EQ(bytesVon(liste[3]), bytesVon(voll));
    EXPECT_EQ(liste[1].Kuenstlername.str(), "Bomber");

    // A count beyond the array is cut to its size: of five elements, 1 to 4 are reset, and element
    // 0 is still left alone.
    ClearSpielerListe(liste, 99);
    EXPECT_EQ(bytesVon(liste[4]), erwartet.bytes());
    EXPECT_EQ(bytesVon(liste[0]), bytesVon(voll));
}

}  // namespace
