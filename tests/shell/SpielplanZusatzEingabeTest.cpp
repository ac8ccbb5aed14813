// The entry the fixture-extras dialog stores, against bytes built from the store's layout, and
// the date it writes into a matchday.

#include <gtest/gtest.h>

#include <cstring>

#include "results/TabellenSaison.h"
#include "shell/SpielplanZusatzEingabe.h"
#include "support/ByteBuilder.h"

namespace {

// Builds entries with ZusatzEintragBauen and compares them byte for byte with hand-laid buffers,
// so the gaps between the fields are checked as well as the fields themselves. The second group
// fills matchday 4 and calls SpielDatumSetzen, which finds a match by its number and reports
// whether it changed a date. Those calls build on each other, so their order matters.
QByteArray bytesVon(const TSpielplanZusatzEintrag& e) { return {reinterpret_cast<const char*>(&e), sizeof e}; }

TEST(SpielplanZusatzEingabe, EntriesAreBuiltFromZerosWithTheStoredFormOfTheKickOff) {
    struct Fall {
        const char* stunde;
        const char* minute;
        const char* nummer;
        const char* ort;
        bool standard;
        const char* gespeicherteStunde;
        const char* gespeicherteMinute;
    };
    // A zero hour is stored blank, but a zero minute is blank only when the hour is zero too:
    // 15:00 keeps its "00", while 00:00 leaves both empty.
    const Fall faelle[] = {
        {"15", "30", "", "", false, "15", "30"},
        {"00", "30", "", "", false, "", "30"},  // 00:30 is stored without an hour
        {"15", "00", "", "", false, "15", "00"},
        {"00", "00", "A-17", "", false, "", ""},
        {"00", "00", "", "Tivoli", true, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.stunde) + ":" + f.minute);
        const ZusatzAngaben angaben{QString::fromUtf8(f.stunde), QString::fromUtf8(f.minute),
                                    QString::fromUtf8(f.nummer), QString::fromUtf8(f.ort), f.standard};
        const auto eintrag = ZusatzEintragBauen(517, 7, 12, angaben);
        ASSERT_TRUE(eintrag.has_value());
        ByteBuilder b(130);
        // Each short text takes a length byte plus its width: the hour fills 6 to 8, so the minute
        // starts at 9 and the number at 12.
        b.u16(0, 517).u8(2, 7).u16(4, 12).pstr(6, 2, f.gespeicherteStunde).pstr(9, 2, f.gespeicherteMinute);
        b.pstr(12, 15, f.nummer).raw(28, f.ort).u8(79, f.standard ? 1 : 0);
        EXPECT_EQ(bytesVon(*eintrag), b.bytes());
    }
}

TEST(SpielplanZusatzEingabe, NothingIsStoredWhenAllIsBlank) {
    // Midnight counts as no kick-off and spaces count as no text; the flag set to true is not
    // enough to make an entry.
    EXPECT_FALSE(ZusatzEintragBauen(5, 1, 12, ZusatzAngaben{"00", "00", "  ", " ", true}).has_value());
}

TEST(SpielplanZusatzEingabe, LongTextsAreCutToTheirFields) {
    const auto eintrag =
        ZusatzEintragBauen(5, 1, 12, ZusatzAngaben{"20", "15", QString(20, u'9'), QString(60, u'x'), false});
    ASSERT_TRUE(eintrag.has_value());
    EXPECT_EQ(eintrag->SpielNummerText.size(), 15u);
    EXPECT_EQ(eintrag->Spielort.size(), 50u);
}

class SpielDatumTest : public tabellentest::TabellenSaison {};

TEST_F(SpielDatumTest, AChangedDateGoesIntoTheMatchdaySlotOfTheMatch) {
    vereine({{10, "Aachen"}, {11, "Bochum"}, {12, "Celle"}, {13, "Dresden"}});
    SaisonDaten.SpieleProSpieltag = 2;
    spiel(4, 1, 7, 10, 11, 0, 0, 0, "01082003");
    spiel(4, 2, 8, 12, 13, 0, 0, 0, "01082003");
    EXPECT_TRUE(SpielDatumSetzen(4, 8, "03082003"));
    EXPECT_EQ(Spieltage[4].Paarungen[2].Datum.str(), "03082003");
    EXPECT_EQ(Spieltage[4].Paarungen[1].Datum.str(), "01082003");
    // The date is already there, so nothing changes; match 9 in the next call is not on matchday
    // 4.
    EXPECT_FALSE(SpielDatumSetzen(4, 8, "03082003"));
    EXPECT_FALSE(SpielDatumSetzen(4, 9, "03082003"));
    EXPECT_TRUE(SpielDatumSetzen(4, 7, ""));
    EXPECT_EQ(Spieltage[4].Paarungen[1].Datum.str(), "");
    const std::vector<TSpielpaarung> paarungen = PaarungenDesSpieltags(4);
    ASSERT_EQ(paarungen.size(), 2u);
    // The returned list counts from 0, so index 1 is slot 2 with clubs 12 and 13.
    EXPECT_EQ(PaarungsText(paarungen[1]), QStringLiteral("Celle - Dresden"));
}

}  // namespace
