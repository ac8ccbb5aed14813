// The champions list and its editor through their widgets on a generated league: the three
// menu commands, computed champions, adding, changing and deleting an entry, the squad button.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/LandesChampionAddForm.h"
#include "seasonextras/LandesChampionForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"
#include "support/Wappenwechsel.h"
#include "../shell/Klicken.h"

namespace {

using meldung::Antwort;

// Fixture that generates a small league in a temporary directory and opens its newest season, so
// that the champions can be computed from it. The tests set Titelart before show(), which decides
// whether the list deals with champions or cup winners, and then work the buttons and read the
// grid, the labels and the recorded message boxes. Only the last test goes through the main
// window's menu instead.
class LandesChampionFormTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without an open
    // season.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 8, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    // Runs before the members are destroyed, so the season is closed while its temporary directory
    // still exists.
    void TearDown() override { SchliesseSaison(); }
    static TMyStringGrid* grid(const QWidget& w) { return finde<TMyStringGrid>(w, "StringGrid1"); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(LandesChampionFormTest, TheMeisterListShowsTheComputedChampionsAndNoSquadWithoutItsWindow) {
    MeldungsRecorder rec({Antwort::Nein});
    TLandesChampion w;
    w.Titelart = QStringLiteral("Meister");
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Die ")));
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("Meister")));
    // Three generated seasons give three rows. This grid has no header row, so row 0 is already an
    // entry.
    ASSERT_EQ(grid(w)->RowCount(), 3);
    // Descending years: the newest season's champion first.
    EXPECT_EQ(grid(w)->Cells(0, 0), QStringLiteral("2004"));
    EXPECT_FALSE(grid(w)->Cells(0, 2).isEmpty());
    EXPECT_FALSE(finde<QPushButton>(w, "LoeschenButton")->isEnabled()) << "a computed entry is not deleted";
    EXPECT_FALSE(finde<QPushButton>(w, "SpielerkaderButton")->isEnabled()) << "the squad window is not registered";
    // Compared with the register instead of a fixed value, because it depends on whether that
    // command has been registered in this program.
    EXPECT_EQ(finde<QPushButton>(w, "ErfolgeButton")->isEnabled(), Befehlsregister().hatMannschaftErfolgsueberblick());
    // Switches the list to its other view, where adding is disabled and the text in column 1
    // starts with blanks.
    klicke(w, "AnzahlRadio");
    QApplication::processEvents();
    EXPECT_FALSE(finde<QPushButton>(w, "HinzufuegenButton")->isEnabled());
    EXPECT_TRUE(grid(w)->Cells(1, 0).startsWith(QStringLiteral("  ")));
    w.reject();
}

TEST_F(LandesChampionFormTest, TheSquadButtonOpensTheChampionsSquadAsTheChampionsList) {
    MeldungsRecorder rec({Antwort::Nein});
    // Stands in for the squad window and records the calls. It has to be in place before the list
    // is shown, since the squad button is disabled while nothing is registered.
    DienstAttrappe<SpielerkaderAufruf> kader(Befehlsregister().Spielerkader);
    TLandesChampion w;
    w.Titelart = QStringLiteral("Meister");
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(finde<QPushButton>(w, "SpielerkaderButton")->isEnabled());
    klicke(w, "SpielerkaderButton");
    ASSERT_EQ(kader.aufrufe.size(), 1u);
    EXPECT_EQ(kader.aufrufe[0].Oeffner, KaderOeffner::LandesChampion);
    EXPECT_NE(kader.aufrufe[0].VereinsNummer, 0);
    // The list passes itself as the owner of the squad window.
    EXPECT_EQ(kader.besitzer[0], &w);
    w.reject();
}

// A computed champion has no crest of its own: the club's crest of the season the user has open is
// shown, also after the squad of an earlier champion, whose season the squad view took into memory.
TEST_F(LandesChampionFormTest, AChampionsCrestIsTheOneOfTheOpenSeasonAlsoAfterAnEarlierSquad) {
    MeldungsRecorder rec({Antwort::Nein});
    DienstAttrappe<SpielerkaderAufruf> kader(Befehlsregister().Spielerkader);
    const std::string offen = LigaControl.Saison.str();
    // Every club gets the crests, as the test does not know which of them became champion.
    for (const std::uint16_t verein : liga.vereine) wappenwechsel::Gib(verein, offen);
    TLandesChampion w;
    w.Titelart = QStringLiteral("Meister");
    w.show();
    QApplication::processEvents();
    auto* wappen = finde<QLabel>(w, "WappenImage");
    // Years descend, so the last row is the earliest season: 3 rows give row 2. At least row 1 is
    // required, or there would be no earlier champion than the one in row 0.
    const int letzte = grid(w)->RowCount() - 1;
    ASSERT_GE(letzte, 1);

    // The signal is emitted directly with column and row, in place of a mouse click on the grid.
    emit grid(w)->SelectCell(0, 0);
    EXPECT_EQ(wappenwechsel::Welches(wappen->pixmap()), wappenwechsel::Wappen::Neu);
    emit grid(w)->SelectCell(0, letzte);
    ASSERT_TRUE(finde<QPushButton>(w, "SpielerkaderButton")->isEnabled());
    klicke(w, "SpielerkaderButton");
    ASSERT_EQ(kader.aufrufe.size(), 1u);
    // Makes sure the check below means something: were the open season still in memory, the right
    // crest would appear without any effort by the list.
    ASSERT_NE(LigaControl.Saison.str(), offen) << "the squad's season is in memory";
    emit grid(w)->SelectCell(0, 0);
    EXPECT_EQ(wappenwechsel::Welches(wappen->pixmap()), wappenwechsel::Wappen::Neu);
    w.reject();
    // Closing the list brings back the season that was open before, although the squad had
    // replaced it.
    EXPECT_EQ(LigaControl.Saison.str(), offen);
}

TEST_F(LandesChampionFormTest, AddChangeAndDeleteACupWinner) {
    MeldungsRecorder rec({Antwort::Ja});
    TLandesChampion w;
    w.Titelart = QStringLiteral("Pokalsieger");
    w.show();
    QApplication::processEvents();
    // The whole list of texts is compared, so a second box, even with the same words, would fail.
    EXPECT_EQ(rec.texte(), std::vector<QString>{QStringLiteral("Es konnten keine Pokalsieger ermittelt werden.")})
        << "the box once";
    EXPECT_FALSE(finde<QPushButton>(w, "SpielerkaderButton")->isVisible());

    {
        // Both attempts happen in one dialog, because adding leaves it open. It is therefore
        // closed with reject() at the end, and treffer() stays at 1.
        ModalHelfer<TLandesChampionAdd> editor([this](TLandesChampionAdd* d) {
            QTest::keyClicks(finde<QLineEdit>(*d, "Edit1"), QStringLiteral("1999"));
            auto* verein = finde<QComboBox>(*d, "ComboBox1");
            verein->setCurrentIndex(verein->findText(liga.vereinsNamen[1]));
            klicke(*d, "SpeichernButton");
            EXPECT_TRUE(d->isVisible()) << "the add dialog stays open";
            // The emptied field shows that the entry was accepted. It matters for the next step
            // too: keyClicks types into the existing text, so a leftover year would become
            // "19991999".
            EXPECT_TRUE(finde<QLineEdit>(*d, "Edit1")->text().isEmpty());
            // The same year again is refused.
            QTest::keyClicks(finde<QLineEdit>(*d, "Edit1"), QStringLiteral("1999"));
            // A club typed freely instead of picked from the list. The year is what gets the entry
            // refused.
            verein->setEditText(QStringLiteral("Getippter FC"));
            klicke(*d, "SpeichernButton");
            d->reject();
        });
        klicke(w, "HinzufuegenButton");
        EXPECT_EQ(editor.treffer(), 1);
    }
    // Searched for among all the texts, because the refusal of the second attempt was recorded
    // after it.
    EXPECT_TRUE(rec.texte().end() != std::find(rec.texte().begin(), rec.texte().end(),
                                                QStringLiteral("Der Pokalsieger ") + liga.vereinsNamen[1] + QStringLiteral(" wurde gespeichert.")));
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Für die Saison / Jahr 1999 ist bereits ein Pokalsieger vorhanden."));
    // One row: the refused attempt left no entry behind. The club's name is in column 2.
    ASSERT_EQ(grid(w)->RowCount(), 1);
    EXPECT_EQ(grid(w)->Cells(2, 0), liga.vereinsNamen[1]);
    EXPECT_TRUE(finde<QPushButton>(w, "LoeschenButton")->isEnabled());

    {
        // Unlike adding, saving a change closes the dialog, so no reject() is needed.
        ModalHelfer<TLandesChampionAdd> editor([](TLandesChampionAdd* d) {
            EXPECT_TRUE(d->windowTitle().endsWith(QStringLiteral("Pokalsieger ändern")));
            finde<QPlainTextEdit>(*d, "Memo1")->setPlainText(QStringLiteral("Im Elfmeterschießen"));
            klicke(*d, "SpeichernButton");
            EXPECT_FALSE(d->isVisible());
        });
        klicke(w, "AendernButton");
        EXPECT_EQ(editor.treffer(), 1);
    }
    EXPECT_EQ(finde<QLabel>(w, "LabelInfotext")->text(), QStringLiteral("Im Elfmeterschießen"));

    klicke(w, "LoeschenButton");
    // Deleting records two boxes, first the question and then the notice that the list is empty.
    // The question is thus the second to last: with n texts, index n - 2.
    EXPECT_EQ(rec.texte()[rec.anzahl() - 2], QStringLiteral("Wollen Sie den Pokalsieger aus dem Jahr\r1999 ") +
                                                 liga.vereinsNamen[1] + QStringLiteral(" wirklich löschen ?"));
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Es konnten keine Pokalsieger ermittelt werden."));
    EXPECT_FALSE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    w.reject();
}

TEST_F(LandesChampionFormTest, TheStatisticsMenuOpensTheThreeModes) {
    // Closes the season opened by SetUp, so that the main window starts without one.
    SchliesseSaison();
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the main window is created, so that it finds the generated league. The previous
    // value is put back after the inner block, when the window is gone.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    MeldungsRecorder rec({Antwort::Nein});
    // A register of its own, filled before the window receives it and declared outside the block,
    // so it outlives the window.
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        // The season is opened by a direct call and not through the menu, so the window is then
        // made to check the data and refresh its menu. The commands must be enabled after that.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        haupt.PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        const std::pair<Befehl, const char*> befehle[] = {
            {Befehl::Meister, "Meister"}, {Befehl::Pokalsieger, "Pokalsieger"}, {Befehl::Supercupsieger, "Supercupsieger"}};
        for (const auto& [b, modus] : befehle) {
            // trigger() does nothing on a disabled action, so this is asserted first.
            ASSERT_TRUE(haupt.aktion(b)->isEnabled()) << modus;
            QString titel;
            ModalHelfer<TLandesChampion> fenster([&titel](TLandesChampion* d) {
                // The title is copied while the dialog is open, as d is only used inside the
                // handler. A new helper for each command keeps the expected count at 1.
                titel = d->windowTitle();
                d->reject();
            });
            haupt.aktion(b)->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            EXPECT_TRUE(titel.endsWith(QString::fromLatin1(modus))) << titel.toStdString();
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

}  // namespace
