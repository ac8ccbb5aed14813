/*
 * Checks the club chooser, a drop-down list with a crest label beside it, and the two functions
 * that draw a club's crest on that label. Each test runs in a small generated league whose season
 * the fixture opens from a temporary directory. Tests put crest files there, call
 * ZeigeSaisonWappen or ZeigeVereinsWappen, and read the result from the label's visibility and
 * pixmap. The open season, the league list and the base path are global, so the fixture resets
 * them after each test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"
#include "platform/Schriftmass.h"
#include "shell/Vereinswahl.h"
#include "support/TestLiga.h"
#include "support/Wappenwechsel.h"

namespace {

class VereinswahlTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    }
    // Runs before the members are destroyed, so the season is closed while its temporary directory
    // still exists.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // Gives the club a crest of 30 x 20 pixels in the season.
    void gibWappen(std::uint16_t verein, const QString& name) {
        // The club stores the bare name; the extension is added only for the file on disk.
        Mannschaften[VereinsIndex(verein)].Wappen.setQ(name);
        ASSERT_TRUE(SpeichereMannschaften());
        ASSERT_TRUE(QDir().mkpath(WappenPfad));
        // Width and height differ, so a picture with swapped sides would fail the size checks.
        QImage bild(30, 20, QImage::Format_RGB32);
        bild.fill(Qt::red);
        ASSERT_TRUE(bild.save(WappenPfad + name + QStringLiteral(".BMP"), "BMP"));
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(VereinswahlTest, TheListAndTheHiddenCrestAreMadeInTheirOrderAndSize) {
    QWidget eltern;
    const auto [liste, wappen] = Vereinswahl(&eltern, {.inhaltZeichen = 30});
    EXPECT_EQ(liste->objectName(), QStringLiteral("ComboBox1"));
    EXPECT_EQ(wappen->objectName(), QStringLiteral("WappenImage"));
    EXPECT_EQ(liste->parentWidget(), &eltern);
    EXPECT_EQ(eltern.children().indexOf(liste), eltern.children().indexOf(wappen) - 1);
    EXPECT_EQ(liste->minimumContentsLength(), 30);
    EXPECT_EQ(liste->minimumWidth(), 0);
    // A child of an unshown parent is never visible, so the next check means something only once
    // the parent is shown.
    eltern.show();
    EXPECT_FALSE(wappen->isVisible());

    const auto [breit, _] = Vereinswahl(&eltern, {.breiteZeichen = 32});
    EXPECT_EQ(breit->minimumContentsLength(), 0);
    EXPECT_EQ(breit->minimumWidth(), schriftmass::zeichen(breit, 32));
}

TEST_F(VereinswahlTest, TheCrestOfTheSeasonShowsAsDrawnOrInLinesAndHidesWithoutOne) {
    const std::uint16_t mitWappen = liga.vereine[1];
    gibWappen(mitWappen, QStringLiteral("WAPPEN2"));
    QWidget eltern;
    const auto [liste, wappen] = Vereinswahl(&eltern, {});
    eltern.show();

    ZeigeSaisonWappen(wappen, mitWappen);
    EXPECT_TRUE(wappen->isVisible());
    EXPECT_EQ(wappen->pixmap().size(), QSize(30, 20));

    // The third argument sets the height in text lines: the crest is now 2.5 lines high instead of
    // its own 20 pixels.
    ZeigeSaisonWappen(wappen, mitWappen, 2.5);
    EXPECT_TRUE(wappen->isVisible());
    EXPECT_EQ(wappen->pixmap().height(), schriftmass::zeilen(wappen, 2.5));

    // The label still shows a crest when the loop starts, so both a club without one and number 0
    // must hide it and empty its pixmap.
    for (const std::uint16_t ohne : {liga.vereine[0], std::uint16_t(0)}) {
        ZeigeSaisonWappen(wappen, ohne, 2.5);
        EXPECT_FALSE(wappen->isVisible()) << ohne;
        EXPECT_TRUE(wappen->pixmap().isNull()) << ohne;
    }

    // The club keeps its stored crest name; only the file goes.
    QFile::remove(WappenPfad + QStringLiteral("WAPPEN2.BMP"));
    ZeigeSaisonWappen(wappen, mitWappen);
    EXPECT_FALSE(wappen->isVisible()) << "a crest whose file is missing";
}

TEST_F(VereinswahlTest, TheCrestFoundInAnyLetterCaseKeepsItsLastPictureWhileHidden) {
    const std::uint16_t verein = liga.vereine[2];
    gibWappen(verein, QStringLiteral("WAPPEN3"));
    ASSERT_TRUE(QFile::rename(WappenPfad + QStringLiteral("WAPPEN3.BMP"), WappenPfad + QStringLiteral("wappen3.bmp")));
    QWidget eltern;
    const auto [liste, wappen] = Vereinswahl(&eltern, {});
    eltern.show();

    ZeigeSaisonWappen(wappen, verein);
    EXPECT_FALSE(wappen->isVisible()) << "the file named as stored is not there";
    ZeigeVereinsWappen(wappen, verein);
    EXPECT_TRUE(wappen->isVisible());
    EXPECT_EQ(wappen->pixmap().size(), QSize(30, 20));

    // Unlike ZeigeSaisonWappen, this function hides the label but leaves the last pixmap in it.
    for (const std::uint16_t ohne : {liga.vereine[0], std::uint16_t(0)}) {
        ZeigeVereinsWappen(wappen, ohne);
        EXPECT_FALSE(wappen->isVisible()) << ohne;
        EXPECT_FALSE(wappen->pixmap().isNull()) << ohne;
    }
}

// A club that took a new crest: the crest of the open season is the new one from the season it
// was taken with on, the one before it in earlier seasons.
TEST_F(VereinswahlTest, TheCrestOfAClubThatChangedItIsTheOneOfTheOpenSeason) {
    // Copied before any drawing, so the last check in the loop notices if showing a crest changed
    // the open season.
    const std::string offen = LigaControl.Saison.str();
    const struct {
        std::string abSaison;
        wappenwechsel::Wappen wappen;
    } faelle[] = {
        {offen, wappenwechsel::Wappen::Neu},
        {"1900/01", wappenwechsel::Wappen::Neu},
        {"2099/00", wappenwechsel::Wappen::Alt},
    };
    QWidget eltern;
    const auto [liste, wappen] = Vereinswahl(&eltern, {});
    eltern.show();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abSaison);
        wappenwechsel::Gib(liga.vereine[1], f.abSaison);
        ZeigeSaisonWappen(wappen, liga.vereine[1]);
        EXPECT_EQ(wappenwechsel::Welches(wappen->pixmap()), f.wappen);
        ZeigeVereinsWappen(wappen, liga.vereine[1]);
        EXPECT_EQ(wappenwechsel::Welches(wappen->pixmap()), f.wappen);
        EXPECT_EQ(LigaControl.Saison.str(), offen);
    }
}

}  // namespace
