/*
 * Lays out the cross table as a landscape report whose matrix is centred for its number of clubs.
 * Fixed bands for headings, notes and footer are filled at once, while a single row band is built
 * with empty elements and refilled for each club just before it prints. The matrix must therefore
 * be calculated before this call and stay alive and unchanged until printing is over. Positions
 * across the page come from one column function, so heading, rows and vertical rules stay aligned.
 */
#include "results/KreuztabelleReport.h"

#include <cmath>
#include <vector>

#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "results/Kreuztabelle.h"

namespace {

// The layout in tenths of a millimetre, designed for 24 columns.
constexpr double NamenBreite = 650;
constexpr double SpaltenBreite = 88;
constexpr double ZeilenHoehe = 62;
constexpr double Wachstum = 29;  // per column fewer than 24, the title band grows by this much

}  // namespace

void BaueKreuztabelleReport(report::Report& bericht, const Kreuztabelle& matrix, const QString& ligaText,
                            const QStringList& hinweise) {
    bericht.schrift = report::schrift(8);
    const int n = matrix.Anzahl();
    const double breite = NamenBreite + SpaltenBreite * n;
    // With 24 clubs the matrix is 650 + 24 * 88 = 2762 wide, or 276.2 mm; fewer clubs leave more
    // margin on both sides.
    const double links = std::round((bericht.breite() - breite) / 2);
    // Left edge of column k; k = n + 1 gives the right edge of the matrix, which the rule loops
    // use for the thicker closing line.
    const auto spalte = [links](int k) { return links + NamenBreite + SpaltenBreite * (k - 1); };

    report::Band& kopf = bericht.seitenkopf(110);
    kopf.label(0, 0, ligaText).schrift = report::schrift(16, true);
    kopf.strich(95, 5);

    // For 18 clubs (24 - 18) * 29 = 174 is added: the band is 284 high, the title stands at 107
    // and the rule at 269. With 24 clubs nothing is added.
    const double zuwachs = (24 - n) * Wachstum;
    report::Band& titel = bericht.band(110 + zuwachs);
    titel.label(0, 20 + zuwachs / 2, QStringLiteral("Kreuztabelle")).schrift =
        report::schrift(12, true);
    titel.strich(95 + zuwachs, 5);

    report::Band& spalten = bericht.band(ZeilenHoehe);
    spalten.linie(links, 0, links + breite, 0, 2);
    for (int k = 1; k <= n; ++k) {
        spalten.labelZentriert(spalte(k), spalte(k) + SpaltenBreite, 12, Kreuztabelle::SpaltenKopf(k)).schrift =
            report::schrift(8, true);
    }
    for (int k = 1; k <= n + 1; ++k) spalten.linie(spalte(k), 0, spalte(k), ZeilenHoehe, k == n + 1 ? 4 : 1);
    spalten.linie(links, 0, links, ZeilenHoehe, 1);

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, n);
    zeile.kopfzeile = &spalten;
    zeile.linie(links, 0, links + breite, 0, 1);
    report::Label& name = zeile.label(QRectF(links + 10, 12, NamenBreite - 20, 45), QString(), Qt::AlignLeft);
    std::vector<report::Label*> zellen;
    for (int k = 1; k <= n; ++k) {
        // Keeps the address of each label so that the row callback can refill it; element k - 1
        // belongs to column k.
        zellen.push_back(&zeile.labelZentriert(spalte(k), spalte(k) + SpaltenBreite, 12));
    }
    // Created without a place, since its column differs from row to row; the callback sets the
    // frame.
    report::Bild& ball = zeile.bild(QRectF(), report::BildModus::Proportional);
    ball.bild = LadeBitmap(QStringLiteral("BALLWEISS1")).toImage();
    for (int k = 1; k <= n + 1; ++k) zeile.linie(spalte(k), 0, spalte(k), ZeilenHoehe, k == n + 1 ? 4 : 1);
    zeile.linie(links, 0, links, ZeilenHoehe, 1);
    // The thicker rule that closes the matrix under the last row, inside the row's band (an
    // element at the band's lower edge belongs to the band below).
    constexpr double Bodenstaerke = 3;
    const double bodenY = ZeilenHoehe - Bodenstaerke / 2;
    report::Linie& boden = zeile.linie(links, bodenY, links + breite, bodenY, Bodenstaerke);
    // Runs after this function has returned, so the local vector of labels is copied. The label,
    // picture and line are captured by reference to elements of the band, and the matrix by
    // reference to the caller's object.
    zeile.vorDemDruck = [&matrix, &name, zellen, &ball, &boden, spalte, n](report::Band&,
                                                                         const report::DruckKontext& k) {
        name.text = matrix.DruckZeilenKopf(k.zeile);
        for (int s = 1; s <= n; ++s) {
            report::Label& zelle = *zellen[static_cast<std::size_t>(s - 1)];
            zelle.text = matrix.DruckText(k.zeile, s);
            // Set in both directions for every row, because a label hidden on the diagonal must
            // show again in the next row.
            zelle.sichtbar = s != k.zeile;
        }
        ball.rahmen = QRectF(spalte(k.zeile) + 14, 6, SpaltenBreite - 28, ZeilenHoehe - 12);
        boden.sichtbar = k.zeile == n;
    };

    // Grows by 50 per note, the first standing at 40: two notes give a height of 160 with texts at
    // 40 and 90.
    report::Band& notizen = bericht.band(60 + 50.0 * hinweise.size());
    for (int i = 0; i < hinweise.size(); ++i) notizen.labelZentriert(0, bericht.breite(), 40 + 50.0 * i, hinweise[i]);

    report::Band& fuss = bericht.seitenfuss(90);
    // Decided while the report is built, from the whole matrix and not from the rows of a single
    // page.
    fuss.label(0, 10, matrix.Markiert() ? SportgerichtHinweis : QString());
    fuss.strich(70, 5);
}
