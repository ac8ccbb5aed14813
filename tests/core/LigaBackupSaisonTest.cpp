/*
 * Covers the one-level backups of the squad, the season players and the match details. Each test
 * fills global tables, saves them, alters them and restores, then looks for the saved values.
 * Squad and match details are kept by the module and given up on restore, whereas the season
 * players go into a buffer owned by the caller, which can be restored from repeatedly.
 */
#include <gtest/gtest.h>

#include <array>

#include "SaisonTestVerzeichnis.h"
#include "core/LigaBackupSaison.h"
#include "support/ByteBuilder.h"

namespace {

using LigaBackupSaisonTest = SaisonTestVerzeichnis;

TEST_F(LigaBackupSaisonTest, SquadBackupKeepsTheLastSaveAndIsReleasedByTheRestore) {
    Kader[1].SpielerNummer = 1;
    Kader[750].SpielerNummer = 750;
    SichereKader();
    Kader[1].SpielerNummer = 2;
    // Replaces the first backup, which held 1 in element 1. The restore therefore gives 2, while
    // element 750, unchanged between the saves, comes back as 750.
    SichereKader();
    Kader[1].SpielerNummer = 3;
    Kader[750].SpielerNummer = 0;

    StelleKaderWiederHer();
    EXPECT_EQ(Kader[1].SpielerNummer, 2);
    EXPECT_EQ(Kader[750].SpielerNummer, 750);

    Kader[1].SpielerNummer = 4;
    StelleKaderWiederHer();
    EXPECT_EQ(Kader[1].SpielerNummer, 4) << "a restore without a backup changes nothing";
}

TEST_F(LigaBackupSaisonTest, SeasonPlayersGoIntoTheCallersBufferFromElementOne) {
    // A recognisable byte pattern, so any buffer element that the save should not touch can be
    // compared byte for byte.
    const TSpieler voll = ByteBuilder(256, '\x33').als<TSpieler>();
    std::array<TSpieler, 5> puffer;
    puffer.fill(voll);
    for (std::uint16_t i = 1; i <= 4; ++i) {
        SaisonSpieler[i].SpielerStatus = 'A';
        SaisonSpieler[i].SpielerNummer = static_cast<std::uint16_t>(10 + i);
    }

    SichereSaisonSpieler(puffer, 0);
    EXPECT_EQ(bytesVon(puffer[1]), bytesVon(voll)) << "a count of 0 leaves the buffer untouched";

    // A count of 3 fills elements 1 to 3. Element 0 is unused, and element 4 lies past the count,
    // so both keep the pattern; element 3 carries number 10 + 3 = 13.
    SichereSaisonSpieler(puffer, 3);
    EXPECT_EQ(bytesVon(puffer[0]), bytesVon(voll));
    EXPECT_EQ(bytesVon(puffer[1]), bytesVon(SaisonSpieler[1]));
    EXPECT_EQ(puffer[3].SpielerNummer, 13);
    EXPECT_EQ(bytesVon(puffer[4]), bytesVon(voll));

    // Restoring 2 players also empties the table behind them: element 3, which held 13, falls back
    // to number 0 and a blank status.
    StelleSaisonSpielerWiederHer(puffer, 2);
    EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 12);
    EXPECT_EQ(SaisonSpieler[3].SpielerNummer, 0);
    EXPECT_EQ(SaisonSpieler[3].SpielerStatus, ' ');

    // The buffer has five elements, so at most 1 to 4 are written. Element 4 receives a blank
    // status because the restore above had cleared that player.
    SichereSaisonSpieler(puffer, 1000);
    EXPECT_EQ(puffer[4].SpielerStatus, ' ') << "the count is cut to the buffer";
}

TEST_F(LigaBackupSaisonTest, MatchDetailBackupRestoresIndexAndEveryGroup) {
    SpielIndex.Spielnummer = 12;
    SpielIndex.ErsterDetailsatz = 4;
    Aufstellungen[2].Detailart = 'A';
    Auswechslungen[1].Detailart = 'U';
    Ereignisse[15].Detailart = 'V';
    BemerkungsZeilen[53].Detailart = 'Y';
    VerschosseneElfmeter.Detailart = 'E';
    SpielSchiedsrichter.Detailart = 'S';
    SpielTrainer.Detailart = 'I';
    SichereSpielDetails();

    ClearSpielIndex();
    ClearSpielDetails();
    // Written after the save, so the restore must overwrite lines that were empty then and not
    // only those that were filled.
    BemerkungsZeilen[1].Detailart = 'B';
    StelleSpielDetailsWiederHer();
    EXPECT_EQ(SpielIndex.Spielnummer, 12);
    EXPECT_EQ(SpielIndex.ErsterDetailsatz, 4);
    EXPECT_EQ(Aufstellungen[2].Detailart, 'A');
    EXPECT_EQ(Auswechslungen[1].Detailart, 'U');
    EXPECT_EQ(Ereignisse[15].Detailart, 'V');
    EXPECT_EQ(BemerkungsZeilen[53].Detailart, 'Y');
    EXPECT_EQ(BemerkungsZeilen[1].Detailart, '\0') << "as saved";
    EXPECT_EQ(VerschosseneElfmeter.Detailart, 'E');
    EXPECT_EQ(SpielSchiedsrichter.Detailart, 'S');
    EXPECT_EQ(SpielTrainer.Detailart, 'I');

    SpielTrainer.Detailart = 'x';
    StelleSpielDetailsWiederHer();
    EXPECT_EQ(SpielTrainer.Detailart, 'x') << "the backup was released";
}

}  // namespace
