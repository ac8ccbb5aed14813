// The matchday statistics chart window offscreen: opened through its service with a kind, it
// shows the league and season, draws the chart, changes its background on a double click, prints
// one landscape page and builds nothing again on the activation after printing; opened without a
// kind it shows an empty chart with printing disabled.

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/GrafikAnsicht.h"
#include "platform/ReportAusgabe.h"
#include "seasonstats/Fensterregistrierung.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "support/ModalHelfer.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Counts the page objects in the raw PDF. The lookahead (?!s) skips the "/Type /Pages" nodes of
// the page tree, and reading as Latin-1 turns each byte into one character, so binary parts do no
// harm. It works only while the page objects are written uncompressed.
int pdfSeiten(const QString& pfad) {
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = seite.globalMatch(QString::fromLatin1(leseDateiBytes(pfad))); it.hasNext(); it.next()) ++n;
    return n;
}

// Pixels of strong colour in the window: the bars.
int farbigePunkte(QWidget& w) {
    // Looking at every second pixel in both directions covers a quarter of the picture. A
    // saturation above 150 of 255 leaves out grey, black and white, so background, axes and plain
    // text do not count.
    const QImage bild = w.grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); y += 2) {
        for (int x = 0; x < bild.width(); x += 2) n += bild.pixelColor(x, y).saturation() > 150;
    }
    return n;
}

class SpieltagStatistikGrafikFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        const TestLiga::Daten d =
            TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .gespielteSpieltage = 2, .details = false});
        fixtur::SaisonFixtur s(d.datenPfad, "2001/02", "001");
        // The cards and spectators are set, the penalties are not: the test of the penalty chart
        // relies on that to find nothing drawn.
        s.spieltag(1, {.zuschauer = 12000, .gelb = 4, .gelbRot = 1, .rot = 2});
        s.spieltag(2, {.zuschauer = 8000, .gelb = 2});
        s.schreibe();
        ASSERT_TRUE(OeffneSaison(d.ligaName, "2001/02"));
    }
    void TearDown() override {
        // The printer is shared and may still point to a PDF in this test's temporary directory,
        // which is deleted with the fixture.
        report::aktuellerDrucker().setOutputFileName(QString());
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QTemporaryDir tmp;
};

}  // namespace

TEST_F(SpieltagStatistikGrafikFormTest, TheServiceOpensTheChartOfTheKind) {
    // The registry is global, so the factory that was registered before is kept and put back at
    // the end of the test.
    const auto vorher = Befehlsregister().SpieltagStatistikGrafik.fabrik();
    RegistriereSaisonStatistikFenster(Befehlsregister());
    ASSERT_TRUE(Befehlsregister().hatSpieltagStatistikGrafik());
    QString titel;
    int punkte = 0;
    // The helper has to exist before the service is called, because the window is modal and the
    // call returns only once it is closed. The callback reads what is needed from the window and
    // then ends it with reject().
    ModalHelfer<TSpieltagStatistikGrafik> fenster([&](TSpieltagStatistikGrafik* w) {
        titel = w->windowTitle();
        punkte = w->Grafik().Modell().Punktanzahl();
        w->reject();
    });
    QWidget besitzer;
    Befehlsregister().oeffneSpieltagStatistikGrafik(&besitzer, {StatistikGrafikArt::VerschosseneElfmeter});
    EXPECT_EQ(fenster.treffer(), 1);
    EXPECT_EQ(titel, QStringLiteral("Grafik der verwandelten und verschossenen Elfmeter"));
    EXPECT_EQ(punkte, 0) << "no penalty in the season: nothing drawn";
    Befehlsregister().SpieltagStatistikGrafik.registriere(vorher);
}

TEST_F(SpieltagStatistikGrafikFormTest, DrawsTogglesItsBackgroundAndPrintsOnePageOnce) {
    TSpieltagStatistikGrafik w;
    w.SetzeGrafikArt(StatistikGrafikArt::Karten);
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Grafik der Verwarnungen"));
    EXPECT_EQ(finde<QLabel>(w, "Label1")->text(), QStringLiteral("Testliga Saison 2001/02"));
    EXPECT_EQ(finde<QLabel>(w, "LabelGrafikTitel")->text(), QStringLiteral("Gelbe, Gelb Rote und Rote Karten pro Spieltag"));
    EXPECT_GT(farbigePunkte(w), 100);
    ASSERT_TRUE(finde<QPushButton>(w, "DruckenButton")->isEnabled());

    auto* ansicht = finde<GrafikAnsicht>(w, "Chart1");
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->Silber());
    // The click goes to the viewport because a scroll area receives its mouse events there and not
    // on the outer widget.
    QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->viewport()->rect().center());
    EXPECT_FALSE(ansicht->Silber());

    const QString pdf = tmp.filePath(QStringLiteral("karten.pdf"));
    QPrinter& drucker = report::aktuellerDrucker();
    // The output is set to a PDF file before the click, so that printing needs no device and the
    // pages can be counted. The stubbed dialogs hold a single print answer, for the one print of
    // this test.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    // Taken before printing, so that a chart built a second time on activation would show as a
    // changed number of points.
    const std::size_t punkte = w.Grafik().Modell().Reihe(2).Punkte.size();
    klicke(w, "DruckenButton");
    EXPECT_EQ(pdfSeiten(pdf), 1);
    EXPECT_TRUE(w.DruckLaeuft());
    // The activation that follows a print dialog is sent by hand, so the test does not depend on
    // the window system to deliver it.
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &aktiv);
    EXPECT_FALSE(w.DruckLaeuft()) << "the activation after printing clears the flag";
    EXPECT_EQ(w.Grafik().Modell().Reihe(2).Punkte.size(), punkte) << "and adds nothing";
}

TEST_F(SpieltagStatistikGrafikFormTest, WithoutAKindTheChartIsEmptyAndPrintingDisabled) {
    // The season is open and has values, but SetzeGrafikArt is not called, so the empty chart
    // comes from the missing kind alone.
    TSpieltagStatistikGrafik w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Spieltag Statistik Grafik"));
    EXPECT_FALSE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
    EXPECT_EQ(w.Grafik().Modell().Punktanzahl(), 0);
}
