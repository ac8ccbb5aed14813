#include "seasonstats/SaisonElfmeterschuetzenVereinReport.h"

#include "platform/Report.h"
#include "platform/ReportMass.h"

namespace {

// The right edges of the count columns, in tenths of a millimetre: each head takes its full
// width with room before it, the last one clear of the frame.
constexpr double Rechts[] = {910, 1380, 1870};
constexpr double Breite = 300;

}  // namespace

void BaueSaisonElfmeterschuetzenVereinReport(report::Report& bericht, const SaisonElfmeterschuetzenVerein& liste) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    const QFont fett = report::schrift(10, true);

    report::Band& titel = bericht.band(100);
    titel.label(0, 0, liste.Kopfzeile()).schrift = report::schrift(12, true);
    titel.strich(70, 3);
    report::Band& verein = bericht.band(90);
    verein.label(0, 20, QStringLiteral("Saison Elfmeterschützen vom ") + liste.VereinText()).schrift =
        report::schrift(11, true);
    report::Band& spalten = bericht.band(80);
    spalten.rahmen(QRectF(0, 0, b, 70));
    spalten.label(20, 15, QStringLiteral("Spieler")).schrift = fett;
    const char* const koepfe[] = {"Gesamt Elfmeter", "Verwandelte Elfmeter", "Verschossene Elfmeter"};
    // Each head right-aligned over its column, clear of the one before it.
    for (int i = 0; i < 3; ++i) {
        const double links = i == 0 ? Rechts[0] - Breite - 100 : Rechts[i - 1] + 10;
        report::spaltenkopf(spalten, bericht.einheit(), links, Rechts[i], 15, QString::fromUtf8(koepfe[i]), Qt::AlignRight,
                            fett);
    }

    report::Band& reihe = bericht.zeilenband(50, liste.Zeilenanzahl());
    // The name up to the room of the counts, which are short numbers standing at its right.
    report::Label& name = reihe.label(QRectF(20, 5, Rechts[0] - Breite - 40, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label* zahlen[3];
    for (int i = 0; i < 3; ++i) zahlen[i] = &reihe.labelRechts(Rechts[i] - Breite, Rechts[i], 5);
    reihe.vorDemDruck = [&liste, &name, zahlen](report::Band&, const report::DruckKontext& k) {
        const TElfmeterschuetzeZeile& z = liste.HoleZeile(k.zeile);
        name.text = liste.Name(k.zeile);
        const int werte[] = {z.Gesamt, z.Verwandelt, z.Verschossen};
        for (int i = 0; i < 3; ++i) zahlen[i]->text = QString::number(werte[i]);
    };

    bericht.seitenfuss(40).strich(10, 3);
}
