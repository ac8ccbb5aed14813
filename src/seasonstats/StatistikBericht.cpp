/*
 * Lays out labels whose text is fetched by a callback when a page prints, not when the layout is
 * made.
 */
#include "seasonstats/StatistikBericht.h"

#include "platform/Report.h"

report::Band& LigaKopf(report::Report& bericht, double hoehe, std::function<QString()> liga) {
    report::Band& kopf = bericht.seitenkopf(hoehe);
    report::Label& zeile = kopf.label(0, 0);
    zeile.schrift = report::schrift(12, true);
    // Holds its own copy of `liga`; whatever that function refers to must still exist while
    // printing.
    zeile.textBeimDruck = [liga](const report::DruckKontext&) { return liga(); };
    return kopf;
}

void SeitenzahlRechts(report::Band& fuss, double y) {
    const double b = fuss.breite();
    fuss.labelRechts(b - 400, b, y).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}
