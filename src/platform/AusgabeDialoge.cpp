/*
 * Each of the two dialog calls first looks for an installed replacement function and goes to Qt's
 * dialog while there is none. The print dialog works directly on the shared report printer, so
 * what it sets there outlasts the call; the returned DruckWahl is a copy of the copies and pages.
 */
#include "platform/AusgabeDialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

#include "platform/Programmordner.h"
#include "platform/ReportAusgabe.h"

namespace ausgabe {
namespace {

DruckDialog& druckDialog() {
    // Built on the first call and empty until a replacement is set; the reference lets the setter
    // and the caller work on one object.
    static DruckDialog d;
    return d;
}

TextDateiDialog& textDateiDialog() {
    static TextDateiDialog d;
    return d;
}

DruckWahl qtDruckDialog(QWidget* eltern, const DruckVorgabe& v) {
    QPrinter& drucker = report::aktuellerDrucker();
    // The printer keeps the page range of an earlier choice, so it is put back to all pages before
    // the dialog reads it.
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setFromTo(v.vonSeite, v.bisSeite);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(v.minSeite, v.maxSeite);
    DruckWahl w;
    w.bestaetigt = dialog.exec() == QDialog::Accepted;
    w.kopien = drucker.copyCount();
    // Without a chosen range both page numbers stay 0. The fields are filled after a cancel too,
    // so `bestaetigt` has to be looked at first.
    w.seitenbereich = drucker.printRange() == QPrinter::PageRange;
    if (w.seitenbereich) {
        w.vonSeite = drucker.fromPage();
        w.bisSeite = drucker.toPage();
    }
    return w;
}

QString qtTextDateiDialog(QWidget* eltern) {
    QFileDialog dialog(eltern, QStringLiteral("Speichern unter"), BasisPfad);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Text (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("*.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace

DruckDialog setzeDruckDialog(DruckDialog dialog) { return std::exchange(druckDialog(), std::move(dialog)); }

TextDateiDialog setzeTextDateiDialog(TextDateiDialog dialog) {
    return std::exchange(textDateiDialog(), std::move(dialog));
}

DruckWahl waehleDrucker(QWidget* eltern, const DruckVorgabe& vorgabe) {
    return druckDialog() ? druckDialog()(eltern, vorgabe) : qtDruckDialog(eltern, vorgabe);
}

QString waehleTextDatei(QWidget* eltern) {
    return textDateiDialog() ? textDateiDialog()(eltern) : qtTextDateiDialog(eltern);
}

}  // namespace ausgabe
