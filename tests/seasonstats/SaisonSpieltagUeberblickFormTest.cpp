// The windows of the cards, penalties and goals per matchday offscreen: opened from the main
// window's menu on a generated league, their captions, totals and card pictures, sorting that
// shows the kept rows without reading the files again, the computation on every activation but
// the one after a print run (cards, penalties) or once (goals), the printout and the text file
// from the window, "&Grafik" through the chart service, and nothing found.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/ReportAusgabe.h"
#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Runs the three per-matchday windows offscreen against real files: a test generates a league in
// the temporary directory, writes statistics records, opens the season, shows a window and reads
// its labels and grid cells back. Activation drives the computation, so aktiviere() takes the
// focus to the spare widget and back to the window under test, and rewriting the records between
// two activations shows whether a window read the files again. The open season, the league list,
// the base path and the printer are global state, which TearDown resets for the next test. Modal
// dialogs are answered by helpers that must exist before the click that opens the dialog.
class SaisonSpieltagUeberblickFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        andere.show();
    }
    // The season is closed before the league list it was opened from is replaced. The list keeps
    // one default entry while AnzahlLigen says 0, and the printer lets go of a file name inside
    // the temporary directory.
    void TearDown() override {
        report::aktuellerDrucker().setOutputFileName(QString());
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Activating the spare window first takes the focus away from w. Without that step, activating
    // a window that is already active would be no change, and no new activation would reach it.
    void aktiviere(QWidget& w) {
        QApplication::setActiveWindow(&andere);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // "Testliga" 2001/02 of six clubs played up to matchday 5, with statistics records of
    // matchdays 1 to 5: yellow cards 4, 9, 9, 1, 6 and penalties 1, 3, 0, 3, 2, each record's
    // values times `faktor`.
    TestLiga::Daten liga(int faktor = 1) {
        // Six clubs play ten matchdays, home and away, of which five are played. The records
        // written next cover just these five, so the views list five rows.
        const TestLiga::Daten l =
            TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .gespielteSpieltage = 5, .details = false});
        schreibeStatistik(l, faktor);
        EXPECT_TRUE(OeffneSaison(l.ligaName, "2001/02"));
        return l;
    }
    // Rewrites the statistics file with five fresh records, so a second call replaces the figures
    // beneath an open season. With faktor 1 the totals are 29 yellow cards, 9 penalties, 1 red
    // card and 1 own goal; with faktor 2 they are 58, 18, 2 and 2.
    static void schreibeStatistik(const TestLiga::Daten& l, int faktor) {
        fixtur::SaisonFixtur s(l.datenPfad, "2001/02", "001");
        const int gelb[] = {4, 9, 9, 1, 6};
        const int elfmeter[] = {1, 3, 0, 3, 2};
        for (std::uint8_t m = 1; m <= 5; ++m) {
            // The casts are needed because the product is an int, and brace initialization does
            // not allow narrowing it to the record's smaller fields.
            s.spieltag(m, {.gelb = static_cast<std::uint16_t>(gelb[m - 1] * faktor),
                           .rot = static_cast<std::uint8_t>(m == 2 ? faktor : 0),
                           .elfmeter = static_cast<std::uint8_t>(elfmeter[m - 1] * faktor),
                           .eigentore = static_cast<std::uint8_t>(m == 1 ? faktor : 0)});
        }
        s.schreibe();
    }
    // Reads one column from row 1 on, since row 0 holds the captions. The cells are padded with
    // blanks for alignment, so "      1." comes back as "1.".
    static QStringList spalte(const TMyStringGrid& grid, int c) {
        QStringList texte;
        for (int r = 1; r < grid.RowCount(); ++r) texte << grid.Cells(c, r).trimmed();
        return texte;
    }

    QTemporaryDir tmp;
    // A second top-level window that can take the activation away from the window under test.
    QWidget andere;
};

TEST_F(SaisonSpieltagUeberblickFormTest, TheMenuEntriesOpenTheirViewsOnAGeneratedLeague) {
    const TestLiga::Daten l = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .spielerProVerein = 16, .laufendeSaison = 6});
    demo::BaueStatistikenAuf(l);
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(l.ligaName, "2001/02"));
        // The season was opened by a direct call and not through the menu, so the check for
        // available data and the menu update are made by hand here. The entries are expected to be
        // enabled right after.
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));

        struct Fall {
            Befehl befehl;
            const char* menue;
            const char* titel;
        };
        const Fall faelle[] = {
            {Befehl::KartenUeberblick, "Überblick pro Spieltag", "Saison Karten Überblick pro Spieltag"},
            {Befehl::ElfmeterUeberblick, "Überblick &pro Spieltag", "Saison Elfmeter Überblick pro Spieltag"},
            {Befehl::ToreUeberblick, "Überblick pro Spiel&tag", "Saison Tore Überblick pro Spieltag"},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.titel);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            EXPECT_EQ(befehl->text(), QString::fromUtf8(f.menue));
            // Starts at -1, a value the callback cannot produce, so a window that did not open is
            // told apart from one that showed no rows.
            int zeilen = -1;
            QString titel;
            QString gesamt;
            // trigger() does not return while the modal window is open, so the checks run inside
            // this callback. It copies what the test needs into locals and then closes the window,
            // without which trigger() would stay blocked.
            ModalHelfer<TSaisonSpieltagUeberblick> fenster([&](TSaisonSpieltagUeberblick* w) {
                QApplication::processEvents();
                QApplication::processEvents();
                titel = w->windowTitle();
                auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
                // The caption row is taken off the count, and a hidden grid counts as 0 rows
                // whatever it contains.
                zeilen = grid->isVisible() ? grid->RowCount() - 1 : 0;
                gesamt = w->Statistik().Summen().value(0);
                w->reject();
            });
            befehl->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            EXPECT_EQ(titel, QString::fromUtf8(f.titel));
            EXPECT_EQ(zeilen, 6) << "matchdays 1 to the current one";
            EXPECT_NE(gesamt, QStringLiteral("0"));
            // The league context the window pushed when it opened must be popped once it is
            // closed, with the same season still open behind it.
            EXPECT_EQ(LigaControlTiefe(), 0);
            EXPECT_EQ(SaisonDaten.Saison.str(), "2001/02");
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(SaisonSpieltagUeberblickFormTest, TheCardsViewShowsPicturesAndTotals) {
    liga();
    TSaisonKartenUeberblick w;
    w.show();
    aktiviere(w);
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("Spieltag"));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(grid->Cells(c, 0).isEmpty()) << "a card picture, no text";
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("      1."));
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("       4"));
    // A count of zero is shown as blanks and not as the digit 0, so that matchdays with a card
    // stand out.
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("    ")) << "no red card";
    // 4 + 9 + 9 + 1 + 6 = 29 yellow cards. The fixture writes no yellow-red card, and a red one on
    // matchday 2 alone.
    EXPECT_EQ(finde<QLabel>(w, "LabelGelbGesamt")->text(), QStringLiteral("29"));
    EXPECT_EQ(finde<QLabel>(w, "LabelGelbRotGesamt")->text(), QStringLiteral("0"));
    EXPECT_EQ(finde<QLabel>(w, "LabelRotGesamt")->text(), QStringLiteral("1"));
    const std::pair<const char*, const char*> bilder[] = {
        {"ImageGelbeKarte", "Gelbe Karte"}, {"ImageGelbRoteKarte", "Gelb-Rote Karte"}, {"ImageRoteKarte", "Rote Karte"}};
    for (const auto& [name, hinweis] : bilder) {
        auto* bild = finde<QLabel>(w, name);
        EXPECT_FALSE(bild->pixmap().isNull()) << name;
        EXPECT_EQ(bild->toolTip(), QString::fromLatin1(hinweis));
    }
    EXPECT_FALSE(finde<QGroupBox>(w, "GroupBox3")->isVisible());
    EXPECT_EQ(finde<QGroupBox>(w, "RadioGroup1")->title(), QStringLiteral("Sortiert nach..."));
    EXPECT_TRUE(finde<QGroupBox>(w, "RadioGroup1")->isEnabled());

    // The caption cells of columns 1 and 3 show the yellow and the red card.
    QHeaderView* kopfZeile = grid->horizontalHeader();
    // The header cells have no text to compare, so the header is rendered to an image and its
    // pixels are searched for the card colours.
    const QImage kopf = kopfZeile->grab().toImage();
    // Tells whether a pixel inside the header cell of the given column passes the test. The bounds
    // check comes first because a column may reach beyond the grabbed image, where reading a pixel
    // is not valid.
    const auto farbe = [&](int spaltenNr, auto passt) {
        const QRect zelle(kopfZeile->sectionViewportPosition(spaltenNr), 0, kopfZeile->sectionSize(spaltenNr), kopf.height());
        for (int y = zelle.top(); y <= zelle.bottom(); ++y)
            for (int x = zelle.left(); x <= zelle.right(); ++x)
                if (kopf.rect().contains(x, y) && passt(QColor(kopf.pixel(x, y)))) return true;
        return false;
    };
    // The two colour tests exclude each other: yellow needs a green part above 170, red one below
    // 80. A card painted in the wrong column therefore fails.
    EXPECT_TRUE(farbe(1, [](const QColor& c) { return c.red() > 200 && c.green() > 170 && c.blue() < 90; })) << "yellow";
    EXPECT_TRUE(farbe(3, [](const QColor& c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; })) << "red";
    w.reject();
}

TEST_F(SaisonSpieltagUeberblickFormTest, SortingShowsTheKeptRowsAndTheItemStaysForTheNextComputation) {
    const TestLiga::Daten l = liga();
    TSaisonElfmeterUeberblick w;
    w.show();
    aktiviere(w);
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    EXPECT_EQ(spalte(*grid, 0), (QStringList{"1.", "2.", "3.", "4.", "5."}));
    EXPECT_EQ(spalte(*grid, 1), (QStringList{"1", "3", "0", "3", "2"}));

    // New figures on disk: a sort shows the kept rows in the new order, reading nothing.
    schreibeStatistik(l, 2);
    klicke(w, "RadioGroup1Item1");
    EXPECT_EQ(finde<RadioGruppe>(w, "RadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(spalte(*grid, 0), (QStringList{"2.", "4.", "5.", "1.", "3."}));
    EXPECT_EQ(spalte(*grid, 1), (QStringList{"3", "3", "2", "1", "0"}));
    // 1 + 3 + 0 + 3 + 2 = 9. Had the sort read the files again, the total would be 18.
    EXPECT_EQ(finde<QLabel>(w, "LabelElfmeterGesamt")->text(), QStringLiteral("9"));

    // The next activation computes again, sorted by the chosen item.
    aktiviere(w);
    EXPECT_EQ(spalte(*grid, 0), (QStringList{"2.", "4.", "5.", "1.", "3."}));
    EXPECT_EQ(spalte(*grid, 1), (QStringList{"6", "6", "4", "2", "0"}));
    EXPECT_EQ(finde<QLabel>(w, "LabelElfmeterGesamt")->text(), QStringLiteral("18"));
    // The fixture writes no missed penalties, so the converted ones equal the total.
    EXPECT_EQ(finde<QLabel>(w, "LabelVerwElfmeterGesamt")->text(), QStringLiteral("18"));
    // Two activations have computed by now, yet the context lies on the stack once; closing the
    // window takes it off again.
    EXPECT_EQ(LigaControlTiefe(), 1) << "pushed once";
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(SaisonSpieltagUeberblickFormTest, PrintingDoesNotComputeAfterwardsTheNextActivationDoes) {
    // 24 clubs, 46 matchdays with a yellow card each: two printed pages.
    const TestLiga::Daten l = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 24, .details = false});
    // Writes the same yellow count for 46 matchdays, so the total tells which version of the file
    // was read: 46 for one card a matchday, 92 for two.
    const auto statistik = [&l](std::uint16_t gelb) {
        fixtur::SaisonFixtur s(l.datenPfad, "2001/02", "001");
        for (std::uint8_t m = 1; m <= 46; ++m) s.spieltag(m, {.gelb = gelb});
        s.schreibe();
    };
    statistik(1);
    ASSERT_TRUE(OeffneSaison(l.ligaName, "2001/02"));
    const QString pdf = tmp.filePath(QStringLiteral("karten.pdf"));
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    AusgabeDialogAttrappe dialoge;
    // The prepared answer of the print dialog chooses a range of pages. The page count below shows
    // that both pages are printed nevertheless.
    dialoge.druckWahlen = {{true, 1, true, 2, 2}};
    TSaisonKartenUeberblick w;
    w.show();
    aktiviere(w);
    auto* gelb = finde<QLabel>(w, "LabelGelbGesamt");
    EXPECT_EQ(gelb->text(), QStringLiteral("46"));
    {
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saison Karten Überblick ausgeben"));
            EXPECT_EQ(d->Seitenanzahl, 1) << "no page count is announced";
            klicke(*d, "DruckerRadio");
            klicke(*d, "OkButton");
        });
        klicke(w, "DruckenButton");
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    // The flag set by the print run makes the next activation skip its computation, and that
    // activation clears it.
    EXPECT_TRUE(w.DruckLaeuft());
    // The pattern counts page objects in the PDF. The lookahead leaves out the page tree node,
    // whose type is /Pages and would otherwise add to the count.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(QString::fromLatin1(leseDateiBytes(pdf)).count(seite), 2) << "every page, whatever range was chosen";
    // From here on a computation would show 92, so the 46 after the first activation proves that
    // it was skipped. The second activation finds the flag cleared and computes.
    statistik(2);
    aktiviere(w);
    EXPECT_EQ(gelb->text(), QStringLiteral("46")) << "no computation after the print run";
    EXPECT_FALSE(w.DruckLaeuft());
    aktiviere(w);
    EXPECT_EQ(gelb->text(), QStringLiteral("92"));
    w.reject();
}

TEST_F(SaisonSpieltagUeberblickFormTest, TheGoalsViewComputesOnceAndWritesItsTextFile) {
    const TestLiga::Daten l = liga();
    TSaisonToreUeberblick w;
    w.show();
    // No activation by hand is needed here: showing the window and letting the events run is
    // enough for the goals view to compute.
    QApplication::processEvents();
    auto* eigentore = finde<QLabel>(w, "LabelEigentore");
    EXPECT_EQ(eigentore->text(), QStringLiteral("1"));
    // Matchday 1 now has two own goals on disk. The label stays at 1 because this view does not
    // compute on a later activation.
    schreibeStatistik(l, 2);
    aktiviere(w);
    EXPECT_EQ(eigentore->text(), QStringLiteral("1")) << "computed once, when it opened";
    EXPECT_EQ(LigaControlTiefe(), 1);

    const QString datei = tmp.filePath(QStringLiteral("tore.txt"));
    AusgabeDialogAttrappe dialoge;
    dialoge.dateiNamen = {datei};
    MeldungsRecorder meldungen;
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Saison Tore Überblick ausgeben"));
        klicke(*d, "DateiRadio");
        klicke(*d, "OkButton");
    });
    klicke(w, "DruckenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(datei).split('\n');
    // Sixty lines, each ended by a line break, split into 61 parts, the last of them empty. Index
    // 59 is therefore the page's last line with the page number.
    ASSERT_EQ(zeilen.size(), 61);
    EXPECT_TRUE(zeilen[0].startsWith("Testliga Saison 2001/02"));
    EXPECT_TRUE(zeilen[59].contains("Seite 1"));
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(SaisonSpieltagUeberblickFormTest, GrafikOpensTheChartOfItsKindOnceTheChartIsThere) {
    liga();
    {
        const DienstAttrappe<StatistikGrafikAufruf> ohne(Befehlsregister().SpieltagStatistikGrafik);
        // An empty registration means that no chart is available. The print button stays enabled
        // because it depends on the rows, so the chart button is seen to follow the service.
        Befehlsregister().SpieltagStatistikGrafik.registriere({});
        TSaisonToreUeberblick w;
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(finde<QPushButton>(w, "GrafikButton")->isEnabled()) << "no chart registered";
        w.reject();
    }
    // From here on the service records its calls. The chart button of each window below must find
    // it enabled.
    DienstAttrappe<StatistikGrafikAufruf> grafik(Befehlsregister().SpieltagStatistikGrafik);
    TSaisonKartenUeberblick karten;
    TSaisonElfmeterUeberblick elfmeter;
    TSaisonToreUeberblick tore;
    const std::pair<TSaisonSpieltagUeberblick*, StatistikGrafikArt> faelle[] = {
        {&karten, StatistikGrafikArt::Karten},
        {&elfmeter, StatistikGrafikArt::VerschosseneElfmeter},
        {&tore, StatistikGrafikArt::Tore}};
    for (const auto& [w, art] : faelle) {
        w->show();
        aktiviere(*w);
        ASSERT_TRUE(finde<QPushButton>(*w, "GrafikButton")->isEnabled());
        klicke(*w, "GrafikButton");
        ASSERT_FALSE(grafik.aufrufe.empty());
        // Each click appends one call, so back() is the call of this window. The size of 3 after
        // the loop shows that no click was passed on twice.
        EXPECT_EQ(grafik.aufrufe.back().Art, art);
        EXPECT_EQ(grafik.besitzer.back(), w);
        w->reject();
    }
    EXPECT_EQ(grafik.aufrufe.size(), 3u);
}

TEST_F(SaisonSpieltagUeberblickFormTest, NothingFoundShowsTheKindsMessage) {
    // The league has a season but no statistics file, as schreibeStatistik() is not called.
    TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    ASSERT_TRUE(OeffneSaison("Testliga", "2001/02"));
    TSaisonKartenUeberblick karten;
    karten.show();
    // The message is set by the computation, so the window has to be activated before the label is
    // read.
    aktiviere(karten);
    EXPECT_FALSE(finde<TMyStringGrid>(karten, "MyStringGrid1")->isVisible());
    EXPECT_EQ(finde<QLabel>(karten, "LabelInfoMsg1")->text(),
              QStringLiteral("Es konnte keine Kartenstatistik ermittelt werden !"));
    EXPECT_FALSE(finde<QGroupBox>(karten, "RadioGroup1")->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(karten, "DruckenButton")->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(karten, "GrafikButton")->isEnabled());
    karten.reject();
    TSaisonElfmeterUeberblick elfmeter;
    elfmeter.show();
    aktiviere(elfmeter);
    EXPECT_EQ(finde<QLabel>(elfmeter, "LabelInfoMsg1")->text(), QStringLiteral("Es wurde keine Statistik gefunden !"));
    elfmeter.reject();
}

}  // namespace
