/*
 * Builds the printout as a stack of bands on the given report: title, player with league sums,
 * column heads, season rows and page foot. The positions are fixed numbers in the report's unit,
 * except under the heads of the sums box, where they follow the measured text widths. The season
 * band exists once, and a callback refills its labels for each row while printing. Because that
 * callback reads the history then, the history must outlive the printing of the report.
 */
#include "players/SpielerHistoryReport.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <tuple>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "players/SpielerHistorie.h"

namespace {

// The limit for the drawn sums and the size of the height table; raising it calls for further
// heights there.
constexpr int LigaSlots = 5;
constexpr double BoxLinks = 130;
constexpr double BoxBreite = 460;
constexpr double BoxOben = 100;

}  // namespace

// Values outside the slots are clamped: 0 sums give 52 like one sum, 3 give 92, and 7 give 133
// like five. Band and frame both use this height, so they grow together.
int LigaSummenBoxHoehe(int summen) {
    static constexpr std::array<int, LigaSlots> hoehen{52, 72, 92, 112, 133};
    return hoehen[static_cast<std::size_t>(std::clamp(summen, 1, LigaSlots) - 1)];
}

void BaueSpielerHistoryReport(report::Report& bericht, const SpielerHistorie& historie, const QString& ligaName) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();

    report::Band& titel = bericht.band(40);
    titel.label(0, 0, ligaName).schrift = report::schmaleSchrift(14, true);
    titel.strich(32, 2);

    const THistorieKopf kopf = historie.Kopf();
    const int summen = static_cast<int>(historie.Ligen.size());
    // The band reaches from its top to 12 below the box: with two sums 100 + 72 + 12 = 184.
    report::Band& spieler = bericht.band(BoxOben + LigaSummenBoxHoehe(summen) + 12);
    spieler.labelZentriert(0, b, 4, kopf.SpielerName).schrift = report::schrift(12, true);
    spieler.labelZentriert(0, b, 26, kopf.SpielerGebDatum);
    const bool zweiFlaggen = !kopf.Flaggen[1].isEmpty();
    for (std::size_t k = 0; k < kopf.Flaggen.size(); ++k) {
        if (kopf.Flaggen[k].isEmpty()) continue;
        // When the second flag is set, the two stand 40 apart at 327 and 367; otherwise the single
        // one stands at 347.
        const double links = zweiFlaggen ? 347 - 20 + 40 * static_cast<double>(k) : 347;
        report::Bild& flagge = spieler.bild(QRectF(links, 46, 30, 18), report::BildModus::Gestreckt);
        flagge.bild = QImage(kopf.Flaggen[k]);
    }
    spieler.labelZentriert(0, b, 68, kopf.SpielerNational);
    spieler.rahmen(QRectF(BoxLinks, BoxOben, BoxBreite, LigaSummenBoxHoehe(summen)));
    const double x = BoxLinks;
    spieler.label(x + 8, BoxOben + 3, QStringLiteral("Liga")).schrift.setBold(true);
    spieler.linie(x, BoxOben + 20, x + BoxBreite, BoxOben + 20);
    // The counts stand under the words of the two heads, the second clear of the first.
    QFont fettSchrift = bericht.schrift;
    fettSchrift.setBold(true);
    const auto breite = [&](const QString& t) { return report::textBreite(t, fettSchrift, bericht.einheit()); };
    const double links1 = x + 240;
    // The second head starts at x + 370 or, if the first one is wide, 10 behind its end, so a
    // wider font pushes it right instead of letting the two overlap.
    const double links2 = std::max(x + 370, links1 + breite(QStringLiteral("Spiele     Tore   Gelb")) + 10);
    spieler.label(links1, BoxOben + 3, QStringLiteral("Spiele     Tore   Gelb  ")).schrift = fettSchrift;
    spieler.label(links2, BoxOben + 3, QStringLiteral("GRot    Rot ")).schrift = fettSchrift;
    // Each right edge is the start of the head plus the width of its text up to the end of that
    // word, blanks included. The counts therefore end under their words in whatever font is used,
    // as long as these strings match the heads above.
    const std::array<double, 5> rechts{links1 + breite(QStringLiteral("Spiele")),
                                       links1 + breite(QStringLiteral("Spiele     Tore")),
                                       links1 + breite(QStringLiteral("Spiele     Tore   Gelb")),
                                       links2 + breite(QStringLiteral("GRot")), links2 + breite(QStringLiteral("GRot    Rot"))};
    // Sums beyond the fifth are left out. Slots lie 20 apart below the rule: slot 3 stands at 100
    // + 24 + 40 = 164.
    for (int slot = 1; slot <= LigaSlots && slot <= summen; ++slot) {
        const THistorieLiga& l = historie.Ligen[static_cast<std::size_t>(slot - 1)];
        const double y = BoxOben + 24 + (slot - 1) * 20;
        spieler.label(x + 8, y, l.LigaName);
        const std::array<std::uint16_t, 5> werte{l.Spiele, l.Tore, l.Gelb, l.GelbRot, l.Rot};
        for (std::size_t k = 0; k < werte.size(); ++k) {
            spieler.labelRechts(rechts[k] - 40, rechts[k], y, QString::number(werte[k]));
        }
    }

    report::Band& spalten = bericht.band(26);
    spalten.rahmen(QRectF(0, 2, b, 22));
    const auto fett = [&spalten](double x0, const QString& text) { spalten.label(x0, 6, text).schrift.setBold(true); };
    fett(5, QStringLiteral("Verein"));
    fett(230, QStringLiteral("Saison    Liga"));
    // The heads of the counts over their columns: the first two left-aligned as their numbers.
    const std::array<std::tuple<double, double, QString, Qt::Alignment>, 7> zahlKoepfe{
        std::tuple{445.0, 488.0, QStringLiteral("Spiele"), Qt::AlignLeft},
        {490.0, 520.0, QStringLiteral("Tore"), Qt::AlignLeft},
        {522.0, 560.0, QStringLiteral("Gelb"), Qt::AlignRight},
        {562.0, 598.0, QStringLiteral("GRot"), Qt::AlignRight},
        {600.0, 630.0, QStringLiteral("Rot"), Qt::AlignRight},
        {632.0, 680.0, QStringLiteral("Sp.Ges"), Qt::AlignRight},
        {682.0, 718.0, QStringLiteral("T.Ges"), Qt::AlignRight}};
    for (const auto& [links, rechtsKante, text, ausrichtung] : zahlKoepfe)
        report::spaltenkopf(spalten, bericht.einheit(), links, rechtsKante, 6, text, ausrichtung, fettSchrift);

    const auto zeilen = static_cast<int>(historie.Saisons.size());
    report::Band& zeile = bericht.zeilenband(17, zeilen);
    // Ties the column heads to the season rows, so the report knows which band is their heading.
    zeile.kopfzeile = &spalten;
    report::Label& verein = zeile.label(5, 2);
    report::Label& saison = zeile.label(230, 2);
    report::Label& liga = zeile.label(285, 2);
    report::Label& spiele = zeile.label(445, 2);
    report::Label& tore = zeile.label(490, 2);
    std::array<report::Label*, 3> kartenZahlen{&zeile.labelRechts(520, 560, 2), &zeile.labelRechts(560, 598, 2),
                                               &zeile.labelRechts(598, 630, 2)};
    report::Label& spGes = zeile.labelRechts(630, 680, 2);
    report::Label& tGes = zeile.labelRechts(680, 718, 2);
    spGes.schrift.setBold(true);
    tGes.schrift.setBold(true);
    // Runs before a row is printed and replaces the texts of the same labels. The label references
    // point to objects held by the band, whereas kartenZahlen is a local array and is captured as
    // a copy; by reference it would be gone once this function returns.
    zeile.vorDemDruck = [&historie, &verein, &saison, &liga, &spiele, &tore, kartenZahlen, &spGes, &tGes](
                            report::Band&, const report::DruckKontext& k) {
        // Printed rows count from 1, so row 1 reads Saisons[0]. An index outside the vector yields
        // ten blank cells, because the code below reads up to c[9].
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const QStringList c = r < historie.Saisons.size() ? historie.SaisonZellen(r) : QStringList(10, QStringLiteral(" "));
        // The club name is cut to 28 characters, since the season column begins at 230 on the same
        // line.
        verein.text = c[0].left(28);
        saison.text = c[1];
        liga.text = c[2];
        spiele.text = c[3];
        tore.text = c[4];
        for (std::size_t i = 0; i < kartenZahlen.size(); ++i) kartenZahlen[i]->text = c[5 + static_cast<int>(i)];
        spGes.text = c[8];
        tGes.text = c[9];
    };

    bericht.seitenfuss(14).strich(6, 1);
}
