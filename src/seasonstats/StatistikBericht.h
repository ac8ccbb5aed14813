#pragma once
// Pieces the printouts of the statistics views share, on the band engine (platform/Report.h):
// the league line heading every page and "Seite n" at the right end of a page's foot.
//
//     report::Band& kopf = LigaKopf(bericht, 170, [&quelle] { return quelle.Kopfzeile(); });
//     kopf.label(0, 70, QStringLiteral("Saison Zuschauer Überblick"));
//     SeitenzahlRechts(bericht.seitenfuss(100), 30);

#include <QString>
#include <functional>

namespace report {
class Band;
class Report;
}  // namespace report

// The head band of every page, `hoehe` high, with the league line at its top left: bold
// 12 points, the text `liga` gives when the page prints.
report::Band& LigaKopf(report::Report& bericht, double hoehe, std::function<QString()> liga);
// "Seite n" ending at the right edge of `fuss`, `y` from its top.
void SeitenzahlRechts(report::Band& fuss, double y);
