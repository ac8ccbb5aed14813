/*
 * Lays out a player's season as bands of a report. Labels are placed once, while callbacks fill
 * the row band anew for each match and decide at print time whether a band appears. The column
 * header exists twice: as an ordinary band below the player block on page 1, and as a page header
 * that suppresses itself there. The callbacks keep references to `info` and to labels of the
 * bands, so `info` must live until the report has been printed, not just until the function
 * returns.
 */
#include "players/SpielInfoReport.h"

#include <QImage>
#include <algorithm>
#include <array>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "players/KartenBilder.h"
#include "players/SpielerSaisonInfo.h"

namespace {

// The right edges of the grid columns 2 to 14 in the row band and under the header.
constexpr std::array<double, 13> Rechts{385, 440, 490, 540, 595, 650, 710, 770, 830, 900, 950, 995, 1040};

// The twelve totals of one counter group under their captions, from `y` on.
void summenBlock(report::Band& band, double y, const QString& titel, const TSaisonSummen& s) {
    band.label(430, y, titel).schrift.setBold(true);
    const std::array<std::pair<QString, int>, 12> werte{
        std::pair{QStringLiteral("Anzahl Spiele :"), s.Spiele},        {QStringLiteral("Einwechslungen : "), s.Eingewechselt},
        {QStringLiteral("Auswechslungen :"), s.Ausgewechselt},         {QStringLiteral("Tore :"), s.Tore},
        {QStringLiteral("Elfmetertore :"), s.Elfmetertore},            {QStringLiteral("Kopfballtore :"), s.Kopfballtore},
        {QStringLiteral("Freistoßtore :"), s.Freistosstore},           {QStringLiteral("Eigentore :"), s.Eigentore},
        {QStringLiteral("Versch. Elfmeter :"), s.VerschosseneElfmeter}, {QStringLiteral("Gelbe Karten :"), s.Gelb},
        {QStringLiteral("Gelb-Rote Karten :"), s.GelbRot},             {QStringLiteral("Rote Karten :"), s.Rot}};
    // Filled column by column, three totals to a column: i / 3 gives the column, 155 apart, and i
    // % 3 the line, 18 apart. Elfmetertore with i = 4 starts at x = 430 + 155 = 585 and y + 20 +
    // 18 = y + 38, and its number ends at 585 + 145 = 730.
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double x = 430 + 155 * static_cast<double>(i / 3);
        const double zeile = y + 20 + 18 * static_cast<double>(i % 3);
        band.label(x, zeile, werte[i].first);
        band.labelRechts(x + 110, x + 145, zeile, QString::number(werte[i].second));
    }
}

// The framed two-line column header with the card pictures.
void spaltenkopf(report::Band& band, const std::array<QPixmap, 3>& karten) {
    const double b = band.breite();
    band.rahmen(QRectF(0, 2, b, 34));
    // Both lines of a head are right-aligned in a box 80 wide that ends at the column's edge, the
    // same edge the numbers in the rows end at.
    const auto titel = [&band](double rechts, const QString& oben, const QString& unten) {
        band.labelRechts(rechts - 80, rechts, 5, oben).schrift.setBold(true);
        band.labelRechts(rechts - 80, rechts, 19, unten).schrift.setBold(true);
    };
    band.labelRechts(0, 30, 12, QStringLiteral("Spt.")).schrift.setBold(true);
    band.label(42, 12, QStringLiteral("Gegner")).schrift.setBold(true);
    titel(Rechts[0], QStringLiteral("Ein-"), QStringLiteral("wechsl."));
    titel(Rechts[1], QStringLiteral("Aus-"), QStringLiteral("wechsl."));
    band.labelRechts(Rechts[2] - 80, Rechts[2], 12, QStringLiteral("Tore")).schrift.setBold(true);
    titel(Rechts[3], QStringLiteral("Elfm."), QStringLiteral("Tore"));
    titel(Rechts[4], QStringLiteral("Freist."), QStringLiteral("Tore"));
    titel(Rechts[5], QStringLiteral("Kopfb."), QStringLiteral("Tore"));
    titel(Rechts[6], QStringLiteral("Links-"), QStringLiteral("schuß"));
    titel(Rechts[7], QStringLiteral("Rechts-"), QStringLiteral("schuß"));
    titel(Rechts[8], QStringLiteral("Eigen-"), QStringLiteral("tore"));
    titel(Rechts[9], QStringLiteral("Versch."), QStringLiteral("Elfmeter"));
    // The cards take the last three edges, Rechts[10] to Rechts[12]. Each picture is 16 wide and
    // ends at its edge, so the first one covers 934 to 950.
    for (std::size_t k = 0; k < karten.size(); ++k) {
        const double rechts = Rechts[10 + k];
        report::Bild& bild = band.bild(QRectF(rechts - 16, 9, 16, 20));
        bild.bild = karten[k].toImage();
    }
}

}  // namespace

void BaueSpielInfoReport(report::Report& bericht, const SpielerSaisonInfo& info) {
    // QMarginsF takes left, top, right, bottom.
    bericht.setzeRaender(QMarginsF(12, 7, 8, 7));
    // The bold caption font below is a copy of this one, so the size has to be set before it.
    bericht.schrift = report::schrift(9);
    const std::array<QPixmap, 3> karten = KartenBilder();

    report::Band& kopf = bericht.seitenkopf(36);
    kopf.label(0, 0, info.Titel).schrift = report::schmaleSchrift(14, true);
    kopf.strich(30, 2);

    report::Band& spieler = bericht.band(84);
    const std::array<std::pair<QString, QString>, 3> angaben{std::pair{QStringLiteral("Spielername :"), info.AnzeigeName},
                                                             {QStringLiteral("Geburtsdatum :"), info.Geburtsdatum},
                                                             {QStringLiteral("Verein :"), info.VereinsName}};
    // The values start clear of the widest bold caption.
    QFont fett = bericht.schrift;
    fett.setBold(true);
    double wertX = 0;
    // Measured in the bold font the captions are printed in and in the report's own unit; 8 is the
    // gap after the longest one. The name line of the later pages uses the same position.
    for (const auto& [text, wert] : angaben) wertX = std::max(wertX, report::textBreite(text, fett, bericht.einheit()) + 8);
    for (std::size_t i = 0; i < angaben.size(); ++i) {
        const double y = 25 + 18 * static_cast<double>(i);
        spieler.label(0, y, angaben[i].first).schrift = fett;
        spieler.label(wertX, y, angaben[i].second);
    }
    summenBlock(spieler, 5, QStringLiteral("Liga Information"), info.LigaSummen());

    report::Band& relegation = bericht.band(84);
    summenBlock(relegation, 5, QStringLiteral("Relegations Statistik"), info.RelegationSummen());
    // The band is laid out in any case and dropped at print time when the view shows no
    // relegation.
    relegation.vorDemDruck = [&info](report::Band& b, const report::DruckKontext&) { b.drucken = info.MitRelegation(); };

    bericht.band(10).strich(5, 1);
    spaltenkopf(bericht.band(40), karten);

    report::Band& name = bericht.seitenkopf(24);
    name.label(0, 4, QStringLiteral("Spielername :")).schrift = fett;
    name.label(wertX, 4, info.AnzeigeName);
    // Page 1 already names the player in his block, so this line appears from page 2 on.
    name.vorDemDruck = [](report::Band& b, const report::DruckKontext& k) { b.drucken = k.seite > 1; };
    report::Band& folgeKopf = bericht.seitenkopf(40);
    spaltenkopf(folgeKopf, karten);
    // On page 1 the ordinary band above carries the column header; without this condition that
    // page would have it twice.
    folgeKopf.vorDemDruck = [](report::Band& b, const report::DruckKontext& k) { b.drucken = k.seite > 1; };

    const int anzahl = static_cast<int>(info.Spiele.size());
    report::Band& zeile = bericht.zeilenband(18, anzahl);
    report::Label& spieltag = zeile.labelRechts(0, 30, 2);
    report::Label& gegner = zeile.label(42, 2);
    std::array<report::Label*, 13> zahlen{};
    // Thirteen cells for thirteen edges, each 50 wide. The addresses are kept so that the callback
    // can rewrite the same labels for every row.
    for (std::size_t k = 0; k < zahlen.size(); ++k) zahlen[k] = &zeile.labelRechts(Rechts[k] - 50, Rechts[k], 2);
    // `zahlen` is a local array and is captured by value: the callback runs while printing, after
    // this function has returned.
    zeile.vorDemDruck = [&info, &spieltag, &gegner, zahlen](report::Band&, const report::DruckKontext& k) {
        // k.zeile counts from 1, the matches from 0. A row outside the matches gets 15 empty
        // cells, so the indexes below always exist: 0 is the matchday, 1 the opponent, and 2 to 14
        // the numbers, i = 12 reading the last one.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const QStringList c = r < info.Spiele.size() ? info.Zellen(r) : QStringList(15, QString());
        spieltag.text = c[0];
        gegner.text = c[1];
        for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->text = c[2 + static_cast<int>(i)].trimmed();
    };

    report::Band& fuss = bericht.seitenfuss(42);
    fuss.label(0, 2, info.BankVerwarnung ? SpielerSaisonInfo::BankHinweis() : info.RueckzugText());
    fuss.strich(20, 1);
    fuss.seitenzahl(0, 24).ausrichtung = Qt::AlignRight | Qt::AlignTop;
}
