// The picture of a person in the editors: the picture directory made ready, the chosen name
// cut to its stored length, and the references kept in the league's two picture stores.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "core/Datenverfuegbarkeit.h"
#include "core/TLigaControl.h"
#include "players/PersonenBild.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

using meldung::Antwort;

// Fixture for the picture tests. They work on the process-wide LigaControl and
// DatenVerfuegbarkeit, so both are reset before and after a test; otherwise a path or flag left by
// one test would decide the outcome of the next.
class PersonenBildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so no test runs on a directory that could not
        // be made.
        ASSERT_TRUE(tmp.isValid());
        ClearLigaControl();
        // The path ends in a slash, and together with the extension 017 it leads to the files
        // named by zusatzInfo() and bilderInfo().
        LigaControl.StammPfad = tmp.path() + QStringLiteral("/");
        LigaControl.StammExt.set("017");
        DatenVerfuegbarkeit.fill(0);
    }
    void TearDown() override {
        ClearLigaControl();
        DatenVerfuegbarkeit.fill(0);
    }

    QString zusatzInfo() const { return tmp.filePath(QStringLiteral("ZusatzInfo.017")); }
    QString bilderInfo() const { return tmp.filePath(QStringLiteral("BilderInfo.017")); }

    // A reference of the user's store: kind, person number, person's league, picture.
    static QByteArray zusatzSatz(char art, std::uint16_t nummer, const char* bild) {
        // Fifty bytes: kind at 0, number at 2, then three strings, each a length byte and its
        // room: 4 + 1 + 3 = 8, 8 + 1 + 20 = 29, 29 + 1 + 20 = 50. A free record, kind D, has a
        // blank league instead of 017.
        ByteBuilder b(50);
        b.ch(0, art).u16(2, nummer).pstr(4, 3, art == 'D' ? "   " : "017").pstr(8, 20, bild);
        b.pstr(29, 20, std::string(20, ' '));
        return b.bytes();
    }
    // A reference delivered with the data: kind, person number, picture.
    static QByteArray bilderSatz(char art, std::uint16_t nummer, const char* bild) {
        // The delivered record has another layout: 46 bytes, no league, and a name field with room
        // for 30 characters instead of 20.
        ByteBuilder b(46);
        b.ch(0, art).u16(2, nummer).pstr(4, 30, bild);
        return b.bytes();
    }

    // Outlives TearDown and removes the directory with all store files when the fixture is
    // destroyed.
    QTemporaryDir tmp;
};

TEST_F(PersonenBildTest, DirectoryQuestionNamesTheKindAndTheDirectory) {
    // The kind changes only the noun in the question; the path follows in brackets after a
    // carriage return, exactly as passed.
    EXPECT_EQ(BildVerzeichnisFrage(Personenart::Spieler, QStringLiteral("/daten/bilder/")),
              QStringLiteral("Soll der Datenpfad für die Spielerbilder angelegt werden ?\r(/daten/bilder/)"));
    EXPECT_EQ(BildVerzeichnisFrage(Personenart::Trainer, QStringLiteral("/t/")),
              QStringLiteral("Soll der Datenpfad für die Trainerbilder angelegt werden ?\r(/t/)"));
}

TEST_F(PersonenBildTest, AMissingDirectoryIsCreatedWithItsParentsOnYes) {
    // None of the three levels exists yet, so a yes has to create bilder and spieler as well as
    // neu.
    const QString verzeichnis = tmp.filePath(QStringLiteral("bilder/spieler/neu")) + QStringLiteral("/");
    {
        // The blocks build on each other: the no must leave the directory missing for the yes to
        // create, and the third block needs the directory the second one made. A recorder of its
        // own gives each block a fresh count.
        MeldungsRecorder nein({Antwort::Nein});
        EXPECT_FALSE(BildVerzeichnisBereit(Personenart::Spieler, verzeichnis));
        ASSERT_EQ(nein.anzahl(), 1u);
        EXPECT_EQ(nein.meldungen()[0].art, meldung::Art::Frage);
        EXPECT_EQ(nein.meldungen()[0].knoepfe, meldung::Knoepfe::JaNein);
        EXPECT_EQ(nein.letzterText(), BildVerzeichnisFrage(Personenart::Spieler, verzeichnis));
        EXPECT_FALSE(QFileInfo(verzeichnis).isDir());
    }
    {
        MeldungsRecorder ja({Antwort::Ja});
        EXPECT_TRUE(BildVerzeichnisBereit(Personenart::Spieler, verzeichnis));
        EXPECT_EQ(ja.anzahl(), 1u);
        EXPECT_TRUE(QFileInfo(verzeichnis).isDir());
    }
    {
        MeldungsRecorder keine;
        EXPECT_TRUE(BildVerzeichnisBereit(Personenart::Spieler, verzeichnis));
        EXPECT_EQ(keine.anzahl(), 0u) << "an existing directory asks nothing";
    }
    {
        // An empty path cannot be created, so the answer is false with one error message and no
        // question.
        MeldungsRecorder fehler;
        EXPECT_FALSE(BildVerzeichnisBereit(Personenart::Trainer, QString()));
        ASSERT_EQ(fehler.anzahl(), 1u);
        EXPECT_EQ(fehler.meldungen()[0].art, meldung::Art::Fehler);
        EXPECT_EQ(fehler.letzterText(), QStringLiteral("Für diese Liga ist kein Verzeichnis der Trainerbilder angegeben."));
    }
}

TEST_F(PersonenBildTest, AChosenNameIsCutToTwentyCharacters) {
    const QString text = QStringLiteral("Das ausgewähltes Bitmap hat eine länge von ");
    // Exactly 20 characters is still allowed: the name comes back whole and the empty message
    // tells the caller there is nothing to report.
    const TGekuerzterBildname passt = KuerzeBildname(QString(20, u'x'), text);
    EXPECT_EQ(passt.name, QString(20, u'x'));
    EXPECT_TRUE(passt.meldung.isEmpty());
    // This name has 27 characters. The first 20 end within the year, at "200", and the message
    // gives the length before the cut, appended to the lead-in the caller passed.
    const TGekuerzterBildname lang = KuerzeBildname(QStringLiteral("spieler_portrait_2004_gross"), text);
    EXPECT_EQ(lang.name, QStringLiteral("spieler_portrait_200"));
    EXPECT_EQ(lang.meldung, QStringLiteral("Das ausgewähltes Bitmap hat eine länge von 27 Zeichen.\r"
                                           "Es darf jedoch maximal 20 Zeichen lang sein."));
}

TEST_F(PersonenBildTest, ReferencesAreSetAndRemoved) {
    // The store is plain 50-byte records back to back. The temporary string of blanks lives until
    // the end of the full expression, so its pointer is valid while zusatzSatz reads it.
    schreibeDateiBytes(zusatzInfo(), zusatzSatz('T', 5, "trainer5") + zusatzSatz('D', 0, std::string(20, ' ').c_str()));
    // The last argument says whether the person had a reference before. The blanks around the name
    // are trimmed before it is stored.
    AktualisiereBildReferenz(Personenart::Spieler, 5, true, QStringLiteral(" portrait "), false);
    EXPECT_EQ(leseDateiBytes(zusatzInfo()), zusatzSatz('T', 5, "trainer5") + zusatzSatz('S', 5, "portrait"))
        << "the free record is reused; a coach's reference of the same number stays";
    AktualisiereBildReferenz(Personenart::Spieler, 5, true, QStringLiteral("  "), false);
    AktualisiereBildReferenz(Personenart::Spieler, 5, false, QStringLiteral("portrait"), false);
    EXPECT_EQ(leseDateiBytes(zusatzInfo()), zusatzSatz('T', 5, "trainer5") + zusatzSatz('S', 5, "portrait"))
        << "a blank name and a reference not had before change nothing";
    // Wanted no longer but had before: the record turns into a free one in place, with number 0
    // and blank names, and the file keeps its length.
    AktualisiereBildReferenz(Personenart::Spieler, 5, false, QStringLiteral("portrait"), true);
    EXPECT_EQ(leseDateiBytes(zusatzInfo()),
              zusatzSatz('T', 5, "trainer5") + zusatzSatz('D', 0, std::string(20, ' ').c_str()));
    // Setting a picture for a person who already has a record overwrites that record, so the first
    // 50 bytes show the new name.
    SetzePersonenBild(Personenart::Trainer, 5, QStringLiteral("neu"));
    EXPECT_EQ(leseDateiBytes(zusatzInfo()).left(50), zusatzSatz('T', 5, "neu"));
    LoeschePersonenBild(Personenart::Trainer, 5);
    EXPECT_EQ(leseDateiBytes(zusatzInfo()).left(50), zusatzSatz('D', 0, std::string(20, ' ').c_str()));
}

TEST_F(PersonenBildTest, AReferenceIsFoundInTheUsersStoreOnlyWhileItIsKnownToExist) {
    struct Fall {
        const char* beschreibung;
        bool zusatz;       // the user's store names player 8
        bool flagge;       // the availability flag says the store exists
        bool bilderInfo;   // the delivered store names player 8
        bool vorhanden;
    };
    // In the second row the store does name player 8, but with the flag off it is not consulted.
    // In the fourth it is consulted, does not name him, and the search goes on to the delivered
    // store.
    const Fall faelle[] = {
        {"user's store", true, true, false, true},
        {"user's store not known", true, false, false, false},
        {"delivered store", false, false, true, true},
        {"delivered store after an empty user's store", false, true, true, true},
        {"none", false, true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        QFile::remove(zusatzInfo());
        QFile::remove(bilderInfo());
        // A store that should not know player 8 names player 9 instead, so it is never just empty.
        // Coach 8 is present in every case and must not be taken for the player.
        schreibeDateiBytes(zusatzInfo(), zusatzSatz('S', f.zusatz ? 8 : 9, "acht") + zusatzSatz('T', 8, "trainer"));
        schreibeDateiBytes(bilderInfo(), bilderSatz('S', f.bilderInfo ? 8 : 9, "acht_geliefert"));
        DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = f.flagge ? 1 : 0;
        EXPECT_EQ(BildReferenzVorhanden(Personenart::Spieler, 8), f.vorhanden);
    }
    // Coach 8 is still in the file written by the last case; setting the flag here keeps this
    // check independent of that row's value.
    DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1;
    EXPECT_TRUE(BildReferenzVorhanden(Personenart::Trainer, 8));
}

}  // namespace
