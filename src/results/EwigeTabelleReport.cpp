/*
 * Lays out the printed all-time table: a page head with titles and column heads, one band repeated
 * per club, the note on 1971/72 if it applies, and a foot with the page number. The bands are only
 * set up here; the texts of a club row are filled in by a callback when that row is printed.
 */
#include "results/EwigeTabelleReport.h"

#include <array>
#include <iterator>

#include "platform/Report.h"

// `tabelle` must outlive the printing of `bericht`, because the row callback keeps a reference to
// it.
void BaueEwigeTabelleReport(report::Report& bericht, const EwigeTabellenStand& tabelle, const QString& titel,
                            const QString& bilanz) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    report::Band& kopf = bericht.seitenkopf(300);
    kopf.label(0, 0, titel).schrift = report::schrift(16, true);
    kopf.label(0, 90, bilanz).schrift = report::schrift(12, true);
    kopf.strich(170, 5);
    // The heads stand in their frame as far from its right line as "Pl" from its left one.
    constexpr double Innenrand = 20;
    kopf.rahmen(QRectF(0, 200, b, 70), 3);
    kopf.label(Innenrand, 220, QStringLiteral("Pl   Mannschaft")).schrift.setBold(true);
    // Each head stands right-aligned over its column of numbers.
    const double rechts[] = {900, 1010, 1110, 1210, 1310, 1560, b - Innenrand};
    const char* const koepfe[] = {"Jahre", "Sp", "Ge", "Un", "Ve", "Tore", "Punkte"};
    for (std::size_t i = 0; i < std::size(koepfe); ++i)
        kopf.labelRechts(rechts[i] - 200, rechts[i], 220, QString::fromLatin1(koepfe[i])).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(45, static_cast<int>(tabelle.Zeilen.size()));
    report::Label& name = zeile.label(20, 5);
    std::array<report::Label*, 7> zahlen{};
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        zahlen[i] = &zeile.labelRechts(rechts[i] - 200, rechts[i], 5);
    }
    // `zahlen` is copied since the array is local, while the labels it points to belong to the
    // band. Rows count from 1, so row 1 takes Zeilen[0].
    zeile.vorDemDruck = [&tabelle, &name, zahlen](report::Band&, const report::DruckKontext& k) {
        const TEwigeZeile& z = tabelle.Zeilen.at(static_cast<std::size_t>(k.zeile - 1));
        const QStringList zellen = EwigeTabelleZellen(z, k.zeile, tabelle.Punkte);
        const QString rang = QString::number(k.zeile) + QStringLiteral(".  ");
        // Two blanks stand in for each missing digit: rank 7 gets four, 42 two and 123 none.
        name.text = (k.zeile < 10 ? QStringLiteral("    ") : k.zeile < 100 ? QStringLiteral("  ") : QString()) + rang +
                    z.Zeile.Name.q();
        // Cells 0 and 1 are skipped, as rank and name share the left label.
        for (std::size_t i = 0; i < 5; ++i) zahlen[i]->text = zellen[static_cast<int>(i) + 2].trimmed();
        zahlen[5]->text = zellen[7];
        zahlen[6]->text = zellen[8];
    };

    if (tabelle.Sonderwertung1971) {
        report::Band& hinweis = bericht.band(80);
        hinweis.label(0, 30, Sonderwertung1971Text());
    }

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    fuss.seitenzahl(0, 25);
}
