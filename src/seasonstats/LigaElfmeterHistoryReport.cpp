/*
 * Supplies the titles and the body of the penalty report. BaueKoerper adds two alternative totals
 * bands, the caption band and the row band in this order. The mode is known at layout but the page
 * isn't, so the totals bands decide in their handlers whether to print. The row band's labels are
 * created once and refilled by its handler for each row.
 */
#include "seasonstats/LigaElfmeterHistoryReport.h"

#include "platform/Report.h"

const HistoryReport::Titel& TLigaElfmeterHistoryReport::Titeltabelle() const {
    // Built on the first call and shared by all reports of this type. SortTitel picks by position,
    // so the texts must keep the order of the sort items.
    static const Titel titel{
        {QStringLiteral("Saison Elfmeter Überblick, sortiert nach gesamt Elfmeter"),
         QStringLiteral("Saison Elfmeter Überblick, sortiert nach verwandelte Elfmeter"),
         QStringLiteral("Saison Elfmeter Überblick, sortiert nach verschossene Elfmeter")},
        {QStringLiteral("Liga Elfmeter Historie, sortiert nach Saison"),
         QStringLiteral("Liga Elfmeter Historie, sortiert nach gesamt Elfmeter"),
         QStringLiteral("Liga Elfmeter Historie, sortiert nach verwandelte Elfmeter"),
         QStringLiteral("Liga Elfmeter Historie, sortiert nach verschossene Elfmeter")},
        {QStringLiteral("Liga Elfmeter Historie eines Vereins, sortiert nach Saison"),
         QStringLiteral("Liga Elfmeter Historie eines Vereins, sortiert nach gesamt Elfmeter"),
         QStringLiteral("Liga Elfmeter Historie eines Vereins, sortiert nach verwandelte Elfmeter"),
         QStringLiteral("Liga Elfmeter Historie eines Vereins, sortiert nach verschossene Elfmeter")}};
    return titel;
}

void TLigaElfmeterHistoryReport::BaueKoerper(report::Report& bericht) const {
    const HistoryReportQuelle& quelle = quelle_;
    const std::uint8_t modus = modus_;
    // The order has to match Summen() and Werte, which are read by the same positions.
    const QStringList titel = {QStringLiteral("Gesamt Elfmeter"), QStringLiteral("Verwandelte Elfmeter"),
                               QStringLiteral("Verschossene Elfmeter")};
    // The columns: the matchday or season, then all, converted and missed penalties.
    constexpr double links = 20;
    constexpr double rechts = 700;
    // Five edges bound four columns: column i lies between entries i and i + 1, so all penalties
    // stand between 140 and 320.
    const double spalten[] = {links, 140, 320, 510, rechts};

    // The totals on the first page: in mode 2 under the league view's caption.
    report::Band& liga = bericht.seitenkopf(86);
    BaueSummenKasten(liga, links, rechts, titel, true);
    // Both totals bands are built in each mode, but their conditions exclude each other, so at
    // most one prints. With the mode still 0, neither does.
    liga.vorDemDruck = [modus](report::Band& band, const report::DruckKontext& k) {
        band.drucken = modus == ModusLiga && k.seite == 1;
    };
    report::Band& saisonOderVerein = bericht.seitenkopf(62);
    BaueSummenKasten(saisonOderVerein, links, rechts, titel, false);
    saisonOderVerein.vorDemDruck = [modus](report::Band& band, const report::DruckKontext& k) {
        band.drucken = (modus == ModusSaison || modus == ModusVerein) && k.seite == 1;
    };

    report::Band& kopf = bericht.seitenkopf(44);
    kopf.rahmen(QRectF(links, 6, rechts - links, 32), 2);
    const QStringList spaltenTitel = QStringList{modus == ModusSaison ? QStringLiteral("Spieltag") : QStringLiteral("Saison")} + titel;
    for (int i = 0; i < 4; ++i) kopf.labelZentriert(spalten[i], spalten[i + 1], 14, spaltenTitel[i]).schrift.setBold(true);

    // The row count is taken here; a later SetzeZeilenanzahl doesn't reach a report already built.
    report::Band& zeile = bericht.zeilenband(20, zeilen_);
    // Mode 1 right-aligns the matchdays from the left edge 55; a season stands left-aligned.
    report::Label& saison = modus == ModusSaison ? zeile.labelRechts(55, 100, 2) : zeile.label(links + 32, 2);
    // Each count ends a little right of the middle of its caption.
    const auto zahl = [&zeile, &spalten](int i) -> report::Label& {
        // For column 1 the middle is (140 + 320) / 2 = 230, so the label runs from 190 to 240 and
        // its digits end at 240.
        const double mitte = (spalten[i] + spalten[i + 1]) / 2;
        return zeile.labelRechts(mitte - 40, mitte + 10, 2);
    };
    report::Label& gesamt = zahl(1);
    report::Label& verwandelt = zahl(2);
    report::Label& verschossen = zahl(3);
    // The captured references stand for the labels in the row band, not for locals of this method,
    // so they remain usable after it returns while the band keeps those labels.
    zeile.vorDemDruck = [&quelle, &saison, &gesamt, &verwandelt, &verschossen, modus](report::Band&,
                                                                                      const report::DruckKontext& k) {
        const HistoryReportZeile& z = quelle.HoleZeile(k.zeile);
        // Matchday 7 gets eight blanks before "7.", matchday 12 six before "12.".
        saison.text = ZeilenText(modus, z, 8, 6);
        gesamt.text = QString::number(z.Werte[0]);
        verwandelt.text = Anzahl(z.Werte[1]);
        verschossen.text = Anzahl(z.Werte[2]);
    };
}
