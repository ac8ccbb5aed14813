/*
 * Checks that a view can open another league's season and that the season open before comes back
 * afterwards. The fixture writes a league list and two season files with different matchday
 * counts, 3 for Liga A and 5 for Liga B, so SaisonDaten.AnzahlSpieltage tells which season is
 * loaded. Each test starts a context, loads Liga B through oeffne and ends the context by call or
 * by scope, while LigaControlTiefe shows whether a saved state is still held.
 */
#include <gtest/gtest.h>

#include "core/AnsichtsKontext.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/TSaisonDaten.h"
#include "LigaTestdaten.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

// Liga A 2003/04 open; a view looks into Liga B 1999/00 meanwhile.
class AnsichtsKontextTest : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        schreibeDateiBytes(basis(QStringLiteral("LIGA.DAT")),
                           kopfSatz() + ligaSatz({.name = "Liga A", .ext = "001", .datenPfad = "Z:\\A\\"}) +
                               ligaSatz({.name = "Liga B", .ext = "002", .datenPfad = "Z:\\B\\"}));
        ASSERT_TRUE(LadeLigaDat());
        schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), saisonSatz("001", "2003/04", 3));
        schreibeDateiBytes(basis(QStringLiteral("B/1999-00C.002")), saisonSatz("002", "1999/00", 5));
        oeffne("Liga A", "2003/04");
    }

    // The stack is global and the first test expects depth 0, so whatever a test leaves on it is
    // popped before the base class tears down.
    void TearDown() override {
        while (LigaControlTiefe() > 0) PopLigaControl();
        MitProgrammverzeichnis::TearDown();
    }

    static void oeffne(std::string_view liga, std::string_view saison) {
        WaehleLiga(liga);
        LigaControl.Saison = saison;
        LadeOffeneSaisonNeu();
    }
};

TEST_F(AnsichtsKontextTest, HoldsTheContextFromItsStartAndGivesTheSeasonBackOnce) {
    // The second round relies on the first having restored Liga A, because SetUp does not run
    // between them.
    for (const AnsichtsKontext::Beginn beginn : {AnsichtsKontext::Sofort, AnsichtsKontext::Spaeter}) {
        MeldungsRecorder meldungen;
        AnsichtsKontext kontext(beginn);
        if (beginn == AnsichtsKontext::Spaeter) {
            EXPECT_FALSE(kontext.aktiv());
            EXPECT_EQ(LigaControlTiefe(), 0);
            kontext.beende();
            EXPECT_EQ(LigaControlTiefe(), 0) << "nothing to give back before it started";
            kontext.beginne();
        }
        kontext.beginne();
        EXPECT_TRUE(kontext.aktiv());
        EXPECT_EQ(LigaControlTiefe(), 1) << "a second start holds the same context";

        oeffne("Liga B", "1999/00");
        ASSERT_EQ(SaisonDaten.AnzahlSpieltage, 5);
        kontext.beende();
        EXPECT_FALSE(kontext.aktiv());
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_EQ(LigaControl.LigaName.str(), "Liga A");
        EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 3);

        kontext.beende();
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_EQ(meldungen.anzahl(), 0u);
    }
}

TEST_F(AnsichtsKontextTest, AViewClosedWithoutEndingGivesTheContextBackAsItGoes) {
    {
        AnsichtsKontext kontext(AnsichtsKontext::Sofort);
        oeffne("Liga B", "1999/00");
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 3);
}

TEST_F(AnsichtsKontextTest, AFailedReloadIsShownAsAnErrorAndTheContextIsGivenUp) {
    MeldungsRecorder meldungen;
    AnsichtsKontext kontext(AnsichtsKontext::Sofort);
    oeffne("Liga B", "1999/00");
    // Overwritten only after the context has started and Liga B is loaded, so the four bytes are
    // first met when beende reads Liga A again.
    schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), "kurz");

    kontext.beende();
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_FALSE(meldungen.letzterText().isEmpty());
    EXPECT_FALSE(kontext.aktiv());
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_TRUE(SaisonDaten.Saison.empty()) << "the season that cannot be read again is closed";

    // The context was given up despite the failure, so a second end must neither reload nor add
    // another message.
    kontext.beende();
    EXPECT_EQ(meldungen.anzahl(), 1u);
}

}  // namespace
