#pragma once
// Output of a laid-out report: to a printer (copies and page range honoured), to a PDF file
// or into the print preview. `aktuellerDrucker` is the printer of the program: the print
// dialogs of the output dialogs choose it, and reports print on it.

#include <QString>
#include <vector>

#include "platform/ReportDokument.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace report {

// What the output dialog asked for. Pages 0 and 0 mean all pages.
struct DruckAuftrag {
    int kopien = 1;
    int vonSeite = 0;
    int bisSeite = 0;
};

// The pages (from 1) to paint, in order: the range of `auftrag` within 1..seitenAnzahl
// (a "bis" of 0 or beyond the last page runs to the last page), all of it once per copy.
std::vector<int> druckSeiten(int seitenAnzahl, const DruckAuftrag& auftrag);

QPrinter& aktuellerDrucker();

// Sets `drucker` up for the sheets of the document: A4 in its orientation, painted from the
// sheet's corner (the report keeps its own margins).
void richteDruckerEin(QPrinter& drucker, const ReportDokument& dokument);

// Paints the pages `seiten` (from 1, in that order) on `geraet`, each on a sheet of its own;
// false when the device fails.
bool maleSeiten(const ReportDokument& dokument, QPagedPaintDevice& geraet, const std::vector<int>& seiten);

// Prints on `drucker`. A printer that makes copies itself is told the number of copies;
// otherwise (PDF output) the pages are painted once per copy. False when the printer cannot
// be started.
bool drucke(const ReportDokument& dokument, QPrinter& drucker, const DruckAuftrag& auftrag);
// The same, telling the user in an error box when the printer cannot be started.
bool druckeOderMelde(const ReportDokument& dokument, QPrinter& drucker, const DruckAuftrag& auftrag);

// Writes every page into a PDF file; false when the file cannot be written.
bool schreibePdf(const ReportDokument& dokument, const QString& pfad);

// Shows the document in the modal print preview (Druckvorschau.h), from which the user prints it
// on the current printer with the copies and pages of `auftrag`, or closes it without printing.
// True when it printed.
bool zeigeVorschau(const ReportDokument& dokument, const DruckAuftrag& auftrag, QWidget* eltern);

}  // namespace report
