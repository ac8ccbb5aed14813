/*
 * Lays out the goalkeepers' ranking as bands: a league header, the column captions, one repeated
 * row and a foot. Fixed captions are set while building, whereas the matchday, date and row texts
 * are fetched by callbacks at print time. The callbacks refer to the list itself and hold no copy
 * of its rows.
 */
#include "seasonstats/SaisonElfmeterheldenReport.h"

#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The left edges of the columns, in tenths of a millimetre.
constexpr double ParadenLinks = 900;
constexpr double VereinLinks = 1300;  // clear of the bold "Gehaltene Elfmeter"

}  // namespace

void BaueSaisonElfmeterheldenReport(report::Report& bericht, const SaisonElfmeterhelden& liste) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    const QFont fett = report::schrift(10, true);

    report::Band& kopf = LigaKopf(bericht, 170, [&liste] { return liste.LigaText(); });
    kopf.label(0, 70).textBeimDruck = [&liste](const report::DruckKontext&) { return liste.SpieltagText(); };
    // The date is set against the right margin in a field of 500 units, which is 50 mm.
    kopf.labelRechts(b - 500, b, 70).textBeimDruck = [&liste](const report::DruckKontext&) {
        return liste.DatumText();
    };
    kopf.strich(150, 3);

    report::Band& spalten = bericht.seitenkopf(170);
    spalten.label(0, 10, QStringLiteral("Die Elfmeterhelden")).schrift = report::schrift(11, true);
    spalten.strich(80, 1);
    spalten.label(0, 95, QStringLiteral("Spielername")).schrift = fett;
    spalten.label(ParadenLinks, 95, QStringLiteral("Gehaltene Elfmeter")).schrift = fett;
    spalten.label(VereinLinks, 95, QStringLiteral("Mannschaft  ")).schrift = fett;
    spalten.strich(155, 1);

    // The number of rows is fixed here, while their contents are read later. The list must
    // therefore be computed before the build and not recounted until the layout is done.
    report::Band& reihe = bericht.zeilenband(50, liste.Zeilenanzahl());
    // Ends 30 units, or 3 mm, before the saves column, so a long name keeps clear of the number.
    report::Label& name = reihe.label(QRectF(0, 5, ParadenLinks - 30, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    // Right-aligned, so that the last digits of all counts stand under each other at 1100.
    report::Label& paraden = reihe.labelRechts(ParadenLinks, ParadenLinks + 200, 5);
    report::Label& verein = reihe.label(QRectF(VereinLinks, 5, b - VereinLinks, 0), QString(),
                                        Qt::AlignLeft | Qt::AlignTop);
    // The same three labels serve each row and are refilled just before it is printed. k.zeile
    // goes directly to the list, which counts its rows from 1.
    reihe.vorDemDruck = [&liste, &name, &paraden, &verein](report::Band&, const report::DruckKontext& k) {
        name.text = liste.Name(k.zeile).left(75);
        paraden.text = QString::number(liste.HoleZeile(k.zeile).Paraden);
        verein.text = liste.VereinText(k.zeile);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 25);
}
