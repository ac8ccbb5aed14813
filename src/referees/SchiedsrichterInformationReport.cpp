/*
 * Lays out a referee's information as three bands: a page head with the title, one tall band with
 * everything else, and a foot with a line. The tall band has the card at the left and the season
 * table at the right, both placed by fixed coordinates in tenths of a millimetre. The table
 * positions all derive from one array of column edges, which headings, card pictures and counts
 * share.
 */
#include "referees/SchiedsrichterInformationReport.h"

#include "core/TextRoutinen.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "referees/SchiedsrichterBerichtTeile.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterSymbole.h"

namespace {

// The last row starts at 110 + 19 * 60 = 1250 and so ends at 1310, inside the band of 1500. More
// rows need a check against that height.
constexpr int TabellenZeilen = 20;

QString verbunden(const TSchiedsrichter& s) {
    QStringList teile;
    for (const QString& t : {s.Wohnort.q(), s.Verein.q(), s.Verband.q()})
        if (IstNichtLeer(t)) teile << t;
    return teile.join(QStringLiteral(" \\ "));
}

QString zahl(int wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

void BaueSchiedsrichterInformationReport(report::Report& bericht, const SchiedsrichterInformation& info,
                                         const QString& titel) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    const TSchiedsrichter& s = info.Kopf();

    report::Band& kopf = bericht.seitenkopf(110);
    kopf.label(0, 0, titel).schrift = report::schrift(14, true);
    kopf.strich(90, 5);

    report::Band& karte = bericht.band(1500);
    // Width of the card part; the table begins 100 further right, at 1400.
    const double links = 1300;
    karte.labelZentriert(0, links, 20, QStringLiteral("Schiedsrichter Information von "));
    karte.labelZentriert(0, links, 80, info.NameText()).schrift = report::schrift(12, true);
    karte.label(0, 200, QStringLiteral("Geburtsdatum : ") + info.GeburtsdatumText());
    karte.label(0, 260, QStringLiteral("Wohnort :"));
    karte.label(QRectF(300, 260, links - 300, 0), verbunden(s), Qt::AlignLeft | Qt::AlignTop);
    karte.label(0, 320, QStringLiteral("Alter Wohnort :"));
    // The continuation record is read only if there is one; otherwise the value beside the title
    // stays blank.
    karte.label(QRectF(300, 320, links - 300, 0), info.HatFolgesatz() ? verbunden(info.Folgesatz()) : QString(),
                Qt::AlignLeft | Qt::AlignTop);
    karte.label(0, 420, QStringLiteral("Einsätze")).schrift.setBold(true);
    schiri::ZeigeBerichtsZahlen(karte,
                                {{"Schiedsrichter : ", s.EinsaetzeSchiedsrichter},
                                 {"Schiedsrichter-Assistent : ", s.EinsaetzeAssistent},
                                 {"Vierter Offizieller : ", s.EinsaetzeVierterOffizieller}},
                                40, 600, 760, 480, 55);
    karte.label(0, 680, QStringLiteral("Verwarnungen / Platzverweise / Elfmeter")).schrift.setBold(true);
    schiri::ZeigeBerichtsZahlen(karte,
                                {{"Gelbe Karten :", s.GelbeKarten},
                                 {"Gelb-Rote Karten :", s.GelbRoteKarten},
                                 {"Rote Karten :", s.RoteKarten},
                                 {"Elfmeter :", s.Elfmeter}},
                                40, 600, 760, 740, 55);
    const bool bemerkung = IstNichtLeer(s.Bemerkung.q());
    // The heading is left blank together with an empty remark. The text box below ends at 1060 +
    // 420 = 1480, just inside the band.
    karte.label(0, 1000, bemerkung ? QStringLiteral("Bemerkung") : QString()).schrift.setBold(true);
    report::Label& text = karte.label(QRectF(0, 1060, links, 420), s.Bemerkung.q(), Qt::AlignLeft | Qt::AlignTop);
    text.umbruch = true;

    const double x0 = links + 100;
    karte.rahmen(QRectF(x0, 20, b - x0, 70));
    // Entry 0 is the left start of the season text. The entries from 1 on are right limits: the
    // counts of column 1 end 20 before its edge at 1730, so at 1710.
    const double spalten[8] = {x0 + 20, x0 + 330, x0 + 550, x0 + 700, x0 + 820, x0 + 940, x0 + 1060, x0 + 1200};
    // Each head over its column, right-aligned as the counts are.
    QFont fett = bericht.schrift;
    fett.setBold(true);
    karte.label(spalten[0], 35, QStringLiteral("Saison")).schrift = fett;
    const std::pair<int, const char*> koepfe[] = {{1, "Einsätze"}, {2, "A-Einsätze"}, {3, "4. Off."}, {7, "Elfm."}};
    for (const auto& [k, text] : koepfe) {
        // Column 1 starts 150 instead of 10 after the previous edge, because the heading of the
        // season stands there: it runs from 1570 to 1710 and ends flush with its counts.
        report::spaltenkopf(karte, bericht.einheit(), spalten[k - 1] + (k == 1 ? 150 : 10), spalten[k] - 20, 35,
                            QString::fromUtf8(text), Qt::AlignRight, fett);
    }
    const QPixmap symbole[3] = {schiri::KartenSymbol(3), schiri::KartenSymbol(2), schiri::KartenSymbol(1)};
    for (int i = 0; i < 3; ++i) {
        // A picture 50 wide starting 70 before the edge ends 20 before it, in line with the
        // counts: for column 4 from 2150 to 2200.
        karte.bild(QRectF(spalten[4 + i] - 70, 30, 50, 50), report::BildModus::Proportional).bild = symbole[i].toImage();
    }
    const std::vector<TSchiedsrichterSaisonZeile>& zeilen = info.Saisonzeilen();
    for (int r = 0; r < TabellenZeilen; ++r) {
        const double zy = 110 + r * 60;
        // Fewer seasons leave the rest of the table blank, and seasons after the twentieth are not
        // printed.
        if (r >= static_cast<int>(zeilen.size())) continue;
        const TSchiedsrichterSaisonZeile& z = zeilen[static_cast<std::size_t>(r)];
        karte.label(spalten[0], zy, z.Saison.q());
        const std::array<int, 7> werte = z.Werte();
        // Value k belongs to column k + 1, so the order of Werte has to match the headings and
        // pictures above.
        for (int k = 0; k < 7; ++k) karte.labelRechts(spalten[k + 1] - 120, spalten[k + 1] - 20, zy, zahl(werte[k]));
    }

    report::Band& fuss = bericht.seitenfuss(40);
    fuss.strich(10, 5);
}
