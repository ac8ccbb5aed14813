/*
 * Builds the bands of the printed list and leaves their contents to callbacks that ask the source
 * while printing. The page head takes its league and title from the source, the row band refills
 * four labels for each row, and the foot carries the page number.
 */
#include "history/LigaMeistenSaisonToreReport.h"

#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

void BaueLigaMeistenSaisonToreReport(report::Report& bericht, const StatistikQuelle<TMeistenSaisonToreZeile>& quelle,
                                     int zeilen) {
    bericht.schrift = report::schrift(10);

    report::Band& kopf = LigaKopf(bericht, 160, [&quelle] { return quelle.Kopfzeile(); });
    report::Label& titel = kopf.label(0, 70);
    titel.schrift = report::schrift(11);
    // Read at print time, so the title names the order the source has then.
    titel.textBeimDruck = [&quelle](const report::DruckKontext&) {
        return LigaMeistenSaisonTore::SortTitel(quelle.Sortierung());
    };
    kopf.strich(140, 3);

    report::Band& spalten = bericht.band(90);
    const QFont fett = report::schrift(10, true);
    // The two frames meet at 1300, where the goals column starts.
    spalten.rahmen(QRectF(0, 10, 1300, 60));
    spalten.rahmen(QRectF(1300, 10, 300, 60));
    spalten.label(20, 25, QStringLiteral("Saison     Tab. Platz     Mannschaft")).schrift = fett;
    spalten.label(1330, 25, QStringLiteral("Anzahl Tore")).schrift = fett;

    report::Band& reihe = bericht.zeilenband(50, zeilen);
    report::Label& saison = reihe.label(20, 5);
    report::Label& platz = reihe.labelRechts(250, 380, 5);
    report::Label& name = reihe.label(450, 5);
    report::Label& tore = reihe.labelRechts(1300, 1500, 5);
    reihe.vorDemDruck = [&quelle, &saison, &platz, &name, &tore](report::Band&, const report::DruckKontext& k) {
        // The band's row count is passed in separately from the source. A row beyond the source's
        // end prints blank; without this test the empty row would appear as "0." and "0".
        const bool da = k.zeile >= 1 && k.zeile <= quelle.Zeilenanzahl();
        const TMeistenSaisonToreZeile& z = quelle.HoleZeile(k.zeile);
        saison.text = da ? z.Saison.q() : QString();
        platz.text = da ? QString::number(z.Platz) + u'.' : QString();
        name.text = da ? z.VereinsName : QString();
        tore.text = da ? QString::number(z.Tore) : QString();
    };

    report::Band& fuss = bericht.seitenfuss(100);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 30);
}
