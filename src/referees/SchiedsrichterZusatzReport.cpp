/*
 * Lays out the referee's additional information as a printed page: leagues across the full width,
 * then clubs on the left and debut, cards and pairings on the right. It computes no results of its
 * own but reads those already held by the info object, so Berechne must have run before. A running
 * y carries the position down the page, and sections with a fixed number of lines use up their
 * height even when rows are empty, which keeps the later sections in place. The form sets the
 * report to tenths of a millimetre, so a line of 45 is 4.5 mm.
 */
#include "referees/SchiedsrichterZusatzReport.h"

#include <QStringList>
#include <algorithm>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "referees/SchiedsrichterZusatzInfo.h"

namespace {

// Fixed line counts of the sections. Entries beyond them are not printed, and unused lines stay
// blank.
constexpr int LigaZeilen = 6;
constexpr int VereinsZeilen = 22;
constexpr int BegegnungsZeilen = 4;
constexpr double Zeile = 45;

// A grey bar across the columns with its caption.
void balken(report::Band& band, double links, double rechts, double y, const QString& text) {
    // The bar is 50 high and callers move on by Zeile + 15 = 60, which leaves a gap of 10 before
    // the first line.
    report::Rahmen& r = band.rahmen(QRectF(links, y, rechts - links, Zeile + 5));
    r.fuellung = QBrush(Qt::lightGray);
    band.label(links + 10, y + 3, text).schrift.setBold(true);
}

QString anzahlText(int anzahl) {
    // Two blanks take the place of the missing tens digit: 7 gives "  7  x  " and 12 gives "12  x
    // ".
    return (anzahl < 10 ? QStringLiteral("  ") : QString()) + QString::number(anzahl) + QStringLiteral("  x  ");
}

}  // namespace

void BaueSchiedsrichterZusatzReport(report::Report& bericht, const SchiedsrichterZusatzInfo& info, const QString& liga,
                                    const QString& name) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(110);
    kopf.label(0, 0, liga).schrift = report::schrift(14, true);
    kopf.strich(90, 5);

    // The height has to hold both columns. The clubs end at 540 + 22 * 45 = 1530 and the pairings
    // at 1420, so two more club lines would just fill the band.
    report::Band& seite = bericht.band(1620);
    seite.labelZentriert(0, b, 0, QStringLiteral("Schiedsrichter Zusatz Information von "));
    seite.labelZentriert(0, b, 50, name).schrift = report::schrift(12, true);

    // The leagues: no fourth-official column, 0 printed as 0. Each head stands over its column,
    // the counts' heads right-aligned as the counts are.
    double y = 130;
    // The first six values are the right edges of the counts, the last is the left edge of the
    // years. "Gelbe" (k = 2) has its head between 1410 and 1600 and its numbers right-aligned to
    // 1600.
    const double spalten[7] = {1150, 1400, 1600, 1780, 1920, 2120, 2200};
    balken(seite, 0, b, y, QStringLiteral("Liga"));
    QFont fett = bericht.schrift;
    fett.setBold(true);
    const char* koepfe[6] = {"S-Einsätze", "A-Einsätze", "Gelbe", "Gelb-Rot", "Rot", "Elfmeter"};
    for (int k = 0; k < 6; ++k) {
        report::spaltenkopf(seite, bericht.einheit(), k == 0 ? 850 : spalten[k - 1] + 10, spalten[k], y + 3,
                            QString::fromUtf8(koepfe[k]), Qt::AlignRight, fett);
    }
    seite.label(spalten[6], y + 3, QStringLiteral("Zwischen")).schrift = fett;
    y += Zeile + 15;
    const std::vector<TSchiedsrichterLigaZeile>& ligen = info.Ligazeilen();
    // y advances in the loop header, so it also moves on for rows skipped by continue. With two
    // leagues or six, the section ends at y = 460 and the next one starts at 480.
    for (int r = 0; r < LigaZeilen; ++r, y += Zeile) {
        if (r >= static_cast<int>(ligen.size())) continue;
        const TSchiedsrichterLigaZeile& z = ligen[static_cast<std::size_t>(r)];
        seite.label(10, y, z.LigaName.q());
        const int werte[6] = {z.Spiele, z.AssistentSpiele, z.Gelb, z.GelbRot, z.Rot, z.Elfmeter};
        for (int k = 0; k < 6; ++k) seite.labelRechts(spalten[k] - 150, spalten[k], y, QString::number(werte[k]));
        seite.label(spalten[6], y, z.ErstesJahr.q() + QStringLiteral(" - ") + z.LetztesJahr.q());
    }

    // The clubs on the left, debut, cards and pairings on the right.
    const double oben = y + 20;
    const double mitte = 1000;
    balken(seite, 0, mitte - 50, oben, QStringLiteral("Anzahl gepfiffene Spiele pro Verein"));
    const std::vector<TVereinsZaehler>& vereine = info.Vereinszaehler();
    // Clubs with number 0 are dropped before the lines are counted, so they use up none of the 22.
    // The pointers lead into info's own vector, which must not change while the page is built.
    std::vector<const TVereinsZaehler*> gelistet;
    for (const TVereinsZaehler& v : vereine)
        if (v.Verein != 0) gelistet.push_back(&v);
    for (int r = 0; r < VereinsZeilen; ++r) {
        const double zy = oben + Zeile + 15 + r * Zeile;
        if (r >= static_cast<int>(gelistet.size())) continue;
        const TVereinsZaehler& v = *gelistet[static_cast<std::size_t>(r)];
        seite.label(10, zy, anzahlText(v.Anzahl) + SchiedsrichterZusatzInfo::ZaehlerVereinsName(v.Verein, v.LigaExt));
    }

    const QString rollen[2] = {QStringLiteral("Schiedsrichter"), QStringLiteral("Schiedsrichter-Assistent")};
    const std::pair<KartenFundIndex, QString> bloecke[4] = {
        {ErsteRot, QStringLiteral("Erste Rote Karte :")},
        {LetzteRot, QStringLiteral("Letzte Rote Karte :")},
        {ErsteGelbRot, QStringLiteral("Erste Gelb-Rote Karte :")},
        {LetzteGelbRot, QStringLiteral("Letzte Gelb-Rote Karte :")}};
    // The values stand 3 mm after the widest of the bold titles before them, the columns after
    // them as far on.
    QStringList titelTexte{rollen[0], rollen[1]};
    for (const auto& [k, titel] : bloecke) titelTexte << titel;
    // The value column normally starts 450 after mitte. A widest title of 500 needs 10 + 500 + 30
    // = 540, so everything behind the titles shifts by 90; with a title of 400 the result would be
    // negative and the shift stays 0.
    const double versatz =
        std::max(0.0, 10 + report::breitesterText(titelTexte, fett, bericht.einheit()) + 30 - 450);

    const QString ligaText = info.LigaName();
    y = oben;
    balken(seite, mitte, b, y, QStringLiteral("Debüt in der ") + ligaText);
    y += Zeile + 15;
    for (int rolle = 0; rolle < 2; ++rolle) {
        const TDebuet& d = info.Debuet(rolle);
        // Without a season text the four captions are left out; the numbers depend on Gefunden, so
        // a debut with no cards prints 0 and not a blank.
        const bool leer = d.Saison.trimmed().isEmpty();
        seite.label(mitte + 10, y, rollen[rolle]).schrift.setBold(true);
        seite.label(mitte + 450 + versatz, y, d.Datum);
        seite.label(mitte + 680 + versatz, y, d.Saison);
        seite.label(mitte + 860 + versatz, y, d.Spieltag);
        seite.label(mitte + 960 + versatz, y, d.Paarung);
        y += Zeile;
        const QString titel[4] = {QStringLiteral("Gelbe Karten :"), QStringLiteral("Gelb-Rote Karten :"),
                                  QStringLiteral("Rote Karten :"), QStringLiteral("Elfmeter :")};
        const std::uint16_t werte[4] = {d.Gelb, d.GelbRot, d.Rot, d.Elfmeter};
        for (int k = 0; k < 4; ++k) {
            // Caption and number pairs repeat every 420: captions at 1040, 1460, 1880 and 2300,
            // numbers 330 to the right of each.
            const double x = mitte + 40 + k * 420;
            seite.label(x, y, leer ? QStringLiteral(" ") : titel[k]);
            seite.label(x + 330, y, d.Gefunden ? QString::number(werte[k]) : QStringLiteral(" "));
        }
        y += Zeile + 10;
    }

    y += 10;
    balken(seite, mitte, b, y, QStringLiteral("Rote und Gelb Rote Karten in der ") + ligaText);
    y += Zeile + 15;
    for (const auto& [k, titel] : bloecke) {
        const TKartenTexte t = info.KartenTexte(k);
        // A card that yields no name loses its title too, but its two lines are still used, so the
        // pairings below do not move up.
        seite.label(mitte + 10, y, t.Name.trimmed().isEmpty() ? QStringLiteral(" ") : titel).schrift.setBold(true);
        seite.label(mitte + 450 + versatz, y, t.Name);
        y += Zeile;
        seite.label(mitte + 450 + versatz, y, t.Saison);
        seite.label(mitte + 680 + versatz, y, t.Spieltag);
        seite.label(mitte + 780 + versatz, y, t.Paarung);
        y += Zeile;
    }

    y += 10;
    balken(seite, mitte, b, y, QStringLiteral("Die häufigsten gepfiffenen Begegnungen in der ") + ligaText);
    y += Zeile + 15;
    std::vector<const TBegegnungsZaehler*> begegnungen;
    // Only the first club's number decides whether a pairing is listed. The first four that remain
    // are printed in the order info holds them.
    for (const TBegegnungsZaehler& z : info.Begegnungszaehler())
        if (z.ErsterVerein != 0) begegnungen.push_back(&z);
    for (int r = 0; r < BegegnungsZeilen; ++r, y += Zeile) {
        if (r >= static_cast<int>(begegnungen.size())) continue;
        const TBegegnungsZaehler& z = *begegnungen[static_cast<std::size_t>(r)];
        seite.label(mitte + 10, y,
                    anzahlText(z.Anzahl) + SchiedsrichterZusatzInfo::ZaehlerVereinsName(z.ErsterVerein, z.ErsteLigaExt) +
                        QStringLiteral(" - ") +
                        SchiedsrichterZusatzInfo::ZaehlerVereinsName(z.ZweiterVerein, z.ZweiteLigaExt));
    }

    report::Band& fuss = bericht.seitenfuss(40);
    fuss.strich(10, 5);
}
