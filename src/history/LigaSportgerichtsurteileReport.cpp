/*
 * Lays out the rulings printout as a page header, one band repeated for each ruling and a page
 * footer. Captions and cells share one table of column edges, so they stay aligned when an edge
 * moves. The row labels are created once; a callback that runs before a row is printed replaces
 * their text with that row's cells from the source.
 */
#include "history/LigaSportgerichtsurteileReport.h"

#include <array>

#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

void BaueLigaSportgerichtsurteileReport(report::Report& bericht, const LigaSportgerichtsurteile& quelle, int zeilen) {
    bericht.schrift = report::schrift(8);
    // The last edge follows the page width, so the final column takes whatever lies to the right
    // of 2500.
    const double b = bericht.breite();
    // The left edges of the ten columns, and the right edge of the last.
    const std::array<double, 11> x{0, 150, 560, 700, 1700, 1900, 2080, 2220, 2360, 2500, b};

    report::Band& kopf = bericht.seitenkopf(220);
    kopf.label(0, 0, quelle.Kopfzeile()).schrift = report::schrift(12, true);
    kopf.label(0, 60, QStringLiteral("Überblick der Sportgerichtsurteile")).schrift =
        report::schrift(11);
    kopf.strich(110, 3);
    const QFont fett = report::schrift(8, true);
    const double t = 130;
    kopf.rahmen(QRectF(0, t, b, 80));
    // Eight captions cover ten columns: the first two span two columns each, and the blanks inside
    // their text set the words apart.
    const struct {
        double links;
        double rechts;
        const char* text;
    } titel[] = {{x[0], x[2], "Saison     Sportgerichtsurteil"},
                 {x[2], x[4], "Spieltag     Mannschaft / Spielpaarung"},
                 {x[4], x[5], "gewertetes Ergebnis"},
                 {x[5], x[6], "Punkt- wertung"},
                 {x[6], x[7], "Punkt-abzug"},
                 {x[7], x[8], "Tor- abzug"},
                 {x[8], x[9], "Straf- punkte"},
                 {x[9], x[10], "Nächst. Platz."}};
    for (const auto& c : titel) {
        // The inset of 5 on both sides takes 10 off the width: the caption between 1700 and 1900
        // is 190 wide.
        report::Label& l = kopf.label(QRectF(c.links + 5, t + 5, c.rechts - c.links - 10, 70), QString::fromUtf8(c.text),
                                      Qt::AlignCenter);
        l.schrift = fett;
        l.umbruch = true;
    }

    report::Band& reihe = bericht.zeilenband(40, zeilen);
    std::array<report::Label*, 10> zellen{};
    zellen[0] = &reihe.label(x[0] + 10, 4);
    zellen[1] = &reihe.label(x[1], 4);
    zellen[2] = &reihe.labelRechts(x[2], x[3] - 20, 4);
    zellen[3] = &reihe.label(x[3], 4);
    zellen[4] = &reihe.labelZentriert(x[4], x[5], 4);
    // Each of these columns is centred between its own edge and the next; s + 1 reaches at most
    // 10, the last entry of x.
    for (int s = 5; s <= 9; ++s) {
        zellen[static_cast<std::size_t>(s)] =
            &reihe.labelZentriert(x[static_cast<std::size_t>(s)], x[static_cast<std::size_t>(s + 1)], 4);
    }
    // The label pointers are captured by copy because the local array ends with this function,
    // while the callback runs during printing.
    reihe.vorDemDruck = [&quelle, zellen](report::Band&, const report::DruckKontext& k) {
        const QStringList c = quelle.Zellen(k.zeile);
        for (int s = 0; s <= 9; ++s) {
            const QString& text = c[s];
            // Padding blanks would shift centred and right-set text, so those cells are trimmed;
            // columns 0, 1 and 3 keep theirs.
            zellen[static_cast<std::size_t>(s)]->text = s == 2 || s == 4 || s >= 5 ? text.trimmed() : text;
        }
    };

    report::Band& fuss = bericht.seitenfuss(90);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 30);
}
