// The matchday page on a generated league: opened through the menu with the chooser answered,
// stepping forward and back, the chooser reused, switching table kinds, the buttons of windows
// not registered, printing through the print preview to PDF and exporting to a file.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/SaisonOeffnen.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "platform/ReportAusgabe.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken3Form.h"
#include "shell/SelectSpieltagForm.h"
#include "support/DienstAttrappe.h"
#include "support/Druckfang.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/Vorschaudruck.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Looks the button up by its object name in the whole widget tree below `w`. An unknown name is
// recorded as a failure and null is returned. The check is EXPECT because gtest's ASSERT macros
// need a void function.
QAbstractButton* knopf(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}
// The label has to exist in `w`: the result of the search is dereferenced at once.
QString text(const QWidget& w, const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); }

// Paints cell (c, r) of `g` the way the grid draws its pictures, on the grid's background, and
// counts the pixels of `bereich` (in the cell) that are not background.
int gemalteBildpunkte(TMyStringGrid& g, int c, int r, const std::function<QRect(const QRect&)>& bereich) {
    // The cell is taken at the origin, wherever it lies in the grid, so that image coordinates and
    // cell coordinates are the same.
    const QRect zelle(0, 0, g.ColWidths(c), g.RowHeights(r));
    QImage bild(zelle.size(), QImage::Format_ARGB32);
    const QColor grund = g.palette().base().color();
    bild.fill(grund);
    {
        // The painter lives in its own block so that painting on the image has ended before its
        // pixels are read.
        QPainter p(&bild);
        g.OnDrawCell(&g, c, r, p, zelle);
    }
    // Clipped to the cell, since an area wider than a narrow column would otherwise read outside
    // the image. QRect's bottom() and right() are the last pixels inside, hence the <= in the
    // loops.
    const QRect b = bereich(zelle).intersected(zelle);
    int n = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) n += bild.pixelColor(x, y) != grund ? 1 : 0;
    return n;
}

// Each test gets its own temporary directory with one open season: 10 clubs, so 5 matches a
// matchday and 9 matchdays a half, with matchday 12 as the current one. The numbers expected in
// the tests follow from these arguments.
class SpieltagTabelleNeuFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 10, .seed = 3, .laufendeSaison = 12});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    // Runs before the members are destroyed, so the season is closed while its directory still
    // exists.
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SpieltagTabelleNeuFormTest, StepsSwitchesTabsAndKeepsButtonsOfMissingWindowsDisabled) {
    TSpieltagTabelleNeuForm w;
    // One below the current matchday 12, so that a single step forward reaches the limit.
    w.SetzeSpieltag(11);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Spieltag Information"));
    EXPECT_EQ(text(w, "LabelSpieltag"), QStringLiteral("11. Spieltag"));
    auto* ergebnisse = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridErg"));
    EXPECT_EQ(ergebnisse->RowCount(), 5);
    auto* tabelle = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridTab"));
    EXPECT_EQ(tabelle->RowCount(), 10);
    // The grid has no heading row: row 0 is already the first place, its number padded on the left
    // with blanks.
    EXPECT_EQ(tabelle->Cells(0, 0), QStringLiteral("  1."));

    QTest::mouseClick(knopf(w, "VorwaertsButton"), Qt::LeftButton);
    EXPECT_EQ(text(w, "LabelSpieltag"), QStringLiteral("12. Spieltag"));
    EXPECT_FALSE(knopf(w, "VorwaertsButton")->isEnabled()) << "the current matchday is the last one to step to";
    // Two steps back from 12 give 10, in the label and in the data of the page alike.
    QTest::mouseClick(knopf(w, "RueckwaertsButton"), Qt::LeftButton);
    QTest::mouseClick(knopf(w, "RueckwaertsButton"), Qt::LeftButton);
    EXPECT_EQ(text(w, "LabelSpieltag"), QStringLiteral("10. Spieltag"));
    EXPECT_EQ(w.Seite()->Daten().Spieltag, 10);

    auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    tabs->setCurrentIndex(1);
    // The home table does not follow the matchday stepped to: the page stood at 10, the table runs
    // to the current matchday 12, and so neither step button is enabled.
    EXPECT_EQ(text(w, "LabelSpieltag"), QStringLiteral("Heimtabelle (bis zum 12. Spieltag)"));
    EXPECT_EQ(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridHTab"))->RowCount(), 10);
    EXPECT_FALSE(knopf(w, "VorwaertsButton")->isEnabled());
    EXPECT_FALSE(knopf(w, "RueckwaertsButton")->isEnabled());
    tabs->setCurrentIndex(4);
    // With 10 clubs the first half of the season takes 9 matchdays, so the second half starts at
    // the 10th.
    EXPECT_EQ(text(w, "LabelSpieltag"), QStringLiteral("Rückrundentabelle (vom 10. bis 12. Spieltag)"));

    // These buttons depend on windows entered in the global register. This test enters none, so it
    // needs a register that holds none of them.
    for (const char* name : {"TorschuetzenButton", "KartenButton", "ElfmetertoreButton", "TrainerButton",
                             "EigentoreButton", "SchiriButton", "GehalteneElfmeterButton", "EntlasseneTrainerButton",
                             "KreuztabelleButton"}) {
        EXPECT_FALSE(knopf(w, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
}

TEST_F(SpieltagTabelleNeuFormTest, OpenedThroughTheMenuAndTheChooserReused) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the main window is built and put back after the block has destroyed it, so that
    // the window lives wholly with the test's directory as its home.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        ASSERT_TRUE(haupt.aktion(Befehl::TabelleAnzeigen)->isEnabled());
        TSelectSpieltag* ersteWahl = nullptr;
        // The helpers have to be in place before the menu entry is triggered, because the dialogs
        // are answered while that call is still running. This one picks matchday 4, the first to
        // be shown.
        ModalHelfer<TSelectSpieltag> wahl([&ersteWahl](TSelectSpieltag* s) {
            EXPECT_EQ(s->windowTitle(), QStringLiteral("Tabelle anzeigen"));
            EXPECT_EQ(s->MaxSpieltag, 12);
            ersteWahl = s;
            s->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton4"))->click();
        });
        QString erst, danach;
        TSelectSpieltag* zweiteWahl = nullptr;
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            erst = text(*w, "LabelSpieltag");
            // Created only inside the page's handler, just before the click that brings the
            // chooser up again. This helper answers the second appearance, so the outer one still
            // counts a single hit.
            ModalHelfer<TSelectSpieltag> nochmal([&zweiteWahl](TSelectSpieltag* s) {
                zweiteWahl = s;
                s->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton7"))->click();
            });
            knopf(*w, "SpieltagButton")->click();
            // Read before the back button is clicked, while the page is still open with the newly
            // chosen matchday.
            danach = text(*w, "LabelSpieltag");
            knopf(*w, "ZurueckButton")->click();
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        EXPECT_EQ(seite.treffer(), 1);
        EXPECT_EQ(wahl.treffer(), 1);
        // Only the addresses are compared; the choosers themselves are not touched any more.
        EXPECT_EQ(zweiteWahl, ersteWahl) << "the page asks the same chooser again";
        EXPECT_EQ(erst, QStringLiteral("4. Spieltag"));
        EXPECT_EQ(danach, QStringLiteral("7. Spieltag"));
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(SpieltagTabelleNeuFormTest, OpensTheWindowsOfOtherSubsystemsThroughTheRegistry) {
    // The doubles are registered before the page is built and, being declared first, outlive it.
    // Each records the arguments of its calls in `aufrufe`, which is what the test examines in
    // place of real windows.
    DienstAttrappe torschuetzen(Befehlsregister().SpieltagTorschuetzenliste);
    DienstAttrappe spiel(Befehlsregister().SpielAnsicht);
    DienstAttrappe grafik(Befehlsregister().Tabellengrafik);
    DienstAttrappe statistik(Befehlsregister().SpieltagStatistikGrafik);
    DienstAttrappe karten(Befehlsregister().SaisonKartenSpieler);
    TSpieltagTabelleNeuForm w;
    w.SetzeSpieltag(8);
    w.show();
    QApplication::processEvents();

    ASSERT_TRUE(knopf(w, "EigentoreButton")->isEnabled());
    QTest::mouseClick(knopf(w, "EigentoreButton"), Qt::LeftButton);
    ASSERT_EQ(torschuetzen.aufrufe.size(), 1u);
    // The scorers' window is one service for several buttons; the mode passed tells which list is
    // wanted.
    EXPECT_EQ(torschuetzen.aufrufe[0].Modus, TorschuetzenModus::Eigentore);
    EXPECT_EQ(torschuetzen.aufrufe[0].Spieltag, 8);
    EXPECT_TRUE(torschuetzen.aufrufe[0].AusTabelle);
    QTest::mouseClick(knopf(w, "KartenButton"), Qt::LeftButton);
    ASSERT_EQ(karten.aufrufe.size(), 1u);
    EXPECT_EQ(karten.aufrufe[0].Spieltag, 8);

    auto* ergebnisse = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridErg"));
    ergebnisse->SetRow(2);
    // Emitting the signal with the current index needs no mouse position, but the row has to be
    // set first. The call is already recorded when the emit returns.
    emit ergebnisse->doubleClicked(ergebnisse->currentIndex());
    ASSERT_EQ(spiel.aufrufe.size(), 1u);
    EXPECT_EQ(spiel.aufrufe[0].Spieltag, 8);
    // The results count from 0 like the rows: row 2 is entry 2. Seite() is asked afresh here
    // because the double click has rebuilt the page.
    EXPECT_EQ(spiel.aufrufe[0].SpielNummer, w.Seite()->Daten().Ergebnisse[2].SpielNummer);
    EXPECT_EQ(ergebnisse->Row(), 2) << "the row is selected again after the page was rebuilt";

    auto* tabelle = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridTab"));
    tabelle->SetRow(0);
    emit tabelle->doubleClicked(tabelle->currentIndex());
    ASSERT_EQ(grafik.aufrufe.size(), 1u);
    // The table entries count from 1, unlike the grid rows: row 0 belongs to entry 1.
    EXPECT_EQ(grafik.aufrufe[0].VereinsNummer, w.Seite()->Daten().Tabelle.Stand.Tabelle[1].VereinsNummer);
    EXPECT_EQ(grafik.aufrufe[0].TabellenArt, Tabellenart::Standard);

    auto* stat = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridStat"));
    stat->SetRow(7);
    emit stat->doubleClicked(stat->currentIndex());
    ASSERT_EQ(statistik.aufrufe.size(), 1u);
    EXPECT_EQ(statistik.aufrufe[0].Art, StatistikGrafikArt::Karten);
}

int pdfSeiten(const QString& pfad) {
    // Counts the page objects in the raw bytes of the PDF. The lookahead leaves out "/Type
    // /Pages", the node of the page tree, which would otherwise count as one page more.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = seite.globalMatch(QString::fromLatin1(leseDateiBytes(pfad))); it.hasNext(); it.next()) ++n;
    return n;
}

TEST_F(SpieltagTabelleNeuFormTest, PrintsPortraitToPdfAndExportsToAFile) {
    TSpieltagTabelleNeuForm w;
    w.SetzeSpieltag(12);
    w.show();
    QApplication::processEvents();

    const QString pdf = tmp.filePath(QStringLiteral("seite.pdf"));
    // The printer is shared, so format and file name set here apply to the printout that the page
    // starts itself.
    QPrinter& drucker = report::aktuellerDrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    AusgabeDialogAttrappe attrappe;
    attrappe.druckWahlen = {{true, 1, false, 0, 0}};
    const QString txt = tmp.filePath(QStringLiteral("seite.txt"));
    attrappe.dateiNamen = {txt};
    {
        ModalHelfer<TSelectDrucken3> dialog([](TSelectDrucken3* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Spieltag Information ausgeben"));
            knopf(*d, "HochformatRadio")->click();
            knopf(*d, "HochNurTabelleRadio")->click();
            knopf(*d, "OkButton")->click();
        });
        // Has to exist before the click, which returns only when the dialog and the preview have
        // both been dealt with.
        const Vorschaudruck vorschau;
        QTest::mouseClick(knopf(w, "DruckenButton"), Qt::LeftButton);
        EXPECT_EQ(dialog.treffer(), 1);
        EXPECT_EQ(vorschau.treffer(), 1);
    }
    EXPECT_EQ(pdfSeiten(pdf), 1);
    // Emptied so that later output on the shared printer no longer points at this file.
    drucker.setOutputFileName(QString());

    MeldungsRecorder rec;
    {
        ModalHelfer<TSelectDrucken3> dialog([](TSelectDrucken3* d) {
            knopf(*d, "HochformatRadio")->click();
            // Choosing the file sends the output to the name given in `dateiNamen`, so no preview
            // helper is needed in this block.
            knopf(*d, "HochDateiRadio")->click();
            knopf(*d, "HochTabelleStatistikRadio")->click();
            knopf(*d, "OkButton")->click();
        });
        QTest::mouseClick(knopf(w, "DruckenButton"), Qt::LeftButton);
    }
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QByteArray inhalt = leseDateiBytes(txt);
    // Counts the line ends of the whole export, table and statistics together; a line more or less
    // in the layout changes it.
    EXPECT_EQ(inhalt.count("\r\n"), 116);
    EXPECT_TRUE(inhalt.contains("12. Spieltag"));
}

// Every printout of the page shows in the print preview first, each of the two portrait ones in
// its own. Closed, the preview prints nothing; and coming back from it leaves the page as it was:
// the matchday stepped to, the tab and the row chosen stay, nothing is built again.
TEST_F(SpieltagTabelleNeuFormTest, PrintsThroughThePreviewAndComingBackLeavesThePageAsItWas) {
    TSpieltagTabelleNeuForm w;
    w.SetzeSpieltag(12);
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // Steps from 12 to 11, so that the page differs from the state it was opened in. A page built
    // again from its starting matchday would be noticed.
    QTest::mouseClick(knopf(w, "RueckwaertsButton"), Qt::LeftButton);
    auto* unten = w.findChild<QTabWidget*>(QStringLiteral("PageControl3"));
    auto* ergebnisse = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridErg"));
    ASSERT_TRUE(unten->isTabVisible(1));
    unten->setCurrentIndex(1);
    ergebnisse->SetRow(3);
    ASSERT_EQ(w.Seite()->Daten().Spieltag, 11);
    // The address is kept as a mark: if the page data were built anew in another object, the
    // comparison below would fail.
    const auto* seite = w.Seite();
    const QString bereich = text(w, "LabelSpieltag");
    // Activates the window and handles pending events first, so that whatever the page does on
    // regaining the focus has happened before its state is compared.
    const auto unveraendert = [&] {
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        EXPECT_EQ(w.Seite(), seite);
        EXPECT_EQ(w.Seite()->Daten().Spieltag, 11);
        EXPECT_EQ(text(w, "LabelSpieltag"), bereich);
        EXPECT_EQ(unten->currentIndex(), 1);
        EXPECT_EQ(ergebnisse->Row(), 3);
    };

    const Druckfang fang;
    // A reference, so documents caught later show up here without asking `fang` again.
    const std::vector<report::ReportDokument>& gedruckt = fang.gedruckt;
    AusgabeDialogAttrappe attrappe;
    attrappe.druckWahlen = {{true, 1, false, 0, 0}};
    {
        // Landscape with the preview of the next matchday, as the tab shown presets it.
        ModalHelfer<TSelectDrucken3> dialog([](TSelectDrucken3* d) {
            EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("QuerVorschauRadio"))->isChecked());
            knopf(*d, "OkButton")->click();
        });
        // Expects one preview and leaves it with the close button, so nothing may arrive in
        // `gedruckt`.
        const Vorschaudruck vorschau(1, "SchliessenButton");
        QTest::mouseClick(knopf(w, "DruckenButton"), Qt::LeftButton);
        EXPECT_EQ(vorschau.treffer(), 1);
    }
    EXPECT_TRUE(gedruckt.empty());
    unveraendert();
    {
        ModalHelfer<TSelectDrucken3> dialog([](TSelectDrucken3* d) {
            knopf(*d, "HochformatRadio")->click();
            knopf(*d, "HochTabelleStatistikRadio")->click();
            knopf(*d, "OkButton")->click();
        });
        const Vorschaudruck vorschau(2);
        QTest::mouseClick(knopf(w, "DruckenButton"), Qt::LeftButton);
        EXPECT_EQ(vorschau.treffer(), 2);
    }
    // Fatal, because the two documents are indexed next. The table comes first and the statistics
    // second, which the heading found only in the second one proves.
    ASSERT_EQ(gedruckt.size(), 2u);
    EXPECT_FALSE(gedruckt[0].seite(1).texte().contains(QStringLiteral("Torschützenstatistik :")));
    EXPECT_TRUE(gedruckt[1].seite(1).texte().contains(QStringLiteral("Torschützenstatistik :")));
    unveraendert();
}

TEST_F(SpieltagTabelleNeuFormTest, DrawsTheCardsAndTrendArrowsAndTheWholeSpectatorCounts) {
    TSpieltagTabelleNeuForm w;
    w.SetzeSpieltag(12);
    w.show();
    QApplication::processEvents();

    // The card symbols stand in the square at the left of the statistics row of the cards.
    auto* statistik = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridStat"));
    // The drawing handler must be set as well, since the pixel count calls it directly.
    ASSERT_TRUE(statistik && statistik->OnDrawCell);
    // A square with the row height as its side, so that text further right in the cell is not
    // taken for a symbol.
    const auto quadrat = [](const QRect& z) { return QRect(z.topLeft(), QSize(z.height(), z.height())); };
    for (int c = 0; c < 3; ++c) EXPECT_GT(gemalteBildpunkte(*statistik, c, 7, quadrat), 0) << "card " << c;

    // Every club of the table has its trend arrow in the last column.
    auto* tabelle = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridTab"));
    ASSERT_TRUE(tabelle && tabelle->OnDrawCell);
    const auto ganz = [](const QRect& z) { return z; };
    for (int r = 0; r < 10; ++r) EXPECT_GT(gemalteBildpunkte(*tabelle, 10, r, ganz), 0) << "row " << r;

    // The counts are right-aligned without the blanks that pushed their first digit out.
    for (int r = 0; r < statistik->RowCount(); ++r) {
        for (int c = 1; c < 3; ++c) {
            const QString zelle = statistik->Cells(c, r);
            // Equal to its trimmed form means no blank at either end; the alignment has to come
            // from the grid and not from padding.
            EXPECT_EQ(zelle, zelle.trimmed()) << c << "," << r;
            EXPECT_TRUE(statistik->TextPasst(c, r)) << zelle.toStdString();
        }
    }
    EXPECT_TRUE(statistik->Cells(2, 0).startsWith(u'(')) << statistik->Cells(2, 0).toStdString();
}

TEST_F(SpieltagTabelleNeuFormTest, ADoubleClickOnEachStatisticsRowOpensTheChartOfItsStatistic) {
    DienstAttrappe statistik(Befehlsregister().SpieltagStatistikGrafik);
    TSpieltagTabelleNeuForm w;
    w.SetzeSpieltag(8);
    w.show();
    QApplication::processEvents();
    auto* stat = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGridStat"));
    ASSERT_NE(stat, nullptr);
    // The statistics lie on a tab of the page: show it.
    for (QWidget* p = stat->parentWidget(); p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // isAncestorOf is false for the widget itself, so a grid that is the tab page
                // directly needs the second comparison.
                if (tabs->widget(i)->isAncestorOf(stat) || tabs->widget(i) == stat) tabs->setCurrentIndex(i);
            }
        }
    }
    QApplication::processEvents();
    // A widget is visible only if all its parents are; without that the mouse clicks below would
    // have no cell to hit.
    ASSERT_TRUE(stat->isVisible());
    // The rows in the order of the page: spectators, goals, penalty goals, own goals, free-kick
    // goals, header goals, missed penalties, cards.
    const StatistikGrafikArt arten[] = {StatistikGrafikArt::Zuschauer,     StatistikGrafikArt::Tore,
                                        StatistikGrafikArt::Elfmetertore,  StatistikGrafikArt::Eigentore,
                                        StatistikGrafikArt::Freistosstore, StatistikGrafikArt::Kopfballtore,
                                        StatistikGrafikArt::VerschosseneElfmeter, StatistikGrafikArt::Karten};
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        // visualRect gives viewport coordinates, which is why the clicks go to the viewport and
        // not to the grid.
        const QRect zelle = stat->visualRect(stat->model()->index(r, 1));
        QTest::mouseClick(stat->viewport(), Qt::LeftButton, {}, zelle.center());
        QTest::mouseDClick(stat->viewport(), Qt::LeftButton, {}, zelle.center());
        // Exactly one call more per row: after row 3 there must be 4. A double click that opened
        // nothing, or two charts, stops the test here before the last call is compared.
        ASSERT_EQ(statistik.aufrufe.size(), static_cast<std::size_t>(r + 1));
        EXPECT_EQ(statistik.aufrufe.back().Art, arten[r]);
    }
}

}  // namespace
