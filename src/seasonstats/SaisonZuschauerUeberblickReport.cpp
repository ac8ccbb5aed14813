/*
 * Sets up the bands of the printout once and leaves their texts to callbacks that run before a
 * band is printed. The callbacks read the source at that moment, so layout and data stay apart and
 * a single row band serves all matchdays. They hold references to the source and to labels created
 * here, so both have to stay alive until printing is done.
 */
#include "seasonstats/SaisonZuschauerUeberblickReport.h"

#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

void BaueSaisonZuschauerUeberblickReport(report::Report& bericht,
                                         const StatistikQuelle<TSpieltagZuschauerZeile>& quelle) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = LigaKopf(bericht, 170, [&quelle] { return quelle.Kopfzeile(); });
    kopf.label(0, 70, QStringLiteral("Saison Zuschauer Überblick")).schrift =
        report::schrift(11);
    kopf.strich(150, 3);

    // First page only: the round note (a blank without rounds) and the boxed total.
    report::Band& ersteSeite = bericht.seitenkopf(240);
    report::Label& hinweis = ersteSeite.label(QRectF(0, 10, b, 90), QString(), Qt::AlignLeft | Qt::AlignTop);
    hinweis.umbruch = true;
    report::Label& gesamt = ersteSeite.label(QRectF(500, 130, 1000, 70), QString(), Qt::AlignCenter);
    gesamt.schrift = report::schrift(10, true);
    ersteSeite.rahmen(QRectF(500, 130, 1000, 70), 3);
    // The note and the total are filled in here and not at build time, and the band switches
    // itself off on pages after the first.
    ersteSeite.vorDemDruck = [&quelle, &hinweis, &gesamt](report::Band& band, const report::DruckKontext& k) {
        band.drucken = k.seite == 1;
        hinweis.text = quelle.Hinweis().isEmpty() ? QStringLiteral(" ") : quelle.Hinweis();
        gesamt.text = quelle.Summen().value(0);
    };

    // Every page: the column captions.
    report::Band& titel = bericht.seitenkopf(90);
    titel.rahmen(QRectF(500, 10, 1000, 70), 3);
    titel.label(QRectF(500, 10, 400, 70), QStringLiteral("    Spieltag    "), Qt::AlignCenter).schrift.setBold(true);
    titel.label(QRectF(900, 10, 600, 70), QStringLiteral("       Zuschauer"), Qt::AlignCenter).schrift.setBold(true);

    // The number of rows is fixed here, while their contents are fetched later, so the source must
    // not shrink before printing ends.
    report::Band& zeile = bericht.zeilenband(50, quelle.Zeilenanzahl());
    report::Label& spieltag = zeile.labelRechts(500, 780, 5);
    report::Label& zuschauer = zeile.labelRechts(900, 1400, 5);
    zeile.vorDemDruck = [&quelle, &spieltag, &zuschauer](report::Band& band, const report::DruckKontext& k) {
        const TSpieltagZuschauerZeile& z = quelle.HoleZeile(k.zeile);
        // Rows count from 1. With 39 rows to a page, row 40 gives 39 % 39 == 0 and starts a new
        // page; row 1 would give 0 as well and is excluded, or the list would start with a page
        // break.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % SaisonZuschauerUeberblick::ZeilenJeSeite == 0;
        spieltag.text = QString::number(z.Spieltag) + u'.';
        zuschauer.text = SaisonZuschauerUeberblick::ZuschauerText(z.Zuschauer);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 25);
}
