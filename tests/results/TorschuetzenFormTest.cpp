// The scorer window and the cross-table window offscreen on a generated league with its
// statistics: the menu commands open them, "Spieler &Info" goes through its window service,
// the printouts' page texts and a cross table printed to a PDF file.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportAusgabe.h"
#include "results/KreuztabelleForm.h"
#include "results/KreuztabelleReport.h"
#include "results/SpieltagTorschuetzenlisteForm.h"
#include "results/TorschuetzenReport.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "support/Vorschaudruck.h"

namespace {

// Runs `aktion` in the window's event loop once its list is computed (the computation itself
// paints the window, and a check must not run inside it).
void wennBerechnet(TSpieltagTorschuetzenliste* w, std::function<void()> aktion) {
    // The timer is a child of the window and so goes with it. The action is captured by value,
    // because the parameter no longer exists when the timer fires.
    auto* timer = new QTimer(w);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, w, [w, timer, aktion] {
        // Not ready yet: the timer keeps running and asks again 10 ms later.
        if (!w->Berechnet()) return;
        // Stopped before the action runs, as the action may close the window or enter another
        // event loop, in which a running timer would start it a second time.
        timer->stop();
        aktion();
    });
    timer->start();
}

// Opens a generated league of 8 clubs, one of them withdrawn. The statistics are built before the
// season is opened, and TearDown closes it before the temporary folder is removed with the
// members.
class TorschuetzenFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 9, .rueckzug = 1});
        demo::BaueStatistikenAuf(liga);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(TorschuetzenFormTest, EachMenuCommandOpensItsList) {
    struct Fall {
        Befehl befehl;
        QString titel;
        QString spalte;
    };
    const std::vector<Fall> faelle = {
        {Befehl::Torschuetzenstatistik, QStringLiteral("Torschützenstatistik"), QStringLiteral("    Tore")},
        {Befehl::Eigentorschuetzen, QStringLiteral("Schützen der Eigentore einer Saison"),
         QStringLiteral("Eigentore")},
        {Befehl::Elfmetertorschuetzen, QStringLiteral("Elfmetertorschützen der Saison"),
         QStringLiteral("Elfm.-Tore")},
    };
    // The windows have to be registered before the loop, since oeffne finds them through the
    // register.
    RegistriereBefehlsfenster(Befehlsregister());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel.toStdString());
        // Stays 0 if the check never runs, so the comparison with 0 at the end of the loop also
        // proves that pruefe was reached.
        int zeilen = 0;
        const auto pruefe = [&](TSpieltagTorschuetzenliste* w) {
            EXPECT_EQ(w->windowTitle(), f.titel);
            const auto* grid = w->findChild<TMyStringGrid*>(QStringLiteral("StringGrid1"));
            EXPECT_EQ(grid->Cells(0, 0), f.spalte);
            // Row 0 holds the headings and is not a scorer.
            zeilen = grid->RowCount() - 1;
            EXPECT_EQ(zeilen, w->AnzahlTorschuetzen());
            EXPECT_EQ(w->Liste().Spieltag(), SaisonDaten.AktuellerSpieltag);
            EXPECT_TRUE(w->Liste().AusTabelle());
            EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("SpielerInfoButton"))->isEnabled())
                << "the player information window is registered";
            EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());
            // The click closes the window. Without it the call of oeffne below would not return.
            w->findChild<QPushButton*>(QStringLiteral("ZurueckButton"))->click();
        };
        // The helper has to be in place before oeffne is called, because it must act while that
        // call is still waiting for the window. The nested wait puts off the check until the list
        // is there.
        ModalHelfer<TSpieltagTorschuetzenliste> fenster([&](TSpieltagTorschuetzenliste* w) {
            wennBerechnet(w, [&, w] { pruefe(w); });
        });
        ASSERT_TRUE(Befehlsregister().oeffne(f.befehl, nullptr).has_value());
        EXPECT_EQ(fenster.treffer(), 1);
        EXPECT_GT(zeilen, 0);
    }
}

TEST_F(TorschuetzenFormTest, PlayerInformationGoesThroughItsServiceAndSaisonSpielerIsKept) {
    DienstAttrappe<SpielerAufruf> info(Befehlsregister().SpielerSaisonInfo);
    // Changes the shared player array while the information window counts as open. The click must
    // leave the array as it was before, so this number must not survive.
    info.waehrendOffen = [](const SpielerAufruf&) { SaisonSpieler[1].SpielerNummer = 4711; };
    TSpieltagTorschuetzenliste w;
    w.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    w.SetzeModus(1);
    w.show();
    // Waits with the event loop running, which the window needs to compute its list.
    QTRY_VERIFY(w.Berechnet());
    auto* knopf = w.findChild<QPushButton*>(QStringLiteral("SpielerInfoButton"));
    ASSERT_TRUE(knopf->isEnabled());
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("StringGrid1"));
    // Row 2 is the second scorer. A call that took the first one regardless of the selection would
    // fail here.
    grid->SetRow(2);
    // Read before the click, because the double overwrites the entry during it.
    const std::uint16_t vorher = SaisonSpieler[1].SpielerNummer;
    knopf->click();
    // Exactly one call is asserted before aufrufe[0] is read, as an empty list has no such
    // element.
    ASSERT_EQ(info.aufrufe.size(), 1u);
    EXPECT_EQ(info.aufrufe[0].Spieler.SpielerNummer, w.HoleTorschuetze(2).SpielerNummer);
    EXPECT_EQ(info.aufrufe[0].VereinsNummer, w.HoleTorschuetze(2).VereinsNummer);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, vorher);
}

TEST_F(TorschuetzenFormTest, TheListIsWrittenAsATextFile) {
    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("tore.txt"));
    // The file dialog is answered from this list, so the export gets its target without a user.
    dialoge.dateiNamen = {ziel};
    TSpieltagTorschuetzenliste w;
    w.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    w.SetzeModus(2);
    w.show();
    QTRY_VERIFY(w.Berechnet());
    // Set up before the click on the print button, which does not return until the output dialog
    // is closed. Choosing the file radio button leads to the file name above.
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Schützen der Eigentore ausgeben"));
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    MeldungsRecorder rec;
    w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(ziel);
    // The umlaut is one byte in the file. The hex escape ends after fc because t is no hex digit.
    EXPECT_TRUE(text.contains("Sch\xfctzen der Eigentore einer Saison"));  // Windows-1252
    EXPECT_TRUE(text.contains("     Eigentore   Spielername"));
}

TEST_F(TorschuetzenFormTest, AFailedExportIsReportedAndTheOldFileStays) {
    const QString ziel = tmp.filePath(QStringLiteral("gesperrt/tore.txt"));
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("gesperrt")));
    // An older file with known content lies at the target, so that a partly written export would
    // show.
    schreibeDateiBytes(ziel, "alt");
    // QTemporaryDir gives its folder to the owner alone. Other users need to read and enter it, or
    // the export would already fail on the way to the locked folder and not at the locked folder
    // itself.
    QFile::setPermissions(tmp.path(), QFile::permissions(tmp.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(ziel, QFile::permissions(ziel) | QFileDevice::ReadOther);
    // Without the write right on the folder no file can be created, renamed or removed in it.
    QFile::setPermissions(tmp.filePath(QStringLiteral("gesperrt")), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                                       QFileDevice::ReadOther | QFileDevice::ExeOther);
    AusgabeDialogAttrappe dialoge;
    dialoge.dateiNamen = {ziel};
    TSpieltagTorschuetzenliste w;
    w.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    w.show();
    QTRY_VERIFY(w.Berechnet());
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    MeldungsRecorder rec;
    {
        // The block limits the guard to the click. The old file is read and the rights are given
        // back after it has ended.
        const AlsGewoehnlicherBenutzer benutzer;
        w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    }
    // Checked before meldungen()[0] is read, and it also rules out a second message for the same
    // failure.
    ASSERT_EQ(rec.anzahl(), 1u);
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(leseDateiBytes(ziel), QByteArray("alt"));
    // The owner gets the write right back, since otherwise the temporary folder could not remove
    // the file inside.
    QFile::setPermissions(tmp.filePath(QStringLiteral("gesperrt")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                       QFileDevice::ExeOwner);
}

TEST_F(TorschuetzenFormTest, ScorerReportPages) {
    Torschuetzenliste l;
    l.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    l.BerechneTorschuetzen();
    // The pages below are expected to number at least two, so the list must be long enough before
    // the report is built.
    ASSERT_GT(l.AnzahlTorschuetzen(), 40);
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueTorschuetzenReport(bericht, l, l.LigaText(), l.SpieltagText(), l.DatumText());
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 2);
    // Pages count from 1. Headings, league and date have to be repeated on each page, with the
    // page's own number.
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        const QStringList texte = dok.seite(s).texte();
        EXPECT_TRUE(texte.contains(l.LigaText()));
        EXPECT_TRUE(texte.contains(l.DatumText()));
        EXPECT_TRUE(texte.contains(QStringLiteral("Torschützenstatistik")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Spielername")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
    }
    const QStringList erste = dok.seite(1).texte();
    EXPECT_TRUE(erste.contains(l.SpielerName(1)));
    EXPECT_TRUE(erste.contains(QString::number(l.HoleTorschuetze(1).Tore)));
}

TEST_F(TorschuetzenFormTest, CrossTableShowsTheMatrixAndPrintsToAPdf) {
    TKreuztabelle w;
    w.show();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    const int n = SaisonDaten.AnzahlVereine;
    ASSERT_EQ(w.Matrix().Anzahl(), n);
    // One row and one column more than there are clubs, for the headings.
    EXPECT_EQ(grid->RowCount(), n + 1);
    EXPECT_EQ(grid->ColCount(), n + 1);
    // Cells takes the column first: (0, 1) is the heading of the first row and (1, 0) that of the
    // first column.
    EXPECT_EQ(grid->Cells(0, 1), w.Matrix().DruckZeilenKopf(1)) << "the generated league has no crests";
    EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("1."));
    auto* info1 = w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"));
    // The fixture withdraws one club, which gives the singular text in the first label and leaves
    // nothing for the second.
    EXPECT_TRUE(info1->isVisible());
    EXPECT_TRUE(info1->text().endsWith(QStringLiteral(" Verein zurückgezogen.")));
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg2"))->isVisible());

    const QString pdf = tmp.filePath(QStringLiteral("kreuz.pdf"));
    // A reference to the printer the report code uses, so the settings made here also apply to the
    // print started by the button.
    QPrinter& drucker = report::aktuellerDrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {ausgabe::DruckWahl{true, 1, false, 0, 0}};
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Kreuztabelle ausgeben"));
        d->findChild<QRadioButton*>(QStringLiteral("DruckerRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    const Vorschaudruck vorschau;
    w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    EXPECT_EQ(vorschau.treffer(), 1);
    // The shared printer must not keep a file name inside a folder that is about to be deleted.
    drucker.setOutputFileName(QString());
    // Latin-1 maps each byte to one character, so the binary parts of the PDF do not disturb the
    // search.
    const QString inhalt = QString::fromLatin1(leseDateiBytes(pdf));
    // The lookahead leaves out "/Type /Pages", the node of the page tree, so that only real pages
    // are counted.
    EXPECT_EQ(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);

    // The texts are checked on a document built in memory from the same matrix, where they can be
    // read as strings.
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueKreuztabelleReport(bericht, w.Matrix(), QStringLiteral("Liga"), {QStringLiteral("Hinweis")});
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const QStringList texte = dok.seite(1).texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("Kreuztabelle")));
    EXPECT_TRUE(texte.contains(QStringLiteral("%1.").arg(n)));
    EXPECT_TRUE(texte.contains(w.Matrix().DruckZeilenKopf(1)));
    EXPECT_TRUE(texte.contains(w.Matrix().DruckText(1, 2)));
    EXPECT_TRUE(texte.contains(QStringLiteral("Hinweis")));
}

// Without the fixture this test has to close the season itself. The inner block destroys the
// window first, so it does not outlive the season it shows.
TEST(KreuztabelleFenster, TwentyFourClubsFitTheScreen) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 24, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    {
        TKreuztabelle w;
        w.show();
        // Lets the pending layout and resize events run before the size is measured.
        QApplication::processEvents();
        EXPECT_EQ(w.Matrix().Anzahl(), 24);
        EXPECT_LE(w.width(), 1024);
        EXPECT_LE(w.height(), 768);
    }
    SchliesseSaison();
}

}  // namespace
