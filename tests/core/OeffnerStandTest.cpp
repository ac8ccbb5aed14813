/*
 * Checks that OeffnerStand gives an opener back what it held when a window opened over it has
 * moved the shared globals: the LigaControl context, SaisonDaten, SaisonSpieler and SpielerPuffer.
 * The fixture opens Liga A, the tests change records in memory without saving, and the guard ends
 * either by gibZurueck() or by leaving its scope. What comes back depends on the files: a season
 * record written meanwhile is read again, while other changes leave the opener's unsaved values in
 * place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/OeffnerStand.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "core/TSportgerichtClass.h"
#include "LigaTestdaten.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

// Liga A 2003/04 open (3 matchdays); the window opened meanwhile may look into Liga B 1999/00
// (5 matchdays) or write files of Liga A.
class OeffnerStandTest : public MitProgrammverzeichnis {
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

    // The stack of contexts outlives a test, so what a failed case left on it is popped here;
    // otherwise the depth check of a later test would start above 0.
    void TearDown() override {
        while (LigaControlTiefe() > 0) PopLigaControl();
        MitProgrammverzeichnis::TearDown();
    }

    // League and season go into LigaControl first, because LadeOffeneSaisonNeu() takes no
    // arguments.
    static void oeffne(std::string_view liga, std::string_view saison) {
        WaehleLiga(liga);
        LigaControl.Saison = saison;
        LadeOffeneSaisonNeu();
    }
};

// What the window does, and what the opener finds afterwards: its own season record (with the
// change it has not saved: 4 kicked-off matchdays) or the one the window wrote (6).
struct Fall {
    const char* name;
    std::function<void()> fenster;
    int spieltage;
};

TEST_F(OeffnerStandTest, TheOpenerFindsWhatItHeldButForTheFilesTheWindowWrote) {
    const std::vector<Fall> faelle{
        {"changes nothing", [] {}, 4},
        {"opens another league without a guard", [] { oeffne("Liga B", "1999/00"); }, 4},
        {"looks into another league and leaves its context on the stack",
         [] {
             // Nothing pops this context, so the depth of 0 expected below shows that the guard
             // unwinds it.
             PushLigaControl();
             oeffne("Liga B", "1999/00");
         },
         4},
        {"reads the open season again", [] { LadeOffeneSaisonNeu(); }, 4},
        // Another file of the open season written: the season record the opener changed stays.
        {"writes the rulings",
         [this] { schreibeDateiBytes(basis(QStringLiteral("A/2003-04G.001")), QByteArray()); }, 4},
        {"writes the season record",
         [this] { schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), saisonSatz("001", "2003/04", 6)); }, 6},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MeldungsRecorder meldungen;
        schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), saisonSatz("001", "2003/04", 3));
        oeffne("Liga A", "2003/04");
        // Memory now says 4 and the file 3, so the final value tells a restored record from one
        // read again.
        SaisonDaten.AnzahlSpieltage = 4;
        SaisonSpieler[1].SpielerNummer = 17;
        SpielerPuffer.SpielerNummer = 9;
        {
            // The guard must be built after 17 and 9 are set and before 38 and 12 overwrite them.
            OeffnerStand stand;
            SaisonSpieler[1].SpielerNummer = 38;
            SpielerPuffer.SpielerNummer = 12;
            fall.fenster();
            stand.gibZurueck();
        }
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_EQ(LigaControl.LigaName.str(), "Liga A");
        EXPECT_EQ(LigaControl.Saison.str(), "2003/04");
        EXPECT_EQ(SaisonDaten.AnzahlSpieltage, fall.spieltage);
        EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 17);
        EXPECT_EQ(SpielerPuffer.SpielerNummer, 9);
        EXPECT_EQ(meldungen.anzahl(), 0u);
    }
}

TEST_F(OeffnerStandTest, ASeasonFileTheWindowLeftUnreadableIsShownAndTheSeasonClosed) {
    MeldungsRecorder meldungen;
    {
        // Without gibZurueck(), the destructor does the work and reports the file.
        const OeffnerStand stand;
        schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), "kurz");
    }
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_TRUE(SaisonDaten.Saison.empty());
}

}  // namespace
