/*
 * Lays out the streak printout, for the whole league or for one club, as a page head, one repeated
 * row band and a page foot. Column positions are fixed first, then turned into labels, and a
 * callback fills those labels from the source line by line. Cells are matched to columns purely by
 * index, so both must keep the same order.
 */
#include "history/LigaSiegesserienReport.h"

#include <vector>

#include "history/LigaSiegesserien.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "seasonstats/StatistikBericht.h"

namespace {

struct Spalte {
    double links;
    double rechts;
    Qt::Alignment ausrichtung;
};

}  // namespace

void BaueLigaSiegesserienReport(report::Report& bericht, const StatistikQuelle<QStringList>& quelle,
                                const SerienReportAngaben& angaben) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();
    // The club name alone selects the layout: with it empty, a club column is expected as cell 0,
    // and rows without one would print shifted by one column.
    const bool verein = !angaben.vereinsName.isEmpty();
    const QString modusText = LigaSiegesserien::ModusText(angaben.modus, angaben.teilung);

    report::Band& kopf = bericht.seitenkopf(verein ? 250 : 200);
    report::Label& liga = kopf.label(0, 0, angaben.ligaName);
    liga.schrift = report::schrift(12, true);
    double y = 60;
    if (verein) {
        kopf.label(0, y, angaben.vereinsName).schrift = report::schrift(11, true);
        y += 50;
    }
    kopf.label(0, y, modusText).schrift = report::schrift(10);
    kopf.strich(y + 50, 3);

    // The columns, the league report with the club first.
    std::vector<Spalte> spalten;
    QStringList titel;
    double x = 0;
    if (!verein) {
        spalten.push_back({0, 480, Qt::AlignLeft});
        titel << QStringLiteral("Mannschaft");
        x = 500;
    }
    // The boxes of the count and the two season and matchday pairs as wide as their heads.
    spalten.push_back({x, x + 240, Qt::AlignRight});
    spalten.push_back({x + 280, x + 480, Qt::AlignLeft});
    spalten.push_back({x + 480, x + 620, Qt::AlignRight});
    spalten.push_back({x + 660, x + 860, Qt::AlignLeft});
    spalten.push_back({x + 860, x + 1000, Qt::AlignRight});
    spalten.push_back({x + 1040, b - 220, Qt::AlignLeft});
    spalten.push_back({b - 200, b, Qt::AlignHCenter});
    titel << QStringLiteral("Anzahl Spiele") << QStringLiteral("von Saison  von Spt.")
          << QStringLiteral("bis Saison  bis Spt.") << QStringLiteral("Spielpaarung") << QStringLiteral("Ergebnis");
    // The caption boxes are 50 high and must end inside the head band: for the league 60 + 70 + 50
    // = 180 of 200, for a club 110 + 70 + 50 = 230 of 250.
    const double tY = y + 70;
    const QFont fett = report::schrift(9, true);
    // One box per caption in titel, in the same order, as the loop indexes both together. There
    // are fewer boxes than columns because a season and its matchday share one: 6 boxes over 8
    // columns for the league, 5 over 7 for a club.
    const std::vector<std::pair<double, double>> kaesten =
        verein ? std::vector<std::pair<double, double>>{{x, x + 260}, {x + 260, x + 640}, {x + 640, x + 1020},
                                                        {x + 1020, b - 220}, {b - 220, b}}
               : std::vector<std::pair<double, double>>{{0, 490}, {x, x + 260}, {x + 260, x + 640},
                                                        {x + 640, x + 1020}, {x + 1020, b - 220}, {b - 220, b}};
    for (std::size_t i = 0; i < kaesten.size(); ++i) {
        const auto [links, rechts] = kaesten[i];
        kopf.rahmen(QRectF(links, tY, rechts - links, 50));
        report::spaltenkopf(kopf, bericht.einheit(), links + 5, rechts - 5, tY + 10, titel[static_cast<qsizetype>(i)],
                            Qt::AlignHCenter, fett);
    }

    report::Band& reihe = bericht.zeilenband(42, angaben.zeilen);
    std::vector<report::Label*> zellen;
    for (const Spalte& s : spalten) {
        if (s.ausrichtung == Qt::AlignRight) {
            zellen.push_back(&reihe.labelRechts(s.links, s.rechts, 4));
        } else if (s.ausrichtung == Qt::AlignHCenter) {
            zellen.push_back(&reihe.labelZentriert(s.links, s.rechts, 4));
        } else {
            zellen.push_back(&reihe.label(s.links + 10, 4));
        }
    }
    // The label pointers are captured by value because the local vector is gone once this function
    // returns.
    reihe.vorDemDruck = [&quelle, zellen](report::Band&, const report::DruckKontext& k) {
        const QStringList& z = quelle.HoleZeile(k.zeile);
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            const auto s = static_cast<qsizetype>(i);
            // Trimming drops the blanks that indent the result in the grid, so that "h:a" is
            // centred by itself. Cells a row lacks are set empty, otherwise the reused label would
            // keep the previous line's text.
            zellen[i]->text = s < z.size() ? z[s].trimmed() : QString();
        }
    };

    report::Band& fuss = bericht.seitenfuss(90);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 30);
}
