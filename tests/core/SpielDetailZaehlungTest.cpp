/*
 * Checks three functions that read the loaded match details from shared global records: the number
 * of records in use per group, the cards and penalties, and the two-letter outcome for the
 * coaches. Each case clears those records, writes raw 54-byte images over the ones it needs and
 * then calls the function, so the byte positions are part of what is checked. Without the
 * clearing, records of one case would be counted in the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/LigaRoutinen.h"
#include "core/TSpielDetails.h"
#include "support/ByteBuilder.h"

namespace {

// Detail records of the loaded match, built at the documented offsets of the 54-byte record.
void setze(TDetailDatensatz& ziel, const ByteBuilder& b) {
    // Reads sizeof ziel bytes from the builder, so b must hold at least a whole record.
    std::memcpy(static_cast<void*>(&ziel), b.bytes().constData(), sizeof ziel);
}

struct Ereignis {
    std::uint16_t verein;
    std::uint16_t spieler;
    std::uint8_t art;  // Torart or Kartenart
};

ByteBuilder ereignisSatz(char kind, const std::vector<Ereignis>& ereignisse) {
    ByteBuilder b(54);
    b.ch(0, kind);
    std::size_t off = 2;
    // Entries lie ten bytes apart from offset 2. Five of them end at byte 52, so a sixth would run
    // past the 54 bytes of the record.
    for (const Ereignis& e : ereignisse) {
        b.u16(off, e.verein).u16(off + 4, e.spieler).u8(off + 6, e.art).u8(off + 7, 10);
        off += 10;
    }
    return b;
}

ByteBuilder trainerSatz(std::uint16_t vereinErster, std::uint16_t vereinZweiter) {
    ByteBuilder b(54);
    b.ch(0, 'I').u16(2, 501).u16(4, 502).u16(6, vereinErster).u16(8, vereinZweiter);
    return b;
}

TEST(ZaehleSpielDetails, CountsTheRecordsInUseOfEveryGroup) {
    using Aufbau = std::function<void()>;
    struct Fall {
        const char* name;
        Aufbau aufbau;
        DetailAnzahlen erwartet;
    };
    // In the second case the groups give 1 + 1 + 3 + 2 + 1 + 1 + 1 = 10, the total at index 8. An
    // event record without entries and a remark record of kind X still count.
    const Fall faelle[] = {
        {"cleared", [] {}, {0, 0, 0, 0, 0, 0, 0x66, 0, 0, 0x99}},
        {"every group",
         [] {
             setze(Aufstellungen[1], ByteBuilder(54).ch(0, 'A').u16(2, 10));
             setze(Aufstellungen[2], ByteBuilder(54).ch(0, 'A').u16(2, 0));  // no club: not in use
             setze(Auswechslungen[2], ByteBuilder(54).ch(0, 'U'));
             setze(Ereignisse[1], ereignisSatz('T', {{10, 7, 1}}));
             setze(Ereignisse[2], ereignisSatz('V', {{20, 8, 3}}));
             setze(Ereignisse[3], ereignisSatz('T', {}));
             setze(BemerkungsZeilen[1], ByteBuilder(54).ch(0, 'B').pstr(1, 50, "Regen"));
             setze(BemerkungsZeilen[2], ByteBuilder(54).ch(0, 'X'));
             setze(VerschosseneElfmeter, ByteBuilder(54).ch(0, 'E').u16(2, 10).u16(14, 7));
             setze(SpielSchiedsrichter, ByteBuilder(54).ch(0, 'S').u16(6, 44));  // second assistant only
             setze(SpielTrainer, trainerSatz(0, 20));
         },
         {1, 1, 3, 2, 1, 1, 0x66, 1, 10, 0x99}},
        {"a fourth official, coaches without clubs and a taker without club count for nothing",
         [] {
             setze(SpielSchiedsrichter, ByteBuilder(54).ch(0, 'S').u16(8, 45));
             setze(SpielTrainer, trainerSatz(0, 0));
             setze(VerschosseneElfmeter, ByteBuilder(54).ch(0, 'E').u16(4, 10).u16(14, 7));
         },
         {0, 0, 0, 0, 0, 0, 0x66, 0, 0, 0x99}},
    };
    for (const Fall& f : faelle) {
        ClearSpielDetails();
        f.aufbau();
        DetailAnzahlen anzahlen;
        // The filler proves that zeros are really written; the marks at 6 and 9 must survive the
        // call.
        anzahlen.fill(0x55);
        anzahlen[6] = 0x66;
        anzahlen[9] = 0x99;
        ZaehleSpielDetails(anzahlen);
        EXPECT_EQ(anzahlen, f.erwartet) << f.name;
    }
}

TEST(ZaehleKartenUndElfmeter, CountsCardsByKindAndPenaltiesScoredAndMissed) {
    ClearSpielDetails();
    // Yellow is kind 3: players 3 and 4 here and player 9 in the fourth record make the expected
    // 3.
    setze(Ereignisse[1], ereignisSatz('V', {{10, 1, 1}, {10, 2, 2}, {20, 3, 3}, {20, 4, 3}, {20, 5, 4}}));
    setze(Ereignisse[2], ereignisSatz('T', {{10, 6, 3}, {10, 6, 4}, {20, 7, 7}, {20, 7, 1}, {10, 8, 99}}));
    setze(Ereignisse[3], ereignisSatz('B', {{10, 1, 3}, {10, 1, 1}}));  // no goal or caution record
    setze(Ereignisse[4], ereignisSatz('V', {{10, 9, 3}}));
    // Clubs start at byte 2 and takers at 14, so slots 1 and 3 are filled with a gap between them.
    // These two misses and three of the goals above make the five penalties.
    setze(VerschosseneElfmeter, ByteBuilder(54).ch(0, 'E').u16(2, 10).u16(6, 20).u16(14, 6).u16(18, 7));
    const TKartenUndElfmeter z = ZaehleKartenUndElfmeter();
    EXPECT_EQ(z.Gelb, 3);
    EXPECT_EQ(z.GelbRot, 1);
    EXPECT_EQ(z.Rot, 1);
    EXPECT_EQ(z.Elfmeter, 5);

    ClearSpielDetails();
    const TKartenUndElfmeter leer = ZaehleKartenUndElfmeter();
    EXPECT_EQ(leer.Gelb + leer.GelbRot + leer.Rot + leer.Elfmeter, 0);
}

TEST(SpielBilanzKennung, GivesTheOutcomeForTheCoachesClubs) {
    constexpr std::uint16_t H = 10;
    constexpr std::uint16_t A = 20;
    struct Fall {
        std::vector<Ereignis> tore;
        std::uint16_t vereinErster;
        std::uint16_t vereinZweiter;
        const char* erwartet;
    };
    // Two goals to one for H gives GV when the first coach belongs to H; two to none gives VG when
    // he belongs to A. One known coach club is enough, while none leaves blanks unless the match
    // is drawn.
    const Fall faelle[] = {
        {{{H, 1, 1}, {A, 2, 1}}, 0, 0, "UU"},           // a draw, even without coach clubs
        {{{H, 1, 1}, {H, 1, 1}, {A, 2, 1}}, H, A, "GV"},
        {{{H, 1, 1}, {A, 2, 1}, {A, 2, 1}}, H, A, "VG"},
        {{{H, 1, 1}, {H, 1, 1}}, A, H, "VG"},             // the first coach's club is the away club
        {{{A, 2, 1}}, A, 0, "GV"},
        {{{A, 2, 1}}, H, 0, "VG"},
        {{{H, 1, 1}}, 0, 0, "  "},
        {{{A, 2, 99}, {H, 1, 1}, {A, 3, 1}}, H, A, "GV"},  // an own goal of the away club counts for home
        {{{H, 1, 99}}, H, A, "VG"},                       // an own goal of the home club for away
        {{{30, 1, 1}}, H, A, "VG"},                       // a goal of another club counts for away
        {{{H, 0, 1}}, H, A, "UU"},                        // an empty event is no goal
    };
    for (const Fall& f : faelle) {
        ClearSpielDetails();
        // The goals sit behind a caution record, so the function has to look past the first event
        // record and choose by kind.
        setze(Ereignisse[2], ereignisSatz('T', f.tore));
        setze(Ereignisse[1], ereignisSatz('V', {{H, 1, 3}, {H, 1, 3}}));  // cautions are no goals
        setze(SpielTrainer, trainerSatz(f.vereinErster, f.vereinZweiter));
        EXPECT_EQ(SpielBilanzKennung(H, A), QString::fromLatin1(f.erwartet))
            << f.tore.size() << " goals, coach clubs " << f.vereinErster << "/" << f.vereinZweiter;
    }
}

}  // namespace
