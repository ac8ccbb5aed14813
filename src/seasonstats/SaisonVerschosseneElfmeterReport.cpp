/*
 * Lays out the printed list of a season's penalties as three bands: a page header, one row band
 * repeated for each penalty, and a page footer. The row band has fixed labels, and a callback
 * fills them from the list just before each row is printed. Header captions and row labels share
 * the same column edges, so a moved edge shifts both.
 */
#include "seasonstats/SaisonVerschosseneElfmeterReport.h"

#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The left edges of the columns, in tenths of a millimetre.
constexpr double SpielLinks = 130;
constexpr double SpielerLinks = 1150;
constexpr double MinuteLinks = 2200;
constexpr double StandLinks = 2450;

}  // namespace

// With the 28 rows a page named in the header, the rows take 28 x 5 mm = 140 mm; with 24 mm of
// header and 8 mm of footer a page needs 172 mm of height.
void BaueSaisonVerschosseneElfmeterReport(report::Report& bericht, const SaisonElfmeterListe& liste) {
    constexpr int jeSeite = SaisonElfmeterListe::ZeilenJeSeite;
    const bool verwandelt = liste.Modus() == SaisonElfmeterListe::Art::Verwandelt;
    bericht.schrift = report::schrift(10);
    const QFont fett = report::schrift(10, true);

    report::Band& kopf = bericht.seitenkopf(240);
    kopf.label(0, 0, liste.LigaName()).schrift = report::schrift(12, true);
    kopf.label(0, 70, liste.Titel() + liste.Saison()).schrift = report::schrift(11, true);
    kopf.strich(140, 3);
    kopf.label(0, 170, QStringLiteral("Spt.   Spielpaarung")).schrift = fett;
    kopf.label(SpielerLinks, 170, QStringLiteral("Spieler")).schrift = fett;
    kopf.label(MinuteLinks, 170, QStringLiteral("Minute")).schrift = fett;
    kopf.label(StandLinks, 170, verwandelt ? QStringLiteral("verwandelt zum") : QString()).schrift = fett;
    kopf.strich(225, 1);

    report::Band& reihe = bericht.zeilenband(50, liste.Zeilenanzahl());
    report::Label& spieltag = reihe.label(0, 5);
    // The width stops 3 mm before the next column: 1150 - 130 - 30 = 990, or 99 mm.
    report::Label& spiel = reihe.label(QRectF(SpielLinks, 5, SpielerLinks - SpielLinks - 30, 0), QString(),
                                       Qt::AlignLeft | Qt::AlignTop);
    report::Label& spieler = reihe.label(QRectF(SpielerLinks, 5, MinuteLinks - SpielerLinks - 30, 0), QString(),
                                         Qt::AlignLeft | Qt::AlignTop);
    report::Label& minute = reihe.label(MinuteLinks, 5);
    report::Label& stand = reihe.label(StandLinks, 5);
    reihe.vorDemDruck = [&liste, &spieltag, &spiel, &spieler, &minute, &stand](report::Band& band,
                                                                              const report::DruckKontext& k) {
        // Rows count from 1, so with 28 rows a page the break comes before rows 29 and 57; row 1
        // is excluded because 0 % 28 is also 0.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        const QStringList zellen = liste.Zellen(k.zeile);
        spieltag.text = zellen.value(0).trimmed();
        spiel.text = zellen.value(1);
        spieler.text = zellen.value(2);
        minute.text = zellen.value(3).trimmed();
        // value() gives an empty text for an index past the end, so a row without a score leaves
        // this column blank.
        stand.text = zellen.value(4).trimmed();
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 25);
}
