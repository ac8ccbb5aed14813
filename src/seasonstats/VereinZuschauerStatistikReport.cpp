/*
 * Builds the bands of the printout once, with the mode choosing captions, column places and the
 * height of the first-page band. The mode, sort text, club title, sums and row count are read
 * while building; the header, the round note and the row cells come through callbacks while the
 * report prints. The source must therefore keep its mode and rows unchanged between the two.
 */
#include "seasonstats/VereinZuschauerStatistikReport.h"

#include "platform/Report.h"
#include "seasonstats/ZuschauerReportQuelle.h"

void BaueVereinZuschauerStatistikReport(report::Report& bericht, const ZuschauerReportQuelle& quelle) {
    const bool modus2 = quelle.Modus() == 2;
    bericht.setzeRaender(QMarginsF(10, 10, 10, 10));
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(70);
    report::Label& liga = kopf.label(0, 0);
    liga.schrift = report::schrift(16);
    liga.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.Kopfzeile(); };
    report::Label& sortierung = kopf.label(0, 38, modus2 ? QStringLiteral(" ") : quelle.SortierText());
    sortierung.schrift = report::schrift(10);
    kopf.strich(62, 3);

    // The club title and the framed sums, on the first page only; mode 1 leaves the frame out.
    report::Band& einmal = bericht.seitenkopf(modus2 ? 185 : 90);
    // Decided anew for each page: true on page 1, false from page 2 on.
    einmal.vorDemDruck = [](report::Band& band, const report::DruckKontext& k) { band.drucken = k.seite == 1; };
    report::Label& titel =
        einmal.labelZentriert(0, b, 10, modus2 ? quelle.VereinsTitel() : QString());
    titel.schrift = report::schrift(14);
    if (modus2) {
        einmal.rahmen(QRectF(60, 50, b - 120, 110), 1);
        const char* const texte[] = {"Zuschauerschnitt Heimspiele :", "Zuschauerschnitt Auswärtsspiele :",
                                     "Zuschauer Gesamt Heimspiele :", "Zuschauer Gesamt Auswärtsspiele :"};
        const QStringList summen = quelle.Summen();
        for (int i = 0; i < 4; ++i) {
            // The lines stand at 65, 88, 111 and 134, inside the frame that reaches from 50 to
            // 160. Summen() must follow the order of the captions; a shorter list leaves the
            // remaining sums empty.
            const double y = 65 + i * 23;
            einmal.label(90, y, QString::fromUtf8(texte[i]));
            einmal.labelRechts(b - 260, b - 100, y, summen.value(i));
        }
    }

    report::Band& spalten = bericht.seitenkopf(34);
    spalten.rahmen(QRectF(0, 4, b, 26), 1);
    spalten.label(8, 10, modus2 ? QStringLiteral("Spt.    Spielpaarung") : QStringLiteral("Pl.      Mannschaft"));
    spalten.labelRechts(b - 300, b - 8, 10,
                        modus2 ? QStringLiteral("Heim          Auswärts")
                               : QStringLiteral("Zuschauerschnitt   Zuschauer Gesamt"));

    report::Band& reihe = bericht.zeilenband(20, quelle.Zeilenanzahl());
    report::Label& spieltag = reihe.labelRechts(0, 30, 2);
    report::Label& paarung = reihe.label(45, 2);
    report::Label& zuhause = modus2 ? reihe.labelRechts(b - 160, b - 95, 2) : reihe.labelRechts(420, 520, 2);
    report::Label& auswaerts = modus2 ? reihe.labelRechts(b - 80, b - 8, 2) : reihe.labelRechts(545, 650, 2);
    // One band serves every row: before each print its labels take the cells of that row.
    // `k.zeile` goes to Zellen unchanged, so both count from 1. The labels are captured by
    // reference and must live as long as the band.
    reihe.vorDemDruck = [&quelle, &spieltag, &paarung, &zuhause, &auswaerts](report::Band&,
                                                                              const report::DruckKontext& k) {
        const QStringList zellen = quelle.Zellen(k.zeile);
        // Blanks around a number would push it off the right edge of its column, so the number
        // cells are trimmed.
        spieltag.text = zellen.value(0).trimmed();
        paarung.text = zellen.value(1);
        zuhause.text = zellen.value(2).trimmed();
        auswaerts.text = zellen.value(3).trimmed();
    };

    report::Band& fuss = bericht.seitenfuss(60);
    report::Label& hinweis = fuss.labelZentriert(0, b, 4);
    hinweis.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.Hinweis(); };
    fuss.strich(26, 3);
    fuss.seitenzahl(b - 70, 34);
}
