/*
 * Clicks through the TSelectDrucken1 dialog and checks the output target, copies, page range and
 * file name it hands back. Where an AusgabeDialogAttrappe lives on the stack, it answers the print
 * and file dialogs from prepared lists and records the defaults it was given. The last two tests
 * leave it out and let a ModalHelfer callback answer the real Qt dialogs. In both setups the
 * answers must be in place before OK is clicked, because that click asks for them.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Programmpfade.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/Klicken.h"
#include "shell/SelectDrucken1Form.h"
#include "support/ModalHelfer.h"

namespace {

TEST(SelectDrucken1, PrinterChoiceGivesCopiesAndWholePageNumbers) {
    struct Fall {
        std::uint16_t seitenanzahl;
        ausgabe::DruckWahl wahl;
        int kopien, von, bis;
    };
    // The values of wahl are confirmed, copies, range chosen, first page and last page. Without a
    // range the dialog reports 0 for both pages. The row with 300 copies and pages 256 to 300
    // needs more than one byte: cut to eight bits, 300 would come back as 44 and 256 as 0.
    const Fall faelle[] = {
        {1, {true, 1, false, 0, 0}, 1, 0, 0},
        {5, {true, 3, true, 2, 3}, 3, 2, 3},
        {400, {true, 300, true, 256, 300}, 300, 256, 300},
        {400, {true, 2, false, 0, 0}, 2, 0, 0},
    };
    for (const Fall& f : faelle) {
        // A new answer object and a new dialog for each row keep the recorded defaults at one
        // entry, so index 0 below belongs to this row.
        AusgabeDialogAttrappe attrappe;
        attrappe.druckWahlen = {f.wahl};
        TSelectDrucken1 dlg;
        dlg.setWindowTitle(QStringLiteral("Saison Restprogramm ausgeben"));
        dlg.SetzeSeitenanzahl(f.seitenanzahl);
        dlg.show();
        klicke(dlg, "OkButton");
        // ASSERT stops the test here if nothing was recorded, since the next lines read element 0.
        ASSERT_EQ(attrappe.vorgaben.size(), 1u);
        EXPECT_EQ(attrappe.vorgaben[0].minSeite, 1);
        EXPECT_EQ(attrappe.vorgaben[0].maxSeite, f.seitenanzahl);
        // The range offered at first is the whole document: for 5 pages it runs from 1 to 5, even
        // though the answer then narrows it to 2 to 3.
        EXPECT_EQ(attrappe.vorgaben[0].vonSeite, 1);
        EXPECT_EQ(attrappe.vorgaben[0].bisSeite, f.seitenanzahl);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.isVisible());
        // In Ausgabeziel, 1 means the printer and 2 the text file; it stays 0 as long as no
        // sub-dialog was confirmed.
        EXPECT_EQ(dlg.Ausgabeziel, 1);
        EXPECT_EQ(dlg.Kopien, f.kopien);
        EXPECT_EQ(dlg.VonSeite, f.von);
        EXPECT_EQ(dlg.BisSeite, f.bis);
        EXPECT_EQ(dlg.Druckauftrag().kopien, f.kopien);
        EXPECT_EQ(dlg.Druckauftrag().vonSeite, f.von);
    }
}

TEST(SelectDrucken1, CancelledPrintDialogKeepsTheDialogOpenUntilAbbruch) {
    AusgabeDialogAttrappe attrappe;
    // The answers are taken in order: the first OK click gets the refusal, the second gets 2
    // copies of page 2 alone.
    attrappe.druckWahlen = {{false, 1, false, 0, 0}, {true, 2, true, 2, 2}};
    TSelectDrucken1 dlg;
    dlg.SetzeSeitenanzahl(3);
    dlg.show();
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Ausgabeziel, 0);
    klicke(dlg, "OkButton");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Ausgabeziel, 1);
    EXPECT_EQ(dlg.VonSeite, 2);
    EXPECT_EQ(dlg.BisSeite, 2);

    TSelectDrucken1 zweiter;
    zweiter.show();
    // Setting the answer after show() is early enough, because it is needed only at the OK click.
    attrappe.druckWahlen = {{false, 1, false, 0, 0}};
    klicke(zweiter, "OkButton");
    klicke(zweiter, "AbbruchButton");
    EXPECT_FALSE(zweiter.isVisible());
    EXPECT_EQ(zweiter.result(), QDialog::Rejected);
    EXPECT_EQ(zweiter.Ausgabeziel, 0);
}

TEST(SelectDrucken1, TextFileChoiceGivesTheFileAndCancelKeepsTheDialogOpen) {
    AusgabeDialogAttrappe attrappe;
    // An empty name is how a cancelled file dialog answers, so the first OK must leave the dialog
    // open and the second one closes it.
    attrappe.dateiNamen = {QString(), QStringLiteral("/tmp/restprogramm.txt")};
    TSelectDrucken1 dlg;
    dlg.show();
    klicke(dlg, "DateiRadio");
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Ausgabeziel, 0);
    klicke(dlg, "OkButton");
    EXPECT_EQ(attrappe.dateiDialoge, 2);
    // No recorded defaults means that the print dialog was not asked at all on the file path.
    EXPECT_TRUE(attrappe.vorgaben.empty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ausgabeziel, 2);
    EXPECT_EQ(dlg.Dateiname, QStringLiteral("/tmp/restprogramm.txt"));
}

TEST(SelectDrucken1, EveryShowingSelectsThePrinterAgain) {
    AusgabeDialogAttrappe attrappe;
    TSelectDrucken1 dlg;
    dlg.show();
    klicke(dlg, "DateiRadio");
    // Hiding and showing the same object must drop the earlier file choice; a reused dialog does
    // not remember it.
    dlg.hide();
    dlg.show();
    EXPECT_TRUE(dlg.findChild<QRadioButton*>(QStringLiteral("DruckerRadio"))->isChecked());
}

TEST(SelectDrucken1, IsReachableThroughItsGlobalWhileItLives) {
    {
        // The inner block ends the dialog's life before the last check, which expects the global
        // to be null again.
        TSelectDrucken1 dlg;
        EXPECT_EQ(SelectDrucken1, &dlg);
    }
    EXPECT_EQ(SelectDrucken1, nullptr);
}

TEST(SelectDrucken1, SaveDialogOffersTextFilesInTheProgramDirectory) {
    QTemporaryDir dir;
    // The base path is shared by the whole program, so it is saved here and put back at the end
    // for the tests that follow.
    const QString basisVorher = BasisPfad;
    SetzeBasisPfad(dir.path());
    const QString ziel = dir.filePath(QStringLiteral("liste.txt"));
    QStringList filter;
    QString endung;
    QString start;
    // The callback runs while the file dialog is open and writes into the locals above through
    // references. They are declared before the helper and so outlive it.
    ModalHelfer<QFileDialog> helfer([&](QFileDialog* d) {
        filter = d->nameFilters();
        endung = d->defaultSuffix();
        start = d->directory().absolutePath();
        d->selectFile(ziel);
        // QFileDialog declares accept() as protected, while QDialog has it public. The cast makes
        // the call possible, and since the method is virtual the file dialog's own version still
        // runs.
        static_cast<QDialog*>(d)->accept();
    });
    TSelectDrucken1 dlg;
    dlg.show();
    klicke(dlg, "DateiRadio");
    klicke(dlg, "OkButton");
    EXPECT_EQ(helfer.treffer(), 1);
    EXPECT_EQ(filter, QStringList{QStringLiteral("Text (*.txt)")});
    EXPECT_EQ(endung, QStringLiteral("txt"));
    EXPECT_EQ(start, QDir(dir.path()).absolutePath());
    EXPECT_EQ(dlg.Ausgabeziel, 2);
    EXPECT_EQ(dlg.Dateiname, ziel);
    SetzeBasisPfad(basisVorher);
}

TEST(SelectDrucken1, PrintDialogOffersThePageRangeAndItsCancelKeepsTheDialogOpen) {
    // The start values differ from all the expected ones, so a callback that did not run would be
    // noticed.
    int minSeite = 0;
    int maxSeite = 0;
    bool seitenbereich = false;
    ModalHelfer<QPrintDialog> helfer([&](QPrintDialog* d) {
        minSeite = d->minPage();
        maxSeite = d->maxPage();
        seitenbereich = d->testOption(QAbstractPrintDialog::PrintPageRange);
        d->reject();
    });
    TSelectDrucken1 dlg;
    dlg.SetzeSeitenanzahl(7);
    dlg.show();
    klicke(dlg, "OkButton");
    EXPECT_EQ(helfer.treffer(), 1);
    EXPECT_EQ(minSeite, 1);
    EXPECT_EQ(maxSeite, 7);
    EXPECT_TRUE(seitenbereich);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Ausgabeziel, 0);
}

}  // namespace
