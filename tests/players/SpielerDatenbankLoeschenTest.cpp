// Deleting a player without a window: the list line, the squad check over every season of the
// league family (a linked league included, the entry's status ignored), the deleted record's
// bytes, the picture reference removed, and the number's next owner without that picture.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TSeparateDatenClass.h"
#include "players/PersonenBild.h"
#include "players/SpielerDatenbankLoeschen.h"
#include "players/SpielerNeu.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"

namespace {

// Checks that a player can be deleted without opening a window, on league files generated in a
// temporary directory. The fixture builds a league of two seasons and a second league sharing its
// player file, then opens the later season, because the functions under test work on the globally
// opened season and its buffers. Squad lookup and deletion are tested separately, and deletion is
// judged by comparing raw file bytes before and after. A last test makes the writes fail one by
// one.
TEST(SpielerLoeschenZeile, NameFirstNameAndBirthDateCutTo50) {
    EXPECT_EQ(SpielerLoeschenListenZeile(spielerAus(1, {.nachname = "Maier"})), QStringLiteral("Maier"));
    EXPECT_EQ(SpielerLoeschenListenZeile(spielerAus(1, {.nachname = "Maier", .vorname = "Udo", .geburt = "03041975"})),
              QStringLiteral("Maier, Udo, 03.04.1975"));
    // The line is cut to 50 characters in total: 25 for the surname, 2 for the separator, 20 for
    // the first name and 2 more make 49, so a single character of the date 01.01.1990 is left.
    EXPECT_EQ(SpielerLoeschenListenZeile(spielerAus(1, {.nachname = "Abcdefghijklmnopqrstuvwxy",
                                                       .vorname = "Abcdefghijklmnopqrst", .geburt = "01011990"})),
              QStringLiteral("Abcdefghijklmnopqrstuvwxy, Abcdefghijklmnopqrst, 0"));
    EXPECT_EQ(LoeschenHinweisText.count(QStringLiteral("der  Liga")), 1);
}

// A league of two seasons and a league linked to it (sharing its player file) in one directory.
class SpielerLoeschenFamilie : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Kept so that TearDown can put the variable back for the tests that run later in the same
        // process.
        vorher_ = qgetenv("FEDRANO_HOME");
        stamm = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .spielerProVerein = 16, .details = false});
        verbunden = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .ligaName = "Oberliga", .ligaExt = "002",
                                                   .spielerProVerein = 16, .details = false, .stammExt = "001"});
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        // Opens the later of the two seasons, so a find in the first season shows that the check
        // looks beyond the open one.
        ASSERT_TRUE(OeffneSaison(stamm.ligaName, stamm.saisons.back()));
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }
    QString kaderDatei(const TestLiga::Daten& liga, const std::string& saison) const {
        return liga.datenPfad + cp1252::zuQString(Saisondateiname(saison, 'N', liga.ligaExt));
    }
    // Depends on the path of the open league, so it may be called only after SetUp has opened the
    // season.
    QString spielerDatei() const { return LigaControl.StammPfad + QStringLiteral("Spieler.001"); }

    QTemporaryDir tmp;
    TestLiga::Daten stamm;
    TestLiga::Daten verbunden;

private:
    QByteArray vorher_;
};

TEST_F(SpielerLoeschenFamilie, SquadCheckGivesOneFindPerSeasonOfTheFamily) {
    const std::uint16_t nummer = stamm.spielerDesVereins.at(stamm.vereine[0]).front();
    // The linked league's squad holds him too, as transferred.
    const QString datei = kaderDatei(verbunden, verbunden.saisons.front());
    // Appending to the existing bytes keeps the generated squad intact. The added entry has status
    // T, which must not stop it from counting as a find.
    schreibeDateiBytes(datei, leseDateiBytes(datei) + kaderSatz('T', ' ', verbunden.vereine[1], nummer, "2001", 0, 'A'));
    // The check reads other seasons' squads, yet the open season's global squad must come out
    // unchanged, so a copy is compared byte by byte below.
    const auto kaderVorher = Kader;

    const std::vector<TKaderFundstelle> funde = KaderMitSpieler(nummer);
    // Two seasons of the main league plus one of the linked league give three finds. Indexes 0 and
    // 2 are the main league's seasons, which leaves the linked league in the middle.
    ASSERT_EQ(funde.size(), 3u);
    EXPECT_EQ(funde[0].saison, QString::fromStdString(stamm.saisons[0]));
    EXPECT_EQ(funde[0].vereinsName, stamm.vereinsNamen[0]);
    EXPECT_EQ(funde[2].saison, QString::fromStdString(stamm.saisons[1]));
    EXPECT_EQ(std::memcmp(kaderVorher.begin(), Kader.begin(), sizeof(TKaderEintrag) * MaxKaderEintraege), 0);
    EXPECT_EQ(NochImKaderText(QStringLiteral("Maier, Udo"), funde[0]),
              QStringLiteral("Der Spieler Maier, Udo kann nicht gelöscht werden.\rEr befindet sich noch im "
                             "Spielerkader von ") +
                  stamm.vereinsNamen[0] + QStringLiteral(" in der Saison ") + QString::fromStdString(stamm.saisons[0]));

    // A player of no squad.
    const std::uint16_t frei = static_cast<std::uint16_t>(stamm.spieler + verbunden.spieler + 1);
    // Clears what an earlier read left in the shared buffer, so that the new record holds nothing
    // but the three fields set here.
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'A';
    SpielerPuffer.SpielerNummer = frei;
    SpielerPuffer.Nachname = "Frei";
    SchreibeSpieler("Neu");
    EXPECT_TRUE(KaderMitSpieler(frei).empty());
}

TEST_F(SpielerLoeschenFamilie, DeletionZeroesTheRecordAndRemovesThePictureReference) {
    MeldungsRecorder meldungen;
    const std::uint16_t nummer = 3;
    SetzePersonenBild(Personenart::Spieler, nummer, QStringLiteral("gesicht"));
    // Read after the picture was set, so any difference found later comes from the deletion alone.
    const QByteArray vorher = leseDateiBytes(spielerDatei());
    // Records are 256 bytes long and numbered from 1, so player 3 starts at byte 512 and his
    // surname at 518. The name has to be fetched now, because the deletion wipes it.
    const std::string name = pstrAn(vorher, (nummer - 1) * 256 + 6).toStdString();
    LoescheSpieler(nummer);
    const QByteArray nachher = leseDateiBytes(spielerDatei());
    ASSERT_EQ(nachher.size(), vorher.size());
    // Expected remains of the record: the mark D at offset 0, the number at offset 2 and zeros
    // elsewhere.
    ByteBuilder geloescht(256);
    geloescht.ch(0, 'D').u16(2, nummer);
    EXPECT_EQ(nachher.mid((nummer - 1) * 256, 256), geloescht.bytes());
    // The bytes before 512 and from 768 on belong to the neighbouring players and must not change.
    EXPECT_EQ(nachher.left((nummer - 1) * 256), vorher.left((nummer - 1) * 256));
    EXPECT_EQ(nachher.mid(nummer * 256), vorher.mid(nummer * 256));
    const QByteArray referenz = leseDateiBytes(LigaControl.StammPfad + QStringLiteral("ZusatzInfo.001"));
    ASSERT_EQ(referenz.size(), 50);
    EXPECT_EQ(referenz.at(0), 'D');
    EXPECT_EQ(u16an(referenz, 2), 0);

    // The next new player takes the number, without the deleted person's picture.
    const TNeueSpielerNummer neu = NeueSpielerNummer();
    EXPECT_EQ(neu.nummer, nummer);
    EXPECT_TRUE(neu.wiederverwendet);
    EXPECT_FALSE(BildReferenzVorhanden(Personenart::Spieler, nummer));
    EXPECT_EQ(TSeparateDaten(LigaControl.StammPfad, "001").SpielerBild(nummer, "001"), QStringLiteral("NONE"));
    // Starts from a fresh record under the reused number, so a picture found here could come only
    // from a leftover reference.
    TSpieler neuer = spielerAus(nummer, {.nachname = "Neu"});
    SpielerBilderSetzen(std::span<TSpieler>(&neuer, 1));
    EXPECT_EQ(neuer.Bild.str(), "NONE");
    // A new search for his name does not find him.
    ASSERT_FALSE(name.empty());
    std::uint16_t anzahl = 0;
    // Searches by the first letter of the old surname, which would match him if his record still
    // counted. The hits stand in SaisonSpieler from index 1 to anzahl.
    SucheSpieler(name.substr(0, 1), "", "", 'S', anzahl);
    for (std::size_t i = 1; i <= anzahl; ++i) EXPECT_NE(SaisonSpieler[i].SpielerNummer, nummer);
}

TEST_F(SpielerLoeschenFamilie, AFailedWriteLeavesThePlayerOrSaysThatHisPictureReferenceStayed) {
    SetzePersonenBild(Personenart::Spieler, 3, QStringLiteral("gesicht"));
    // The one half-done state allowed is a changed player file with an unchanged picture file, and
    // it must come with the text saying so. The pair of flags follows the order of the file list.
    PruefeJedenSchreibfehler({spielerDatei(), LigaControl.StammPfad + QStringLiteral("ZusatzInfo.001")}, [] {},
                             [] { LoescheSpieler(3); }, {{{true, false}, GeloeschtOhneBildText(Personenart::Spieler)}});
}

}  // namespace
