// The window "Saison Zuschauer Überblick pro Spieltag" offscreen: opened from the main
// window's menu, the split season's rounds with their note, the total, "&Grafik" through the
// chart service, and the text file written from the window.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Fixture around a generated league whose season 1991/92 is split into a main round and two
// follow-up rounds. The open season, the league list and the base path are global, so each test
// opens its own season and TearDown clears what it leaves behind.
class SaisonZuschauerUeberblickFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test works on a missing
        // folder.
        ASSERT_TRUE(tmp.isValid());
        // Twelve clubs playing each other twice give 2 * 11 = 22 matchdays. Two seasons are
        // generated, but figures are written below for 1991/92 only, which leaves 1990/91 as the
        // season without statistics.
        nord = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 12, .seed = 3, .ersteSaison = 1990,
                                              .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                              .aufstiegsrundeExt = "011", .abstiegsrundeExt = "012"});
        fixtur::SaisonFixtur gruppe(nord.datenPfad, "1991/92", "010");
        // Every matchday gets a different figure, from 12100 to 14200, so a skipped or doubled
        // matchday changes the total.
        for (std::uint8_t m = 1; m <= 22; ++m) gruppe.spieltag(m, {.zuschauer = 12000 + 100 * m});
        gruppe.schreibe();
        // Both rounds get the same ten figures, 4001 to 4010. A row that combines them must
        // therefore show exactly twice one round's value.
        for (const char* ext : {"011", "012"}) {
            fixtur::SaisonFixtur runde(nord.datenPfad, "1991/92", ext);
            for (std::uint8_t m = 1; m <= 10; ++m) runde.spieltag(m, {.zuschauer = 4000 + m});
            runde.schreibe();
        }
        andere.show();
    }
    void TearDown() override {
        // The season is closed while the league list still has its entries; only then is the list
        // cut back to one default entry and the count set to zero.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Activating the other window first makes the second call a real change of active window, even
    // if w was active already; Qt does nothing when the active window stays the same. The pending
    // events are then handled, so the checks after this call see their effects.
    void aktiviere(QWidget& w) {
        QApplication::setActiveWindow(&andere);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }

    // Declared first and so destroyed last: the folder is removed only after the other members are
    // gone.
    QTemporaryDir tmp;
    TestLiga::Daten nord;
    QWidget andere;
};

TEST_F(SaisonZuschauerUeberblickFormTest, TheSplitSeasonShowsItsRoundsWithTheNote) {
    // The season is opened through one of the follow-up rounds, not the main league. The window
    // must still show the whole season under the main league's name.
    ASSERT_TRUE(OeffneSaison(nord.runden[1].ligaName, "1991/92"));
    TSaisonZuschauerUeberblick w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Saison Zuschauer Überblick pro Spieltag"));
    w.show();
    aktiviere(w);
    EXPECT_EQ(finde<QLabel>(w, "Label1")->text(), QStringLiteral("2. Bundesliga Nord Saison 1991/92"));
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(grid->isVisible());
    // One heading row, 22 main matchdays and 10 rows for the follow-up rounds. The check is fatal
    // because the cell reads below rely on these rows.
    ASSERT_EQ(grid->RowCount(), 33);
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("Spieltag"));
    EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("       Zuschauer"));
    EXPECT_EQ(grid->Cells(0, 22), QStringLiteral("     22."));
    // The follow-up matchdays continue the numbering, so matchday 1 of both rounds stands in row
    // 23 and matchday 10 in row 32.
    for (int r = 23; r <= 32; ++r) EXPECT_EQ(grid->Cells(0, r).trimmed(), QStringLiteral("%1.").arg(r));
    EXPECT_EQ(grid->Cells(1, 23), QStringLiteral("            8.002")) << "both rounds of matchday 1";
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << "33 lines, 19 visible";
    EXPECT_TRUE(finde<QGroupBox>(w, "GroupBox3")->isVisible());
    EXPECT_EQ(finde<QLabel>(w, "LabelAufAbRundeText")->text(),
              QStringLiteral("Die angezeigten Statistikdaten beinhalten die Daten der Hauptrunde, sowie die Auf- und "
                             "Abstiegsrunde der 2. Bundesliga Nord."));
    // The expected total is 289300 for the main round plus 2 * 40055 = 80110 for the other two,
    // 369410 in all. It goes through the form's own formatting, so this check covers the sum and
    // not the thousands separators.
    std::int64_t summe = 0;
    for (int m = 1; m <= 22; ++m) summe += 12000 + 100 * m;
    for (int m = 1; m <= 10; ++m) summe += 2 * (4000 + m);
    EXPECT_EQ(finde<QLabel>(w, "LabelGesamt")->text(),
              QStringLiteral("Gesamt Zuschauerzahl : ") + SaisonZuschauerUeberblick::ZuschauerText(summe));
    // The open window holds one level of the league control. Closing it must release that level
    // and bring back the round the season was opened with, although the window showed the main
    // league's name.
    EXPECT_EQ(LigaControlTiefe(), 1);
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.LigaName.str(), nord.runden[1].ligaName);
}

TEST_F(SaisonZuschauerUeberblickFormTest, WithoutStatisticsTheTotalIsHiddenAndGrafikTakesTheChartService) {
    ASSERT_TRUE(OeffneSaison(nord.ligaName, "1990/91"));
    {
        TSaisonZuschauerUeberblick w;
        w.show();
        aktiviere(w);
        EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid1")->isVisible());
        EXPECT_FALSE(finde<QLabel>(w, "LabelGesamt")->isVisible());
        EXPECT_EQ(finde<QLabel>(w, "LabelInfoMsg1")->text(), QStringLiteral("Es wurde keine Statistik gefunden !"));
        EXPECT_FALSE(finde<QGroupBox>(w, "GroupBox3")->isVisible());
        EXPECT_FALSE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
        w.reject();
    }
    ASSERT_TRUE(OeffneSaison(nord.ligaName, "1991/92"));
    {
        const DienstAttrappe<StatistikGrafikAufruf> ohne(Befehlsregister().SpieltagStatistikGrafik);
        // The empty registration replaces whatever is registered for the chart, so the window
        // opened next finds no chart service while its statistics are there. Printing stays
        // possible and only the chart button is disabled.
        Befehlsregister().SpieltagStatistikGrafik.registriere({});
        TSaisonZuschauerUeberblick w;
        w.show();
        aktiviere(w);
        EXPECT_TRUE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(finde<QPushButton>(w, "GrafikButton")->isEnabled()) << "no chart registered";
        w.reject();
    }
    // Created before the window, so the service is in place when the window comes up and outlives
    // it.
    DienstAttrappe<StatistikGrafikAufruf> grafik(Befehlsregister().SpieltagStatistikGrafik);
    TSaisonZuschauerUeberblick w;
    w.show();
    aktiviere(w);
    ASSERT_TRUE(finde<QPushButton>(w, "GrafikButton")->isEnabled());
    klicke(w, "GrafikButton");
    ASSERT_EQ(grafik.aufrufe.size(), 1u);
    EXPECT_EQ(grafik.aufrufe[0].Art, StatistikGrafikArt::Zuschauer);
    // The window has to hand itself over as the owner of the chart.
    EXPECT_EQ(grafik.besitzer[0], &w);
    w.reject();
}

TEST_F(SaisonZuschauerUeberblickFormTest, TheTextFileIsWrittenFromTheWindow) {
    ASSERT_TRUE(OeffneSaison(nord.ligaName, "1991/92"));
    TSaisonZuschauerUeberblick w;
    w.show();
    aktiviere(w);
    const QString datei = tmp.filePath(QStringLiteral("zuschauer.txt"));
    AusgabeDialogAttrappe dialoge;
    dialoge.dateiNamen = {datei};
    MeldungsRecorder meldungen;
    // Must exist before the click on the print button: the dialog is modal, so the click returns
    // only after this handler has chosen the file output and confirmed.
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Saison Zuschauer Überblick ausgeben"));
        EXPECT_EQ(d->Seitenanzahl, 1) << "32 rows, 39 a page";
        klicke(*d, "DateiRadio");
        klicke(*d, "OkButton");
    });
    klicke(w, "DruckenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(datei).split('\n');
    // Splitting at the line feeds gives one piece more than there are breaks, so 61 pieces mean 60
    // breaks. The page number stands in the last line closed by one, index 59.
    ASSERT_EQ(zeilen.size(), 61);
    EXPECT_TRUE(zeilen[0].startsWith("     2. Bundesliga Nord Saison 1991/92"));
    EXPECT_TRUE(zeilen[4].contains("Die angezeigten Statistikdaten"));
    EXPECT_TRUE(zeilen[59].contains("Seite 1"));
    w.reject();
}

TEST_F(SaisonZuschauerUeberblickFormTest, TheMenuOpensTheView) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the main window is constructed, so that anything read from the variable from here
    // on points to the temporary folder.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(nord.ligaName, "1991/92"));
        // The season was opened by a direct call and not through the menu, so the test itself runs
        // the availability check and then the menu update before it looks at the action.
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        QAction* befehl = haupt.aktion(Befehl::ZuschauerUeberblick);
        ASSERT_TRUE(befehl->isEnabled());
        EXPECT_EQ(befehl->text(), QStringLiteral("Überblick pro &Spieltag"));
        int zeilen = 0;
        // Registered before the trigger, which returns only once the window is closed. The handler
        // reads the row count while the window still exists and then rejects it; if it never ran,
        // the count would stay 0.
        ModalHelfer<TSaisonZuschauerUeberblick> fenster([&zeilen](TSaisonZuschauerUeberblick* w) {
            QApplication::processEvents();
            QApplication::processEvents();
            zeilen = static_cast<int>(w->Statistik().Zeilen().size());
            w->reject();
        });
        befehl->trigger();
        EXPECT_EQ(fenster.treffer(), 1);
        // The statistics hold 22 + 10 rows; the heading counted in the grid's 33 is not among
        // them.
        EXPECT_EQ(zeilen, 32);
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_EQ(LigaControl.Saison.str(), "1991/92");
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

}  // namespace
