/*
 * Builds a referee's season sheet from three bands: a page header 700 units high, a row band 50
 * units high and a footer holding just a line. The header is filled at once from the season row
 * and the referee record. The row labels are created empty, and a callback fetches one match from
 * the info object and writes its texts into them before a row prints. The callback holds
 * references to that object and to the band's labels, so both must live until printing is over.
 */
#include "referees/SchiedsrichterSaisonInfoReport.h"

#include "core/DatumRoutinen.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "referees/SchiedsrichterBerichtTeile.h"
#include "referees/SchiedsrichterSaisonInfo.h"
#include "referees/SchiedsrichterSymbole.h"

namespace {

// Turns a zero into an empty text, so a match without cards or penalties leaves its cells blank: 0
// gives "", 2 gives "2".
QString zahl(int wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

void BaueSchiedsrichterSaisonInfoReport(report::Report& bericht, const SchiedsrichterSaisonInfo& info,
                                        const QString& titel, int zeilen) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();
    const TSchiedsrichter& s = info.Schiedsrichter();
    const TSchiedsrichterSaisonZeile& z = info.SaisonZeile();

    report::Band& kopf = bericht.seitenkopf(700);
    kopf.label(0, 0, titel).schrift = report::schrift(14, true);
    kopf.strich(80, 5);
    const std::pair<const char*, QString> karte[] = {{"Name :", info.NameText()},
                                                     {"Geburtsdatum :", info.GeburtsdatumText()},
                                                     {"Wohnort :", s.Wohnort.q()},
                                                     {"Verein :", s.Verein.q()},
                                                     {"Verband :", s.Verband.q()}};
    // The five card lines stand 70 units apart, at 120, 190, 260, 330 and 400, which keeps them
    // clear of the line drawn at 600. A further entry in the array moves down by itself, but there
    // is room for two more at most.
    double y = 120;
    for (const auto& [text, wert] : karte) {
        kopf.label(0, y, QString::fromUtf8(text)).schrift.setBold(true);
        // The values start clear of the longest bold caption, "Geburtsdatum :".
        kopf.label(QRectF(330, y, 850, 0), wert, Qt::AlignLeft | Qt::AlignTop);
        y += 70;
    }
    kopf.label(1250, 120, QStringLiteral("Einsätze")).schrift.setBold(true);
    schiri::ZeigeBerichtsZahlen(kopf,
                                {{"Schiedsrichter : ", z.Spiele},
                                 {"Schiedsrichter-Assistent : ", z.AssistentSpiele},
                                 {"Vierter Offizieller :", z.VierterSpiele}},
                                1280, 1800, b, 170, 50);
    // The bold face is a copy of the report's font, so the headings keep size 9 and the report's
    // own font stays regular for the rows.
    QFont fett = bericht.schrift;
    fett.setBold(true);
    report::spaltenkopf(kopf, bericht.einheit(), 1250, b, 340, QStringLiteral("Verwarnungen / Platzverweise / Elfmeter"),
                        Qt::AlignLeft, fett);
    schiri::ZeigeBerichtsZahlen(kopf,
                                {{"Gelbe Karten :", z.Gelb},
                                 {"Gelb-Rote Karten :", z.GelbRot},
                                 {"Rote Karten :", z.Rot},
                                 {"Elfmeter :", z.Elfmeter}},
                                1280, 1800, b, 390, 50);
    kopf.strich(600, 5);
    // The frame runs from 620 to 690 and so ends just inside the 700 unit header; the headings at
    // 640 and the pictures at 630 have to fit in it.
    kopf.rahmen(QRectF(0, 620, b, 70));
    // Each head over its column, aligned as the column's texts are.
    const double spalten[4] = {1290, 1380, 1470, 1560};
    report::spaltenkopf(kopf, bericht.einheit(), 0, 70, 640, QStringLiteral("Spt."), Qt::AlignRight, fett);
    kopf.label(100, 640, QStringLiteral("Datum")).schrift = fett;
    kopf.label(320, 640, QStringLiteral("Spielpaarung")).schrift = fett;
    // The index 3 - i yields the card kinds 3, 2 and 1, that is yellow, yellow-red and red, the
    // same order as the count labels of the row band. For the first column the picture covers 1230
    // to 1280, above a count that ends at 1270.
    for (int i = 0; i < 3; ++i) {
        kopf.bild(QRectF(spalten[i] - 60, 630, 50, 50), report::BildModus::Proportional).bild =
            schiri::KartenSymbol(3 - i).toImage();
    }
    // The right edge, 1560 - 20 = 1540, is the one the penalty label of the row uses, so head and
    // numbers line up; change both together.
    report::spaltenkopf(kopf, bericht.einheit(), spalten[2] + 10, spalten[3] - 20, 640, QStringLiteral("Elfm."),
                        Qt::AlignRight, fett);
    kopf.label(spalten[3] + 40, 640, QStringLiteral("Einsatz als...")).schrift = fett;

    report::Band& zeile = bericht.zeilenband(50, zeilen);
    report::Label& spieltag = zeile.labelRechts(0, 70, 5);
    report::Label& datum = zeile.label(100, 5);
    report::Label& paarung = zeile.label(QRectF(320, 5, 900, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& gelb = zeile.labelRechts(spalten[0] - 90, spalten[0] - 20, 5);
    report::Label& gelbRot = zeile.labelRechts(spalten[1] - 90, spalten[1] - 20, 5);
    report::Label& rot = zeile.labelRechts(spalten[2] - 90, spalten[2] - 20, 5);
    report::Label& elfmeter = zeile.labelRechts(spalten[3] - 90, spalten[3] - 20, 5);
    report::Label& einsatz = zeile.label(spalten[3] + 40, 5);
    // Runs once the report prints, after this function has returned. What it captures by reference
    // are labels held by the band and the caller's info object, not variables of this function.
    zeile.vorDemDruck = [&info, &spieltag, &datum, &paarung, &gelb, &gelbRot, &rot, &elfmeter, &einsatz](
                            report::Band&, const report::DruckKontext& k) {
        const TSchiedsrichterSpielZeile r = info.HoleSpielZeile(k.zeile);
        // A row marked with 1 as relegation shows "RL" in place of its matchday; otherwise
        // matchday 12 prints as "12.".
        spieltag.text = r.Relegation == 1 ? QStringLiteral("RL") : QString::number(r.Spieltag) + u'.';
        datum.text = DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("JJJJMMTT"), r.Datum.q());
        paarung.text = info.Paarung(r);
        gelb.text = zahl(r.Gelb);
        gelbRot.text = zahl(r.GelbRot);
        rot.text = zahl(r.Rot);
        elfmeter.text = zahl(r.Elfmeter);
        einsatz.text = SchiedsrichterSaisonInfo::EinsatzText(r.Einsatzart);
    };

    report::Band& fuss = bericht.seitenfuss(40);
    fuss.strich(10, 5);
}
