/*
 * Tests reading and writing LIGA.DAT, a file of 600-byte records with a header first and one
 * league in each record after it. Loading fills LigaDatKopf, LigaListe and AnzahlLigen; saving
 * writes them back through a temporary file and leaves out leagues with an empty name. The fixture
 * keeps the bytes of each record, so results can be compared with the exact file content.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

class LigaDat : public MitProgrammverzeichnis {
protected:
    // Header and three leagues: one below the program directory (stored in another letter
    // case than on disk), one on another drive, one with an empty name.
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        bundesliga = ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "z:\\daten\\bundesliga\\",
                               .spielerPfad = "Z:\\BILDER\\SPIELER", .junioren = 1, .klasse = 'A'});
        // The literal is split because a hex escape takes in every hex digit that follows, and "d"
        // is one. The byte FC is the single-byte code for ü.
        fremd = ligaSatz({.name = "Oberliga S\xFC" "d", .ext = "017", .land = "DDR", .modus = 'Q',
                          .datenPfad = "D:\\LIGEN\\OBERLIGA\\", .stammExt = "001", .frauen = 1});
        geloescht = ligaSatz({.name = "", .ext = "023", .datenPfad = "Z:\\DATEN\\ALT\\"});
        datei = basis(QStringLiteral("LIGA.DAT"));
        // The nameless league sits in the middle, at index 2, so dropping it on save also tests
        // that the following one moves up.
        schreibeDateiBytes(datei, kopfSatz() + bundesliga + geloescht + fremd);
    }

    QByteArray bundesliga, fremd, geloescht;
    QString datei;
};

TEST_F(LigaDat, ReadsTheHeaderAndEveryLeagueAtTheDocumentedOffsets) {
    ASSERT_TRUE(LadeLigaDat());
    ASSERT_EQ(AnzahlLigen, 3);
    // One more than the number of leagues, because element 0 is unused and leagues count from 1.
    ASSERT_EQ(LigaListe.size(), 4u);
    EXPECT_EQ(bytesVon(LigaDatKopf), kopfSatz());
    EXPECT_EQ(bytesVon(LigaListe[1]), bundesliga);
    EXPECT_EQ(bytesVon(LigaListe[2]), geloescht);
    EXPECT_EQ(bytesVon(LigaListe[3]), fremd);

    const TLiga& l = LigaListe[1];
    EXPECT_EQ(l.LigaName, "1. Bundesliga");
    EXPECT_EQ(l.LigaExt, "001");
    EXPECT_EQ(l.LandKuerzel, "BRD");
    EXPECT_EQ(l.SaisonendeModus, 'M');
    EXPECT_EQ(l.DatenPfad, "z:\\daten\\bundesliga\\");  // the stored form stays in memory
    EXPECT_EQ(l.StammExt, "001");
    EXPECT_EQ(l.SpielerBilderPfad, "Z:\\BILDER\\SPIELER");
    EXPECT_EQ(l.JuniorenLiga, 1);
    EXPECT_EQ(l.JuniorenKlasse, 'A');
    EXPECT_EQ(l.MeisterpokalBitmap, "MEISTERSCHALE");
    EXPECT_EQ(l.NeuerMeisterpokalAb, "1999");
    EXPECT_EQ(l.PokalsiegerpokalBitmap, "DFBPOKAL");
    EXPECT_EQ(LigaListe[3].LigaName.q(), QStringLiteral(u"Oberliga Süd"));
    EXPECT_EQ(LigaListe[3].StammExt, "001");
    EXPECT_EQ(LigaListe[3].FrauenLiga, 1);
    EXPECT_EQ(LigaListe[3].SaisonendeModus, 'Q');
}

TEST_F(LigaDat, SavesHeaderAndNamedLeaguesByteForByteAndKeepsTheDroppedOneInMemory) {
    ASSERT_TRUE(LadeLigaDat());
    ASSERT_TRUE(SpeichereLigaDat());
    // The file shrinks to the header and two leagues, 1800 bytes, while memory still counts three.
    // Until the next load, indexes in memory and record positions in the file differ.
    EXPECT_EQ(leseDateiBytes(datei), kopfSatz() + bundesliga + fremd);
    EXPECT_FALSE(QFile::exists(basis(QStringLiteral("LIGA.TMP"))));
    EXPECT_EQ(AnzahlLigen, 3);
    EXPECT_TRUE(LigaListe[2].LigaName.empty());

    // Emptying a name and saving drops that league; the reloaded index has no gap.
    LigaListe[1].LigaName.clear();
    ASSERT_TRUE(SpeichereLigaDat());
    ASSERT_TRUE(LadeLigaDat());
    ASSERT_EQ(AnzahlLigen, 1);
    EXPECT_EQ(bytesVon(LigaListe[1]), fremd);
    EXPECT_EQ(bytesVon(LigaDatKopf), kopfSatz());
}

TEST_F(LigaDat, ReplacesAFileWhoseNameDiffersInCaseAndALeftoverTemporaryFile) {
    QFile::rename(datei, basis(QStringLiteral("Liga.dat")));
    // Spelled in lower case, so the save has to find the old temporary file regardless of letter
    // case; otherwise it would remain in the listing below.
    schreibeDateiBytes(basis(QStringLiteral("liga.tmp")), "Rest");
    ASSERT_TRUE(LadeLigaDat());
    ASSERT_TRUE(SpeichereLigaDat());
    EXPECT_EQ(leseDateiBytes(basis(QStringLiteral("Liga.dat"))), kopfSatz() + bundesliga + fremd);
    EXPECT_EQ(QDir(BasisPfad).entryList(QDir::Files), QStringList{QStringLiteral("Liga.dat")});
}

struct KurzeDatei {
    const char* fall;
    int bytes;          // size of the index file
    int ligen;          // leagues expected
    bool kopfGelesen;   // whether LigaDatKopf takes record 0
};

// The number of leagues follows from the file size: 1799 bytes hold two whole records, the header
// and one league, and the 599 bytes left over are ignored.
TEST_F(LigaDat, ShortFilesYieldOnlyTheirCompleteRecords) {
    const QByteArray voll = kopfSatz() + bundesliga + fremd;
    const KurzeDatei faelle[] = {
        {"empty", 0, 0, false},
        {"part of a header", 300, 0, false},
        {"header only", 600, 0, true},
        {"partial last record", 1200 + 599, 1, true},
        {"complete", 1800, 2, true},
    };
    for (const KurzeDatei& f : faelle) {
        SCOPED_TRACE(f.fall);
        schreibeDateiBytes(datei, voll.left(f.bytes));
        // A header of 'K' bytes shows whether record 0 was read; with fewer than 600 bytes in the
        // file it must stay as it is.
        LigaDatKopf = ByteBuilder(600, 'K').als<TLiga>();
        // Stale leagues and a stale count, which a successful load must replace even when the file
        // is empty.
        LigaListe.assign(6, TLiga{});
        AnzahlLigen = 5;
        ASSERT_TRUE(LadeLigaDat());
        EXPECT_EQ(AnzahlLigen, f.ligen);
        EXPECT_EQ(LigaListe.size(), static_cast<std::size_t>(f.ligen) + 1);
        EXPECT_EQ(bytesVon(LigaDatKopf), f.kopfGelesen ? kopfSatz() : ByteBuilder(600, 'K').bytes());
        if (f.ligen >= 1) {
            EXPECT_EQ(bytesVon(LigaListe[1]), bundesliga);
        }
    }
}

TEST_F(LigaDat, MissingIndexOrProgramDirectory) {
    ASSERT_TRUE(LadeLigaDat());
    QFile::remove(datei);
    EXPECT_FALSE(LadeLigaDat());
    EXPECT_EQ(AnzahlLigen, 3);  // memory unchanged
    EXPECT_EQ(bytesVon(LigaListe[3]), fremd);

    // Saving without an index read: a header of 600 zero bytes.
    nullen(LigaDatKopf);
    ASSERT_TRUE(SpeichereLigaDat());
    // The league without a name is missing again, although it is still in LigaListe.
    EXPECT_EQ(leseDateiBytes(datei), QByteArray(600, '\0') + bundesliga + fremd);

    // With no program directory both calls return false instead of throwing, and saving does not
    // create the directory.
    SetzeBasisPfad(tmp.path() + QStringLiteral("/fehlt"));
    EXPECT_FALSE(LadeLigaDat());
    EXPECT_FALSE(SpeichereLigaDat());
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/fehlt")));
    EXPECT_EQ(AnzahlLigen, 3);
}

TEST_F(LigaDat, AFailedSaveThrowsAndLeavesTheOldIndex) {
    ASSERT_TRUE(LadeLigaDat());
    QFile::remove(datei);
    // A directory with something in it cannot be replaced by renaming a file onto it, so the save
    // fails at its last step, after the temporary file was written.
    ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("LIGA.DAT/belegt")));  // cannot be replaced
    EXPECT_THROW(SpeichereLigaDat(), IoFehler);
    EXPECT_TRUE(QFileInfo(datei).isDir());
    // The failed save must also remove its temporary file.
    EXPECT_FALSE(QFile::exists(basis(QStringLiteral("LIGA.TMP"))));
}

}  // namespace
