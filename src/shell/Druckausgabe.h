#pragma once
// The output of a view's "&Drucken": the output dialog (TSelectDrucken1) with the view's caption
// and page count, then, after OK, the report the view builds printed on the chosen printer, or
// the view's export lines written to the chosen text file (SchreibeTextAusgabe). A view whose
// report is looked at before it prints (`.vorschau`) shows it in the print preview first, from
// which the user prints it or closes it unprinted; the others print at once. The dialog lives
// until the report or the file is done. The report prints after `bericht` has returned: what it
// refers to outlives the call (the view's members, or the caller's locals before it).
//
//     DruckeOderSchreibe(this, {.titel = QStringLiteral("Ewige Tabelle ausgeben"),
//                               .seiten = AnzahlSeiten(zeilen, 40, 40),
//                               .einheit = report::Einheit::ZehntelMm,
//                               .bericht = [&](report::Report& r) { BaueEwigeTabelleReport(r, tabelle_, titel_); },
//                               .textdatei = [&] { return EwigeTabelleExport(tabelle_, titel_); },
//                               .vorschau = true});

#include <QPageLayout>
#include <QString>
#include <functional>

#include "platform/ReportElemente.h"

class QWidget;
namespace report {
class Report;
}

struct Druckausgabe {
    QString titel;   // the output dialog's caption
    int seiten = 1;  // the pages the print dialog offers
    QPageLayout::Orientation lage = QPageLayout::Portrait;
    report::Einheit einheit = report::Einheit::Pixel96;
    std::function<void(report::Report&)> bericht;  // builds the printout into an empty report
    std::function<int()> textdatei;                // fills AusgabeZeilen and gives the number of lines
    bool vorschau = false;                         // the report shows in the print preview first
};

void DruckeOderSchreibe(QWidget* eltern, const Druckausgabe& ausgabe);
