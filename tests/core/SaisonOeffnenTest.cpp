/*
 * Opens and closes whole seasons and checks the global model against the files on disk.
 * OeffneSaison finds a league by name in the loaded league list, sets LigaControl and fills the
 * season, club, matchday, squad and store globals; SchliesseSaison empties them again. One fixture
 * writes a small league and its round by hand, the other has TestLiga generate a league. Since
 * this state is global and outlives a test, marks are planted in it to prove that it is reset, and
 * each TearDown closes the season before its directory goes away.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/BitmapNamen.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using namespace testdaten;

// Every field of the context as one comparable text.
QString kontextText(const TLigaControl& lc) {
    // A field missing from this list could change without a test noticing, so a new field of the
    // context has to be added here as well.
    return QStringList{lc.LigaName.q(), lc.LigaExt.q(), lc.LandKuerzel.q(), lc.Saison.q(), lc.FlaggenBitmap,
                       lc.DatenPfad, lc.SpielerBilderPfad, lc.SchiedsrichterBilderPfad, lc.TrainerBilderPfad,
                       lc.ChampionBilderPfad, lc.StammLigaName.q(), lc.StammExt.q(), lc.StammPfad,
                       lc.RundenStammExt.q(), QString::number(lc.LetzterSpielplanSpieltag),
                       QString::number(lc.IstMeisterLiga), QString::number(lc.IstQualiLiga),
                       QString::number(lc.IstRundenliga), QString::number(lc.FrauenLiga),
                       QString::number(lc.JuniorenLiga), QString(QChar(lc.JuniorenKlasse))}
        .join(u'|');
}

// Leaves something in every global that opening a season resets.
void verschmutze() {
    // The high places matter: the test files fill only two clubs, twenty matchdays and one squad
    // entry, so marks at 200, 40 and 700 are not overwritten by loading and vanish only through a
    // real reset.
    Mannschaften[200].VereinsNummer = 55;
    Spieltage[40].Spieltagnummer = 40;
    Starttabelle[1].Siege = 5;
    SaisonDaten.AnzahlVereine = 99;
    Kader[700].KaderStatus = 'A';
    SpielerPuffer.SpielerStatus = 'A';
    SpielIndex.IndexStatus = 'A';
    Aufstellungen[1].Aufstellung.VereinsNummer = 9;
    Ereignisse[15].Detailart = 'T';
    SpielTrainer.Detailart = 'I';
    BitmapNamen[MeisterBitmap] = "MEISTERSCHALE";
    LigaControl.JuniorenLiga = 1;
}

QByteArray urteilSatz(std::uint8_t art, std::uint8_t spieltag, std::uint16_t verein) {
    // The 2 in byte 6 is the same in each record made here; the three parameters go to bytes 0, 1
    // and 2 to 3.
    return ByteBuilder(250).u8(0, art).u8(1, spieltag).u16(2, verein).u8(6, 2);
}

QByteArray zusatzSatz(std::uint16_t spiel, std::uint16_t heim) {
    // Each short text takes a length byte and two characters, so the one at 6 ends at byte 8 and
    // the next begins at 9.
    return ByteBuilder(130).u16(0, spiel).u8(2, 1).u16(4, heim).pstr(6, 2, "15").pstr(9, 2, "30");
}

class SaisonOeffnen : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        // Both leagues share one directory, and 003 names 002 as its base. The stored path has a
        // drive letter, yet the files are written to NORD below the program directory, so opening
        // has to map the one to the other.
        schreibeDateiBytes(
            basis(QStringLiteral("LIGA.DAT")),
            kopfSatz() + ligaSatz({.name = "Bundesliga Nord", .ext = "002", .modus = 'A', .datenPfad = "Z:\\NORD\\"}) +
                ligaSatz({.name = "Bundesliga Nord Aufstiegsrunde", .ext = "003", .modus = 'A',
                          .datenPfad = "Z:\\NORD\\", .stammExt = "002"}));
        // Comes before a season is opened, because OeffneSaison is given only a league name and a
        // season.
        ASSERT_TRUE(LadeLigaDat());

        // 1991/92 of the round: 34 matchdays, fixtures entered for 1 to 20.
        saison = saisonSatz("003", "1991/92", 34);
        schreibeDateiBytes(basis(QStringLiteral("NORD/1991-92C.003")), saison);
        for (std::uint8_t k = 1; k <= 20; ++k) {
            // Two games per matchday, numbered through the season: matchday 1 has games 1 and 2,
            // matchday 20 has 39 and 40.
            tage.push_back(spieltagSatz(k, "01081991", {{static_cast<std::uint16_t>(2 * k - 1), 300, 301, 1, 0, "", 1},
                                                        {static_cast<std::uint16_t>(2 * k), 302, 303, 0, 0, "", 0}}));
        }
        QByteArray e;
        for (const QByteArray& t : tage) e += t;
        schreibeDateiBytes(basis(QStringLiteral("NORD/1991-92E.003")), e);
        vereine = {mannschaftSatz(300, "Erster"), mannschaftSatz(301, "Zweiter")};
        // The clubs lie under the base league's extension 002, although the season belongs to 003.
        schreibeDateiBytes(basis(QStringLiteral("NORD/Mannschaft.002")), vereine[0] + vereine[1]);
        schreibeDateiBytes(basis(QStringLiteral("NORD/1991-92G.003")), urteilSatz(1, 3, 300));
        schreibeDateiBytes(basis(QStringLiteral("NORD/1991-92F.003")), zusatzSatz(1, 300));
        // The same club gets player 456 in the base league's squad and 123 in the round's own, so
        // the number loaded tells which of the two files was read.
        schreibeDateiBytes(basis(QStringLiteral("NORD/1991-92N.002")),
                           ByteBuilder(70).ch(0, 'A').u16(2, 300).u16(4, 456));
        schreibeDateiBytes(basis(QStringLiteral("NORD/1991-92N.003")),
                           ByteBuilder(70).ch(0, 'A').u16(2, 300).u16(4, 123));
        // 1992/93 of the same league: no matchdays yet, a squad of its own.
        schreibeDateiBytes(basis(QStringLiteral("NORD/1992-93C.003")), saisonSatz("003", "1992/93", 34));
        schreibeDateiBytes(basis(QStringLiteral("NORD/1992-93N.003")),
                           ByteBuilder(70).ch(0, 'A').u16(2, 301).u16(4, 789));
    }
    void TearDown() override {
        // Closing comes before the base class takes down the program directory. The bitmap names
        // are set back separately, since verschmutze() changes one of them and the table is shared
        // with later tests.
        SchliesseSaison();
        InitBitmapNamen();
        MitProgrammverzeichnis::TearDown();
    }

    // Has length 0 until SetUp assigns the real record, which the tests then compare with
    // SaisonDaten.
    ByteBuilder saison{0};
    std::vector<QByteArray> tage;
    std::vector<QByteArray> vereine;
};

TEST_F(SaisonOeffnen, RoundOfTheSplitSeasonLoadsEveryFileInOrderWithTheBaseLeaguesSquad) {
    verschmutze();
    ASSERT_TRUE(OeffneSaison("Bundesliga Nord Aufstiegsrunde", "1991/92"));

    EXPECT_EQ(LigaControl.LigaName.str(), "Bundesliga Nord Aufstiegsrunde");
    EXPECT_EQ(LigaControl.Saison.str(), "1991/92");
    EXPECT_EQ(LigaControl.StammExt.str(), "002");
    EXPECT_EQ(LigaControl.IstRundenliga, 1);
    EXPECT_EQ(LigaControl.RundenStammExt.str(), "002");
    // The last matchday with fixtures counts, not the 34 the season record announces.
    EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 20);
    EXPECT_EQ(LigaControl.JuniorenLiga, 0);

    EXPECT_EQ(bytesVon(SaisonDaten), saison.bytes());
    EXPECT_EQ(bytesVon(Mannschaften[1]), vereine[0]);
    EXPECT_EQ(bytesVon(Mannschaften[2]), vereine[1]);
    EXPECT_EQ(Mannschaften[200].VereinsNummer, 0);
    // The vector starts at 0 and the matchdays at 1, hence k - 1.
    for (long long k = 1; k <= 20; ++k) EXPECT_EQ(bytesVon(Spieltage[k]), tage[static_cast<std::size_t>(k - 1)]);
    for (long long k = 21; k <= 46; ++k) EXPECT_EQ(Spieltage[k].Spieltagnummer, 0) << k;
    // Player 456 comes from 1991-92N.002; 123 would mean that the round's own squad file had been
    // read.
    EXPECT_EQ(Kader[1].SpielerNummer, 456);
    EXPECT_EQ(Kader[700].KaderStatus, ' ');
    ASSERT_EQ(Sportgericht.Anzahl(), 1);
    EXPECT_EQ(bytesVon(Sportgericht.Eintrag(1)), urteilSatz(1, 3, 300));
    ASSERT_EQ(SpielplanZusatz.Anzahl(), 1);
    EXPECT_EQ(bytesVon(SpielplanZusatz.Eintrag(1)), zusatzSatz(1, 300));

    EXPECT_EQ(Starttabelle[1].Siege, 0);
    // The player buffer is reset to zero bytes throughout, whereas the status and kind characters
    // around it are reset to a space.
    EXPECT_EQ(bytesVon(SpielerPuffer), QByteArray(256, '\0'));
    EXPECT_EQ(Aufstellungen[1].Aufstellung.VereinsNummer, 0);
    EXPECT_EQ(Ereignisse[15].Detailart, ' ');
    EXPECT_EQ(SpielTrainer.Detailart, ' ');
    EXPECT_TRUE(BitmapNamen[MeisterBitmap].empty());
    EXPECT_EQ(BitmapNamen[GKarte].str(), "GKARTE");

    // Another season of the same league is no round: its own squad, nothing of the first left.
    ASSERT_TRUE(OeffneSaison("Bundesliga Nord Aufstiegsrunde", "1992/93"));
    // Both openings use the same league entry, so whether a league is a round has to be decided
    // anew for each season.
    EXPECT_EQ(LigaControl.IstRundenliga, 0);
    EXPECT_TRUE(LigaControl.RundenStammExt.empty());
    EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 0);
    EXPECT_EQ(Kader[1].SpielerNummer, 789);
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 0);
    EXPECT_EQ(Sportgericht.Anzahl(), 0);
    EXPECT_EQ(SpielplanZusatz.Anzahl(), 0);
}

TEST_F(SaisonOeffnen, AnUnknownLeagueOrNoSeasonChangesNothing) {
    ASSERT_TRUE(OeffneSaison("Bundesliga Nord", "1991/92"));  // a season without files opens empty
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 0);
    // Marks the state of the open season. They must survive both refused calls, which means that
    // name and season are checked before anything is reset.
    verschmutze();
    const QString vorher = kontextText(LigaControl);
    EXPECT_FALSE(OeffneSaison("Bundesliga Süd", "1991/92"));
    EXPECT_FALSE(OeffneSaison("Bundesliga Nord", ""));
    EXPECT_EQ(kontextText(LigaControl), vorher);
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 99);
    EXPECT_EQ(Kader[700].KaderStatus, 'A');
}

TEST_F(SaisonOeffnen, AnUnreadableSeasonFileLeavesNoSeasonOpen) {
    ASSERT_TRUE(OeffneSaison("Bundesliga Nord Aufstiegsrunde", "1991/92"));
    // 50 of 200 bytes are left. A missing season file opens as an empty season, but a file that is
    // present and too short throws.
    schreibeDateiBytes(basis(QStringLiteral("NORD/1992-93C.003")), saisonSatz("003", "1992/93", 34).bytes().left(50));
    EXPECT_THROW(OeffneSaison("Bundesliga Nord Aufstiegsrunde", "1992/93"), IoFehler);
    // The failed call must leave neither the season opened before it nor parts of the new one, so
    // callers have to treat an IoFehler as no season open.
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_TRUE(LigaControl.Saison.empty());
    EXPECT_TRUE(SaisonDaten.Saison.empty());
    EXPECT_EQ(Mannschaften[1].VereinsNummer, 0);
    EXPECT_EQ(Sportgericht.Anzahl(), 0);
    EXPECT_EQ(SpielplanZusatz.Anzahl(), 0);
}

// Everything opening loaded, as bytes.
struct Stand {
    QString kontext;
    QByteArray saisonDaten;
    QByteArray spieltage;
    QByteArray mannschaften;
    QByteArray kader;
    QByteArray urteile;
    QByteArray zusatz;

    static Stand jetzt() {
        // The values follow the order of the members above; the two stores start empty and are
        // added entry by entry below.
        Stand s{kontextText(LigaControl), bytesVon(SaisonDaten), bytesVon(Spieltage), bytesVon(Mannschaften),
                bytesVon(Kader), {}, {}};
        for (std::uint16_t i = 1; i <= Sportgericht.Anzahl(); ++i) s.urteile += bytesVon(Sportgericht.Eintrag(i));
        for (std::uint16_t nr = 1; nr <= 500; ++nr) {
            // Looked up by number from 1 to 500. A result with SpielNummer 0 means there is no
            // entry, so gaps are skipped and only real entries go into the comparison.
            const TSpielplanZusatzEintrag e = SpielplanZusatz.Eintrag(nr);
            if (e.SpielNummer != 0) s.zusatz += bytesVon(e);
        }
        return s;
    }
    // The defaulted comparison covers each member, so a member added to Stand is compared without
    // further work.
    bool operator==(const Stand&) const = default;
};

class GenerierteSaison : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        // This fixture has no program directory base class and must undo the globals itself. The
        // list keeps one blank element while the count is 0. The base path is cleared because the
        // temporary directory is deleted with the fixture, after TearDown.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

TEST_F(GenerierteSaison, OpenCloseAndOpenAgainGivesTheSameSeason) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 8, .seed = 3});
    const std::string& saison = liga.saisons[1];
    ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));

    // What was loaded is what the generator wrote.
    EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 14);
    // Eight clubs that meet twice need 2 * 7 = 14 matchdays of 4 games, which gives the 56 games
    // counted below.
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 8);
    for (std::size_t i = 0; i < liga.vereine.size(); ++i) {
        EXPECT_EQ(Mannschaften[static_cast<long long>(i) + 1].VereinsNummer, liga.vereine[i]);
        EXPECT_EQ(Mannschaften[static_cast<long long>(i) + 1].Name.q(), liga.vereinsNamen[i]);
    }
    int spiele = 0;
    for (const TestLiga::Spiel& s : liga.spiele) {
        // The generator's list covers both seasons, and only the second one is open.
        if (s.saison != saison) continue;
        ++spiele;
        // Game numbers run on through the season with four to a matchday: game 5 gives 4 % 4 + 1 =
        // 1, game 56 gives 55 % 4 + 1 = 4.
        const TSpielpaarung& p = Spieltage[s.spieltag].Paarungen[(s.spielnummer - 1) % 4 + 1];
        EXPECT_EQ(p.Spielnummer, s.spielnummer);
        EXPECT_EQ(p.HeimVerein, s.heim);
        EXPECT_EQ(p.GastVerein, s.gast);
        EXPECT_EQ(p.HeimTore, s.heimTore);
        EXPECT_EQ(p.GastTore, s.gastTore);
    }
    EXPECT_EQ(spiele, 56);
    // 18 players for each of 8 clubs fill places 1 to 144; place 145 is the first blank one.
    EXPECT_EQ(Kader[8 * 18].KaderStatus, 'A');
    EXPECT_EQ(Kader[8 * 18 + 1].KaderStatus, ' ');
    EXPECT_EQ(SpielplanZusatz.Anzahl(), 4);
    // Taken before the marks below are set, so it holds only what opening produced.
    const Stand geoeffnet = Stand::jetzt();

    // Closing clears the context, the season model and both stores.
    SpielerPuffer.SpielerStatus = 'A';
    // These buffers and detail lines are not part of Stand, so they are marked here and checked
    // one by one after closing.
    SpielIndex.IndexStatus = 'A';
    SpielIndex.Spielnummer = 12;
    Aufstellungen[2].Aufstellung.VereinsNummer = 3;
    BemerkungsZeilen[53].Detailart = 'B';
    VerschosseneElfmeter.Detailart = 'E';
    Starttabelle[6].Tore = 9;
    SchliesseSaison();
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_TRUE(LigaControl.Saison.empty());
    // The cleared flag is the text NONE, not an empty string like the other names.
    EXPECT_EQ(LigaControl.FlaggenBitmap, QStringLiteral("NONE"));
    EXPECT_TRUE(LigaControl.DatenPfad.isEmpty());
    EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 0);
    // 220 clubs of 120 bytes each, zero to the last byte.
    EXPECT_EQ(bytesVon(Mannschaften), QByteArray(120 * 220, '\0'));
    for (const TSpieltag& t : Spieltage) {
        EXPECT_EQ(t.Spieltagnummer, 0);
        EXPECT_EQ(t.Paarungen[1].HeimVerein, 0);
        EXPECT_EQ(t.Paarungen[1].Spielnummer, 0);
    }
    EXPECT_EQ(Starttabelle[6].Tore, 0);
    EXPECT_TRUE(SaisonDaten.Saison.empty());
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 0);
    EXPECT_EQ(SaisonDaten.VereinsNummern[1], 0);
    for (const TKaderEintrag& k : Kader) {
        // An empty squad place is marked by a space, not by a zero byte, so code that tests for 0
        // would take it as used.
        EXPECT_EQ(k.KaderStatus, ' ');
        EXPECT_EQ(k.SpielerNummer, 0);
    }
    EXPECT_EQ(bytesVon(SpielerPuffer), QByteArray(256, '\0'));
    EXPECT_EQ(SpielIndex.IndexStatus, ' ');
    EXPECT_EQ(SpielIndex.Spielnummer, 0);
    EXPECT_EQ(Aufstellungen[2].Aufstellung.VereinsNummer, 0);
    EXPECT_EQ(BemerkungsZeilen[53].Detailart, ' ');
    EXPECT_EQ(VerschosseneElfmeter.Detailart, ' ');
    EXPECT_EQ(Sportgericht.Anzahl(), 0);
    EXPECT_EQ(SpielplanZusatz.Anzahl(), 0);

    ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
    // Everything was cleared in between, so equality means the files alone are enough to rebuild
    // the season and that opening did not alter them in a way that shows.
    EXPECT_TRUE(Stand::jetzt() == geoeffnet);
}

// The availability flags of an opened generated season name the files the generator writes.
TEST_F(GenerierteSaison, AvailabilityFlagsOfAnOpenedSeason) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 9});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    PruefeDatenVerfuegbarkeit();
    std::vector<std::size_t> gesetzt;
    // Collecting by index gives an ascending list, so the expected names must stand in the order
    // of their values. A flag set in excess fails as well as a missing one.
    for (std::size_t i = 0; i < DatenVerfuegbarkeit.size(); ++i) {
        if (DatenVerfuegbarkeit[i] != 0) gesetzt.push_back(i);
    }
    EXPECT_EQ(gesetzt, (std::vector<std::size_t>{VerfuegbarDetails, VerfuegbarKader, VerfuegbarSpieltageLiga,
                                                 VerfuegbarKaderLiga, VerfuegbarSpieler, VerfuegbarSchiedsrichter,
                                                 VerfuegbarTrainer, VerfuegbarMeisterLigaImLand}));
    SchliesseSaison();
    // The files still lie in the temporary directory, so the flags must depend on an open season
    // and not just on what is on disk.
    PruefeDatenVerfuegbarkeit();
    EXPECT_EQ(DatenVerfuegbarkeit, TDatenVerfuegbarkeit{});
}

}  // namespace
