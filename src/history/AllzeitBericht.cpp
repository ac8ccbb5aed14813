/*
 * Builds a page footer whose picture and text are decided afresh before each page prints, from the
 * rows on that page.
 */
#include "history/AllzeitBericht.h"

#include <algorithm>

#include "history/AllzeitSpieler.h"
#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

void AktivFuss(report::Report& bericht, const QImage& ball, int jeSeite, int zeilen, std::function<bool(int k)> aktiv) {
    report::Band& fuss = bericht.seitenfuss(120);
    report::Bild& legende = fuss.bild(QRectF(0, 5, 40, 40), report::BildModus::Proportional);
    report::Label& info = fuss.label(60, 5);
    fuss.strich(60, 3);
    SeitenzahlRechts(fuss, 75);
    fuss.vorDemDruck = [aktiv, jeSeite, zeilen, &legende, &info, ball](report::Band&, const report::DruckKontext& k) {
        bool einer = false;
        // With 40 rows a page and 55 in all, page 2 checks rows 41 to 55, never past the last.
        const int letzte = std::min(zeilen, k.seite * jeSeite);
        for (int r = (k.seite - 1) * jeSeite + 1; r <= letzte && !einer; ++r) einer = aktiv(r);
        // Both are also cleared, or an earlier page's note would linger.
        legende.bild = einer ? ball : QImage();
        info.text = einer ? AktivText() : QString();
    };
}
