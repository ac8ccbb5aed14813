/*
 * Exercises the stack of league contexts and the one-level backups of the season record and the
 * clubs. A push stores only LigaControl; the pop brings that context back and reloads its season
 * from the files, so unsaved changes in memory are lost. The fixture provides Liga A with an open
 * season and Liga B with different figures, which makes leftovers of one visible in the other.
 * Stack, backups and season tables are global, so a test must leave them empty for the next one.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include <functional>
#include <gtest/gtest.h>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/TKaderEintrag.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

// Compares member by member because the context holds QString objects, whose own bytes are
// pointers and say nothing about equal text. A field added to TLigaControl has to be added here
// too, or a pop that loses it goes unnoticed.
void erwarteGleich(const TLigaControl& ist, const TLigaControl& soll) {
    EXPECT_EQ(bytesVon(ist.LigaName), bytesVon(soll.LigaName));
    EXPECT_EQ(bytesVon(ist.LigaExt), bytesVon(soll.LigaExt));
    EXPECT_EQ(bytesVon(ist.LandKuerzel), bytesVon(soll.LandKuerzel));
    EXPECT_EQ(bytesVon(ist.Saison), bytesVon(soll.Saison));
    EXPECT_EQ(ist.FlaggenBitmap, soll.FlaggenBitmap);
    EXPECT_EQ(ist.DatenPfad, soll.DatenPfad);
    EXPECT_EQ(ist.SpielerBilderPfad, soll.SpielerBilderPfad);
    EXPECT_EQ(ist.SchiedsrichterBilderPfad, soll.SchiedsrichterBilderPfad);
    EXPECT_EQ(ist.TrainerBilderPfad, soll.TrainerBilderPfad);
    EXPECT_EQ(ist.ChampionBilderPfad, soll.ChampionBilderPfad);
    EXPECT_EQ(bytesVon(ist.StammLigaName), bytesVon(soll.StammLigaName));
    EXPECT_EQ(bytesVon(ist.StammExt), bytesVon(soll.StammExt));
    EXPECT_EQ(ist.StammPfad, soll.StammPfad);
    EXPECT_EQ(bytesVon(ist.RundenStammExt), bytesVon(soll.RundenStammExt));
    EXPECT_EQ(ist.LetzterSpielplanSpieltag, soll.LetzterSpielplanSpieltag);
    EXPECT_EQ(ist.IstMeisterLiga, soll.IstMeisterLiga);
    EXPECT_EQ(ist.IstQualiLiga, soll.IstQualiLiga);
    EXPECT_EQ(ist.IstRundenliga, soll.IstRundenliga);
    EXPECT_EQ(ist.FrauenLiga, soll.FrauenLiga);
    EXPECT_EQ(ist.JuniorenLiga, soll.JuniorenLiga);
    EXPECT_EQ(ist.JuniorenKlasse, soll.JuniorenKlasse);
}

// Keeps the raw bytes of Liga A's files beside the files themselves, so a reloaded season can be
// compared byte for byte.
class LigaBackup : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        schreibeDateiBytes(basis(QStringLiteral("LIGA.DAT")),
                           kopfSatz() +
                               ligaSatz({.name = "Liga A", .ext = "001", .datenPfad = "Z:\\A\\",
                                         .spielerPfad = "Z:\\A\\SPIELER", .junioren = 1, .klasse = 'C'}) +
                               ligaSatz({.name = "Liga B", .ext = "002", .land = "AUT", .modus = 'Q',
                                         .datenPfad = "Z:\\B\\", .frauen = 1}));
        ASSERT_TRUE(LadeLigaDat());

        saisonA = saisonSatz("001", "2003/04", 3);
        tageA = {spieltagSatz(1, "01082003", {{1, 1, 2, 1, 0, "01082003", 1}}),
                 spieltagSatz(2, "08082003", {{2, 2, 1, 3, 3, "08082003", 1}}),
                 spieltagSatz(3, "15082003", {{3, 1, 2, 0, 0, "", 0}})};
        vereineA = {mannschaftSatz(1, "Erster A"), mannschaftSatz(2, "Zweiter A")};
        schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), saisonA);
        schreibeDateiBytes(basis(QStringLiteral("A/2003-04E.001")), tageA[0] + tageA[1] + tageA[2]);
        schreibeDateiBytes(basis(QStringLiteral("A/Mannschaft.001")), vereineA[0] + vereineA[1]);

        QByteArray tageB;
        // Five matchdays against three in Liga A: if a reload did not clear the table first, slots
        // 4 and 5 would still show Liga B.
        for (std::uint8_t k = 1; k <= 5; ++k) tageB += spieltagSatz(k, "01011999", {{k, 7, 8, 1, 1, "", 1}});
        ByteBuilder saisonB = saisonSatz("002", "1999/00", 5);
        // Byte 12 is read back as AnzahlVereine. It is 10 for 1999/00 and 12 for 2000/01, which
        // tells the two seasons of Liga B apart.
        saisonB.u8(12, 10);
        schreibeDateiBytes(basis(QStringLiteral("B/1999-00C.002")), saisonB);
        schreibeDateiBytes(basis(QStringLiteral("B/1999-00E.002")), tageB);
        ByteBuilder saisonB2 = saisonSatz("002", "2000/01", 5);
        saisonB2.u8(12, 12);
        schreibeDateiBytes(basis(QStringLiteral("B/2000-01C.002")), saisonB2);
        // Three clubs against two in Liga A, so slot 3 reveals clubs left over from the other
        // league.
        schreibeDateiBytes(basis(QStringLiteral("B/Mannschaft.002")),
                           mannschaftSatz(7, "Erster B") + mannschaftSatz(8, "Zweiter B") + mannschaftSatz(9, "Dritter B"));

        // The open season: Liga A 2003/04.
        WaehleLiga("Liga A");
        // Has to follow WaehleLiga, which empties the season fields. The values set here differ
        // from the cleared ones, so a pop that failed to restore them would be seen.
        LigaControl.Saison = "2003/04";
        LigaControl.LetzterSpielplanSpieltag = 3;
        LigaControl.IstRundenliga = 1;
        LigaControl.RundenStammExt = "009";
        LadeOffeneSaisonNeu();
        ASSERT_EQ(bytesVon(SaisonDaten), saisonA.bytes());
    }

    // Drains whatever a failed test left behind. This comes before the base class cleans up,
    // because each pop may still read season files below the program directory.
    void TearDown() override {
        while (LigaControlTiefe() > 0) PopLigaControl();
        // Restoring also releases the backup; without one the call just returns false.
        StelleSaisonDatenWiederHer();
        StelleMannschaftenWiederHer();
        MitProgrammverzeichnis::TearDown();
    }

    // Follows the order the module needs: the choice clears the season, then the season is named,
    // then the files are loaded from the context.
    void oeffne(std::string_view liga, std::string_view saison) {
        WaehleLiga(liga);
        LigaControl.Saison = saison;
        LadeOffeneSaisonNeu();
    }

    // The season model holds Liga A 2003/04 exactly as its files have it.
    void erwarteSaisonA() const {
        EXPECT_EQ(bytesVon(SaisonDaten), saisonA.bytes());
        EXPECT_EQ(bytesVon(Mannschaften[1]), vereineA[0]);
        EXPECT_EQ(bytesVon(Mannschaften[2]), vereineA[1]);
        // The slot behind the last club must be all zero bytes, not the third club of Liga B.
        EXPECT_EQ(bytesVon(Mannschaften[3]), QByteArray(120, '\0'));
        // Matchdays count from 1 in the table and from 0 in the vector, hence k - 1.
        for (long long k = 1; k <= 3; ++k) EXPECT_EQ(bytesVon(Spieltage[k]), tageA[k - 1]) << k;
        EXPECT_EQ(Spieltage[4].Spieltagnummer, 0);
        EXPECT_EQ(Spieltage[4].Paarungen[1].HeimVerein, 0);
    }

    ByteBuilder saisonA{0};
    std::vector<QByteArray> tageA, vereineA;
};

TEST_F(LigaBackup, PopRestoresTheContextFieldByFieldAndReloadsTheOpenSeasonFromItsFiles) {
    const TLigaControl vorher = LigaControl;
    SaisonDaten.AnzahlVereine = 99;  // only in memory: the reload takes the file's value

    ASSERT_TRUE(PushLigaControl());
    EXPECT_EQ(LigaControlTiefe(), 1);
    oeffne("Liga B", "1999/00");
    // These checks make sure that Liga B really replaced the data; otherwise the comparison after
    // the pop would prove nothing.
    ASSERT_EQ(SaisonDaten.AnzahlVereine, 10);
    ASSERT_EQ(Mannschaften[3].VereinsNummer, 9);
    ASSERT_EQ(Spieltage[5].Spieltagnummer, 5);
    EXPECT_EQ(LigaControl.IstQualiLiga, 1);

    ASSERT_TRUE(PopLigaControl());
    EXPECT_EQ(LigaControlTiefe(), 0);
    erwarteGleich(LigaControl, vorher);
    erwarteSaisonA();
    EXPECT_EQ(Spieltage[5].Spieltagnummer, 0);
}

TEST_F(LigaBackup, NestedPushesArePoppedInTurn) {
    const TLigaControl kontextA = LigaControl;
    ASSERT_TRUE(PushLigaControl());
    oeffne("Liga B", "1999/00");
    const TLigaControl kontextB = LigaControl;

    ASSERT_TRUE(PushLigaControl());
    EXPECT_EQ(LigaControlTiefe(), 2);
    // Same league, other season: the first pop must go from 12 clubs back to 10, which shows that
    // the season is reloaded even when the league stays the same.
    oeffne("Liga B", "2000/01");
    ASSERT_EQ(SaisonDaten.AnzahlVereine, 12);

    ASSERT_TRUE(PopLigaControl());
    EXPECT_EQ(LigaControlTiefe(), 1);
    erwarteGleich(LigaControl, kontextB);
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 10);
    EXPECT_EQ(Mannschaften[3].VereinsNummer, 9);

    ASSERT_TRUE(PopLigaControl());
    EXPECT_EQ(LigaControlTiefe(), 0);
    erwarteGleich(LigaControl, kontextA);
    erwarteSaisonA();
}

TEST_F(LigaBackup, PopWithoutAnOpenSeasonLeavesTheSeasonDataCleared) {
    // Pushes a context without a league. The pop then has nothing to reload and must still remove
    // the Liga A data opened in between.
    ClearLigaControl();
    ASSERT_TRUE(PushLigaControl());
    oeffne("Liga A", "2003/04");
    ASSERT_TRUE(PopLigaControl());
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_TRUE(SaisonDaten.Saison.empty());
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 0);
    EXPECT_EQ(SaisonDaten.VereinsNummern[1], 0);
    EXPECT_EQ(SaisonDaten.VereinsStatus[1], ' ');
    EXPECT_EQ(Mannschaften[1].VereinsNummer, 0);
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 0);
}

TEST_F(LigaBackup, CallerErrorsOnTheStackAreRefusedWithoutHarm) {
    // Pop on an empty stack: nothing changes.
    const TLigaControl vorher = LigaControl;
    // Differs from the file, so the value would be lost if the refused pop reloaded the season
    // anyway.
    SaisonDaten.AnzahlVereine = 99;
    EXPECT_FALSE(PopLigaControl());
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 99);
    erwarteGleich(LigaControl, vorher);

    // At most 255 contexts; each pop gives back its own.
    for (int i = 1; i <= MaxLigaControlTiefe; ++i) {
        // Numbers each context by its depth. The highest value, 255, still fits into the 8-bit
        // field.
        LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(i);
        ASSERT_TRUE(PushLigaControl()) << i;
    }
    // Changes the live context so the first pop has to bring back 255; the refused push must not
    // store this 0.
    LigaControl.LetzterSpielplanSpieltag = 0;
    EXPECT_FALSE(PushLigaControl());
    EXPECT_EQ(LigaControlTiefe(), MaxLigaControlTiefe);
    for (int i = MaxLigaControlTiefe; i >= 1; --i) {
        ASSERT_TRUE(PopLigaControl()) << i;
        ASSERT_EQ(LigaControl.LetzterSpielplanSpieltag, i);
    }
    EXPECT_FALSE(PopLigaControl());
    EXPECT_EQ(LigaControlTiefe(), 0);
    // The 99 set at the start is gone, because every successful pop read the season record from
    // its file again.
    erwarteSaisonA();
}

// A file of the open season that can no longer be read when a view gives the season back:
// the season is closed, so that nothing of it, half loaded, nor the other season's rulings and
// fixture extras stay behind under its name.
TEST_F(LigaBackup, AFailedReloadClosesTheSeasonAndReachesTheCaller) {
    ByteBuilder urteil(250);
    // A ruling on matchday 3 for club 7, the first club of Liga B. It must be in memory before the
    // pop, so that its absence afterwards means something.
    urteil.u8(0, 1).u8(1, 3).u16(2, 7).u8(6, 2);
    schreibeDateiBytes(basis(QStringLiteral("B/1999-00G.002")), urteil);
    ByteBuilder zusatz(130);
    // Kick-off texts "15" and "30" for match 2, the number that AnstossText is asked for below.
    zusatz.u16(0, 2).u8(2, 2).u16(4, 2).pstr(6, 2, "15").pstr(9, 2, "30");
    schreibeDateiBytes(basis(QStringLiteral("B/1999-00F.002")), zusatz);
    struct Fall {
        const char* was;
        std::function<void()> verderbe;
    };
    const QString spieltage = basis(QStringLiteral("A/2003-04E.001"));
    const Fall faelle[] = {
        {"the season record cut short", [&] { schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), "kurz"); }},
        {"the matchday file no longer readable",
         [&] { ASSERT_EQ(::chmod(QFile::encodeName(spieltage).constData(), 0), 0); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Repairs the damage of the previous case, since Liga A has to open properly before it is
        // pushed.
        schreibeDateiBytes(basis(QStringLiteral("A/2003-04C.001")), saisonA.bytes());
        ::chmod(QFile::encodeName(spieltage).constData(), 0644);
        oeffne("Liga A", "2003/04");
        ASSERT_TRUE(PushLigaControl());
        oeffne("Liga B", "1999/00");
        ASSERT_EQ(Sportgericht.Anzahl(), 1);
        // The files are damaged only after the push and the switch to Liga B, so the first read
        // that can fail is the one inside the pop.
        f.verderbe();

        // Opens the directories from A up to the temporary one for other users. Otherwise the pop
        // could fail on a directory and never reach the damaged file.
        for (QString d = basis(QStringLiteral("A")); d.startsWith(tmp.path()); d = QFileInfo(d).absolutePath()) {
            ::chmod(QFile::encodeName(d).constData(), 0755);
        }
        bool gemeldet = false;
        {
            // Mode 0 does not keep root from reading a file, so the pop runs within the scope of
            // this guard, which ends before the checks.
            AlsGewoehnlicherBenutzer benutzer;
            try {
                PopLigaControl();
            } catch (const IoFehler&) {
                gemeldet = true;
            }
        }
        EXPECT_TRUE(gemeldet);
        // The entry is taken off the stack although the reload threw, so a caller must not pop a
        // second time for the same push.
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_TRUE(LigaControl.LigaName.empty());
        EXPECT_TRUE(LigaControl.Saison.empty());
        EXPECT_TRUE(SaisonDaten.Saison.empty());
        EXPECT_EQ(Mannschaften[1].VereinsNummer, 0);
        EXPECT_EQ(Spieltage[1].Spieltagnummer, 0);
        EXPECT_EQ(Sportgericht.Anzahl(), 0);
        EXPECT_TRUE(SpielplanZusatz.AnstossText(2).isEmpty());
    }
    ::chmod(QFile::encodeName(spieltage).constData(), 0644);
}

TEST_F(LigaBackup, SingleLevelBackupsOfTheSeasonRecordAndTheClubs) {
    SichereSaisonDaten();
    SaisonDaten.AnzahlVereine = 1;
    SichereSaisonDaten();  // a second save replaces the first
    SaisonDaten.AnzahlVereine = 2;
    ASSERT_TRUE(StelleSaisonDatenWiederHer());
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 1);
    SaisonDaten.AnzahlVereine = 3;
    EXPECT_FALSE(StelleSaisonDatenWiederHer());  // released by the restore
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 3);

    SichereMannschaften();
    ClearMannschaften();
    // A slot that was empty when saved: it must return to 0, which shows that the whole table is
    // replaced and not only the filled clubs.
    Mannschaften[220].VereinsNummer = 5;
    ASSERT_TRUE(StelleMannschaftenWiederHer());
    EXPECT_EQ(bytesVon(Mannschaften[1]), vereineA[0]);
    EXPECT_EQ(bytesVon(Mannschaften[2]), vereineA[1]);
    EXPECT_EQ(Mannschaften[220].VereinsNummer, 0);
    Mannschaften[1].VereinsNummer = 77;
    EXPECT_FALSE(StelleMannschaftenWiederHer());
    EXPECT_EQ(Mannschaften[1].VereinsNummer, 77);
}

}  // namespace

namespace {

// The squad of the open season comes back with the pop; a promotion or relegation round
// takes the squad file of its base league.
TEST_F(LigaBackup, PopReloadsTheSquadAlsoOfARoundLeagueFromItsBaseLeague) {
    ByteBuilder eintrag(70);
    // The status stands at byte 0 and the player number at byte 4, so the reload must yield 'A'
    // and 123.
    eintrag.ch(0, 'A').u16(2, 7).u16(4, 123);
    schreibeDateiBytes(basis(QStringLiteral("A/2003-04N.001")), eintrag);
    // SetUp marks the season as a round; switched off here, the squad comes from the league's own
    // extension 001.
    LigaControl.IstRundenliga = 0;
    ASSERT_TRUE(PushLigaControl());
    // Exists only in memory and must give way to the 123 from the file.
    Kader[1].SpielerNummer = 999;
    ASSERT_TRUE(PopLigaControl());
    EXPECT_EQ(Kader[1].KaderStatus, 'A');
    EXPECT_EQ(Kader[1].SpielerNummer, 123);

    ByteBuilder rundenEintrag(70);
    rundenEintrag.ch(0, 'A').u16(2, 8).u16(4, 456);
    // The file with extension 001 still holds player 123, so 456 can only come from the base
    // league's extension 005. Both files lie in the same directory.
    schreibeDateiBytes(basis(QStringLiteral("A/2003-04N.005")), rundenEintrag);
    LigaControl.IstRundenliga = 1;
    LigaControl.RundenStammExt = "005";
    ASSERT_TRUE(PushLigaControl());
    ASSERT_TRUE(PopLigaControl());
    EXPECT_EQ(Kader[1].SpielerNummer, 456);
    EXPECT_EQ(Kader[2].KaderStatus, ' ');
}

}  // namespace

namespace {

TEST_F(LigaBackup, PopReopensTheRulingsAndFixtureExtrasOfTheOpenSeason) {
    ByteBuilder urteil(250);
    urteil.u8(0, 1).u8(1, 3).u16(2, 1).u8(6, 2);  // points deduction on matchday 3 for club 1
    // Written after SetUp loaded the season, so the ruling and the fixture extra first reach
    // memory through the pop.
    schreibeDateiBytes(basis(QStringLiteral("A/2003-04G.001")), urteil);
    ByteBuilder zusatz(130);
    zusatz.u16(0, 2).u8(2, 2).u16(4, 2).pstr(6, 2, "15").pstr(9, 2, "30");
    schreibeDateiBytes(basis(QStringLiteral("A/2003-04F.001")), zusatz);

    LigaControl.IstRundenliga = 0;
    ASSERT_TRUE(PushLigaControl());
    oeffne("Liga B", "1999/00");
    // Liga B has no rulings file in this test, so the entry found after the pop belongs to Liga A.
    EXPECT_EQ(Sportgericht.Anzahl(), 0);
    ASSERT_TRUE(PopLigaControl());
    ASSERT_EQ(Sportgericht.Anzahl(), 1);
    EXPECT_EQ(Sportgericht.Eintrag(1).Spieltag, 3);
    // Put together from the two stored texts "15" and "30".
    EXPECT_EQ(SpielplanZusatz.AnstossText(2), QStringLiteral("15:30 Uhr"));
}

}  // namespace
