/*
 * Drives DruckeOderSchreibe from its selection dialog to the finished output: a PDF from the
 * shared printer, a text file, or nothing after a cancel. The call runs modal dialogs, so each
 * test sets up its ModalHelfer objects and the AusgabeDialogAttrappe answers before the call and
 * checks hits, recorded calls and files after it. The printer from report::aktuellerDrucker() is
 * state shared between tests; those that print point it at a temporary PDF and clear the name at
 * the end.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/TextExport.h"
#include "platform/Druckvorschau.h"
#include "platform/Report.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/Druckausgabe.h"
#include "shell/SelectDrucken1Form.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

// A view's output: what it was asked to build.
struct Ausgabe {
    // One entry per run of the report builder, so the size also shows how often it ran.
    std::vector<std::pair<QPageLayout::Orientation, report::Einheit>> berichte;
    int textdateien = 0;

    // The returned callbacks capture this, so the Ausgabe must outlive the Druckausgabe made from
    // it.
    Druckausgabe art(int seiten, QPageLayout::Orientation lage, report::Einheit einheit) {
        return {.titel = QStringLiteral("Kreuztabelle ausgeben"),
                .seiten = seiten,
                .lage = lage,
                .einheit = einheit,
                .bericht =
                    [this](report::Report& r) {
                        // Read from the report, not from the arguments, so the tests see whether
                        // the layout had reached the report before the builder ran.
                        berichte.emplace_back(r.ausrichtung(), r.einheit());
                        r.band(20).label(0, 0).text = QStringLiteral("Kreuztabelle");
                    },
                .textdatei =
                    [this] {
                        ++textdateien;
                        AusgabeZeilen.vorbereiten(2, 12);
                        AusgabeZeilen[1].einfuegen(1, QStringLiteral("Kreuztabelle"));
                        AusgabeZeilen[2].einfuegen(3, QStringLiteral("1:0"));
                        // The number of lines filled above.
                        return 2;
                    }};
    }
};

// Answers the selection dialog with the file choice; the radio button must be set before the click
// that confirms it.
void waehleDatei(TSelectDrucken1* d) {
    d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
    d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
}

TEST(Druckausgabe, ThePrinterPrintsTheReportTheViewBuildsInItsLayout) {
    QTemporaryDir tmp;
    AusgabeDialogAttrappe dialoge;
    // Accepted, one copy, no page range.
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    const QString pdf = tmp.filePath(QStringLiteral("ausgabe.pdf"));
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    struct Fall {
        int seiten;
        QPageLayout::Orientation lage;
        report::Einheit einheit;
    };
    // The two cases differ in all three values, so a value that stayed fixed would fail in one of
    // them.
    for (const Fall& f : {Fall{1, QPageLayout::Portrait, report::Einheit::Pixel96},
                          Fall{7, QPageLayout::Landscape, report::Einheit::ZehntelMm}}) {
        // Otherwise the first pass's PDF could satisfy the "%PDF" check of the second.
        QFile::remove(pdf);
        Ausgabe ausgabe;
        ModalHelfer<TSelectDrucken1> dialog([&f](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Kreuztabelle ausgeben"));
            EXPECT_EQ(d->Seitenanzahl, f.seiten);
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        DruckeOderSchreibe(nullptr, ausgabe.art(f.seiten, f.lage, f.einheit));
        EXPECT_EQ(dialog.treffer(), 1);
        // Must be an ASSERT, as the next lines index the first entry.
        ASSERT_EQ(ausgabe.berichte.size(), 1u);
        EXPECT_EQ(ausgabe.berichte[0].first, f.lage);
        EXPECT_EQ(ausgabe.berichte[0].second, f.einheit);
        EXPECT_EQ(ausgabe.textdateien, 0);
        EXPECT_TRUE(leseDateiBytes(pdf).startsWith("%PDF"));
    }
    // The last request belongs to the second case, hence 7.
    EXPECT_EQ(dialoge.vorgaben.back().maxSeite, 7) << "the print dialog offers the view's pages";
    // The printer outlives this test, but the temporary directory does not.
    report::aktuellerDrucker().setOutputFileName(QString());
}

// A view whose report is looked at first shows it in the print preview, which prints it with the
// copies and pages of the print dialog, or closes unprinted; the others print without one.
TEST(Druckausgabe, AReportLookedAtFirstShowsInThePreviewWhichPrintsItOrClosesUnprinted) {
    struct Fall {
        bool vorschau;
        const char* knopf;  // what the preview is left with
        int vorschauen;
        int seitenGedruckt;  // pages on paper, 0: none
    };
    // Two copies of one page make 2 on paper. In the first row the button name goes unused, as no
    // preview opens.
    const Fall faelle[] = {
        {false, "DruckenButton", 0, 2},
        {true, "DruckenButton", 1, 2},
        {true, "SchliessenButton", 1, 0},
    };
    QTemporaryDir tmp;
    AusgabeDialogAttrappe dialoge;
    // Two copies of page 2 of the three the report fills.
    dialoge.druckWahlen = {{true, 2, true, 2, 2}};
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(fall);
        // A name of its own for each case, so that no earlier PDF disturbs the checks for a
        // missing file.
        const QString pdf = tmp.filePath(QStringLiteral("ausgabe%1.pdf").arg(fall++));
        report::aktuellerDrucker().setOutputFileName(pdf);
        Druckausgabe art{.titel = QStringLiteral("Ewige Tabelle ausgeben"),
                         .seiten = 3,
                         .bericht =
                             [](report::Report& r) {
                                 for (int s = 1; s <= 3; ++s) {
                                     // Two bands of half the height could share a page; neueSeite
                                     // gives each its own, so that page 2 exists to be chosen.
                                     report::Band& band = r.band(r.hoehe() / 2);
                                     band.neueSeite = true;
                                     band.label(0, 0, QStringLiteral("Seite %1").arg(s));
                                 }
                             },
                         .textdatei = [] { return 0; },
                         .vorschau = f.vorschau};
        ModalHelfer<TSelectDrucken1> dialog(
            [](TSelectDrucken1* d) { d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
        int gezeigt = 0;
        // Set up even where no preview is expected, so that an unwanted one would be counted as a
        // hit.
        ModalHelfer<Druckvorschau> vorschau([&](Druckvorschau* v) {
            gezeigt = v->seitenAnzahl();
            EXPECT_FALSE(QFile::exists(pdf)) << "printed before the preview";
            v->findChild<QPushButton*>(QLatin1String(f.knopf))->click();
        });
        DruckeOderSchreibe(nullptr, art);
        EXPECT_EQ(vorschau.treffer(), f.vorschauen);
        // The preview holds the chosen page once; the two copies appear only in the printed count.
        EXPECT_EQ(gezeigt, f.vorschauen ? 1 : 0);
        if (f.seitenGedruckt == 0) {
            EXPECT_FALSE(QFile::exists(pdf));
        } else {
            // Counts the page objects in the PDF; the lookahead skips the "/Type /Pages" nodes of
            // the page tree. Latin-1 maps each byte to one character, so binary content does no
            // harm.
            static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
            EXPECT_EQ(QString::fromLatin1(leseDateiBytes(pdf)).count(seite), f.seitenGedruckt);
        }
    }
    report::aktuellerDrucker().setOutputFileName(QString());
}

TEST(Druckausgabe, TheTextFileTakesTheViewsLinesAndTheUserIsTold) {
    QTemporaryDir tmp;
    AusgabeDialogAttrappe dialoge;
    MeldungsRecorder meldungen;
    const QString datei = tmp.filePath(QStringLiteral("kreuz.txt"));
    dialoge.dateiNamen = {datei};
    Ausgabe ausgabe;
    {
        ModalHelfer<TSelectDrucken1> dialog(waehleDatei);
        DruckeOderSchreibe(nullptr, ausgabe.art(1, QPageLayout::Portrait, report::Einheit::Pixel96));
    }
    EXPECT_TRUE(ausgabe.berichte.empty());
    EXPECT_EQ(ausgabe.textdateien, 1);
    const QByteArray text = leseDateiBytes(datei);
    EXPECT_TRUE(text.startsWith("Kreuztabelle"));
    // The second line follows a CR LF and keeps its two leading blanks.
    EXPECT_TRUE(text.contains("\r\n  1:0"));
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
}

TEST(Druckausgabe, ACancelledDialogBuildsNothing) {
    AusgabeDialogAttrappe dialoge;
    MeldungsRecorder meldungen;
    Ausgabe ausgabe;
    {
        ModalHelfer<TSelectDrucken1> dialog(
            [](TSelectDrucken1* d) { d->findChild<QPushButton*>(QStringLiteral("AbbruchButton"))->click(); });
        DruckeOderSchreibe(nullptr, ausgabe.art(3, QPageLayout::Portrait, report::Einheit::Pixel96));
    }
    EXPECT_TRUE(ausgabe.berichte.empty());
    EXPECT_EQ(ausgabe.textdateien, 0);
    // Cancelling ends the call before the print dialog is asked for, and no message follows.
    EXPECT_EQ(dialoge.vorgaben.size(), 0u);
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

}  // namespace
