/*
 * Builds shared pieces of a printout on the caller's report. Bands stack in call order, so
 * BaueListenRahmen belongs before BaueSpaltenKopf, whose returned band the caller fills with
 * titles.
 */
#include "referees/SchiedsrichterBerichtTeile.h"

#include "platform/Report.h"

namespace schiri {

void BaueListenRahmen(report::Report& bericht, const QString& titel, const QString& zeile) {
    bericht.schrift = report::schrift(10);
    report::Band& kopf = bericht.seitenkopf(180);
    kopf.label(0, 0, titel).schrift = report::schrift(14, true);
    kopf.label(0, 90, zeile);
    kopf.strich(160, 5);

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 5);
    fuss.seitenzahl(bericht.breite() - 250, 30);
}

report::Band& BaueSpaltenKopf(report::Report& bericht) {
    report::Band& band = bericht.seitenkopf(80);
    band.rahmen(QRectF(0, 5, bericht.breite(), 70));
    return band;
}

void ZeigeBerichtsZahlen(report::Band& band, std::initializer_list<BerichtsZahl> zahlen, double x, double zahlVon,
                         double zahlBis, double y, double schritt) {
    for (const BerichtsZahl& z : zahlen) {
        band.label(x, y, QString::fromUtf8(z.text));
        band.labelRechts(zahlVon, zahlBis, y, QString::number(z.wert));
        // y is a copy, so the caller's value is unchanged; from 100 with a step of 40 the lines
        // stand at 100, 140 and 180.
        y += schritt;
    }
}

}  // namespace schiri
