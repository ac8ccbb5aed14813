// The postponed-matches window and the overview of all leagues on generated leagues: entering
// a catch-up match, refused input, sorting, the text file, the report's pages, and a catch-up
// match entered from the overview disappearing from it.

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TSpielDetails.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/ErgebnisFelder.h"
#include "results/LigaNachholspieleUeberblickForm.h"
#include "results/NachholspieleReport.h"
#include "results/SpieltagNachholspieleForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Operates the postponed-matches window and the overview by clicking their buttons, then compares
// widgets, the season in memory and the bytes on disk. Two generated leagues share one temporary
// folder, with a few played matches set back to open, and the Testliga is left as the open season.
// Message recorders, fake services and helpers for modal dialogs have to exist before the click
// that needs them, because such a click returns only once the dialog is closed. Season, league
// list and base path are global, so each test has to leave them reset.
void klicke(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    ASSERT_TRUE(k->isEnabled()) << name;
    // Clicks near the left edge, not in the middle: a radio button reacts only on its indicator
    // and label, and the middle of a wide one can lie beyond both.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// Looks a goal field up by object name and type. The name must exist, as the result is used
// directly.
TorFeld* feld(const QWidget& w, const char* name) { return w.findChild<TorFeld*>(QString::fromLatin1(name)); }

// Holds two leagues of six clubs under one base path, told apart by the file extensions 001 and
// 002. The folder is a member, so it is deleted only after TearDown has closed the season inside
// it.
class NachholspieleFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Five matchdays count as played, so the matches reopened on matchdays 2 and 4 lie in the
        // past and qualify as catch-up matches.
        testliga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .ligaName = "Testliga",
                                                  .ligaExt = "001", .gespielteSpieltage = 5, .details = false});
        oberliga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 6, .ligaName = "Oberliga",
                                                  .ligaExt = "002", .gespielteSpieltage = 4, .details = false});
        // Open: Testliga 2/1 and 4/3 (4/3 without a date), Oberliga 3/2.
        oeffneMit("Oberliga", {{3, 2}});
        // Opened last on purpose: the tests expect the Testliga to be the league in memory.
        oeffneMit("Testliga", {{2, 1}, {4, 3}});
        // oeffneMit has already saved, so removing the date needs a second save to reach the file.
        Spieltage[4].Paarungen[3].Datum.clear();
        ASSERT_TRUE(SpeichereSpieltage());
    }
    // Resets the global state, which would otherwise point the next test at a deleted folder. The
    // league list keeps one blank element while the number of leagues is 0.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Opens the season of `liga`, turns the given matchday and slot pairs back into unplayed
    // matches and saves. The season stays open, so the last call decides which league the test
    // works with.
    static void oeffneMit(const char* liga, const std::vector<std::pair<int, int>>& offen) {
        ASSERT_TRUE(OeffneSaison(liga, "2001/02"));
        for (const auto& [tag, slot] : offen) {
            TSpielpaarung& p = Spieltage[tag].Paarungen[slot];
            // Status 0 makes the match open. The goals are cleared with it, so no old result stays
            // in the record.
            p.Spielstatus = 0;
            p.HeimTore = 0;
            p.GastTore = 0;
        }
        ASSERT_TRUE(SpeichereSpieltage());
    }
    // Reads a file from the Testliga's folder as it is on disk, independent of what is in memory.
    QByteArray datei(const char* name) const { return leseDateiBytes(testliga.datenPfad + QString::fromLatin1(name)); }

    QTemporaryDir tmp;
    TestLiga::Daten testliga, oberliga;
};

TEST_F(NachholspieleFormTest, ACatchUpMatchIsEnteredAndLeavesTheList) {
    // Taken before the entry, because the list no longer contains the match afterwards.
    const std::uint16_t nummer = Spieltage[2].Paarungen[1].Spielnummer;
    const QByteArray saisonVorher = datei("2001-02C.001");
    TSpieltagNacholspieleNeu w;
    w.Heute = QDate(2001, 8, 30);  // the day after the current matchday
    w.show();
    ASSERT_EQ(w.Liste().size(), 2u);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("NachholspieleGrid"));
    // Cells takes the column first and then the row; row 0 is the heading, so the first match is
    // in row 1.
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("   2."));
    EXPECT_EQ(grid->Cells(2, 0), QStringLiteral("Nachholspiele"));
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("EingabeGruppe"))->isEnabled());

    klicke(w, "EingabeButton");
    EXPECT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("EingabeGruppe"))->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("EingabeButton"))->isEnabled());
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio"))->text(), QStringLiteral("08.08.2001"));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("DetailButton"))->isEnabled())
        << "no match-detail editor is registered";

    // Only one of the two goals is typed. Saving must refuse this half result and leave the match
    // in memory open.
    QTest::keyClicks(feld(w, "HeimTore"), QStringLiteral("3"));
    MeldungsRecorder halb;
    klicke(w, "SpeichernButton");
    EXPECT_EQ(halb.letzterText(), QStringLiteral("Bitte geben Sie das Ergebnis ein !"));
    EXPECT_EQ(Spieltage[2].Paarungen[1].Spielstatus, 0);

    QTest::keyClicks(feld(w, "GastTore"), QStringLiteral("1"));
    // A fresh recorder, so that the comparison below sees the messages of the second click alone
    // and proves there is exactly one.
    MeldungsRecorder rec;
    klicke(w, "SpeichernButton");
    EXPECT_EQ(rec.texte(), std::vector<QString>{QStringLiteral("Das Nachholspiel wurden gespeichert.")});
    ASSERT_EQ(w.Liste().size(), 1u);
    EXPECT_NE(w.Liste()[0].SpielNummer, nummer);
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("EingabeGruppe"))->isEnabled());
    EXPECT_TRUE(feld(w, "HeimTore")->text().isEmpty());

    const QByteArray e = datei("2001-02E.001");
    // A matchday takes 226 bytes, so matchday 2 starts at 226, and its slot 1 lies 10 bytes
    // further, at 236. The goals are then bytes 242 and 243, and the status is byte 253.
    const qsizetype s = 226 + 10;  // matchday 2, slot 1
    EXPECT_EQ(static_cast<std::uint8_t>(e[s + 6]), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(e[s + 7]), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(e[s + 17]), 1);
    // Entering a catch-up match may change the fixture file only; the season file must stay the
    // same byte for byte.
    EXPECT_EQ(datei("2001-02C.001"), saisonVorher) << "the season record is not written";
}

TEST_F(NachholspieleFormTest, AMatchWithoutDateNeedsOneAndSortingByDatePutsItFirst) {
    TSpieltagNacholspieleNeu w;
    w.Heute = QDate(2001, 8, 30);
    w.show();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("NachholspieleGrid"));
    // The window starts in matchday order, so the match without a date is in the second row until
    // the sort moves it up.
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("   4."));
    klicke(w, "DatumSortierung");
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("   4.")) << "an empty date sorts first";
    EXPECT_TRUE(grid->Cells(1, 1).isEmpty());
    klicke(w, "EingabeButton");
    // The button shows its plain caption because the selected match has no date to show.
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio"))->text(), QStringLiteral("Datum"));
    MeldungsRecorder rec;
    // The goals are missing too, yet the message asks for the date: that check comes before the
    // one for the result.
    klicke(w, "SpeichernButton");
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Bitte geben Sie ein Datum für das Nachholspiel ein !"));
    klicke(w, "AbbrechenButton");
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("EingabeButton"))->isEnabled());
}

TEST_F(NachholspieleFormTest, DetailsOfTheEntryGoThroughTheEditorService) {
    // Stands in the service slot for as long as it lives and answers every call with a new date
    // and the goals 2 and 2. Without a registered editor the detail button stays disabled, so it
    // must come before the window.
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor,
                          SpielDetailAntwort{AbschlussGespeichert, QStringLiteral("12.09.2001"), true,
                                             QStringLiteral("2"), QStringLiteral("2")});
    TSpieltagNacholspieleNeu w;
    w.Heute = QDate(2001, 8, 30);
    w.show();
    klicke(w, "EingabeButton");
    klicke(w, "DetailButton");
    ASSERT_EQ(editor.aufrufe.size(), 1u);
    // The editor gets the date with dots, while the fixture list keeps the digits only: the answer
    // "12.09.2001" is stored as "12092001" below.
    EXPECT_EQ(editor.aufrufe[0].Datum, QStringLiteral("08.08.2001"));
    EXPECT_EQ(editor.aufrufe[0].Spieltag, 2);
    EXPECT_EQ(editor.aufrufe[0].SpielNummer, w.Liste()[0].SpielNummer);
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio"))->text(), QStringLiteral("12.09.2001"));
    EXPECT_EQ(feld(w, "HeimTore")->text(), QStringLiteral("2"));
    MeldungsRecorder rec;
    // No goals are typed in this test; the ones saved come from the editor's answer.
    klicke(w, "SpeichernButton");
    EXPECT_EQ(Spieltage[2].Paarungen[1].Datum.str(), "12092001");
    EXPECT_EQ(Spieltage[2].Paarungen[1].Spielstatus, 1);
}

TEST_F(NachholspieleFormTest, KickOffOfTheEntryGoesThroughTheFixtureExtrasService) {
    DienstAttrappe<SpielplanZusatzAufruf, SpielplanZusatzAntwort> zusatz(
        Befehlsregister().SpielplanZusatzInfo, SpielplanZusatzAntwort{true, QStringLiteral("20092001")});
    // Does what the real window would do while open: it stores the kick-off itself. The answer
    // carries only the changed date, so the "19:30 Uhr" checked below must have been read back
    // from the stored extras.
    zusatz.waehrendOffen = [](const SpielplanZusatzAufruf& a) {
        TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
        e.SpielNummer = a.SpielNummer;
        e.Spieltag = a.Spieltag;
        e.AnstossStunde = "19";
        e.AnstossMinute = "30";
        ASSERT_TRUE(SpielplanZusatz.Speichern(e));
    };
    TSpieltagNacholspieleNeu w;
    w.Heute = QDate(2001, 8, 30);
    w.show();
    EXPECT_FALSE(w.findChild<QRadioButton*>(QStringLiteral("UhrzeitRadio"))->isEnabled());
    klicke(w, "EingabeButton");
    // Typed before the service is called, to show that taking over its answer does not refill the
    // goal fields.
    feld(w, "HeimTore")->setText(QStringLiteral("4"));
    klicke(w, "UhrzeitRadio");
    ASSERT_EQ(zusatz.aufrufe.size(), 1u);
    EXPECT_EQ(zusatz.aufrufe[0].Modus, ZusatzModusEinzelspiel);
    // This service exchanges dates as bare digits, unlike the match-detail editor. The answer
    // "20092001" gets its dots only when it is shown.
    EXPECT_EQ(zusatz.aufrufe[0].Datum, QStringLiteral("08082001"));
    EXPECT_EQ(zusatz.aufrufe[0].Spieltag, 2);
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("UhrzeitRadio"))->text(), QStringLiteral("19:30 Uhr"));
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio"))->text(), QStringLiteral("20.09.2001"));
    EXPECT_EQ(feld(w, "HeimTore")->text(), QStringLiteral("4")) << "the goal fields keep what was typed";
}

TEST_F(NachholspieleFormTest, TheListIsWrittenAsATextFile) {
    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("nachholspiele.txt"));
    // Queues the answer to the file dialog, which is asked for once the output dialog has been
    // confirmed with the file option.
    dialoge.dateiNamen = {ziel};
    TSpieltagNacholspieleNeu w;
    w.Heute = QDate(2001, 8, 30);
    w.show();
    // Waits for the output dialog and operates it. It has to be set up first, as the click on the
    // print button does not return while the dialog is open.
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nachholspiele ausgeben"));
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    MeldungsRecorder rec;
    klicke(w, "DruckenButton");
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(ziel);
    EXPECT_TRUE(text.startsWith("Testliga Saison 2001/02"));
    EXPECT_TRUE(text.contains("    2.    08.08.2001  "));
    // The text file ends its lines with carriage return and line feed.
    EXPECT_TRUE(text.contains("Seite 1\r\n"));
}

TEST_F(NachholspieleFormTest, ReportsHaveTheirPagesAlsoInAPdf) {
    std::vector<TNachholspiel> liste(120);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Matchdays run from 1 to 9 and then start again; only the number of rows matters for the
        // page count.
        liste[i].Spieltag = static_cast<std::uint16_t>(1 + i % 9);
        liste[i].Datum = QStringLiteral("01092001");
        liste[i].HeimVerein = testliga.vereine[0];
        liste[i].GastVerein = testliga.vereine[1];
    }
    // One case that fits on a single page and one that needs continuation pages, where heading and
    // page number have to appear again.
    for (const auto& [anzahl, seiten] : std::vector<std::pair<std::size_t, int>>{{20, 1}, {120, 3}}) {
        SCOPED_TRACE(anzahl);
        const std::vector<TNachholspiel> teil(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(anzahl));
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueNachholspieleReport(bericht, teil, QStringLiteral("Testliga"));
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), seiten);
        EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Nachholspiele")));
        EXPECT_TRUE(dok.seite(seiten).enthaelt(QStringLiteral("Seite %1").arg(seiten)));
        for (int s = 1; s <= seiten; ++s) EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Spielpaarungen"))) << s;
        const QString pdf = tmp.filePath(QStringLiteral("n.pdf"));
        ASSERT_TRUE(bericht.schreibePdf(pdf));
        const QString inhalt = QString::fromLatin1(leseDateiBytes(pdf));
        // Counts the page objects in the PDF itself. The lookahead leaves out "/Type /Pages", the
        // node that only groups pages and would make the count one too high.
        EXPECT_EQ(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), seiten);
    }
    std::vector<TOffenesSpiel> offen(60, TOffenesSpiel{QStringLiteral("Testliga"), 3, QStringLiteral("01092001"),
                                                       QStringLiteral("A"), QStringLiteral("B")});
    report::Report ueberblick(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueUeberblickReport(ueberblick, offen, QStringLiteral("2001/02"));
    const report::ReportDokument dok = ueberblick.erstelle();
    // At least two pages are required, so the loop below really reaches a continuation page.
    EXPECT_GE(dok.seitenAnzahl(), 2);
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Überblick der Nachholspiele")));
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Testliga"))) << "the league on every line";
    }
}

TEST_F(NachholspieleFormTest, OverviewOpensALeaguesCatchUpMatchesAndScansAgain) {
    const QString offeneLiga = LigaControl.LigaName.q();
    TLigaNachholspieleUeberblick w;
    w.show();
    // One open match in the Oberliga and two in the Testliga.
    ASSERT_EQ(w.Liste().size(), 3u);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("UeberblickGrid"));
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Oberliga"));
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("Testliga"));
    // The grid names a league only in its first row. The printed report differs: it repeats the
    // name on every line.
    EXPECT_TRUE(grid->Cells(0, 3).isEmpty());
    // Row 2 is the first Testliga match; the entry button opens the window for the league of the
    // selected row.
    grid->SetRow(2);

    // Runs while the inner window is open, within the click on the overview's entry button further
    // down. It has to end by closing the window, or that click would never return.
    ModalHelfer<TSpieltagNacholspieleNeu> nachholspiele([](TSpieltagNacholspieleNeu* n) {
        EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Testliga"));
        ASSERT_EQ(n->Liste().size(), 2u);
        klicke(*n, "EingabeButton");
        feld(*n, "HeimTore")->setText(QStringLiteral("1"));
        feld(*n, "GastTore")->setText(QStringLiteral("0"));
        MeldungsRecorder rec;
        klicke(*n, "SpeichernButton");
        EXPECT_EQ(rec.letzterText(), QStringLiteral("Das Nachholspiel wurden gespeichert."));
        klicke(*n, "ZurueckButton");
    });
    klicke(w, "EingabeButton");
    EXPECT_EQ(nachholspiele.treffer(), 1);
    // Three matches before, one entered, two left. The list is right only if the overview reads
    // the leagues again after the inner window closes.
    EXPECT_EQ(w.Liste().size(), 2u) << "the entered match is gone after the new scan";
    EXPECT_EQ(LigaControl.LigaName.q(), offeneLiga);
    // The nesting depth must be back at 0, so no league control stays set aside after the window
    // has closed.
    EXPECT_EQ(LigaControlTiefe(), 0);

    klicke(w, "DatumSortierung");
    EXPECT_EQ(w.Liste()[0].Datum, QString()) << "by date: the match without a date first";
}

// The match-detail editor opened from the overview saves a match of the other league with its
// statistics upkeep, which writes that season's squad file from the squads in memory: the
// overview loads the league's season whole, squads and last matchday with fixtures included.
TEST_F(NachholspieleFormTest, DetailsSavedFromTheOverviewKeepTheOtherLeaguesSquads) {
    const QString kaderdatei = oberliga.datenPfad + QStringLiteral("2001-02N.002");
    const QByteArray kaderVorher = leseDateiBytes(kaderdatei);
    // An empty file would make the comparison at the end pass without proving anything.
    ASSERT_FALSE(kaderVorher.isEmpty());
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor, SpielDetailAntwort{AbschlussGespeichert, QString(), false, QString(), QString()});
    int kaderImSpeicher = 0;
    int letzterSpielplanSpieltag = 0;
    // What the editor's "Speichern" does with a match whose spectators were typed.
    editor.waehrendOffen = [&](const SpielDetailAufruf& a) {
        // Counts the used squad entries while the editor is open; player number 0 marks a blank
        // one. The totals are checked after the windows have closed, since they describe the state
        // only at this moment.
        for (const TKaderEintrag& k : Kader) kaderImSpeicher += k.SpielerNummer != 0 ? 1 : 0;
        letzterSpielplanSpieltag = LigaControl.LetzterSpielplanSpieltag;
        TDetailSpiel spiel;
        spiel.Spieltag = static_cast<std::uint8_t>(a.Spieltag);
        spiel.Spielnummer = a.SpielNummer;
        // The call names just matchday and match number, so the two clubs are looked up in the
        // season in memory, which must by now be the Oberliga's.
        for (const TSpielpaarung& p : Spieltage[a.Spieltag].Paarungen) {
            if (p.Spielnummer != a.SpielNummer) continue;
            spiel.HeimVerein = p.HeimVerein;
            spiel.GastVerein = p.GastVerein;
        }
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(spiel, GeladeneSpielDetails(), 12345));
    };
    TLigaNachholspieleUeberblick w;
    w.show();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("UeberblickGrid"));
    ASSERT_EQ(grid->Cells(0, 1), QStringLiteral("Oberliga"));
    // Selects the Oberliga while the Testliga is the open season, so the overview has to load
    // another league and bring the first one back.
    grid->SetRow(1);
    ModalHelfer<TSpieltagNacholspieleNeu> nachholspiele([](TSpieltagNacholspieleNeu* n) {
        klicke(*n, "EingabeButton");
        klicke(*n, "DetailButton");
        // Leaves without saving the entry, so whatever changes on disk comes from the editor's
        // save alone.
        klicke(*n, "ZurueckButton");
    });
    klicke(w, "EingabeButton");
    ASSERT_EQ(editor.aufrufe.size(), 1u);
    // The file consists of records of fixed size, so its length divided by that size is the number
    // of squad entries that must have been in memory.
    EXPECT_EQ(kaderImSpeicher, kaderVorher.size() / static_cast<int>(sizeof(TKaderEintrag)));
    EXPECT_EQ(letzterSpielplanSpieltag, oberliga.saisonInhalte[0].anzahlSpieltage);
    EXPECT_EQ(leseDateiBytes(kaderdatei), kaderVorher) << "the Oberliga keeps its squads";
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Testliga"));
    EXPECT_EQ(LigaControlTiefe(), 0);
}

// The editor stores a match's details under the date it shows; when that is not the date in the
// fixture list, the fixture list takes it at once, as in the results window: cancelling the
// entry afterwards must not leave the details under one date and the fixture list holding
// another, or a later save takes the coaches' results off at a station they were never put on.
TEST(NachholspielDetailDatum, CancellingTheEntryAfterTheEditorChangedTheDateLeavesTheCoachCountsRight) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9, .gespielteSpieltage = 3});
    // Builds the statistics before the season is opened, so that coach file and match details
    // exist for the later saves to change.
    demo::BaueStatistikenAuf(liga);
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // A match of matchday 2 with its details stored is still open: a catch-up match.
    TSpielpaarung& offen = Spieltage[2].Paarungen[1];
    // Number and clubs are copied here, because the season is closed and opened again later and a
    // reference into it must not be used after that.
    const std::uint16_t nummer = offen.Spielnummer;
    const TDetailSpiel spiel{2, nummer, offen.HeimVerein, offen.GastVerein, QString(), QString()};
    offen.Spielstatus = 0;
    ASSERT_TRUE(SpeichereSpieltage());
    const QString altesDatum = SpieldatumImSpielplan(2, nummer);
    ASSERT_FALSE(altesDatum.isEmpty());
    const QString trainerDatei = liga.datenPfad + QStringLiteral("Trainer.001");
    // The state to return to: results booked under the old date. The last comparison needs exactly
    // these bytes.
    const QByteArray trainerVorher = leseDateiBytes(trainerDatei);

    // Saves the stored details again under `datum`, as the editor does after its date was changed.
    const auto speichereUnter = [&spiel](const QString& datum) {
        int position = 0;
        // Also makes the match's index entry current; the spectator number saved below is taken
        // from it.
        ASSERT_TRUE(SucheSpielIndex(spiel.Spielnummer, position));
        // Emptied before loading, so that no details of another match are saved along with this
        // one.
        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        LadeSpielDetails(anzahlen, nummern);
        TDetailSpiel s = spiel;
        s.Datum = datum;
        // Read from the fixture list at the time of the save. It tells the save where the coaches'
        // results were booked so far, which is why the list must agree with the date the details
        // are stored under.
        s.GespeichertesDatum = SpieldatumImSpielplan(s.Spieltag, s.Spielnummer);
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(s, GeladeneSpielDetails(), SpielIndex.Zuschauer));
    };
    const QString neuesDatum = QStringLiteral("01.01.1990");
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor,
                          SpielDetailAntwort{AbschlussGespeichert, neuesDatum, false, QString(), QString()});
    // The details are saved under the new date while the editor is still open, so the window hears
    // of the change only afterwards, through the answer.
    editor.waehrendOffen = [&](const SpielDetailAufruf&) { speichereUnter(neuesDatum); };
    {
        TSpieltagNacholspieleNeu w;
        w.show();
        ASSERT_EQ(w.Liste().size(), 1u);
        klicke(w, "EingabeButton");
        klicke(w, "DetailButton");
        ASSERT_EQ(editor.aufrufe.size(), 1u);
        EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio"))->text(), neuesDatum);
        // Cancelling drops the entry but must not bring back the old date, since the details
        // already lie under the new one.
        klicke(w, "AbbrechenButton");
        klicke(w, "ZurueckButton");
    }
    // Makes sure the date change did move results in the coach file; otherwise the equality at the
    // end would hold without any booking having been undone.
    ASSERT_TRUE(trainerVorher != leseDateiBytes(trainerDatei)) << "the match left the station of its old date";
    // The fixture list on disk holds the date the details are stored under.
    const QByteArray e = leseDateiBytes(liga.datenPfad + QStringLiteral("2001-02E.001"));
    // The same layout as above: slot 1 of matchday 2 starts at 226 + 10 = 236. Byte 244 holds the
    // length of the date, and its text follows from byte 245.
    const qsizetype slot = (2 - 1) * 226 + 10;
    EXPECT_EQ(e.mid(slot + 9, static_cast<unsigned char>(e[slot + 8])), QByteArray("01011990"));

    // A later save under the old date, as the editor makes it on the season opened again: the
    // coach file is as before.
    SchliesseSaison();
    // Opening the season again makes the next save depend on the date in the file, not on one left
    // in memory.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // Takes the results off at the new date and books them under the old one. Had the file kept
    // the old date, nothing would be removed at the new one and the coach file would differ.
    speichereUnter(altesDatum);
    EXPECT_TRUE(leseDateiBytes(trainerDatei) == trainerVorher);
    // This test has no fixture class, so it resets the global state itself.
    SchliesseSaison();
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    SetzeBasisPfad(QString());
}

TEST_F(NachholspieleFormTest, BothWindowsOpenFromTheMainWindowsMenus) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the main window is created and put back at the end, as the environment belongs to
    // the whole process.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    // The commands are registered before the main window is built on the register, and the
    // register is declared outside the block so that it outlives the window.
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison("Testliga", "2001/02"));
        // The season was opened directly, not through a menu command, so the window has to be told
        // to update its actions; both commands need an open season.
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        for (const Befehl b : {Befehl::NachholspieleEingeben, Befehl::NachholspieleUeberblick}) {
            ASSERT_TRUE(haupt.aktion(b)->isEnabled()) << befehlsEintrag(b).objektName;
            // Closes whichever dialog the command opens. A new helper in each pass lets the hit
            // count be exactly 1 for each window.
            ModalHelfer<QDialog> fenster([](QDialog* d) { d->reject(); });
            haupt.aktion(b)->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            // The overview visits the other leagues too, so the open league is checked after each
            // window, not only at the end.
            EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Testliga"));
            EXPECT_TRUE(haupt.aktion(b)->isEnabled()) << befehlsEintrag(b).objektName;
        }
        EXPECT_TRUE(haupt.aktion(Befehl::ErgebnisseEingeben)->isEnabled());
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

}  // namespace
