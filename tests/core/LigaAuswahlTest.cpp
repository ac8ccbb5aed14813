/*
 * Checks how choosing a league by name or by extension fills the global LigaControl from the index
 * held in LigaListe. The fixture writes a small LIGA.DAT with a few directories, loads it and
 * leaves stale values in LigaControl, so that a field the choice forgets shows up as a failure.
 * Tests then make a choice and compare the context, and some go on to load clubs or season files
 * through the directories it now names. The index must be loaded before a choice, and a season
 * must be set after it, because the choice empties the season fields.
 */
#include <QDir>
#include <gtest/gtest.h>

#include <array>

#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/TSaisonDaten.h"
#include "LigaTestdaten.h"
#include "support/Ruecksetzberichte.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

// The four leagues cover one case each: own club files, club files borrowed from another league, a
// link to an extension that no league has, and a second league with an already used name. Paths on
// Z: map to the program directory, while paths on D: map to nothing.
class LigaAuswahl : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/BundesLiga")));
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/Regional")));
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Bilder/Spieler")));
        schreibeDateiBytes(basis(QStringLiteral("bmp/brd.bmp")), "BM");
        // Holds a single club, so a later count of 1 and the name "Stamm" show that exactly this
        // file was read.
        schreibeDateiBytes(basis(QStringLiteral("Daten/BundesLiga/Mannschaft.001")), mannschaftSatz(1, "Stamm"));
        // Record order fixes the positions in LigaListe: the header is record 0, so Oberliga ends
        // up at index 3, which later tests modify directly. Extension 001 must stay ahead of 002,
        // since the lookup by a shared name has to find the first.
        schreibeDateiBytes(
            basis(QStringLiteral("LIGA.DAT")),
            kopfSatz() +
                ligaSatz({.name = "Bundesliga", .ext = "001", .datenPfad = "z:\\daten\\bundesliga\\",
                          .spielerPfad = "Z:\\BILDER\\SPIELER", .schiriPfad = "Z:\\BILDER\\SCHIRI\\",
                          .trainerPfad = "", .championPfad = "D:\\POKALE", .junioren = 1, .klasse = 'B'}) +
                ligaSatz({.name = "Regionalliga", .ext = "017", .land = "DDR", .modus = 'Q',
                          .datenPfad = "Z:\\DATEN\\REGIONAL\\", .stammExt = "001", .frauen = 1}) +
                ligaSatz({.name = "Oberliga", .ext = "023", .land = "AUT", .modus = 'A',
                          .datenPfad = "D:\\LIGEN\\OBERLIGA\\", .stammExt = "099"}) +
                ligaSatz({.name = "Bundesliga", .ext = "002", .modus = ' '}));
        ASSERT_TRUE(LadeLigaDat());
        // A context left over from before: every field must be set anew.
        LigaControl.Saison = "1999/00";
        LigaControl.LetzterSpielplanSpieltag = 9;
        LigaControl.IstRundenliga = 1;
        LigaControl.RundenStammExt = "005";
        LigaControl.StammPfad = QStringLiteral("/alt/");
    }

    // Meaningful because SetUp stored a value in each of these four fields. A choice of league
    // therefore has to drop the season that was open before it.
    static void erwarteOhneSaison() {
        EXPECT_TRUE(LigaControl.Saison.empty());
        EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 0);
        EXPECT_EQ(LigaControl.IstRundenliga, 0);
        EXPECT_TRUE(LigaControl.RundenStammExt.empty());
    }
};

TEST_F(LigaAuswahl, ALeagueWithItsOwnFilesBecomesCurrentWithNativeDirectories) {
    WaehleLiga("Bundesliga");
    const TLigaControl& lc = LigaControl;
    EXPECT_EQ(lc.LigaName, "Bundesliga");
    EXPECT_EQ(lc.LigaExt, "001");  // the first league of that name
    EXPECT_EQ(lc.LandKuerzel, "BRD");
    // Stored as "z:\daten\bundesliga\" but found on disk as Daten/BundesLiga, so the result must
    // carry the spelling of the disk and forward slashes.
    EXPECT_EQ(lc.DatenPfad, basis(QStringLiteral("Daten/BundesLiga/")));
    EXPECT_EQ(lc.StammExt, "001");
    EXPECT_EQ(lc.StammLigaName, "Bundesliga");
    EXPECT_EQ(lc.StammPfad, lc.DatenPfad);
    EXPECT_EQ(lc.FlaggenBitmap, basis(QStringLiteral("bmp/brd.bmp")));
    EXPECT_EQ(lc.IstMeisterLiga, 1);
    EXPECT_EQ(lc.IstQualiLiga, 0);
    EXPECT_EQ(lc.FrauenLiga, 0);
    EXPECT_EQ(lc.JuniorenLiga, 1);
    EXPECT_EQ(lc.JuniorenKlasse, 'B');
    // Picture directories end in a separator; one that is not stored stays without directory.
    EXPECT_EQ(lc.SpielerBilderPfad, basis(QStringLiteral("Bilder/Spieler/")));
    // No SCHIRI directory exists. The part that does exist takes the spelling on disk (Bilder),
    // and the rest keeps the stored one (SCHIRI).
    EXPECT_EQ(lc.SchiedsrichterBilderPfad, basis(QStringLiteral("Bilder/SCHIRI/")));
    EXPECT_EQ(lc.TrainerBilderPfad, QString());
    EXPECT_EQ(lc.ChampionBilderPfad, QString());  // another drive names no directory here
    erwarteOhneSaison();
    EXPECT_EQ(LadeMannschaften(), 1);
}

TEST_F(LigaAuswahl, ALinkedLeagueUsesTheClubFilesOfTheOtherLeague) {
    WaehleLiga("Regionalliga");
    const TLigaControl& lc = LigaControl;
    EXPECT_EQ(lc.LigaExt, "017");
    EXPECT_EQ(lc.DatenPfad, basis(QStringLiteral("Daten/Regional/")));
    EXPECT_EQ(lc.StammExt, "001");
    EXPECT_EQ(lc.StammLigaName, "Bundesliga");
    EXPECT_EQ(lc.StammPfad, basis(QStringLiteral("Daten/BundesLiga/")));
    EXPECT_EQ(lc.FlaggenBitmap, QStringLiteral("NONE"));  // no BMP/DDR.BMP
    EXPECT_EQ(lc.IstMeisterLiga, 0);
    EXPECT_EQ(lc.IstQualiLiga, 1);
    EXPECT_EQ(lc.FrauenLiga, 1);
    EXPECT_EQ(lc.JuniorenKlasse, '\0');  // never set in the record
    // Daten/Regional holds no club file, so the one club can only come from the directory of the
    // linked league.
    ASSERT_EQ(LadeMannschaften(), 1);
    EXPECT_EQ(Mannschaften[1].Name, "Stamm");
}

// Runs each choice twice, once in full and once without pictures, and expects equal results
// outside the picture fields. The four cases reach both lookups, by name and by extension, with
// own files, with a link and with an unresolved link.
TEST_F(LigaAuswahl, WithoutPicturesEverythingButThePictureDirectoriesAndTheFlagIsSet) {
    struct Fall {
        const char* wert;
        bool nachExt;
    };
    for (const Fall& f : std::array{Fall{"Bundesliga", false}, Fall{"017", true}, Fall{"023", true},
                                    Fall{"Regionalliga", false}}) {
        const auto waehle = [&f](LigaWahl wahl) {
            // Without this reset the second choice could leave StammPfad alone and still pass,
            // because the full choice just before it had stored the right value.
            LigaControl.StammPfad = QStringLiteral("/alt/");
            if (f.nachExt) WaehleLigaNachExt(f.wert, wahl);
            else WaehleLiga(f.wert, wahl);
        };
        waehle(LigaWahl::Ganz);
        // Must be a copy: the next choice overwrites LigaControl, and a reference would then
        // compare the context with itself.
        const TLigaControl ganz = LigaControl;
        waehle(LigaWahl::OhneBilder);
        const TLigaControl& lc = LigaControl;
        EXPECT_EQ(lc.LigaName, ganz.LigaName) << f.wert;
        EXPECT_EQ(lc.LigaExt, ganz.LigaExt) << f.wert;
        EXPECT_EQ(lc.LandKuerzel, ganz.LandKuerzel) << f.wert;
        EXPECT_EQ(lc.DatenPfad, ganz.DatenPfad) << f.wert;
        EXPECT_EQ(lc.StammLigaName, ganz.StammLigaName) << f.wert;
        EXPECT_EQ(lc.StammExt, ganz.StammExt) << f.wert;
        EXPECT_EQ(lc.StammPfad, ganz.StammPfad) << f.wert;
        EXPECT_EQ(lc.IstMeisterLiga, ganz.IstMeisterLiga) << f.wert;
        EXPECT_EQ(lc.IstQualiLiga, ganz.IstQualiLiga) << f.wert;
        EXPECT_EQ(lc.FrauenLiga, ganz.FrauenLiga) << f.wert;
        EXPECT_EQ(lc.JuniorenLiga, ganz.JuniorenLiga) << f.wert;
        EXPECT_EQ(lc.JuniorenKlasse, ganz.JuniorenKlasse) << f.wert;
        EXPECT_TRUE(lc.SpielerBilderPfad.isEmpty() && lc.SchiedsrichterBilderPfad.isEmpty() &&
                    lc.TrainerBilderPfad.isEmpty() && lc.ChampionBilderPfad.isEmpty())
            << f.wert;
        EXPECT_EQ(lc.FlaggenBitmap, QStringLiteral("NONE")) << f.wert;
        erwarteOhneSaison();
    }
    // The loop ends on Regionalliga, whose link leads to extension 001 and its one club.
    EXPECT_EQ(LadeMannschaften(), 1) << "the club file of the league the last one links to";
}

TEST_F(LigaAuswahl, ALinkToAnUnknownLeagueAndADirectoryOnAnotherDriveFindNothing) {
    WaehleLigaNachExt("023");
    EXPECT_EQ(LigaControl.LigaName, "Oberliga");
    EXPECT_EQ(LigaControl.DatenPfad, QString());
    // The extension is kept as stored even though no league has it; only the name and directory
    // that depend on finding that league stay empty.
    EXPECT_EQ(LigaControl.StammExt, "099");
    EXPECT_TRUE(LigaControl.StammLigaName.empty());
    EXPECT_TRUE(LigaControl.StammPfad.isEmpty());
    EXPECT_EQ(LadeMannschaften(), 0);
}

// Started from a directory that happens to hold "D:/LIGEN/OBERLIGA", the program neither reads
// the season files lying there nor writes any into it.
TEST_F(LigaAuswahl, ADirectoryOnAnotherDriveIsNeitherReadNorWrittenBelowTheWorkingDirectory) {
    const QString arbeit = tmp.path() + QStringLiteral("/Start");
    // A colon is an ordinary character in a Unix file name, so "D:/LIGEN/OBERLIGA/" used
    // unresolved would be a relative path and would hit this directory.
    const QString fremd = arbeit + QStringLiteral("/D:/LIGEN/OBERLIGA/");
    ASSERT_TRUE(QDir().mkpath(fremd));
    schreibeDateiBytes(fremd + QStringLiteral("1999-00C.023"), saisonSatz("023", "1999/00", 34).bytes());
    // The working directory belongs to the whole process, so it is put back before the checks and
    // before other tests run.
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(arbeit));

    WaehleLigaNachExt("023");
    LigaControl.Saison = "1999/00";
    nullen(SaisonDaten);
    const bool gelesen = LadeSaisonDaten("1999/00", "023", LigaControl.DatenPfad);
    // Gives the save a complete record that matches the context, so a refusal comes from the empty
    // directory and not from empty data.
    SaisonDaten = satz<TSaisonDaten>(saisonSatz("023", "1999/00", 34).bytes());
    const bool geschrieben = SpeichereSaisonDaten();
    // The first save would have replaced the file lying there; with a new season the second would
    // have had to create one. Both ways of writing are covered.
    LigaControl.Saison = "2000/01";
    SaisonDaten.Saison = "2000/01";
    const bool neuGeschrieben = SpeichereSaisonDaten();
    QDir::setCurrent(vorher);

    EXPECT_FALSE(gelesen);
    EXPECT_FALSE(geschrieben);
    EXPECT_FALSE(neuGeschrieben);
    EXPECT_EQ(QDir(fremd).entryList(QDir::Files), QStringList{QStringLiteral("1999-00C.023")});
}

// Only the capital letters M and Q set a flag; 'A', a blank and a lower-case 'm' leave both at 0.
TEST_F(LigaAuswahl, SeasonEndModeGivesTheChampionAndQualifierFlags) {
    const std::tuple<char, int, int> faelle[] = {{'M', 1, 0}, {'Q', 0, 1}, {'A', 0, 0}, {' ', 0, 0}, {'m', 0, 0}};
    for (const auto& [modus, meister, quali] : faelle) {
        // Changed in memory alone, without saving, which works because the choice reads LigaListe
        // and not the file. Index 3 is the league with extension 023.
        LigaListe[3].SaisonendeModus = modus;
        WaehleLigaNachExt("023");
        EXPECT_EQ(LigaControl.IstMeisterLiga, meister) << modus;
        EXPECT_EQ(LigaControl.IstQualiLiga, quali) << modus;
    }
}

TEST_F(LigaAuswahl, AnUnknownLeagueLeavesTheContextCleared) {
    // Names must match exactly: neither another letter case nor a trailing blank finds
    // "Bundesliga".
    for (const char* name : {"Unbekannt", "bundesliga", "Bundesliga "}) {
        SCOPED_TRACE(name);
        // Fills the context first, so the empty fields below result from the failed choice.
        WaehleLiga("Bundesliga");
        WaehleLiga(name);
        const TLigaControl& lc = LigaControl;
        EXPECT_TRUE(lc.LigaName.empty());
        EXPECT_TRUE(lc.LigaExt.empty());
        EXPECT_TRUE(lc.StammExt.empty());
        EXPECT_TRUE(lc.DatenPfad.isEmpty());
        EXPECT_TRUE(lc.StammPfad.isEmpty());
        EXPECT_TRUE(lc.SpielerBilderPfad.isEmpty());
        EXPECT_EQ(lc.FlaggenBitmap, QStringLiteral("NONE"));
        // A cleared context holds a blank here, unlike the zero byte that a league record without
        // a class passes on.
        EXPECT_EQ(lc.JuniorenKlasse, ' ');
        EXPECT_EQ(lc.IstMeisterLiga + lc.IstQualiLiga + lc.FrauenLiga + lc.JuniorenLiga, 0);
        erwarteOhneSaison();
    }
    WaehleLigaNachExt("999");
    EXPECT_TRUE(LigaControl.LigaName.empty());
}

TEST_F(LigaAuswahl, FlagPictureOfALeague) {
    EXPECT_EQ(LigaFlaggenDatei("Bundesliga"), basis(QStringLiteral("bmp/brd.bmp")));
    EXPECT_EQ(LigaFlaggenDatei("Oberliga"), QStringLiteral("NONE"));
    EXPECT_EQ(LigaFlaggenDatei("Keine"), QStringLiteral("NONE"));
    // A country code with path characters must not lead out of the bmp directory; the answer is
    // NONE, as for a code without a picture.
    LigaListe[3].LandKuerzel = "../";
    EXPECT_EQ(LigaFlaggenDatei("Oberliga"), QStringLiteral("NONE"));
}

}  // namespace

namespace {

// A caller may pass the name or extension held by the context itself.
// A view of the context is a caller's fault the check reports; the choice still takes the text
// before it clears the context.
TEST_F(LigaAuswahl, ChoosingTheCurrentLeagueAgainByItsOwnNameOrExtension) {
    Ruecksetzberichte berichte;
    WaehleLiga("Regionalliga");
    // The argument points into LigaControl, which the choice clears. Had it cleared first, the
    // search would run with an emptied name and find nothing.
    WaehleLiga(LigaControl.LigaName.sv());
    EXPECT_EQ(LigaControl.LigaExt.str(), "017");
    WaehleLigaNachExt(LigaControl.LigaExt.sv());
    EXPECT_EQ(LigaControl.LigaName.str(), "Regionalliga");
#ifndef NDEBUG
    // One report for each of the two calls that passed a view of the context; the first call
    // passed a literal. The count is checked only in builds without NDEBUG.
    EXPECT_EQ(berichte.nimm().size(), 2u);
#endif
}

}  // namespace
