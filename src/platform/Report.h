#pragma once
// A banded page report on A4. A report form builds one in its constructor: page header
// bands (top of every page), bands printed once, row bands printed for rows 1..n (their
// handler asks the view for row n while the report prints), and page footer bands (bottom of
// every page). `erstelle` runs the handlers and lays the bands out into pages; a band that
// does not fit above the footers any more starts the next page. Positions are those of the
// design; where a font's lines need more room, a band's texts move apart and the band grows
// (ReportBandLage.h), so that no text prints over another in any font.
//
//   report::Report r(QPageLayout::Portrait);
//   auto& kopf = r.seitenkopf(60);
//   auto& titel = kopf.label(0, 0);
//   titel.schrift = report::schrift(14, true);
//   kopf.strich(50);
//   auto& zeile = r.zeilenband(20, view.anzahlZeilen());
//   auto& name = zeile.label(10, 2);
//   auto& tore = zeile.labelRechts(300, 360, 2);
//   zeile.vorDemDruck = [&](report::Band&, const report::DruckKontext& k) {
//       name.text = view.name(k.zeile);
//       tore.text = QString::number(view.tore(k.zeile));
//   };
//   r.seitenfuss(30).seitenzahl(600, 8);
//   r.drucke(dialog.druckAuftrag());       // or r.vorschau(this, auftrag), r.schreibePdf(pfad)

#include <QMarginsF>
#include <QPageLayout>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ReportAusgabe.h"
#include "platform/ReportBand.h"
#include "platform/ReportDokument.h"

class QPrinter;
class QWidget;

namespace report {

class Report {
public:
    explicit Report(QPageLayout::Orientation ausrichtung = QPageLayout::Portrait, Einheit einheit = Einheit::Pixel96);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // New bands. Bands of one kind print in the order they were made; the references stay
    // valid as long as the report lives.
    Band& seitenkopf(double hoehe);
    Band& band(double hoehe);
    Band& zeilenband(double hoehe, int zeilen = 0);
    Band& seitenfuss(double hoehe);

    // Page margins in millimetres (10 on every side unless set); set them before making bands.
    void setzeRaender(const QMarginsF& millimeter);
    QPageLayout::Orientation ausrichtung() const { return ausrichtung_; }
    Einheit einheit() const { return einheit_; }
    // Width and height of the printable area, in the report's unit.
    double breite() const;
    double hoehe() const;

    // The font new bands give their labels.
    QFont schrift;
    // Runs at the start of every layout, before any band handler (to reset counters).
    std::function<void()> vorDemDruck;

    // Runs the handlers and lays the bands out into pages.
    ReportDokument erstelle();

    // Lays the report out and shows it in the modal print preview, from which the user prints it
    // on the current printer with the copies and pages of `auftrag` (Druckvorschau.h). True when
    // it printed.
    bool vorschau(QWidget* eltern, const DruckAuftrag& auftrag);
    // Lays the report out and prints it on the current printer (or `drucker`); shows an
    // error box and gives false when the printer cannot be started.
    bool drucke(const DruckAuftrag& auftrag);
    bool drucke(QPrinter& drucker, const DruckAuftrag& auftrag);
    // Lays the report out and writes it as a PDF file; false when the file cannot be written.
    bool schreibePdf(const QString& pfad);

private:
    class Satz;
    Band& neuesBand(Band::Art art, double hoehe);

    QPageLayout::Orientation ausrichtung_;
    Einheit einheit_;
    QMarginsF raender_;
    std::vector<std::unique_ptr<Band>> baender_;
};

}  // namespace report
