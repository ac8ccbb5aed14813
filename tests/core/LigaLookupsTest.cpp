/*
 * Checks the queries on the league index: name and extension, data directory, champion league,
 * split-season rounds, leagues with files of their own and the player file. The fixture writes
 * LIGA.DAT and loads it with LadeLigaDat, so the queries run on the global LigaListe, whose
 * leagues start at element 1. LigenMitGleichenDateien also depends on LigaControl.StammExt and the
 * directories on disk, SpielerDateiVorhanden on the files in them.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

class LigaLookups : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        // The nine records become LigaListe[1] to [9], and tests rely on this order: "001" and
        // "Z:\BL2N\" each occur twice, and the first record answers. Literals like "S\xFC" "d" are
        // split because a hex escape takes in every hex digit after it, "d" included.
        schreibeDateiBytes(
            basis(QStringLiteral("LIGA.DAT")),
            kopfSatz() +
                ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\BL1\\"}) +
                ligaSatz({.name = "2. Bundesliga Nord", .ext = "002", .modus = 'A', .datenPfad = "Z:\\BL2N\\"}) +
                ligaSatz({.name = "2. Bundesliga Nord Aufstiegsrunde", .ext = "003", .modus = 'A',
                          .datenPfad = "Z:\\BL2N\\", .stammExt = "002"}) +
                ligaSatz({.name = "Frauen Bundesliga", .ext = "004", .datenPfad = "Z:\\FBL\\", .frauen = 1}) +
                ligaSatz({.name = "Bundesliga", .ext = "005", .land = "AUT", .datenPfad = "Z:\\AUT\\"}) +
                ligaSatz({.name = "2. Bundesliga S\xFC" "d", .ext = "006", .modus = 'A', .datenPfad = "Z:\\BL2S\\"}) +
                ligaSatz({.name = "2. BUNDESLIGA S\xFC" "D Abstiegsrunde", .ext = "007", .modus = 'A',
                          .datenPfad = "Z:\\BL2S\\"}) +
                ligaSatz({.name = "Doppelt", .ext = "001", .datenPfad = "Z:\\OHNE\\"}) +
                ligaSatz({.name = "", .ext = "008", .datenPfad = "Z:\\GELOESCHT\\"}));
        ASSERT_TRUE(LadeLigaDat());
        // AUT and OHNE get no directory, which keeps their leagues out of LigenMitGleichenDateien.
        // "bl2n" differs in case from the stored path on purpose.
        for (const char* d : {"BL1", "bl2n", "FBL", "GELOESCHT", "BL2S"}) {
            QDir(BasisPfad).mkpath(QString::fromLatin1(d));
        }
    }
};

TEST_F(LigaLookups, NameAndExtensionOfEachOther) {
    EXPECT_EQ(LigaNameVonExt("002"), "2. Bundesliga Nord");
    EXPECT_EQ(LigaNameVonExt("001"), "1. Bundesliga");  // the first league of the extension
    EXPECT_EQ(LigaNameVonExt("099"), "");
    EXPECT_EQ(LigaExtVonName("Bundesliga"), "005");
    EXPECT_EQ(LigaExtVonName("bundesliga"), "");  // exact comparison
    // An empty name is not refused: it matches the nameless record 9.
    EXPECT_EQ(LigaExtVonName(""), "008");
    // The name as text, decoded from the Windows-1252 it is stored in.
    EXPECT_EQ(LigaNameTextVonExt("006"), QStringLiteral(u"2. Bundesliga Süd"));
    EXPECT_EQ(LigaNameTextVonExt("099"), QString());
}

TEST_F(LigaLookups, NameOfADataDirectoryInStoredOrNativeForm) {
    const struct {
        QString verzeichnis;
        std::string name;
    } faelle[] = {
        {QStringLiteral("Z:\\BL1\\"), "1. Bundesliga"},
        {QStringLiteral("z:\\bl1"), "1. Bundesliga"},
        {QStringLiteral("Z:\\BL2N\\"), "2. Bundesliga Nord"},  // the first of two leagues in it
        {QStringLiteral("Z:\\FREMD\\"), ""},
        {QString(), ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(LigaNameVonPfad(f.verzeichnis), f.name) << f.verzeichnis.toStdString();
    // The stored drive "Z:" stands for the program directory, so a path below BasisPfad reaches
    // the same league, with or without a closing slash.
    EXPECT_EQ(LigaNameVonPfad(BasisPfad + QStringLiteral("bl1")), "1. Bundesliga");
    EXPECT_EQ(LigaNameVonPfad(BasisPfad + QStringLiteral("FBL/")), "Frauen Bundesliga");
}

TEST_F(LigaLookups, ChampionLeagueOfACountry) {
    // Records 1, 8 and 9 are all 'M' leagues of BRD without the women's flag; the first is the
    // answer.
    EXPECT_EQ(MeisterLigaDesLandes("BRD", false), std::optional<std::string>("1. Bundesliga"));
    EXPECT_EQ(MeisterLigaDesLandes("BRD", true), std::optional<std::string>("Frauen Bundesliga"));
    EXPECT_EQ(MeisterLigaDesLandes("AUT", false), std::optional<std::string>("Bundesliga"));
    EXPECT_EQ(MeisterLigaDesLandes("AUT", true), std::nullopt);
    EXPECT_EQ(MeisterLigaDesLandes("DDR", false), std::nullopt);
}

TEST_F(LigaLookups, PromotionAndRelegationRoundsOfTheSplitSeason) {
    // Three outcomes are kept apart: the base league's extension, an empty string for a round
    // whose base league is not in the index, and nullopt for a name that is no known round. Case
    // is ignored for ASCII letters, while \xDC and \xFC stay different.
    const struct {
        std::string name;
        std::optional<std::string> basisExt;
    } faelle[] = {
        {"2. Bundesliga Nord Aufstiegsrunde", "002"},
        {"2. bundesliga nord aufstiegsrunde", "002"},
        {"2. Bundesliga S\xFC" "d Abstiegsrunde", "006"},
        {"2. Bundesliga S\xDC" "d Abstiegsrunde", std::nullopt},  // "Süd" with an upper-case umlaut
        {"Bundesliga Nord Aufstiegsrunde", ""},                     // a round without a base league
        {"2. Bundesliga Nord", std::nullopt},
        {"Regionalliga Nord Aufstiegsrunde", std::nullopt},
        {"Bundesliga West Aufstiegsrunde", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(IstAufAbstiegsrunde(f.name), f.basisExt) << f.name;
}

TEST_F(LigaLookups, LeaguesWithFilesOfTheirOwnSortedByName) {
    LigaControl.StammExt = "002";
    std::vector<std::string> namen;
    for (const TLiga& liga : LigenMitGleichenDateien()) namen.push_back(liga.LigaName.str());
    // Not the league whose files are used, not a linked league, not one without a directory or
    // a name; the round "007" keeps its own files. In the program's name order: without regard
    // to case, so the round follows the shorter name it begins with.
    const std::vector<std::string> erwartet{"1. Bundesliga", "2. Bundesliga S\xFC" "d",
                                            "2. BUNDESLIGA S\xFC" "D Abstiegsrunde", "Frauen Bundesliga"};
    EXPECT_EQ(namen, erwartet);

    // Now record 1 drops out and record 2 comes in, so the count stays at four. Comparing bytes
    // with LigaListe[4] shows that whole records are returned.
    LigaControl.StammExt = "001";
    const std::vector<TLiga> ligen = LigenMitGleichenDateien();
    ASSERT_EQ(ligen.size(), 4u);
    EXPECT_EQ(ligen[0].LigaName.str(), "2. Bundesliga Nord");
    EXPECT_EQ(ligen[2].LigaName.str(), "2. BUNDESLIGA S\xFC" "D Abstiegsrunde");
    EXPECT_EQ(bytesVon(ligen[3]), bytesVon(LigaListe[4]));
}

TEST_F(LigaLookups, PlayerFileOfALeagueOrOfTheLeagueItIsLinkedTo) {
    EXPECT_FALSE(SpielerDateiVorhanden("2. Bundesliga Nord"));
    // The round has extension "003" but is linked to "002", so this one file answers for both
    // leagues.
    schreibeDateiBytes(basis(QStringLiteral("bl2n/SPIELER.002")), QByteArray(256, '\0'));
    EXPECT_TRUE(SpielerDateiVorhanden("2. Bundesliga Nord"));
    EXPECT_TRUE(SpielerDateiVorhanden("2. Bundesliga Nord Aufstiegsrunde"));
    EXPECT_FALSE(SpielerDateiVorhanden("1. Bundesliga"));
    EXPECT_FALSE(SpielerDateiVorhanden("Unbekannt"));
}

}  // namespace
