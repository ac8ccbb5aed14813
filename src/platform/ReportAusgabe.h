#pragma once
// Output of a laid-out report: to a printer (copies and page range honoured), to a PDF file
// or into the print preview. `aktuellerDrucker` is the printer of the program: the print
// dialogs of the output dialogs choose it, and reports print on it.

#include <QString>
#include <vector>

#include "platform/ReportDokument.h"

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

// Prints on `drucker`. A printer that makes copies itself is told the number of copies;
// otherwise (PDF output) the pages are painted once per copy. False when the printer cannot
// be started.
bool drucke(const ReportDokument& dokument, QPrinter& drucker, const DruckAuftrag& auftrag);

// Writes every page into a PDF file; false when the file cannot be written.
bool schreibePdf(const ReportDokument& dokument, const QString& pfad);

// Shows the modal print preview of the document on `drucker`; printing from the preview
// prints with the copies and pages chosen there (preset to the copies of `auftrag`).
void zeigeVorschau(const ReportDokument& dokument, QPrinter& drucker, const DruckAuftrag& auftrag, QWidget* eltern);

}  // namespace report
