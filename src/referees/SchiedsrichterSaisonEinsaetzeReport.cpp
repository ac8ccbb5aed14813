#include "referees/SchiedsrichterSaisonEinsaetzeReport.h"

#include <array>

#include "platform/Report.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"

namespace {

QString zahl(int wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

void BaueSchiedsrichterSaisonEinsaetzeReport(report::Report& bericht, const SchiedsrichterSaisonEinsaetze& liste,
                                             const QString& liga, const QString& spieltag) {
    bericht.schrift = report::schrift(QStringLiteral("Arial"), 10);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(260);
    kopf.label(0, 0, liga).schrift = report::schrift(QStringLiteral("Arial"), 14, true);
    kopf.label(0, 80, spieltag).schrift.setBold(true);
    kopf.rahmen(QRectF(0, 160, b, 70));
    kopf.label(20, 180, QStringLiteral("Schiedsrichtername")).schrift.setBold(true);
    kopf.label(800, 180, QStringLiteral("S-Einsätze   A-Einsätze  4. Off.")).schrift.setBold(true);
    kopf.label(1350, 180, QStringLiteral("Rot   Gelb-Rot   Gelb   Elfm.")).schrift.setBold(true);
    kopf.strich(245, 5);

    // Right edges of referee, assistant, fourth-official matches, red, yellow-red, yellow, penalties.
    static constexpr std::array<double, 7> rechts{950, 1130, 1280, 1420, 1560, 1680, 1790};
    report::Band& zeile = bericht.zeilenband(50, liste.Anzahl());
    report::Label& name = zeile.label(QRectF(20, 5, 760, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    std::array<report::Label*, 7> zahlen{};
    for (std::size_t i = 0; i < rechts.size(); ++i) zahlen[i] = &zeile.labelRechts(rechts[i] - 150, rechts[i], 5);
    zeile.vorDemDruck = [&liste, &name, zahlen](report::Band&, const report::DruckKontext& k) {
        const TSchiedsrichterSaisonSumme e = liste.HoleEintrag(k.zeile);
        name.text = (e.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString()) +
                    SchiedsrichterSaisonEinsaetze::AnzeigeName(e);
        const int werte[7] = {e.Spiele, e.AssistentSpiele, e.VierterSpiele, e.Rot, e.GelbRot, e.Gelb, e.Elfmeter};
        for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->text = zahl(werte[i]);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 5);
    fuss.seitenzahl(b - 250, 30);
}
