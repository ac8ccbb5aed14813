/*
 * Lays out the list of matches as three page heads, one row band repeated for each match, and a
 * page foot. The row band is built once with empty labels; before each printed row a callback
 * fetches the match from spiele and puts its texts into those labels. Nothing is copied from
 * spiele for the rows, so it must outlive the printing of the report.
 */
#include "referees/SchiedsrichterMannschaftDetailReport.h"

#include "core/LigaLookups.h"
#include "platform/Report.h"
#include "referees/SchiedsrichterSymbole.h"

namespace {

// A count of 0 is left blank, so that the cards and penalties that did occur stand out.
QString zahl(std::uint16_t wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

void BaueSchiedsrichterMannschaftDetailReport(report::Report& bericht, const SchiedsrichterGepfiffeneSpiele& spiele,
                                              bool alleLigen, bool alleSaisons) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(120);
    // The two flags work independently: one chosen league with all seasons gives the league name
    // without a season, and all leagues with one season appends the season of the open league.
    QString titel = alleLigen ? QStringLiteral("Gepfiffene Spiele aus allen Ligen.")
                              : QStringLiteral("Gepfiffene Spiele aus der ") + spiele.OffeneLiga().LigaName.q();
    if (!alleSaisons) titel += QStringLiteral(" Saison ") + spiele.OffeneLiga().Saison.q();
    kopf.label(0, 0, titel).schrift = report::schrift(14, true);
    kopf.strich(100, 5);

    report::Band& wer = bericht.seitenkopf(260);
    wer.labelZentriert(0, b, 10, QStringLiteral("Gepfiffene Spiele von "));
    wer.labelZentriert(0, b, 60, spiele.SchiedsrichterText()).schrift.setBold(true);
    wer.labelZentriert(0, b, 110, QStringLiteral("gegen den"));
    wer.labelZentriert(0, b, 160, spiele.GewaehlterVerein()).schrift.setBold(true);

    report::Band& spalten = bericht.seitenkopf(80);
    spalten.rahmen(QRectF(0, 5, b, 70));
    spalten.label(20, 20, QStringLiteral("Saison     Spt.")).schrift.setBold(true);
    spalten.label(330, 20, QStringLiteral("Spielpaarung")).schrift.setBold(true);
    spalten.label(1500, 20, QStringLiteral("Liga")).schrift.setBold(true);
    // The order has to match the four counts set in the callback: yellow, yellow-red, red,
    // penalties.
    const QImage bilder[4] = {schiri::KartenSymbol(3).toImage(), schiri::KartenSymbol(2).toImage(),
                              schiri::KartenSymbol(1).toImage(), schiri::ElfmeterSymbol().toImage()};
    for (int i = 0; i < 4; ++i) {
        // The pictures are 140 apart like the counts below. The first spans b - 560 to b - 510,
        // within its count column from b - 580 to b - 500.
        spalten.bild(QRectF(b - 560 + i * 140, 15, 50, 50), report::BildModus::Proportional).bild = bilder[i];
    }

    // The heads take 120 + 260 + 80 = 460 and the foot 80; with 23 * 59 = 1357 for the rows that
    // makes 1897 of the 2100 a landscape A4 page is high.
    report::Band& zeile = bericht.zeilenband(59, spiele.Anzahl());  // 23 rows a page
    report::Label& saison = zeile.label(20, 5);
    report::Label& spt = zeile.labelRechts(180, 280, 5);
    report::Label& paarung = zeile.label(QRectF(330, 5, 1150, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& liga = zeile.label(QRectF(1500, 5, b - 2100, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label* zahlen[4];
    for (int i = 0; i < 4; ++i) zahlen[i] = &zeile.labelRechts(b - 580 + i * 140, b - 500 + i * 140, 5);
    // Runs after this function has returned. The labels belong to the band, so references to them
    // still hold, whereas the array of pointers is local and is therefore captured by value.
    zeile.vorDemDruck = [&spiele, &saison, &spt, &paarung, &liga, zahlen](report::Band&,
                                                                          const report::DruckKontext& k) {
        // Rows count from 1; a number outside the list leaves the labels unchanged.
        if (k.zeile < 1 || k.zeile > spiele.Anzahl()) return;
        const TGepfiffenesSpiel& z = spiele.HoleZeile(k.zeile);
        saison.text = z.Saison.q();
        spt.text = QString::number(z.Spieltag) + QStringLiteral(".");
        paarung.text = z.HeimVerein.q() + QStringLiteral(" - ") + z.GastVerein.q();
        // The name is looked up for each row from the match's own league, since the list can span
        // several leagues.
        liga.text = LigaNameTextVonExt(z.LigaExt.sv());
        zahlen[0]->text = zahl(z.Gelb);
        zahlen[1]->text = zahl(z.GelbRot);
        zahlen[2]->text = zahl(z.Rot);
        zahlen[3]->text = zahl(z.Elfmeter);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.seitenzahl(b - 250, 10);
    fuss.strich(60, 5);
}
