/*
 * Lays out the page in three bands: a head, a row band repeated for the list's entries, and a
 * foot. Fixed texts are set once, while the four row labels start empty and are filled by a
 * callback just before a row is drawn. Nothing is printed here, so the list has to outlive the
 * printing of the report.
 */
#include "results/TorschuetzenReport.h"

#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "results/Torschuetzenliste.h"

void BaueTorschuetzenReport(report::Report& bericht, const Torschuetzenliste& liste, const QString& ligaText,
                            const QString& spieltagText, const QString& datumText) {
    bericht.schrift = report::schrift(10);
    const double breite = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(420);
    kopf.label(0, 0, ligaText).schrift = report::schrift(16, true);
    kopf.label(0, 90, spieltagText).schrift = report::schrift(11);
    kopf.labelRechts(0, breite, 90, datumText).schrift = report::schrift(11);
    kopf.strich(150, 5);
    kopf.label(0, 190, TorschuetzenDrucktitel(liste.Modus())).schrift =
        report::schrift(14, true);
    kopf.rahmen(QRectF(0, 300, breite, 90), 3);
    const QFont fett = report::schrift(10, true);
    kopf.labelRechts(0, 200, 325, TorschuetzenDruckspalte(liste.Modus())).schrift = fett;
    kopf.label(420, 325, QStringLiteral("Spielername")).schrift = fett;
    kopf.label(1250, 325, QStringLiteral("Mannschaft")).schrift = fett;

    report::Band& zeile = bericht.zeilenband(55, liste.AnzahlTorschuetzen());
    // The labels start where the column heads do, at 0, 420 and 1250; the matchday's figure at 240
    // stands without a head.
    report::Label& tore = zeile.labelRechts(0, 200, 5);
    report::Label& spieltag = zeile.label(240, 5);
    report::Label& name = zeile.label(QRectF(420, 5, 800, 50), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& verein = zeile.label(QRectF(1250, 5, breite - 1250, 50), QString(), Qt::AlignLeft | Qt::AlignTop);
    zeile.vorDemDruck = [&liste, &tore, &spieltag, &name, &verein](report::Band&, const report::DruckKontext& k) {
        // k.zeile goes in unchanged as the list's index, which starts at 1; outside 1 to the
        // number of entries HoleTorschuetze gives an empty entry.
        const TTorschuetzenEintrag e = liste.HoleTorschuetze(k.zeile);
        tore.text = e.Tore == 0 ? QString() : QString::number(e.Tore);
        const std::uint8_t amSpieltag = liste.SpieltagTore(e.SpielerNummer);
        spieltag.text = amSpieltag > 0 ? u'(' + QString::number(amSpieltag) + u')' : QString();
        name.text = liste.SpielerName(k.zeile);
        verein.text = VereinsName(e.VereinsNummer);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 5);
    // The page number is only known while printing, so this label gets a function instead of a
    // text.
    fuss.labelRechts(0, breite, 25).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
}
