#include "referees/SchiedsrichterStatistikReport.h"

#include "platform/Report.h"

void BaueSchiedsrichterStatistikReport(report::Report& bericht, const SchiedsrichterDatenbank& liste,
                                       const QString& liga) {
    bericht.schrift = report::schrift(QStringLiteral("Arial"), 9);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(320);
    kopf.label(0, 0, liga).schrift = report::schrift(QStringLiteral("Arial"), 14, true);
    kopf.label(0, 70, liste.Titel()).schrift = report::schrift(QStringLiteral("Arial"), 12, true);
    kopf.strich(140, 5);
    kopf.rahmen(QRectF(0, 180, b, 110));
    const std::pair<double, const char*> spalten[] = {{80, "Name"},
                                                      {960, "Geb.Datum    Wohnort / Verein / Verband"},
                                                      {1760, "S-Einsätze  A-Einsätze  4. Offiz."},
                                                      {2220, "Gelb  Gelb-Rot  Rot"},
                                                      {2500, "Elfm.  Zwischen"}};
    for (const auto& [x, text] : spalten) kopf.label(x, 215, QString::fromUtf8(text)).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(52, liste.Anzahl());
    report::Label& lfdNr = zeile.labelRechts(0, 70, 5);
    report::Label& name = zeile.label(QRectF(80, 5, 870, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& datum = zeile.label(960, 5);
    report::Label& wohnort = zeile.label(QRectF(1160, 5, 600, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& einsatz = zeile.labelRechts(1760, 1880, 5);
    report::Label& aEinsatz = zeile.labelRechts(1880, 2030, 5);
    report::Label& vierter = zeile.labelRechts(2030, 2180, 5);
    report::Label& gk = zeile.labelRechts(2180, 2270, 5);
    report::Label& grk = zeile.labelRechts(2270, 2400, 5);
    report::Label& rk = zeile.labelRechts(2400, 2470, 5);
    report::Label& elfmeter = zeile.labelRechts(2470, 2560, 5);
    report::Label& zwischen = zeile.labelZentriert(2570, b, 5);
    zeile.vorDemDruck = [&liste, &lfdNr, &name, &datum, &wohnort, &einsatz, &aEinsatz, &vierter, &gk, &grk, &rk,
                         &elfmeter, &zwischen](report::Band&, const report::DruckKontext& k) {
        const TSchiriReportZeile z = liste.ReportZeile(k.zeile);
        lfdNr.text = z.LfdNr;
        name.text = z.Name;
        datum.text = z.Datum;
        wohnort.text = z.Wohnort;
        einsatz.text = z.Einsatz;
        aEinsatz.text = z.AEinsatz;
        vierter.text = z.VierterOff;
        gk.text = z.GK;
        grk.text = z.GRK;
        rk.text = z.RK;
        elfmeter.text = z.Elfmeter;
        zwischen.text = z.Zwischen;
    };

    report::Band& fuss = bericht.seitenfuss(90);
    fuss.strich(10, 5);
    report::Label& seite = fuss.labelRechts(0, b, 30);
    seite.textBeimDruck = [](const report::DruckKontext& k) { return QStringLiteral("Seite ") + QString::number(k.seite); };
}
