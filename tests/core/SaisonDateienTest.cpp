/*
 * Pins the names, the byte layout and the load and save behaviour of the season record and the
 * matchday file by comparing whole records with bytes built at fixed offsets. The load functions
 * take season, extension and directory and fill the globals SaisonDaten and Spieltage. The save
 * functions take no arguments: the name comes from SaisonDaten and the directory from
 * LigaControl.DatenPfad, so both must be set before a save. The fixtures prepare that state in a
 * program directory, and the matchday tests add a filled SaisonDaten, because its matchday count
 * also limits a load.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/IoFehler.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

struct Name {
    const char* saison;
    char art;
    const char* ext;
    // Keeps the whole season. The slash turns into '-' in a seven-character season such as 2003/04
    // and into '_' in the other rows.
    const char* lesen;      // the name a reader looks for
    const char* schreiben;  // the name a writer uses
    // Built without the extension, so two leagues saving the same season and kind in one directory
    // would use the same temporary name.
    const char* tmp;
};

TEST(Saisondateiname, ReadersAndWritersNameSeasonFiles) {
    // With "1999/0" the reader keeps six characters and gets 1999_0E.1, while the writer cuts the
    // season to 1999 and gets 1999E.1. With extension "0017" the full name 2003-04X.0017 has 13
    // characters, so the last digit is dropped.
    const Name namen[] = {
        {"2003/04", 'C', "017", "2003-04C.017", "2003-04C.017", "2003-04C.TMP"},
        {"2003/04", 'E', "017", "2003-04E.017", "2003-04E.017", "2003-04E.TMP"},
        {"2004", 'C', "017", "2004C.017", "2004C.017", "2004C.TMP"},
        {"1999/00", 'C', "001", "1999-00C.001", "1999-00C.001", "1999-00C.TMP"},
        // Writers take the first four characters of a season that is not seven long.
        {"20045", 'N', "001", "20045N.001", "2004N.001", "2004N.TMP"},
        {"1999/0", 'E', "1", "1999_0E.1", "1999E.1", "1999E.TMP"},
        // Cut to 12 characters.
        {"2003/04", 'X', "0017", "2003-04X.001", "2003-04X.001", "2003-04X.TMP"},
        // A damaged season never names another directory.
        {"../x", 'C', "001", ".._xC.001", ".._xC.001", ".._xC.TMP"},
        {"a\\b/", 'C', "0/1", "a_b_C.0_1", "a_b_C.0_1", "a_b_C.TMP"},
    };
    for (const Name& n : namen) {
        SCOPED_TRACE(n.lesen);
        EXPECT_EQ(Saisondateiname(n.saison, n.art, n.ext), n.lesen);
        EXPECT_EQ(SaisondateinameZumSchreiben(n.saison, n.art, n.ext), n.schreiben);
        EXPECT_EQ(SaisonTmpName(n.saison, n.art), n.tmp);
    }
    // The letters are part of the file names on disk, so changing one would make existing files
    // unfindable.
    EXPECT_EQ(Saisondateiart::Saisondatei, 'C');
    EXPECT_EQ(Saisondateiart::Spielplandatei, 'E');
}

class SaisonDateien : public MitProgrammverzeichnis {
protected:
    // The base class goes first because BasisPfad and basis() are used right after it. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/Liga")));
        daten = basis(QStringLiteral("Daten/Liga/"));
        LigaControl.DatenPfad = daten;
    }
    // Ends in a slash, so a file name can be appended directly.
    QString daten;
};

TEST_F(SaisonDateien, SeasonRecordFieldsAtTheirOffsetsAndAByteExactSave) {
    const QByteArray satz = saisonSatz("017", "2003/04", 34);
    schreibeDateiBytes(daten + QStringLiteral("2003-04c.017"), satz);  // any letter case on disk

    // The directory is given in another letter case and without its final slash, and the file has
    // a lower-case c, so the lookup must tolerate all three differences.
    ASSERT_TRUE(LadeSaisonDaten("2003/04", "017", basis(QStringLiteral("DATEN/LIGA"))));
    EXPECT_EQ(bytesVon(SaisonDaten), satz);
    const TSaisonDaten& s = SaisonDaten;
    EXPECT_EQ(s.LigaExt, "017");
    EXPECT_EQ(s.Saison, "2003/04");
    EXPECT_EQ(s.AnzahlVereine, 18);
    EXPECT_EQ(s.ZweiteVereinsanzahl, 17);
    EXPECT_EQ(s.AnzahlAufsteiger, 3);
    EXPECT_EQ(s.AnzahlAbsteiger, 4);
    EXPECT_EQ(s.UEFACupPlaetze, 5);
    EXPECT_EQ(s.ChampionsLeaguePlaetze, 2);
    EXPECT_EQ(s.CLQualifikationsPlaetze, 1);
    EXPECT_EQ(s.AnzahlQualifikanten, 6);
    EXPECT_EQ(s.SaisonendeModus, 'M');
    EXPECT_EQ(s.Punktesystem, "310");
    EXPECT_EQ(s.Doppelrunde, 'N');
    EXPECT_EQ(s.AnzahlSpieltage, 34);
    EXPECT_EQ(s.AktuellerSpieltag, 2);
    EXPECT_EQ(s.SpieleProSpieltag, 9);
    EXPECT_EQ(s.AuswechslungenProSpiel, 3);
    EXPECT_EQ(s.Relegation[1].EigenerPlatz, 16);
    EXPECT_EQ(s.Relegation[1].AndereLigaExt, "002");
    EXPECT_EQ(s.Relegation[1].AndererPlatz, 3);
    EXPECT_EQ(s.Relegation[2].EigenerPlatz, 17);
    EXPECT_TRUE(s.Relegation[2].AndereLigaExt.empty());
    EXPECT_EQ(s.Torquotient, 1);
    EXPECT_EQ(s.VereinsStatus[1], 'M');
    EXPECT_EQ(s.VereinsStatus[13], 'X');
    EXPECT_EQ(s.VereinsStatus[17], 'R');
    EXPECT_EQ(s.VereinsNummern[1], 300);
    EXPECT_EQ(s.VereinsNummern[18], 317);
    // The 18 clubs are numbered 300 to 317 in places 1 to 18; the place after them stays 0.
    EXPECT_EQ(s.VereinsNummern[19], 0);

    // The writer's own name would be 2003-04C.017. The save must reuse the name found on disk
    // instead, or a file system that tells letter case apart would end up with two records for one
    // season.
    ASSERT_TRUE(SpeichereSaisonDaten());
    EXPECT_EQ(leseDateiBytes(daten + QStringLiteral("2003-04c.017")), satz);
    EXPECT_EQ(QDir(daten).entryList(QDir::Files), QStringList{QStringLiteral("2003-04c.017")});
}

TEST_F(SaisonDateien, CalendarYearSeasonsAreWrittenUnderTheirFirstFourCharacters) {
    SaisonDaten = saisonSatz("005", "2004", 30).als<TSaisonDaten>();
    ASSERT_TRUE(SpeichereSaisonDaten());
    EXPECT_EQ(leseDateiBytes(daten + QStringLiteral("2004C.005")), saisonSatz("005", "2004", 30).bytes());
    ASSERT_TRUE(LadeSaisonDaten("2004", "005", daten));
}

TEST_F(SaisonDateien, ClearingSetsTheStartValuesAndKeepsTheReservedBytes) {
    // The 0xAB filling makes each byte that clearing leaves alone visible in the comparison.
    SaisonDaten = ByteBuilder(200, '\xAB').als<TSaisonDaten>();
    ClearSaisonDaten();
    ByteBuilder erwartet(200, '\xAB');
    // Only the first byte of each text is zeroed; the characters behind it keep 0xAB.
    erwartet.u8(0, 0).u8(4, 0).u8(21, 0).u8(31, 0).u8(37, 0);  // texts emptied
    for (std::size_t off : {12, 13, 14, 15, 16, 17, 18, 19, 26, 27, 28, 29, 30, 35, 36, 41, 42, 43, 138}) {
        erwartet.u8(off, 0);
    }
    erwartet.ch(20, ' ').ch(25, ' ');
    // The 24 characters fill bytes 65 to 88 and the 24 two-byte numbers bytes 90 to 137. Byte 89
    // between them is left as it was.
    for (std::size_t i = 0; i < 24; ++i) erwartet.ch(65 + i, ' ').u16(90 + 2 * i, 0);
    EXPECT_EQ(bytesVon(SaisonDaten), erwartet.bytes());
}

TEST_F(SaisonDateien, ClearingTheMatchdaysResetsEveryFieldOfAll46) {
    for (TSpieltag& tag : Spieltage) tag = ByteBuilder(226, '\xAB').als<TSpieltag>();
    ClearSpieltage();
    ByteBuilder erwartet(226, '\xAB');
    erwartet.u8(0, 0).u8(1, 0);
    // Twelve pairings of 18 bytes after a 10-byte head make 10 + 12 * 18 = 226. Within a pairing,
    // bytes 9 to 16 are kept; the last reset byte is 208 + 17 = 225, the end of the record.
    for (std::size_t j = 0; j < 12; ++j) {
        const std::size_t off = 10 + 18 * j;
        erwartet.u16(off, 0).u16(off + 2, 0).u16(off + 4, 0).u8(off + 6, 0).u8(off + 7, 0).u8(off + 8, 0).u8(off + 17, 0);
    }
    for (long long k = 1; k <= 46; ++k) ASSERT_EQ(bytesVon(Spieltage[k]), erwartet.bytes()) << k;
}

TEST_F(SaisonDateien, MissingFilesAndDirectoriesReadAndWriteNothing) {
    const ByteBuilder vorher = saisonSatz("017", "2003/04", 34);
    // Filled beforehand, so that a load which clears its target before failing would be noticed.
    SaisonDaten = vorher.als<TSaisonDaten>();
    Spieltage[1].Spieltagnummer = 9;

    EXPECT_FALSE(LadeSaisonDaten("2003/04", "017", daten));
    EXPECT_EQ(LadeSpieltage("2003/04", "017", daten), 0);
    EXPECT_FALSE(LadeSaisonDaten("2003/04", "017", basis(QStringLiteral("fehlt/"))));
    EXPECT_FALSE(LadeSaisonDaten("2003/04", "017", QString()));
    EXPECT_EQ(bytesVon(SaisonDaten), vorher.bytes());
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 9);

    LigaControl.DatenPfad = basis(QStringLiteral("fehlt/"));
    // A missing directory makes the save return false; it is not created on the way.
    EXPECT_FALSE(SpeichereSaisonDaten());
    EXPECT_FALSE(SpeichereSpieltage());
    LigaControl.DatenPfad.clear();
    EXPECT_FALSE(SpeichereSaisonDaten());
    EXPECT_FALSE(QFileInfo::exists(basis(QStringLiteral("fehlt"))));
    EXPECT_TRUE(QDir(daten).isEmpty());
}

TEST_F(SaisonDateien, AShortSeasonRecordIsAnInputOutputErrorAndChangesNothing) {
    // One byte short of the 200-byte record. Unlike a missing file, which returns false, this
    // throws.
    schreibeDateiBytes(daten + QStringLiteral("2003-04C.017"), saisonSatz("017", "2003/04", 34).bytes().left(199));
    nullen(SaisonDaten);
    EXPECT_THROW(LadeSaisonDaten("2003/04", "017", daten), IoFehler);
    EXPECT_EQ(bytesVon(SaisonDaten), QByteArray(200, '\0'));
}

TEST_F(SaisonDateien, ARecordUnderAnOldExtensionIsRepairedOnlyInTheOpenLeaguesDirectory) {
    // The record holds its league extension itself. Here it says 005 although the file is named
    // .017, and the extension asked for wins.
    const QByteArray alt = saisonSatz("005", "2003/04", 34);
    const QByteArray repariert = saisonSatz("017", "2003/04", 34);

    // Read from another directory: corrected in memory, nothing written anywhere.
    ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Andere")));
    const QString andere = basis(QStringLiteral("Andere/"));
    schreibeDateiBytes(andere + QStringLiteral("2003-04c.017"), alt);
    ASSERT_TRUE(LadeSaisonDaten("2003/04", "017", andere));
    EXPECT_EQ(bytesVon(SaisonDaten), repariert);
    EXPECT_EQ(leseDateiBytes(andere + QStringLiteral("2003-04c.017")), alt);
    EXPECT_EQ(QDir(andere).entryList(QDir::Files), QStringList{QStringLiteral("2003-04c.017")});
    EXPECT_TRUE(QDir(daten).isEmpty());

    // Read from the open league's directory (named in another letter case): written back in
    // place, under the name it was found by.
    schreibeDateiBytes(daten + QStringLiteral("2003-04c.017"), alt);
    // The previous load already left the repaired record in memory, so it is wiped to make this
    // load prove itself.
    nullen(SaisonDaten);
    ASSERT_TRUE(LadeSaisonDaten("2003/04", "017", basis(QStringLiteral("DATEN/liga"))));
    EXPECT_EQ(bytesVon(SaisonDaten), repariert);
    EXPECT_EQ(leseDateiBytes(daten + QStringLiteral("2003-04c.017")), repariert);
    EXPECT_EQ(QDir(daten).entryList(QDir::Files), QStringList{QStringLiteral("2003-04c.017")});

    // A record with the right extension is not written at all.
    ASSERT_TRUE(QDir(daten).mkpath(QStringLiteral("2003-04C.TMP")));  // a write would fail
    EXPECT_TRUE(LadeSaisonDaten("2003/04", "017", daten));
}

class Spieltagdatei : public SaisonDateien {
protected:
    void SetUp() override {
        SaisonDateien::SetUp();
        // Six matchdays allow the four-record file to load completely and still leave two places
        // beyond it.
        SaisonDaten = saisonSatz("017", "2003/04", 6).als<TSaisonDaten>();
        tag1 = spieltagSatz(1, "08082003", {{1, 300, 301, 2, 1, "08082003", 1}, {2, 302, 303, 0, 0, "09082003", 0}});
        // 255 is the largest value a byte can hold, so a signed reading of the goals would show
        // up.
        tag3 = spieltagSatz(3, "22082003", {{19, 301, 300, 255, 3, "", 2}});
        tag4 = spieltagSatz(4, "29082003", {{28, 303, 302, 1, 1, "29082003", 1}});
    }
    QString datei() const { return daten + QStringLiteral("2003-04E.017"); }
    QByteArray tag1, tag3, tag4;
};

TEST_F(Spieltagdatei, MatchdaysKeepTheirPlacesAcrossAnEmptyOneWhenSavedAndLoaded) {
    // Matchday 2 has no fixtures yet, 5 and 6 neither.
    const QByteArray datei4 = tag1 + leererSpieltagSatz() + tag3 + tag4;
    schreibeDateiBytes(datei(), datei4);
    Spieltage[5].Spieltagnummer = 55;  // not in the file: keeps what it held

    // The count includes the empty matchday 2. A record's position decides its matchday: matchday
    // 3 starts at byte 2 * 226 = 452, so skipping the empty record would shift the later ones.
    ASSERT_EQ(LadeSpieltage("2003/04", "017", daten), 4);
    EXPECT_EQ(bytesVon(Spieltage[1]), tag1);
    EXPECT_EQ(Spieltage[2].Spieltagnummer, 0);
    EXPECT_EQ(bytesVon(Spieltage[3]), tag3);
    EXPECT_EQ(bytesVon(Spieltage[4]), tag4);
    EXPECT_EQ(Spieltage[5].Spieltagnummer, 55);

    const TSpielpaarung& p = Spieltage[1].Paarungen[1];
    EXPECT_EQ(Spieltage[1].Datum, "08082003");
    EXPECT_EQ(p.Spielnummer, 1);
    EXPECT_EQ(p.HeimVerein, 300);
    EXPECT_EQ(p.GastVerein, 301);
    EXPECT_EQ(p.HeimTore, 2);
    EXPECT_EQ(p.GastTore, 1);
    EXPECT_EQ(p.Datum, "08082003");
    EXPECT_EQ(p.Spielstatus, 1);
    EXPECT_EQ(Spieltage[1].Paarungen[2].Datum, "09082003");
    EXPECT_EQ(Spieltage[3].Paarungen[1].HeimTore, 255);
    EXPECT_EQ(Spieltage[3].Paarungen[1].Spielstatus, 2);

    // Saved again: the empty matchday stays in its place, nothing after matchday 4.
    Spieltage[5].Spieltagnummer = 0;
    // Matchday 2 is written as a full empty record, while the unused places 5 and 6 at the end are
    // left off.
    ASSERT_TRUE(SpeichereSpieltage());
    EXPECT_EQ(leseDateiBytes(datei()), datei4);
    EXPECT_FALSE(QFile::exists(daten + QStringLiteral("2003-04E.TMP")));

    ClearSpieltage();
    ASSERT_EQ(LadeSpieltage("2003/04", "017", daten), 4);
    EXPECT_EQ(bytesVon(Spieltage[3]), tag3);
    EXPECT_EQ(bytesVon(Spieltage[4]), tag4);
}

// The smallest of three limits applies: the records in the file, AnzahlSpieltage, and the 46
// places of the array. The file of 50 gives 4 and then 46, the file of one record gives 1.
TEST_F(Spieltagdatei, ReadsNoMoreMatchdaysThanTheSeasonHasAndNeverMoreThan46) {
    QByteArray viele;
    for (int k = 1; k <= 50; ++k) viele += spieltagSatz(static_cast<std::uint8_t>(k), "01012004", {});
    schreibeDateiBytes(datei(), viele + QByteArray(100, 'x'));  // and a partial record

    SaisonDaten.AnzahlSpieltage = 4;
    ASSERT_EQ(LadeSpieltage("2003/04", "017", daten), 4);
    EXPECT_EQ(Spieltage[4].Spieltagnummer, 4);
    EXPECT_EQ(Spieltage[5].Spieltagnummer, 0);

    SaisonDaten.AnzahlSpieltage = 200;  // a damaged count
    ASSERT_EQ(LadeSpieltage("2003/04", "017", daten), 46);
    EXPECT_EQ(Spieltage[46].Spieltagnummer, 46);
    ASSERT_TRUE(SpeichereSpieltage());
    // Saving obeys the limit of 46 too and replaces the longer file, leaving 46 * 226 = 10396
    // bytes and nothing of the old tail.
    EXPECT_EQ(leseDateiBytes(datei()), viele.left(46 * 226));

    // A file shorter than the season: the matchdays it has.
    schreibeDateiBytes(datei(), tag1);
    ClearSpieltage();
    EXPECT_EQ(LadeSpieltage("2003/04", "017", daten), 1);
    EXPECT_EQ(bytesVon(Spieltage[1]), tag1);
}

TEST_F(Spieltagdatei, ASeasonWithoutFixturesWritesAnEmptyFile) {
    ClearSpieltage();
    ASSERT_TRUE(SpeichereSpieltage());
    // Having no records to write still counts as a successful save and creates the file with
    // length 0.
    EXPECT_TRUE(QFileInfo(datei()).isFile());
    EXPECT_EQ(QFileInfo(datei()).size(), 0);
}

}  // namespace
