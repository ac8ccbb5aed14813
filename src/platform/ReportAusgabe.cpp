/*
 * Sends a finished document to a printer, a PDF file or the preview. Printer and PDF output share
 * one path: druckSeiten turns the order into a list of page numbers, and maleSeiten paints that
 * list on the device. A print target set through setzeDruckZiel takes the place of the printer,
 * but not of PDF output.
 */
#include "platform/ReportAusgabe.h"

#include "platform/Druckvorschau.h"
#include "platform/Meldungen.h"
#include "platform/ReportDruckziel.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <utility>

namespace report {
namespace {

// Empty until set; a local static is built on first use.
DruckZiel& druckZiel() {
    static DruckZiel ziel;
    return ziel;
}

QPageLayout blattOhneRand(const ReportDokument& d) {
    return QPageLayout(QPageSize(QPageSize::A4), d.ausrichtung(), QMarginsF(0, 0, 0, 0));
}

}  // namespace

void richteDruckerEin(QPrinter& drucker, const ReportDokument& d) {
    drucker.setFullPage(true);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(d.ausrichtung());
}

bool maleSeiten(const ReportDokument& d, QPagedPaintDevice& geraet, const std::vector<int>& seiten) {
    QPainter p;
    if (!p.begin(&geraet)) return false;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        // A new sheet is asked for only between pages, since the device already starts on one.
        if (i > 0 && !geraet.newPage()) return false;
        d.zeichneSeite(p, seiten[i]);
    }
    return p.end();
}

// With 5 pages, the range 2 to 9 and 2 copies give 2 3 4 5 2 3 4 5. A start beyond the end gives
// an empty list.
std::vector<int> druckSeiten(int seitenAnzahl, const DruckAuftrag& auftrag) {
    const int von = std::max(auftrag.vonSeite, 1);
    const int bis = (auftrag.bisSeite <= 0 || auftrag.bisSeite > seitenAnzahl) ? seitenAnzahl : auftrag.bisSeite;
    std::vector<int> seiten;
    for (int k = 0; k < std::max(auftrag.kopien, 1); ++k)
        for (int s = von; s <= bis; ++s) seiten.push_back(s);
    return seiten;
}

QPrinter& aktuellerDrucker() {
    // Lives until the program ends, like the printer selection it stands for.
    static QPrinter* drucker = new QPrinter(QPrinter::HighResolution);
    return *drucker;
}

// Returns the former target, so a caller can put it back.
DruckZiel setzeDruckZiel(DruckZiel ziel) { return std::exchange(druckZiel(), std::move(ziel)); }

bool drucke(const ReportDokument& dokument, QPrinter& drucker, const DruckAuftrag& auftrag) {
    // The target gets the whole document; copies and page range are not applied.
    if (druckZiel()) {
        druckZiel()(dokument);
        return true;
    }
    richteDruckerEin(drucker, dokument);
    const bool druckerKopiert = drucker.outputFormat() == QPrinter::NativeFormat && drucker.supportsMultipleCopies();
    DruckAuftrag einmal = auftrag;
    if (druckerKopiert) {
        drucker.setCopyCount(std::max(auftrag.kopien, 1));
        // The printer repeats the pages itself, so the list must hold them once or copies would
        // multiply.
        einmal.kopien = 1;
    } else {
        drucker.setCopyCount(1);
    }
    const std::vector<int> seiten = druckSeiten(dokument.seitenAnzahl(), einmal);
    // Nothing to print counts as success and starts no print job.
    if (seiten.empty()) return true;
    return maleSeiten(dokument, drucker, seiten);
}

bool druckeOderMelde(const ReportDokument& dokument, QPrinter& drucker, const DruckAuftrag& auftrag) {
    if (drucke(dokument, drucker, auftrag)) return true;
    meldung::fehler(QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
    return false;
}

bool schreibePdf(const ReportDokument& dokument, const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool gut = true;
    {
        // The writer must be gone before the file is closed, as it still writes to it.
        QPdfWriter pdf(&datei);
        pdf.setPageLayout(blattOhneRand(dokument));
        pdf.setCreator(QStringLiteral("Fedrano"));
        gut = maleSeiten(dokument, pdf, druckSeiten(dokument.seitenAnzahl(), {}));
    }
    datei.close();
    // Closing flushes buffered data, so a write error may show only now.
    return gut && datei.error() == QFileDevice::NoError;
}

bool zeigeVorschau(const ReportDokument& dokument, const DruckAuftrag& auftrag, QWidget* eltern) {
    Druckvorschau vorschau(dokument, auftrag, eltern);
    return vorschau.exec() == QDialog::Accepted;
}

}  // namespace report
