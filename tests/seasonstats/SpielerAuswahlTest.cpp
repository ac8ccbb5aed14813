// What a player list shows of its chosen player: the picture panel (found, missing, no picture
// folder) and the season information, which leaves the open season's players as they were, also
// when the window ends with an error.

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "seasonstats/SpielerAuswahl.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"

namespace {

// The picture folder is global, so the fixture points it to a temporary directory with one picture
// and puts the former value back afterwards.
class SpielerAuswahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        vorher = LigaControl.SpielerBilderPfad;
        LigaControl.SpielerBilderPfad = ordner.path() + QDir::separator();
        QImage bild(12, 16, QImage::Format_RGB32);
        bild.fill(QColor(10, 120, 40));
        // Pictures are read by their content: PNG bytes under the ".jpg" name the league uses.
        ASSERT_TRUE(bild.save(ordner.filePath(QStringLiteral("mueller.jpg")), "PNG"));
    }
    void TearDown() override { LigaControl.SpielerBilderPfad = vorher; }

    QTemporaryDir ordner;
    QString vorher;
    QWidget fenster;
};

TEST_F(SpielerAuswahlTest, ThePanelShowsAFoundPictureAndHidesOtherwise) {
    // The panel lives on the stack but has a parent. It is destroyed at the end of the test,
    // before the fixture's window, so the parent never tries to delete it.
    SpielerBildPanel panel(&fenster);
    // A child counts as visible only if its window is shown too; without this call every check for
    // a visible panel would fail.
    fenster.show();
    auto* bild = panel.findChild<QLabel*>(QStringLiteral("SpielerImageFeld"));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(panel.objectName(), QStringLiteral("SpielerPanel"));
    EXPECT_FALSE(panel.isVisible());

    // The name comes with blanks around it and without an extension, and still has to find
    // "mueller.jpg".
    panel.ZeigeBild(QStringLiteral("  mueller  "));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(bild->pixmap().isNull());

    panel.ZeigeBild(QStringLiteral("fehlt"));
    EXPECT_FALSE(panel.isVisible()) << "a missing picture hides the last one";

    // The picture is shown again first, so that the hidden panel below is the effect of the
    // cleared folder and not left over from the missing picture.
    panel.ZeigeBild(QStringLiteral("mueller"));
    LigaControl.SpielerBilderPfad.clear();
    panel.ZeigeBild(QStringLiteral("mueller"));
    EXPECT_FALSE(panel.isVisible()) << "a league without a picture folder shows none";

    // With the folder valid again, only the blank player can be the reason for the hidden panel.
    LigaControl.SpielerBilderPfad = ordner.path() + QDir::separator();
    TSpieler ohneSpieler{};
    panel.ZeigeSpieler(ohneSpieler);
    EXPECT_FALSE(panel.isVisible()) << "a row without a player shows no picture";
}

TEST_F(SpielerAuswahlTest, TheSeasonInformationGetsThePlayerAndLeavesTheSeasonPlayersAsTheyWere) {
    TSpieler gewaehlt{};
    gewaehlt.SpielerNummer = 77;
    SaisonSpieler[1] = TSpieler{};
    SaisonSpieler[1].SpielerNummer = 4711;

    DienstAttrappe<SpielerAufruf> info(Befehlsregister().SpielerSaisonInfo);
    int puffer = 0;
    info.waehrendOffen = [&](const SpielerAufruf&) {
        puffer = SpielerPuffer.SpielerNummer;
        SaisonSpieler[1].SpielerNummer = 9;  // the window loads another season's players
    };
    OeffneSpielerSaisonInfo(&fenster, gewaehlt, 3);
    ASSERT_EQ(info.aufrufe.size(), 1u);
    EXPECT_EQ(info.aufrufe[0].Spieler.SpielerNummer, 77);
    EXPECT_EQ(info.aufrufe[0].VereinsNummer, 3);
    EXPECT_EQ(puffer, 77);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 4711);

    // The player is changed before the exception is thrown, so the check afterwards passes only if
    // the players are restored while the error leaves the function.
    info.waehrendOffen = [](const SpielerAufruf&) {
        SaisonSpieler[1].SpielerNummer = 9;
        throw IoFehler(QStringLiteral("S2001.SPI"), QStringLiteral("defekt"));
    };
    EXPECT_THROW(OeffneSpielerSaisonInfo(&fenster, gewaehlt, 3), IoFehler);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 4711) << "put back also after an error";
}

}  // namespace
