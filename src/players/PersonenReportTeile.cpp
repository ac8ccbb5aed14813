/*
 * Adds header and footer bands to a report; the two header functions return the band they made, so
 * the caller goes on placing its own labels in it.
 */
#include "players/PersonenReportTeile.h"

#include "platform/Report.h"

report::Band& LigaTitelKopf(report::Report& bericht, double hoehe, const QString& ligaName, const QString& titel) {
    report::Band& band = bericht.seitenkopf(hoehe);
    band.label(0, 0, ligaName).schrift = report::schrift(16, true);
    band.label(0, 28, titel).schrift = report::schrift(14, true);
    return band;
}

report::Band& SpaltenkopfKasten(report::Report& bericht, std::initializer_list<std::pair<double, QString>> koepfe) {
    report::Band& band = bericht.seitenkopf(26);
    band.rahmen(QRectF(0, 0, bericht.breite(), 22));
    for (const auto& [x, text] : koepfe) band.label(x, 4, text).schrift.setBold(true);
    return band;
}

void SeitenfussMitSeitenzahl(report::Report& bericht) {
    const double b = bericht.breite();
    report::Band& fuss = bericht.seitenfuss(30);
    fuss.strich(6, 2);
    report::Label& seite = fuss.labelRechts(b - 200, b, 12);
    // The number of a page exists only while that page is printed, so the label asks this callback
    // for its text instead of holding a fixed one.
    seite.textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}
