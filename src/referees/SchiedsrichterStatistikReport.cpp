/*
 * Builds the referee list from a page header, one row per list entry and a footer with the page
 * number. A single column table places both the headings and the row labels, so the two cannot
 * drift apart. While printing, a callback reads the entry of each row from the list and spreads
 * its texts over the labels by position.
 */
#include "referees/SchiedsrichterStatistikReport.h"

#include <vector>

#include "platform/Report.h"
#include "platform/ReportMass.h"

void BaueSchiedsrichterStatistikReport(report::Report& bericht, const SchiedsrichterDatenbank& liste,
                                       const QString& liga) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(320);
    kopf.label(0, 0, liga).schrift = report::schrift(14, true);
    kopf.label(0, 70, liste.Titel()).schrift = report::schrift(12, true);
    kopf.strich(140, 5);
    kopf.rahmen(QRectF(0, 180, b, 110));
    // The columns: left and right edge, alignment and head; each head over its column, in a smaller
    // font where the column is narrower than the head.
    struct Spalte {
        double links;
        double rechts;
        Qt::Alignment ausrichtung;
        const char* kopf;
    };
    // The appearances stand under the words of their one head.
    QFont fett = bericht.schrift;
    fett.setBold(true);
    const double einsatzLinks = 1490;
    // Gives the right edge of a column as the start of the shared head plus the printed width of
    // the head's text up to that word. The prefixes must match the head's wording, including the
    // double spaces, and use the same bold font, or the numbers no longer end under their words.
    const auto ende = [&](const char* bis) {
        return einsatzLinks + report::textBreite(QString::fromUtf8(bis), fett, bericht.einheit());
    };
    kopf.label(einsatzLinks, 215, QStringLiteral("S-Einsätze  A-Einsätze  4. Offiz.")).schrift = fett;
    const double einsatz = ende("S-Einsätze");
    const double aEinsatz = ende("S-Einsätze  A-Einsätze");
    const double vierter = ende("S-Einsätze  A-Einsätze  4. Offiz.");
    // The order here must match the order of the texts in the row callback, twelve in both. An
    // empty head means that none is drawn from this table: the first column has no heading, and
    // the three appearance columns share the one above.
    const Spalte spalten[] = {{0, 70, Qt::AlignRight, ""},
                              {80, 800, Qt::AlignLeft, "Name"},
                              {810, 1000, Qt::AlignLeft, "Geb.Datum"},
                              {1010, 1480, Qt::AlignLeft, "Wohnort / Verein / Verband"},
                              {einsatzLinks, einsatz, Qt::AlignRight, ""},
                              {einsatz, aEinsatz, Qt::AlignRight, ""},
                              {aEinsatz, vierter, Qt::AlignRight, ""},
                              {2070, 2160, Qt::AlignRight, "Gelb"},
                              {2170, 2330, Qt::AlignRight, "Gelb-Rot"},
                              {2340, 2410, Qt::AlignRight, "Rot"},
                              {2420, 2520, Qt::AlignRight, "Elfm."},
                              {2540, b, Qt::AlignHCenter, "Zwischen"}};
    // The row count is fixed here, while the contents are read during printing, so the list must
    // not shrink in between.
    report::Band& zeile = bericht.zeilenband(52, liste.Anzahl());
    std::vector<report::Label*> zellen;
    for (const Spalte& s : spalten) {
        if (*s.kopf)
            report::spaltenkopf(kopf, bericht.einheit(), s.links, s.rechts, 215, QString::fromUtf8(s.kopf), s.ausrichtung,
                                fett);
        // The table holds edges but the label takes a width: the name column from 80 to 800
        // becomes 720 wide.
        zellen.push_back(&zeile.label(QRectF(s.links, 5, s.rechts - s.links, 0), QString(), s.ausrichtung | Qt::AlignTop));
    }
    // The texts of a row in the order of the columns.
    zeile.vorDemDruck = [&liste, zellen](report::Band&, const report::DruckKontext& k) {
        const TSchiriReportZeile z = liste.ReportZeile(k.zeile);
        const QString texte[] = {z.LfdNr,      z.Name, z.Datum, z.Wohnort, z.Einsatz,   z.AEinsatz,
                                 z.VierterOff, z.GK,   z.GRK,   z.RK,      z.Elfmeter, z.Zwischen};
        // Captured by value, the vector of label pointers outlives this function; the labels
        // themselves belong to the row band.
        for (std::size_t i = 0; i < zellen.size(); ++i) zellen[i]->text = texte[i];
    };

    report::Band& fuss = bericht.seitenfuss(90);
    fuss.strich(10, 5);
    report::Label& seite = fuss.labelRechts(0, b, 30);
    // The page number is known only at printing, hence a callback instead of a fixed text.
    seite.textBeimDruck = [](const report::DruckKontext& k) { return QStringLiteral("Seite ") + QString::number(k.seite); };
}
