/*
 * Lays out the chronicle's printout in bands: a fixed page header with two mirrored balance boxes,
 * one row band that repeats for the matches, and a foot. The header and foot texts are set once
 * while building. The row labels stay empty here and are filled by a callback just before each row
 * prints, so the row list must outlive the printing and not only this call.
 */
#include "clubs/ErgebnisChronikReport.h"

#include <array>
#include <memory>

#include "platform/Report.h"

namespace {

constexpr double KopfHoehe = 460;
constexpr double FussHoehe = 120;

// The five values of a balance box: games, wins, draws, losses, goals.
std::array<QString, 5> werte(const TChronikBilanz& b) {
    return {QString::number(b.Spiele), QString::number(b.Gewonnen), QString::number(b.Unentschieden),
            QString::number(b.Verloren), b.ToreText()};
}

// Draws one club's box with everything offset by `links`, so the same code serves the left and the
// right half of the page.
void bilanzKasten(report::Band& kopf, double links, const QString& verein, const TChronikBilanz& b) {
    kopf.labelZentriert(links, links + 1300, 110, verein).schrift = report::schrift(12, true);
    kopf.rahmen(QRectF(links + 250, 180, 800, 150), 3);
    kopf.label(links + 280, 195, QStringLiteral("Spiele      Ge      Un      Ve      Tore")).schrift.setBold(true);
    const std::array<QString, 5> w = werte(b);
    const double spalten[] = {360, 500, 620, 740, 900};
    // Each value is right-aligned in a field 150 wide that ends at its column mark: with `links` 0
    // the wins stand between 350 and 500.
    for (std::size_t i = 0; i < w.size(); ++i) kopf.labelRechts(links + spalten[i] - 150, links + spalten[i], 260, w[i]);
}

}  // namespace

void BaueErgebnisChronikReport(report::Report& bericht, const std::vector<TChronikZeile>& zeilen,
                               const TChronikAusgabe& a) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    report::Band& kopf = bericht.seitenkopf(KopfHoehe);
    kopf.label(0, 0, QStringLiteral("Ergebnis Chronik")).schrift = report::schrift(16, true);
    // The club's name is taken from the first row's home side; the test for an empty list guards
    // `front()`.
    const QString heim = a.Heimbilanz && !zeilen.empty() ? QStringLiteral("Heimbilanz ") + zeilen.front().HeimName : QString();
    kopf.labelRechts(b / 2, b, 0, heim).schrift = report::schrift(12, true);
    bilanzKasten(kopf, 0, a.Verein1, a.Bilanz);
    // The second box needs no count of its own: 6 wins, 1 draw, 3 losses and 20:12 become 3, 1, 6
    // and 12:20.
    bilanzKasten(kopf, b / 2, a.Verein2, a.Bilanz.Gegner());
    kopf.strich(370, 5);
    kopf.label(20, 400, QStringLiteral("Liga")).schrift.setBold(true);
    kopf.label(900, 400, QStringLiteral("Saison    Spt.    Datum")).schrift.setBold(true);
    kopf.label(1500, 400, QStringLiteral("Spielpaarung")).schrift.setBold(true);
    kopf.label(2500, 400, QStringLiteral("Ergebnis")).schrift.setBold(true);

    // The rows fill the page between header and foot exactly 24 times.
    const double hoehe = (bericht.hoehe() - KopfHoehe - FussHoehe) / (ChronikZeilenProSeite + 0.5);
    report::Band& zeile = bericht.zeilenband(hoehe, static_cast<int>(zeilen.size()));
    report::Label& liga = zeile.label(20, 5);
    report::Label& saison = zeile.label(900, 5);
    report::Label& spt = zeile.labelRechts(1080, 1160, 5);
    report::Label& datum = zeile.label(1230, 5);
    report::Label& paarung = zeile.label(1500, 5);
    report::Label& ergebnis = zeile.label(2500, 5);
    // Held by shared pointer because the callback runs after this function has returned and has to
    // remember the league from row to row.
    auto letzteLiga = std::make_shared<QString>();
    zeile.vorDemDruck = [&zeilen, &liga, &saison, &spt, &datum, &paarung, &ergebnis, letzteLiga](
                            report::Band&, const report::DruckKontext& k) {
        // `k.zeile` counts from 1, the vector from 0.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        if (r >= zeilen.size()) return;
        const TChronikZeile& z = zeilen[r];
        // True for rows 1, 25, 49 and so on, which are page tops only as long as the row height
        // lets exactly 24 rows onto a page.
        const bool seitenanfang = k.zeile % ChronikZeilenProSeite == 1;
        liga.text = seitenanfang || z.LigaName != *letzteLiga ? z.LigaName : QString();
        *letzteLiga = z.LigaName;
        saison.text = z.Saison;
        spt.text = QString::number(z.Spiel.Spieltag) + u'.';
        datum.text = z.Datum;
        paarung.text = z.HeimName + QStringLiteral(" - ") + z.GastName;
        ergebnis.text = ChronikReportErgebnis(z);
    };

    report::Band& fuss = bericht.seitenfuss(FussHoehe);
    fuss.strich(10, 3);
    fuss.seitenzahl(0, 25);
    if (a.Fussnote) fuss.label(600, 25, ChronikFussnote);
}
