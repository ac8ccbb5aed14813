/*
 * Supplies the titles and the body of the card report. BaueKoerper adds the totals band, a caption
 * band with card pictures in place of words, and the row band. All three take their horizontal
 * positions from one column function, so a change to its constants moves them together. While
 * printing, the row handler fetches each row from the source and refills the same four labels.
 */
#include "seasonstats/LigaKartenHistoryReport.h"

#include "platform/Report.h"
#include "platform/Symbolbilder.h"

const HistoryReport::Titel& TLigaKartenHistoryReport::Titeltabelle() const {
    // Created once and then reused; the position of each text is what ties it to its sort item.
    static const Titel titel{
        {QStringLiteral("Saison Karten Überblick, sortiert nach Gelbe Karten"),
         QStringLiteral("Saison Karten Überblick, sortiert nach Gelbe-Rote Karten"),
         QStringLiteral("Saison Karten Überblick, sortiert nach Rote Karten")},
        {QStringLiteral("Liga Karten Historie, sortiert nach Saison"),
         QStringLiteral("Liga Karten Historie, sortiert nach Gelben Karten"),
         QStringLiteral("Liga Karten Historie, sortiert nach Gelb-Roten Karten"),
         QStringLiteral("Liga Karten Historie, sortiert nach Roten Karten")},
        {QStringLiteral("Liga Karten Historie eines Verein, sortiert nach Saison"),
         QStringLiteral("Liga Karten Historie eines Verein, sortiert nach Gelben Karten"),
         QStringLiteral("Liga Karten Historie eines Verein, sortiert nach Gelb-Roten Karten"),
         QStringLiteral("Liga Karten Historie eines Verein, sortiert nach Roten Karten")}};
    return titel;
}

void TLigaKartenHistoryReport::BaueKoerper(report::Report& bericht) const {
    const HistoryReportQuelle& quelle = quelle_;
    const std::uint8_t modus = modus_;
    // The columns: the matchday or season, then yellow, yellow-red and red.
    constexpr double links = 150;
    constexpr double erste = 120;
    constexpr double breite = 100;
    // The left edges are 270, 370 and 470; spalte(3) = 570 serves as the right edge of both
    // frames.
    const auto spalte = [](int i) { return links + erste + breite * i; };

    report::Band& summen = bericht.seitenkopf(62);
    BaueSummenKasten(summen, links, spalte(3), {QStringLiteral("Gelbe Karten"), QStringLiteral("Gelb-Rote Karten"),
                                                QStringLiteral("Rote Karten")},
                     false);
    // One box without a caption serves every mode here, so the page alone decides.
    summen.vorDemDruck = [](report::Band& band, const report::DruckKontext& k) { band.drucken = k.seite == 1; };

    report::Band& titel = bericht.seitenkopf(44);
    titel.rahmen(QRectF(links, 6, spalte(3) - links, 32), 2);
    report::Label& erstesFeld = titel.labelZentriert(links, links + erste, 14,
                                                     modus == ModusSaison ? QStringLiteral("Spieltag") : QStringLiteral("Saison"));
    erstesFeld.schrift.setBold(true);
    // The pictures must stand in the order of Werte, as the counts below them are placed by index.
    const QStringList karten = {QStringLiteral("GKARTE"), QStringLiteral("GRKARTE"), QStringLiteral("RKARTE")};
    for (int i = 0; i < 3; ++i) {
        const double mitte = spalte(i) + breite / 2;
        // Centres the picture, 12 wide, in its column: in the first from 314 to 326. It is loaded
        // during layout, not again for each page.
        titel.bild(QRectF(mitte - 6, 12, 12, 16)).bild = LadeBitmap(karten[i]).toImage();
    }

    report::Band& zeile = bericht.zeilenband(20, zeilen_);
    report::Label& saison = zeile.label(links + 12, 2);
    std::array<report::Label*, 3> zahlen{};
    // The first count is right-aligned at 332, 12 past the column's middle of 320.
    for (int i = 0; i < 3; ++i) zahlen[static_cast<std::size_t>(i)] = &zeile.labelRechts(spalte(i), spalte(i) + 62, 2);
    // The array of pointers is copied into the handler, since the local one ends with this method;
    // the labels belong to the band.
    zeile.vorDemDruck = [&quelle, &saison, zahlen, modus](report::Band&, const report::DruckKontext& k) {
        const HistoryReportZeile& z = quelle.HoleZeile(k.zeile);
        saison.text = ZeilenText(modus, z, 7, 5);
        // The three labels bound the loop, so the last two of the five values aren't read.
        for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->text = Anzahl(z.Werte[i]);
    };
}
