/*
 * Lays out the printed list of match officials as three bands: a page head, a row band repeated
 * for the entries of the list, and a page foot. Head and rows share the right edges in `rechts`,
 * so headings and figures line up. The row labels are created empty here and filled during
 * printing, when the band's callback fetches the entry of the row being printed.
 */
#include "referees/SchiedsrichterSaisonEinsaetzeReport.h"

#include <array>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"

namespace {

QString zahl(int wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

void BaueSchiedsrichterSaisonEinsaetzeReport(report::Report& bericht, const SchiedsrichterSaisonEinsaetze& liste,
                                             const QString& liga, const QString& spieltag) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(260);
    kopf.label(0, 0, liga).schrift = report::schrift(14, true);
    kopf.label(0, 80, spieltag).schrift.setBold(true);
    kopf.rahmen(QRectF(0, 160, b, 70));
    kopf.label(20, 180, QStringLiteral("Schiedsrichtername")).schrift.setBold(true);
    kopf.strich(245, 5);

    // Right edges of referee, assistant, fourth-official matches, red, yellow-red, yellow, penalties,
    // each head right-aligned over its column (in a smaller font where the column is narrower).
    static constexpr std::array<double, 7> rechts{900, 1120, 1260, 1340, 1530, 1640, 1760};
    // NameEnde is both the right limit of the name and the left bound of the first count: column 0
    // is headed from 690 to 900, column 1 from 910 to 1120.
    static constexpr double NameEnde = 680;
    const std::array<QString, 7> koepfe{QStringLiteral("S-Einsätze"), QStringLiteral("A-Einsätze"),
                                        QStringLiteral("4. Off."),    QStringLiteral("Rot"),
                                        QStringLiteral("Gelb-Rot"),   QStringLiteral("Gelb"),
                                        QStringLiteral("Elfm.")};
    QFont fett = bericht.schrift;
    fett.setBold(true);
    for (std::size_t i = 0; i < rechts.size(); ++i)
        report::spaltenkopf(kopf, bericht.einheit(), (i == 0 ? NameEnde : rechts[i - 1]) + 10, rechts[i], 180, koepfe[i],
                            Qt::AlignRight, fett);
    report::Band& zeile = bericht.zeilenband(50, liste.Anzahl());
    report::Label& name = zeile.label(QRectF(20, 5, NameEnde - 20, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    std::array<report::Label*, 7> zahlen{};
    for (std::size_t i = 0; i < rechts.size(); ++i) zahlen[i] = &zeile.labelRechts(rechts[i] - 150, rechts[i], 5);
    // `zahlen` is captured by value because the local array is gone by the time the rows print;
    // the labels it points to stay with the band.
    zeile.vorDemDruck = [&liste, &name, zahlen](report::Band&, const report::DruckKontext& k) {
        const TSchiedsrichterSaisonSumme e = liste.HoleEintrag(k.zeile);
        name.text = (e.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString()) +
                    SchiedsrichterSaisonEinsaetze::AnzeigeName(e);
        // The order must match `rechts` and `koepfe`, since the index alone ties a count to its
        // column.
        const int werte[7] = {e.Spiele, e.AssistentSpiele, e.VierterSpiele, e.Rot, e.GelbRot, e.Gelb, e.Elfmeter};
        for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->text = zahl(werte[i]);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 5);
    fuss.seitenzahl(b - 250, 30);
}
