// The club season overview window on two generated leagues: opened from the main window's menu,
// a club chosen fills the grid with its seasons of both leagues, the league filter and the sort,
// a preset club that fixes the list (and one that matches nothing), "Saison Grafik" only with
// its service, the text file written and reported; afterwards the open season is back.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "clubs/LigaSaisongrafikForm.h"
#include "clubs/MannschaftSaisonUeberblickForm.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/GrafikAnsicht.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"


namespace {

// A button that does not exist counts as not active, so a check for false cannot tell a disabled
// button from a renamed one.
bool aktiv(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    return k && k->isEnabled();
}

// A click on a disabled button would simply be ignored, so the state is checked first and the
// failure names the button instead of showing up later as a missing effect.
void klicke(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    ASSERT_TRUE(k->isEnabled()) << name;
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// Chooses the club-list entry through the list as the user does.
void waehle(TMannschaftSaisonUeberblick& w, const QString& eintrag) {
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    const int i = liste->findText(eintrag);
    ASSERT_GE(i, 0) << eintrag.toStdString();
    liste->setCurrentIndex(i);
    // Qt sends activated only when the user chooses an entry; setting the index alone would not
    // fill the grid.
    emit liste->activated(i);
}

// Two leagues with separate club files: "Testliga" with 2001/02 to 2003/04 and "Andere Liga" with
// 2004/05 and 2005/06. The seasons do not overlap, so the order of the rows is clear. The middle
// season of the first league is open, which makes Testliga the current league.
class MannschaftSaisonUeberblickFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 7, .ersteSaison = 2001,
                                               .ligaName = "Testliga", .ligaExt = "001", .details = false});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 9, .ersteSaison = 2004,
                                                .ligaName = "Andere Liga", .ligaExt = "002", .details = false});
        ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons[1]));
    }
    // League list, league count and base path are global. They are reset here so that the next
    // test does not start with leagues whose temporary directory is gone.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten zweite;
};

TEST_F(MannschaftSaisonUeberblickFormTest, OpensFromTheMenuAndShowsTheSeasonsOfEveryLeague) {
    const QByteArray home = qgetenv("FEDRANO_HOME");
    // The main window must find its data in the temporary directory, so the variable is set before
    // the window is built and put back at the end of the test.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    const QString name = VereinsName(erste.vereine[0]);
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    // The main window is to start without an open season. The season is opened again once the
    // window is shown, followed by the two calls that bring the menu up to date.
    SchliesseSaison();
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons[1]));
        haupt.PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        ASSERT_TRUE(haupt.aktion(Befehl::VereinSaisonUeberblick)->isEnabled());
        // Set up before the command is triggered, because trigger does not return until the dialog
        // is closed. The function therefore has to end with a click that closes it.
        ModalHelfer<TMannschaftSaisonUeberblick> fenster([&](TMannschaftSaisonUeberblick* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Saison Überblick eines Vereins"));
            auto* grid = w->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
            // Until a club is chosen there is nothing to list, so the grid is hidden and printing
            // is disabled.
            EXPECT_FALSE(grid->isVisible());
            EXPECT_FALSE(aktiv(*w, "DruckenButton"));
            EXPECT_EQ(w->findChild<QRadioButton*>(QStringLiteral("EigeneLigaRadio"))->text(),
                      QStringLiteral("Vereins Chronik für die Testliga anzeigen."));
            waehle(*w, name);
            EXPECT_TRUE(grid->isVisible());
            // Three seasons in Testliga and two in Andere Liga. All five are collected at once;
            // the league filter only decides which of them the grid shows.
            EXPECT_EQ(w->Ueberblick().Zeilen.size(), 5u);
            // The current league only, newest first.
            ASSERT_EQ(grid->RowCount(), 4);
            // Column first, then row. Row 0 is the heading, which is why three seasons give four
            // rows.
            EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("2003/04"));
            EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("2001/02"));
            EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Testliga"));
            EXPECT_TRUE(aktiv(*w, "DruckenButton"));
            EXPECT_FALSE(aktiv(*w, "SaisonGrafikButton")) << "no table chart registered";
            // All leagues.
            w->findChild<QRadioButton*>(QStringLiteral("AlleLigenRadio"))->click();
            // The heading and all five seasons. The newest now comes from the other league.
            ASSERT_EQ(grid->RowCount(), 6);
            EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("2005/06"));
            EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Andere Liga"));
            // Oldest first.
            w->findChild<QRadioButton*>(QStringLiteral("AufsteigendRadio"))->click();
            EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("2001/02"));
            EXPECT_EQ(grid->Cells(0, 5), QStringLiteral("2005/06"));
            // GezeigteZeilen follows the filter and the sort but has no heading, so index 0 is
            // grid row 1.
            EXPECT_EQ(w->GezeigteZeilen()[0].VereinsName, name);
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::VereinSaisonUeberblick)->trigger();
        // Shows that the dialog really opened; without it, none of the checks inside the function
        // would have run and the test would pass unnoticed.
        EXPECT_EQ(fenster.treffer(), 1);
        // Reading the seasons of the other league moves the league context. Depth, season and
        // league must be as they were before the dialog.
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_EQ(LigaControl.Saison.q().toStdString(), erste.saisons[1]);
        EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Testliga"));
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", home);
}

TEST_F(MannschaftSaisonUeberblickFormTest, APresetClubFixesTheListAndOneMatchingNothingIsReported) {
    MeldungsRecorder rec;
    {
        TMannschaftSaisonUeberblick w;
        // The preset is given before show, since the window looks for the club when it appears.
        w.SetzeVorgabeVerein(VereinsName(erste.vereine[1]));
        w.show();
        // The rows are filled in from the event loop after show, so the test waits for them
        // instead of checking at once.
        QTRY_VERIFY(!w.Ueberblick().Zeilen.empty());
        EXPECT_FALSE(w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->isEnabled());
        EXPECT_EQ(w.Ueberblick().Zeilen.front().VereinsNummer, erste.vereine[1]);
        w.reject();
    }
    {
        // Another club whose name contains the preset and that is listed before it.
        const QString name = VereinsName(erste.vereine[1]);
        // The changed name contains the preset as well and comes earlier in the list. A search
        // that stopped at the first entry containing the text would pick the wrong club; the exact
        // name must win. The change is made in memory only and is not saved.
        Mannschaften[VereinsIndex(erste.vereine[0])].Name.setQ(QStringLiteral("1. ") + name);
        TMannschaftSaisonUeberblick w;
        w.SetzeVorgabeVerein(name);
        w.show();
        QTRY_VERIFY(!w.Ueberblick().Zeilen.empty());
        EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentText(), name);
        EXPECT_EQ(w.Ueberblick().Zeilen.front().VereinsNummer, erste.vereine[1]);
        w.reject();
    }
    {
        TMannschaftSaisonUeberblick w;
        w.SetzeVorgabeVerein(QStringLiteral("Kein Verein dieses Namens"));
        w.show();
        // A preset without a match leaves the window open and empty, with the same message as when
        // no club was chosen.
        QTRY_COMPARE(rec.letzterText(), QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        EXPECT_TRUE(w.Ueberblick().Zeilen.empty());
        w.reject();
    }
}

TEST_F(MannschaftSaisonUeberblickFormTest, SaisonGrafikOpensTheTableChartOfTheSelectedSeason) {
    // Registers a replacement for the table chart service before the window exists, because
    // "Saison Grafik" is enabled only if there is such a service. It records each request and
    // opens no window, so no modal helper is needed.
    DienstAttrappe grafik(Befehlsregister().Tabellengrafik);
    TMannschaftSaisonUeberblick w;
    w.show();
    waehle(w, VereinsName(erste.vereine[2]));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    // Newest first with the heading in row 0, row 2 is the season 2002/03.
    grid->SetRow(2);
    klicke(w, "SaisonGrafikButton");
    ASSERT_EQ(grafik.aufrufe.size(), 1u);
    EXPECT_EQ(grafik.aufrufe[0].VereinsNummer, erste.vereine[2]);
    EXPECT_EQ(grafik.aufrufe[0].VereinsName, VereinsName(erste.vereine[2]));
    // The overview knows whole seasons and no single round, so the request must not carry one.
    EXPECT_FALSE(grafik.aufrufe[0].MitRunde);
    EXPECT_EQ(LigaControl.Saison.q().toStdString(), erste.saisons[1]) << "the context is back after the chart";
    w.reject();
}

TEST_F(MannschaftSaisonUeberblickFormTest, LigaGrafikDrawsTheLeagueHistoryAndTheOrderComesBack) {
    TMannschaftSaisonUeberblick w;
    w.show();
    waehle(w, VereinsName(erste.vereine[0]));
    w.findChild<QRadioButton*>(QStringLiteral("AlleLigenRadio"))->click();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    // Fixes the starting order, newest first. The chart needs the oldest season first, so the rows
    // are turned round for it and must be turned back afterwards.
    ASSERT_EQ(grid->Cells(0, 1), QStringLiteral("2005/06"));
    ModalHelfer<TLigaSaisongrafik> grafik([&](TLigaSaisongrafik* g) {
        EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("TitelLabel"))->text(),
                  QStringLiteral("Liga Grafiküberblick für ") + VereinsName(erste.vereine[0]));
        ASSERT_EQ(g->Grafik().Saisons.size(), 5u);
        // Oldest first, the opposite of what the grid showed when the button was clicked.
        EXPECT_EQ(g->Grafik().Saisons.front().Saison, QStringLiteral("2001/02"));
        // Five seasons fit on one page, so neither page button may be active.
        EXPECT_EQ(g->Seiten(), 1);
        EXPECT_FALSE(aktiv(*g, "NaechsteSeiteButton"));
        EXPECT_FALSE(aktiv(*g, "VorigeSeiteButton"));
        EXPECT_FALSE(g->Legende().empty());
        EXPECT_TRUE(g->findChild<QLabel*>(QStringLiteral("LegendenText1"))->isVisible());
        klicke(*g, "ZurueckButton");
    });
    klicke(w, "LigaGrafikButton");
    EXPECT_EQ(grafik.treffer(), 1);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("2005/06")) << "the user's order is back";
    w.reject();
}

TEST_F(MannschaftSaisonUeberblickFormTest, TheChartPagesThrough17SeasonsAndSwitchesItsLook) {
    // Built by hand, because the generated leagues have too few seasons for a second page. Twenty
    // seasons at 17 a page give one full page and one with three.
    std::vector<TVereinsSaisonZeile> zeilen;
    for (int j = 1980; j < 2000; ++j) {
        TVereinsSaisonZeile z;
        z.Saison = QString::number(j) + u'/' + QString::number((j + 1) % 100).rightJustified(2, u'0');
        z.LigaName = QStringLiteral("Testliga");
        z.EigeneLiga = 1;
        z.AnzahlVereine = 18;
        z.Platz = static_cast<std::uint8_t>(1 + j % 18);
        zeilen.push_back(z);
    }
    TLigaSaisongrafik g(zeilen);
    g.SetzeVereinsName(QStringLiteral("Club"));
    g.show();
    EXPECT_EQ(g.Seiten(), 2);
    EXPECT_FALSE(aktiv(g, "VorigeSeiteButton"));
    klicke(g, "NaechsteSeiteButton");
    // Pages are counted from 0, so 1 is the second and last page, where only the way back is open.
    EXPECT_EQ(g.Seite(), 1);
    EXPECT_TRUE(aktiv(g, "VorigeSeiteButton"));
    EXPECT_FALSE(aktiv(g, "NaechsteSeiteButton"));
    klicke(g, "VorigeSeiteButton");
    EXPECT_EQ(g.Seite(), 0);
    auto* ansicht = g.findChild<GrafikAnsicht*>(QStringLiteral("Chart1"));
    ASSERT_NE(ansicht, nullptr);
    // The starting look is read and not assumed; the test asks only that a double click changes
    // it.
    const bool silber = ansicht->Silber();
    // A scrolling view receives mouse events through its viewport, so a double click sent to the
    // view itself would not arrive.
    QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton);
    EXPECT_NE(ansicht->Silber(), silber);
    g.reject();
}

TEST_F(MannschaftSaisonUeberblickFormTest, TheListIsWrittenAsATextFile) {
    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("ueberblick.txt"));
    // The replacement for the file dialog hands out this name, so no real dialog opens and waits
    // for a user.
    dialoge.dateiNamen = {ziel};
    TMannschaftSaisonUeberblick w;
    w.show();
    waehle(w, VereinsName(erste.vereine[0]));
    // Prepared before the print button is clicked, because the output dialog is modal and the
    // click returns only after it has closed.
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Drucken des Vereins Saison Überblick"));
        EXPECT_EQ(d->Seitenanzahl, 1);
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    MeldungsRecorder rec;
    klicke(w, "DruckenButton");
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(ziel);
    // The file is written with one byte per character, Ü as DC, and with CR LF line ends. The
    // literal is split after \xDC because the b that follows is a hex digit and would be read as
    // part of the escape.
    EXPECT_TRUE(text.contains("\r\nVereins Saison \xDC" "berblick der Testliga"));
    EXPECT_TRUE(text.contains("\r\n2003/04"));

    // The directory "fehlt" does not exist, so the file cannot be created there. The failure must
    // be reported with the path, not passed over in silence.
    const QString gesperrt = tmp.filePath(QStringLiteral("fehlt/ueberblick.txt"));
    dialoge.dateiNamen = {gesperrt};
    ModalHelfer<TSelectDrucken1> nochmal([](TSelectDrucken1* d) {
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    klicke(w, "DruckenButton");
    EXPECT_TRUE(rec.letzterText().contains(QStringLiteral("fehlt"))) << rec.letzterText().toStdString();
    EXPECT_FALSE(QFile::exists(gesperrt));
    w.reject();
}

}  // namespace
