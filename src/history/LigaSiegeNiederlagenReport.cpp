/*
 * Lays out a list of matches as a table of three columns under a repeated page header. The header
 * has a taller form for club mode, and the rows are filled at print time from the source's cells,
 * so no row text is stored here.
 */
#include "history/LigaSiegeNiederlagenReport.h"

#include "platform/Report.h"

void BaueLigaSiegeNiederlagenReport(report::Report& bericht, const LigaHoechstenSiege& quelle, int zeilen) {
    bericht.schrift = report::schrift(10);
    const bool verein = quelle.IstVerein();

    // The height must hold the caption frames: they end at y + 80, which is 200 of 220 in league
    // mode (y = 120) and exactly 300 in club mode (y = 220).
    report::Band& kopf = bericht.seitenkopf(verein ? 300 : 220);
    kopf.label(0, 0, quelle.LabelLiga()).schrift = report::schrift(12, true);
    // In club mode the league title stays empty; the club band names club and choice.
    kopf.label(0, 60, verein ? QString() : LigaHoechstenSiege::ModusText(SiegeModus::Siege)).schrift =
        report::schrift(11);
    double y = 120;
    if (verein) {
        kopf.label(0, y, quelle.VereinsText()).schrift = report::schrift(11, true);
        kopf.label(0, y + 50, LigaHoechstenSiege::ModusText(quelle.Modus()));
        y += 100;
    }
    kopf.strich(y, 3);
    const QFont fett = report::schrift(10, true);
    const double t = y + 20;
    // The three frames share their edges at 250 and 1450; the row labels below start 20 units
    // inside their column.
    kopf.rahmen(QRectF(0, t, 250, 60));
    kopf.rahmen(QRectF(250, t, 1200, 60));
    kopf.rahmen(QRectF(1450, t, 300, 60));
    kopf.labelZentriert(0, 250, t + 12, QStringLiteral("Saison")).schrift = fett;
    kopf.labelZentriert(250, 1450, t + 12, QStringLiteral("Spielpaarung")).schrift = fett;
    kopf.labelZentriert(1450, 1750, t + 12, QStringLiteral("Ergebnis")).schrift = fett;

    report::Band& reihe = bericht.zeilenband(50, zeilen);
    report::Label& saison = reihe.label(20, 5);
    report::Label& paarung = reihe.label(270, 5);
    report::Label& ergebnis = reihe.labelZentriert(1450, 1750, 5);
    reihe.vorDemDruck = [&quelle, &saison, &paarung, &ergebnis](report::Band&, const report::DruckKontext& k) {
        const QStringList z = quelle.Zellen(k.zeile);
        // `zeilen` is the caller's number and may exceed the source's rows; the surplus rows print
        // blank.
        const bool da = k.zeile >= 1 && k.zeile <= quelle.Zeilenanzahl();
        saison.text = da ? z[0] : QString();
        paarung.text = da ? z[1] : QString();
        // Padding blanks would push the centred result off the middle.
        ergebnis.text = da ? z[2].trimmed() : QString();
    };

    report::Band& fuss = bericht.seitenfuss(60);
    fuss.strich(10, 3);
}
