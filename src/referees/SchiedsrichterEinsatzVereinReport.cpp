/*
 * Lays out the printed list of a club's referee appearances by adding bands to the report and
 * filling their labels just before each band is printed. The callbacks read the rows from
 * einsaetze by reference, so that object has to outlive the printing and keep its order and row
 * count until then.
 */
#include "referees/SchiedsrichterEinsatzVereinReport.h"

#include <memory>
#include <vector>

#include "platform/Report.h"
#include "referees/SchiedsrichterBerichtTeile.h"

void BaueSchiedsrichterEinsatzVereinReport(report::Report& bericht, const SchiedsrichterVereinEinsatz& einsaetze,
                                           bool alleLigen, VereinEinsatzSortierung sortierung,
                                           const QString& vereinsText) {
    schiri::BaueListenRahmen(bericht, einsaetze.KopfText(alleLigen),
                             SchiedsrichterVereinEinsatz::SortierText(sortierung));
    const double b = bericht.breite();

    report::Band& verein = bericht.seitenkopf(90);
    report::Label& vereinsZeile = verein.labelZentriert(0, b, 20);
    vereinsZeile.schrift.setBold(true);
    // The club line is computed now and kept in the callback. From page 2 on the band shrinks to
    // height 0, so the column heads move up instead of leaving a gap.
    verein.vorDemDruck = [&vereinsZeile, text = einsaetze.VereinsZeile(vereinsText)](report::Band& band,
                                                                                     const report::DruckKontext& k) {
        const bool erste = k.seite == 1;
        band.hoehe = erste ? 90 : 0;
        vereinsZeile.text = erste ? text : QString();
    };

    report::Band& titel = schiri::BaueSpaltenKopf(bericht);
    titel.label(20, 20, QStringLiteral("Lfd.  Name")).schrift.setBold(true);
    titel.label(1000, 20, QStringLiteral("Spiele   Liga")).schrift.setBold(true);

    // The running numbers as the grid shows them, for the rows in their printed order.
    auto nummern = std::make_shared<std::vector<int>>(einsaetze.LaufendeNummern());
    report::Band& zeile = bericht.zeilenband(55, einsaetze.Anzahl());  // 42 rows on the first page, 44 on the others
    report::Label& lfd = zeile.labelRechts(0, 90, 5);
    report::Label& name = zeile.label(QRectF(130, 5, 850, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& spiele = zeile.labelRechts(1000, 1110, 5);
    report::Label& liga = zeile.label(QRectF(1190, 5, b - 1190, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    zeile.vorDemDruck = [&einsaetze, nummern, &lfd, &name, &spiele, &liga](report::Band&,
                                                                           const report::DruckKontext& k) {
        if (k.zeile < 1 || k.zeile > einsaetze.Anzahl()) return;
        const TVereinEinsatzZeile& z = einsaetze.HoleZeile(k.zeile);
        // Rows count from 1, the vector from 0. A number of 0 marks a row that repeats the label
        // above: numbers 1, 0, 2 print "1." with a name, then only matches and league, then "2."
        // with the next name.
        const int n = (*nummern)[static_cast<std::size_t>(k.zeile - 1)];
        lfd.text = n != 0 ? QString::number(n) + QStringLiteral(".") : QString();
        name.text = n != 0 ? SchiedsrichterVereinEinsatz::Bezeichnung(z.Schiedsrichter) : QString();
        spiele.text = QString::number(z.Spiele);
        liga.text = z.LigaName.q();
    };
}
