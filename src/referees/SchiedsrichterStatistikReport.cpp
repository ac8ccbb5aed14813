#include "referees/SchiedsrichterStatistikReport.h"

#include <vector>

#include "platform/Report.h"
#include "platform/ReportMass.h"

void BaueSchiedsrichterStatistikReport(report::Report& bericht, const SchiedsrichterDatenbank& liste,
                                       const QString& liga) {
    bericht.schrift = report::schrift(QStringLiteral("Arial"), 9);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(320);
    kopf.label(0, 0, liga).schrift = report::schrift(QStringLiteral("Arial"), 14, true);
    kopf.label(0, 70, liste.Titel()).schrift = report::schrift(QStringLiteral("Arial"), 12, true);
    kopf.strich(140, 5);
    kopf.rahmen(QRectF(0, 180, b, 110));
    // The columns: left and right edge, alignment and head; each head over its column, in a smaller
    // font where the column is narrower than the head.
    struct Spalte {
        double links;
        double rechts;
        Qt::Alignment ausrichtung;
        const char* kopf;
    };
    const Spalte spalten[] = {{0, 70, Qt::AlignRight, ""},
                              {80, 800, Qt::AlignLeft, "Name"},
                              {810, 1000, Qt::AlignLeft, "Geb.Datum"},
                              {1010, 1480, Qt::AlignLeft, "Wohnort / Verein / Verband"},
                              {1490, 1690, Qt::AlignRight, "S-Einsätze"},
                              {1700, 1900, Qt::AlignRight, "A-Einsätze"},
                              {1910, 2060, Qt::AlignRight, "4. Offiz."},
                              {2070, 2160, Qt::AlignRight, "Gelb"},
                              {2170, 2330, Qt::AlignRight, "Gelb-Rot"},
                              {2340, 2410, Qt::AlignRight, "Rot"},
                              {2420, 2520, Qt::AlignRight, "Elfm."},
                              {2540, b, Qt::AlignHCenter, "Zwischen"}};
    QFont fett = bericht.schrift;
    fett.setBold(true);
    report::Band& zeile = bericht.zeilenband(52, liste.Anzahl());
    std::vector<report::Label*> zellen;
    for (const Spalte& s : spalten) {
        if (*s.kopf)
            report::spaltenkopf(kopf, bericht.einheit(), s.links, s.rechts, 215, QString::fromUtf8(s.kopf), s.ausrichtung,
                                fett);
        zellen.push_back(&zeile.label(QRectF(s.links, 5, s.rechts - s.links, 0), QString(), s.ausrichtung | Qt::AlignTop));
    }
    report::Label& lfdNr = *zellen[0];
    report::Label& name = *zellen[1];
    report::Label& datum = *zellen[2];
    report::Label& wohnort = *zellen[3];
    report::Label& einsatz = *zellen[4];
    report::Label& aEinsatz = *zellen[5];
    report::Label& vierter = *zellen[6];
    report::Label& gk = *zellen[7];
    report::Label& grk = *zellen[8];
    report::Label& rk = *zellen[9];
    report::Label& elfmeter = *zellen[10];
    report::Label& zwischen = *zellen[11];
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
