/*
 * Lays out the page for a club's seasons and supplies the row data while printing. The page head
 * and foot are fixed here; the row band has empty labels that its vorDemDruck callback fills from
 * zeilen for the row at hand. Because the callback keeps a reference to zeilen, the caller's
 * vector has to live until printing is over.
 */
#include "clubs/MannschaftUeberblickReport.h"

#include <array>

#include "platform/Report.h"

void BaueMannschaftUeberblickReport(report::Report& bericht, const std::vector<QStringList>& zeilen,
                                    const QString& titel, const QString& vereinsEintrag) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    report::Band& kopf = bericht.seitenkopf(300);
    kopf.label(0, 0, titel).schrift = report::schrift(16, true);
    kopf.labelZentriert(0, b, 100, vereinsEintrag).schrift = report::schrift(12, true);
    kopf.strich(190, 5);
    kopf.label(20, 230, QStringLiteral("Saison    Platz   Liga")).schrift.setBold(true);
    kopf.label(1020, 230, QStringLiteral("Spiele    Ge    Un    Ve")).schrift.setBold(true);
    kopf.label(1500, 230, QStringLiteral("Tore     Punkte      Bemerkung")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(45, static_cast<int>(zeilen.size()));
    report::Label& saison = zeile.label(20, 5);
    report::Label& platz = zeile.labelRechts(160, 250, 5);
    report::Label& liga = zeile.label(300, 5);
    const double rechts[] = {1110, 1200, 1290, 1380, 1620, 1760};
    std::array<report::Label*, 6> zahlen{};
    // A number field begins 200 before its right edge, so the first spans 910 to 1110.
    for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i] = &zeile.labelRechts(rechts[i] - 200, rechts[i], 5);
    report::Label& bemerkung = zeile.label(1800, 5);
    zeile.vorDemDruck = [&zeilen, &saison, &platz, &liga, zahlen, &bemerkung](report::Band&,
                                                                              const report::DruckKontext& k) {
        // k.zeile counts from 1; a row beyond the data takes ten empty cells instead.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const QStringList leer(10, QString());
        const QStringList& c = r < zeilen.size() ? zeilen[r] : leer;
        saison.text = c.value(0);
        platz.text = c.value(1).trimmed().isEmpty() ? QString() : c.value(1) + u'.';
        liga.text = c.value(2);
        for (int i = 0; i < 4; ++i) zahlen[static_cast<std::size_t>(i)]->text = c.value(3 + i);
        const QString tore = c.value(7);
        // Goals of five characters such as "45:30" get two trailing blanks, "102:30" none.
        zahlen[4]->text = tore.trimmed().size() == 5 ? tore + QStringLiteral("  ") : tore;
        const QString punkte = c.value(8);
        // Points of one or two characters, such as "54", get three trailing blanks; "54:14" stays
        // as it is.
        zahlen[5]->text = punkte.trimmed().size() < 3 ? punkte + QStringLiteral("   ") : punkte;
        bemerkung.text = c.value(9);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    fuss.seitenzahl(0, 25);
}
