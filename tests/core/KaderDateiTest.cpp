/*
 * Checks how the global Kader array is loaded from and saved to a file of 70-byte records without
 * a header. LadeKader is told season, extension and directory, whereas SpeichereKader takes them
 * from LigaControl. Loading lays the records over the array from element 1, and saving writes the
 * entries that are to stay, closing the gaps. The tests therefore prepare Kader directly and
 * compare whole files byte for byte.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "SaisonTestVerzeichnis.h"
#include "core/KaderDatei.h"
#include "support/ByteBuilder.h"

namespace {

// A squad entry as the documented layout has it, with distinct counters and reserved bytes.
QByteArray kaderSatz(char status, std::uint16_t verein, std::uint16_t spieler) {
    ByteBuilder b(70);
    b.ch(0, status).ch(1, 'M').u16(2, verein).u16(4, spieler).pstr(6, 7, "1999/00").u8(14, 9).ch(15, 'A');
    // Each counter byte is its offset plus the player number, cut to 8 bits: for player 104 byte
    // 17 holds 121, which the load test expects as 17 + 104.
    for (std::size_t off = 17; off < 47; ++off) b.u8(off, static_cast<std::uint8_t>(off + spieler));
    // Marks outside the counters, so that a save that drops or zeroes these bytes fails the
    // comparison.
    b.u8(47, 0x5A).u8(69, 0xA5);
    return b.bytes();
}

class KaderDateiTest : public SaisonTestVerzeichnis {
protected:
    QString kaderDatei() const { return daten(QStringLiteral("2003-04N.017")); }
};

TEST_F(KaderDateiTest, LoadsFromElementOneWithoutClearingAndSavesTheSameBytes) {
    const QByteArray datei = kaderSatz('A', 3, 101) + kaderSatz('G', 3, 102) + kaderSatz('T', 4, 103) +
                             kaderSatz('V', 4, 104);
    schreibeDateiBytes(kaderDatei(), datei);
    // Entries 5 and 7 lie behind the four records of the file and must survive the load.
    Kader[5].KaderStatus = 'D';
    Kader[5].SpielerNummer = 555;
    Kader[7].KaderStatus = 'A';
    Kader[7].SpielerNummer = 777;

    LadeKader("2003/04", "017", LigaControl.DatenPfad);
    EXPECT_EQ(Kader[1].KaderStatus, 'A');
    EXPECT_EQ(Kader[2].SpielerNummer, 102);
    EXPECT_EQ(Kader[3].VereinsNummer, 4);
    EXPECT_EQ(Kader[4].LigaZaehler.Spiele, 17 + 104);
    EXPECT_EQ(Kader[4].RelegationsZaehler.RoteKarten, 36 + 104);
    EXPECT_EQ(Kader[5].SpielerNummer, 555) << "the target is not cleared first";

    Kader[6].KaderStatus = ' ';
    Kader[6].SpielerNummer = 666;
    SpeichereKader();
    // Entry 5 is left out for its status 'D' and entry 6 for its blank one, although both have a
    // player number; entry 7 follows directly on the four loaded ones.
    EXPECT_EQ(leseDateiBytes(kaderDatei()), datei + bytesVon(Kader[7]));
    EXPECT_FALSE(QFile::exists(daten(QStringLiteral("2003-04N.TMP"))));
}

// A missing file, an empty one and a missing directory are each tried against the same marked
// entry, and none of them throws.
TEST_F(KaderDateiTest, AnEmptyOrMissingFileLeavesTheSquadAndAnOverlongOneFillsAllEntries) {
    Kader[1].SpielerNummer = 42;
    LadeKader("2003/04", "017", LigaControl.DatenPfad);
    schreibeDateiBytes(kaderDatei(), QByteArray());
    EXPECT_NO_THROW(LadeKader("2003/04", "017", LigaControl.DatenPfad));
    LadeKader("2003/04", "017", wurzel() + QStringLiteral("/fehlt"));
    EXPECT_EQ(Kader[1].SpielerNummer, 42);

    QByteArray lang;
    // One record more than the array's 750 entries, plus a 30-byte fragment; both are ignored
    // without an error.
    for (std::uint16_t i = 1; i <= 751; ++i) lang += kaderSatz('A', 1, i);
    schreibeDateiBytes(kaderDatei(), lang + QByteArray(30, 'x'));
    LadeKader("2003/04", "017", LigaControl.DatenPfad);
    EXPECT_EQ(Kader[750].SpielerNummer, 750);
}

TEST_F(KaderDateiTest, ReadsTheFileOfTheGivenSeasonExtensionAndDirectory) {
    // The slash of the season becomes a dash in the name, and neither the small n nor the
    // directory's spelling may hide the file.
    schreibeDateiBytes(wurzel() + QStringLiteral("/Andere/1991-92n.005"), kaderSatz('A', 8, 88));
    schreibeDateiBytes(wurzel() + QStringLiteral("/Andere/1992N.005"), kaderSatz('A', 9, 99));
    LadeKader("1991/92", "005", wurzel() + QStringLiteral("/ANDERE"));
    EXPECT_EQ(Kader[1].SpielerNummer, 88);
    LadeKader("1992", "005", wurzel() + QStringLiteral("/Andere"));
    EXPECT_EQ(Kader[1].SpielerNummer, 99);
}

TEST_F(KaderDateiTest, SavingASquadWithoutEntriesToKeepRemovesTheFile) {
    schreibeDateiBytes(kaderDatei(), kaderSatz('A', 3, 101));
    // A leftover temporary file has to disappear too, even though there is nothing to write.
    schreibeDateiBytes(daten(QStringLiteral("2003-04N.TMP")), "alt");
    Kader[1].KaderStatus = 'D';
    Kader[2].KaderStatus = ' ';
    Kader[2].SpielerNummer = 5;
    SpeichereKader();
    EXPECT_FALSE(QFile::exists(kaderDatei()));
    EXPECT_FALSE(QFile::exists(daten(QStringLiteral("2003-04N.TMP"))));
}

TEST_F(KaderDateiTest, ARoundLeagueWritesUnderItsBaseLeaguesExtension) {
    LigaControl.Saison.set("1991/92");
    // With this flag set the extension comes from RundenStammExt, 005, instead of the league's own
    // 017.
    LigaControl.IstRundenliga = 1;
    LigaControl.RundenStammExt.set("005");
    Kader[1].KaderStatus = 'A';
    Kader[1].SpielerNummer = 12;
    SpeichereKader();
    EXPECT_EQ(leseDateiBytes(daten(QStringLiteral("1991-92N.005"))), bytesVon(Kader[1]));
    EXPECT_FALSE(QFile::exists(daten(QStringLiteral("1991-92N.017"))));
}

// Saving must reuse the name found on disk, or a case-sensitive file system would end up with two
// squad files. The last check needs such a file system, as elsewhere both names mean one file.
TEST_F(KaderDateiTest, ReplacesAFileWrittenInAnotherLetterCaseUnderItsOwnName) {
    schreibeDateiBytes(daten(QStringLiteral("2003-04n.017")), kaderSatz('A', 3, 101));
    Kader[1].KaderStatus = 'V';
    Kader[1].SpielerNummer = 7;
    SpeichereKader();
    EXPECT_EQ(leseDateiBytes(daten(QStringLiteral("2003-04n.017"))), bytesVon(Kader[1]));
    EXPECT_FALSE(QFile::exists(kaderDatei()));

    // With no directory to write to, saving ends without an exception.
    LigaControl.DatenPfad = wurzel() + QStringLiteral("/fehlt/");
    EXPECT_NO_THROW(SpeichereKader());
}

}  // namespace
