// The frame of the statistics views, through a small view built on it: when it computes (on
// every activation but the one after a print run, once on creation, once from its timer), the
// league context pushed once and popped on closing and after an error, the header with the
// flag, the grid's fill rule and scroll bar, the sort choice, and Drucken to the printer and to
// a text file.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "seasonstats/TStatistikAnsicht.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/Klicken.h"
#include "shell/SelectDrucken1Form.h"
#include "support/HilfeAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// A view of `zeilen` rows "k" with the value 10 * k, sorted ascending or descending; it
// records its computations and what it prints.
class TestAnsicht : public TStatistikAnsicht {
public:
    // The defaults describe the usual view: 20 visible lines, a league context of its own, and a
    // print run that holds back just one computation. Tests change single arguments from there.
    // The order of the two sort names matters, because FuelleTabelle takes index 1 as descending.
    TestAnsicht(Zeitplan zeitplan, int sichtbareZeilen = 20, bool kontext = true, bool nachDruckFest = false)
        : TStatistikAnsicht({.objektName = QStringLiteral("TestAnsicht"),
                             .titel = QStringLiteral("Test Statistik"),
                             .ausgabeTitel = QStringLiteral("Test Statistik ausgeben"),
                             .hilfe = 6320,
                             .zeitplan = zeitplan,
                             .kontext = kontext,
                             .sichtbareZeilen = sichtbareZeilen,
                             .grafik = true,
                             .sortierung = {QStringLiteral("Aufsteigend"), QStringLiteral("Absteigend")},
                             .warteText = QStringLiteral("Die Daten werden ermittelt. Bitte warten !"),
                             .nachDruckFest = nachDruckFest},
                            nullptr) {}

    using TStatistikAnsicht::SetzeAusgabeTitel;
    using TStatistikAnsicht::SetzeHilfe;
    using TStatistikAnsicht::Timer1Timer;
    using TStatistikAnsicht::ZusatzKnopf;

    // Tests set this before an activation. The table, the page count, the report and the text
    // export all read it, so the four outputs describe the same number of rows.
    int zeilen = 3;
    bool wirf = false;
    bool grafikDa = true;
    int berechnungen = 0;
    // Starts at -1, which is no possible depth, so a view that never computed cannot pass for one
    // that computed at depth 0 or 1.
    int tiefeBeimRechnen = -1;
    // Holds the finished documents; the entry at the same index in auftraege is the print order
    // that came with it.
    std::vector<report::ReportDokument> gedruckt;
    std::vector<report::DruckAuftrag> auftraege;

protected:
    // Two columns are set here, so each row that FuelleTabelle hands over needs exactly two cells.
    void InitTabelle() override { SetzeSpalten({QStringLiteral("Nr"), QStringLiteral("Wert")}, {4, 8}); }
    void BerechneStatistik(const Fortschritt& fortschritt) override {
        // Counted before the possible throw, so a failed computation counts as well; the error
        // test relies on this when it expects 1.
        ++berechnungen;
        tiefeBeimRechnen = LigaControlTiefe();
        // The callback may be empty, so it is tested before the call.
        if (fortschritt) fortschritt(1, 1);
        // As a view that reads other seasons: the season in memory is another one now.
        ClearSaisonDaten();
        // Thrown only after the season data has been cleared, so the error path too has to bring
        // the open season back into memory.
        if (wirf) throw IoFehler(QStringLiteral("/daten/2001-02S.001"), QStringLiteral("Lesefehler"));
    }
    void FuelleTabelle() override {
        // Without rows only the message is shown and ZeigeZeilen is not reached.
        if (zeilen == 0) {
            ZeigeKeineDaten(QStringLiteral("Es wurde keine Statistik gefunden !"));
            return;
        }
        std::vector<QStringList> zellen;
        for (int k = 1; k <= zeilen; ++k) zellen.push_back({QString::number(k), QString::number(10 * k)});
        // The rows are built anew in ascending order on each call, so a reversal never acts on an
        // already reversed list. With 3 rows, index 1 gives 3/30, 2/20, 1/10.
        if (Sortierung()->ItemIndex() == 1) std::reverse(zellen.begin(), zellen.end());
        ZeigeZeilen(zellen);
    }
    // Has to agree with the page break in ErstelleReport, since the print dialog takes its highest
    // page from here: 5 rows at 2 a page give 3.
    std::optional<int> Seitenanzahl() const override { return AnzahlSeiten(zeilen, 2, 2); }
    std::unique_ptr<report::Report> ErstelleReport() override {
        // Lengths are in tenths of a millimetre, so the page header of 100 is 10 mm high and a row
        // of 50 is 5 mm.
        auto r = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        r->seitenkopf(100).label(0, 0, QStringLiteral("Test Statistik"));
        report::Band& zeile = r->zeilenband(50, zeilen);
        // One band serves all rows, so its text is worked out at print time from the current row
        // number, which counts from 1.
        zeile.label(0, 0).textBeimDruck = [](const report::DruckKontext& k) { return QString::number(k.zeile); };
        // Two rows a page, as the page count announces.
        zeile.vorDemDruck = [](report::Band& b, const report::DruckKontext& k) {
            // With 5 rows the break comes before rows 3 and 5, giving pages 1-2, 3-4 and 5. Row 1
            // also satisfies the modulo test and is excluded so that no break precedes the first
            // row. The flag is assigned for each row, so a true value does not carry over to the
            // next.
            b.neueSeite = k.zeile > 1 && (k.zeile - 1) % 2 == 0;
        };
        r->seitenfuss(50).seitenzahl(0, 0);
        return r;
    }
    // Builds the document and keeps it instead of sending it to a printer, so tests can look at
    // its pages and at the chosen copies.
    void DruckeReport(report::Report& bericht, const report::DruckAuftrag& auftrag) override {
        gedruckt.push_back(bericht.erstelle());
        auftraege.push_back(auftrag);
    }
    int SchreibeTextExport() override {
        // AusgabeZeilen is shared by the program and has to be sized before lines are set. The
        // lines are filled from index 1, and the return value tells the caller how many there are.
        AusgabeZeilen.vorbereiten(zeilen, 0);
        for (int k = 1; k <= zeilen; ++k) AusgabeZeilen[k].setze(QStringLiteral("Zeile %1").arg(k));
        return zeilen;
    }
    bool GrafikVerfuegbar() const override { return grafikDa; }
};

class StatistikAnsichtTest : public ::testing::Test {
protected:
    // The league files need the temporary directory, and the season needs the league files, hence
    // this order. A failed ASSERT here keeps the test body from running. The second window is
    // shown so that aktiviere can move the activation to it.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        andere.show();
    }
    // The open season, the league list and the base path are global and would leak into the next
    // test. This runs before the fixture's members are destroyed, so the season is closed while
    // its directory still exists.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // The view becomes active again, as when a window in front of it has closed.
    void aktiviere(QWidget& w) {
        // Activating a window that is already active changes nothing, so the activation first goes
        // to another window of the program. Passing nullptr here would instead look like a switch
        // to another program.
        QApplication::setActiveWindow(&andere);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Gives nullptr when the view has no button of that name.
    static QPushButton* knopf(const QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    QWidget andere;
};

TEST_F(StatistikAnsichtTest, ComputesOnEveryActivationButTheOneAfterAPrintRunAndPushesOnce) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    EXPECT_EQ(w.berechnungen, 0);
    w.show();
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, 1);
    EXPECT_EQ(w.tiefeBeimRechnen, 1) << "pushed before the computation";
    // BerechneStatistik has cleared the season data, so this text can only be there if the frame
    // loaded the season again.
    EXPECT_EQ(SaisonDaten.Saison.str(), "2001/02") << "the open season is back in memory afterwards";
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, 2);
    EXPECT_EQ(LigaControlTiefe(), 1) << "pushed once";

    AusgabeDialogAttrappe dialoge;
    // Queued before the click, because the dialogs run inside it. The second value is the number
    // of copies, checked below as 2.
    dialoge.druckWahlen = {{true, 2, false, 0, 0}};
    w.zeilen = 5;
    // Lets the view compute with the 5 rows before printing; this is the third computation.
    aktiviere(w);
    {
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Test Statistik ausgeben"));
            klicke(*d, "DruckerRadio");
            klicke(*d, "OkButton");
        });
        klicke(w, "DruckenButton");
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    ASSERT_EQ(w.gedruckt.size(), 1u);
    EXPECT_EQ(w.gedruckt[0].seitenAnzahl(), 3) << "5 rows, 2 a page";
    EXPECT_EQ(w.auftraege[0].kopien, 2);
    ASSERT_EQ(dialoge.vorgaben.size(), 1u);
    EXPECT_EQ(dialoge.vorgaben[0].maxSeite, 3) << "the page count announced";
    EXPECT_TRUE(w.gedruckt[0].seite(3).enthaelt(QStringLiteral("Seite 3")));
    EXPECT_TRUE(w.DruckLaeuft());
    // Taken right after the print run, while DruckLaeuft is still true. The next activation uses
    // that state up without computing, and the one after it computes again.
    const int vorher = w.berechnungen;
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, vorher) << "no computation after the print run";
    EXPECT_FALSE(w.DruckLaeuft());
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, vorher + 1);

    const QString datei = tmp.filePath(QStringLiteral("test.txt"));
    dialoge.dateiNamen = {datei};
    MeldungsRecorder meldungen;
    {
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
            klicke(*d, "DateiRadio");
            klicke(*d, "OkButton");
        });
        klicke(w, "DruckenButton");
    }
    // The message separates its text from the path in brackets with a bare carriage return.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Die Datei wurde erstellt\r(") + datei +
                                                      QStringLiteral(").")});
    // Each line ends in CR LF, the last one included.
    EXPECT_EQ(leseDateiBytes(datei), QByteArray("Zeile 1\r\nZeile 2\r\nZeile 3\r\nZeile 4\r\nZeile 5\r\n"));
    EXPECT_EQ(AusgabeZeilen.laenge(), 0) << "the lines are released";
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, vorher + 2) << "computed again after the text file";
    EXPECT_EQ(LigaControlTiefe(), 1);

    klicke(w, "ZurueckButton");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(LigaControlTiefe(), 0) << "popped on closing";
    EXPECT_EQ(LigaControl.LigaName.str(), liga.ligaName);
    EXPECT_EQ(SaisonDaten.Saison.str(), "2001/02");
}

TEST_F(StatistikAnsichtTest, BackFromAnotherProgramTheListAndItsChosenRowStay) {
    // The user switches to another program and back: the list is not made again, and the row the
    // user chose stays chosen.
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    w.zeilen = 5;
    w.show();
    aktiviere(w);
    ASSERT_EQ(w.berechnungen, 1);
    auto* grid = w.findChild<TMyStringGrid*>();
    // Row 0 is the header, so this chooses the fourth of the five entries.
    grid->SetRow(4);
    // No window of this program is active now, which is how the view tells another program from
    // one of its own windows.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    EXPECT_EQ(w.berechnungen, 1);
    EXPECT_EQ(grid->Row(), 4);
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, 2) << "back from a window of the program it computes again";
    w.reject();
}

TEST_F(StatistikAnsichtTest, AViewThatKeepsThePrintedListComputesNoMoreAfterAPrintRun) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung, 20, true, true);
    w.show();
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, 1);
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    {
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
            klicke(*d, "DruckerRadio");
            klicke(*d, "OkButton");
        });
        klicke(w, "DruckenButton");
    }
    ASSERT_EQ(w.gedruckt.size(), 1u);
    // An ordinary view would skip the first activation too; only the second one shows that this
    // view stays fixed.
    aktiviere(w);
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, 1) << "the printed list stays";
    EXPECT_TRUE(w.DruckLaeuft());
    w.reject();
}

TEST_F(StatistikAnsichtTest, AViewsModeSetsItsOutputTitleAndHelpPageAndItsOwnButtons) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    QPushButton* eigener = w.ZusatzKnopf(QStringLiteral("&Eigener"), QStringLiteral("EigenerButton"));
    EXPECT_EQ(knopf(w, "EigenerButton"), eigener);
    EXPECT_FALSE(eigener->isEnabled()) << "enabled by the view when it has something to act on";
    EXPECT_FALSE(eigener->autoDefault());
    w.SetzeAusgabeTitel(QStringLiteral("Anders ausgeben"));
    // Differs from the 6320 given to the constructor, so the help check below proves that the
    // later value wins.
    w.SetzeHilfe(6400);
    w.show();
    aktiviere(w);
    HilfeAttrappe hilfe;
    klicke(w, "HilfeButton");
    EXPECT_EQ(hilfe.kontext(), 6400);
    hilfe.schliesse();
    AusgabeDialogAttrappe dialoge;
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Anders ausgeben"));
        // Cancelling ends the dialog before any printer or file choice is asked for, so none is
        // queued in dialoge.
        klicke(*d, "AbbruchButton");
    });
    aktiviere(w);
    klicke(w, "DruckenButton");
    EXPECT_EQ(ausgabe.treffer(), 1);
    w.reject();
}

TEST_F(StatistikAnsichtTest, AFailedFileShowsOneErrorBoxAndAnEarlierFileStays) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    w.show();
    aktiviere(w);
    // An earlier file whose replacement cannot be written (a directory holds the temporary name).
    const QString datei = tmp.filePath(QStringLiteral("test.txt"));
    schreibeDateiBytes(datei, "die alte Liste\r\n");
    // The inner directory makes the one with the temporary name non-empty, so it cannot simply be
    // removed or overwritten as a file.
    QDir(tmp.path()).mkpath(QStringLiteral(".test.txt.tmp/inhalt"));
    AusgabeDialogAttrappe dialoge;
    dialoge.dateiNamen = {datei};
    MeldungsRecorder meldungen;
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        klicke(*d, "DateiRadio");
        klicke(*d, "OkButton");
    });
    klicke(w, "DruckenButton");
    // An ASSERT, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(leseDateiBytes(datei), QByteArray("die alte Liste\r\n"));
    EXPECT_EQ(AusgabeZeilen.laenge(), 0);
    w.reject();
}

TEST_F(StatistikAnsichtTest, AnErrorWhileComputingPopsTheContextAndLeavesTheViewEmpty) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    // Set before the view is shown, since the first activation already computes.
    w.wirf = true;
    MeldungsRecorder meldungen;
    w.show();
    aktiviere(w);
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("Lesefehler")));
    // The context is gone before the view closes; the same check after reject shows that closing
    // does not pop a second time.
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(SaisonDaten.Saison.str(), "2001/02") << "the pop loaded the open season again";
    EXPECT_FALSE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_FALSE(knopf(w, "DruckenButton")->isEnabled());
    EXPECT_FALSE(knopf(w, "GrafikButton")->isEnabled());
    aktiviere(w);
    EXPECT_EQ(w.berechnungen, 1) << "it computes no more";
    EXPECT_EQ(meldungen.anzahl(), 1u) << "one error box";
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(StatistikAnsichtTest, NothingFoundShowsTheInformationAndDisablesTheButtons) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    w.zeilen = 0;
    w.show();
    aktiviere(w);
    auto* info = w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), QStringLiteral("Es wurde keine Statistik gefunden !"));
    EXPECT_FALSE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_FALSE(knopf(w, "DruckenButton")->isEnabled());
    EXPECT_FALSE(knopf(w, "GrafikButton")->isEnabled());
    EXPECT_FALSE(w.findChild<RadioGruppe*>(QStringLiteral("RadioGroup1"))->isEnabled());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Testliga Saison 2001/02"));

    // The same view recovers on its next activation. Rows without a chart show that Drucken and
    // Grafik are enabled separately.
    w.zeilen = 2;
    w.grafikDa = false;
    aktiviere(w);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
    EXPECT_FALSE(knopf(w, "GrafikButton")->isEnabled()) << "no chart to open";
    w.grafikDa = true;
    aktiviere(w);
    EXPECT_TRUE(knopf(w, "GrafikButton")->isEnabled());
    w.reject();
}

TEST_F(StatistikAnsichtTest, AScrollBarExactlyWhenTheRowsExceedTheVisibleLines) {
    struct Fall {
        int zeilen;
        bool rollt;
    };
    // The header takes one of the 5 visible lines: 4 rows plus header fill them exactly, while 5
    // rows plus header need 6 and bring the scroll bar.
    for (const Fall& f : {Fall{4, false}, Fall{5, true}, Fall{1, false}}) {
        TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung, 5);
        w.zeilen = f.zeilen;
        w.show();
        aktiviere(w);
        auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
        ASSERT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->RowCount(), f.zeilen + 1);
        EXPECT_EQ(grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, f.rollt) << f.zeilen;
        // Checks the last row, so none was lost at the end: for 5 rows, cell (1, 5) holds 50.
        EXPECT_EQ(grid->Cells(1, f.zeilen), QString::number(10 * f.zeilen));
        w.reject();
    }
}

TEST_F(StatistikAnsichtTest, TheSortChoiceShowsTheKeptRowsInItsOrder) {
    TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung);
    w.show();
    aktiviere(w);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("1"));
    // Item1 is the second choice, descending. Only the table is filled again, so the first of the
    // 3 rows changes from 1 to 3 while the count of computations stays at 1.
    klicke(w, "RadioGroup1Item1");
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("3"));
    EXPECT_EQ(w.berechnungen, 1) << "sorting reads nothing again";
    w.reject();
}

TEST_F(StatistikAnsichtTest, TheFlagPanelShowsTheLeaguesFlagAndHidesForNone) {
    const QString flagge = tmp.filePath(QStringLiteral("BRD.png"));
    QPixmap bild(23, 15);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(flagge));
    for (const QString& name : {flagge, QStringLiteral("NONE")}) {
        // Set before the view is built, so each pass starts with its own flag: first an existing
        // picture file, then the word NONE.
        LigaControl.FlaggenBitmap = name;
        TestAnsicht w(TStatistikAnsicht::Zeitplan::BeiAktivierung, 20, false);
        w.show();
        aktiviere(w);
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("FlaggenPanel"))->isVisible(), name != QStringLiteral("NONE"));
        EXPECT_EQ(w.tiefeBeimRechnen, 0) << "a view of the open season pushes nothing";
        w.reject();
    }
}

TEST_F(StatistikAnsichtTest, OnCreationItComputesOnceAndDeferredOnceFromItsTimer) {
    TestAnsicht erstellt(TStatistikAnsicht::Zeitplan::BeiErstellung);
    erstellt.show();
    // Read after show, as a virtual call from the base constructor could not reach the
    // BerechneStatistik of TestAnsicht.
    EXPECT_EQ(erstellt.berechnungen, 1);
    aktiviere(erstellt);
    EXPECT_EQ(erstellt.berechnungen, 1);
    erstellt.reject();
    // Back at depth 0, so the deferred view below starts without a leftover context.
    EXPECT_EQ(LigaControlTiefe(), 0);

    TestAnsicht verzoegert(TStatistikAnsicht::Zeitplan::Verzoegert);
    verzoegert.show();
    auto* timer = verzoegert.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1000);
    auto* info = verzoegert.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), QStringLiteral("Die Daten werden ermittelt. Bitte warten !"));
    EXPECT_EQ(verzoegert.berechnungen, 0);
    // Called directly, which spares the test the wait of 1000 ms. The handler has to leave the
    // timer stopped, or it would fire later and compute a second time.
    verzoegert.Timer1Timer();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(verzoegert.berechnungen, 1);
    EXPECT_FALSE(info->isVisible());
    aktiviere(verzoegert);
    EXPECT_EQ(verzoegert.berechnungen, 1);
    verzoegert.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

}  // namespace
