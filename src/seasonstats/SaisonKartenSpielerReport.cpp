/*
 * Lays out the printed card list as four bands: a page header, the column captions, one row band
 * repeated for each player, and a page foot. Positions are fixed while the bands are built, but
 * the matchday, its date and the row values are fetched from the list by callbacks as the report
 * is laid out. The row callback writes into labels created once, so each row overwrites the texts
 * of the one before. The list is captured by reference throughout.
 */
#include "seasonstats/SaisonKartenSpielerReport.h"

#include <QImage>
#include <algorithm>

#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// A count of 0 prints as nothing, so only real cards stand out: 0 gives an empty text, 3 gives
// "3".
QString ZahlOderLeer(int wert) { return wert == 0 ? QString() : QString::number(wert); }
QString KlammerOderLeer(int wert) { return wert == 0 ? QString() : u'(' + QString::number(wert) + u')'; }

// The left edges of the three card columns and of the texts, in tenths of a millimetre.
constexpr double KartenLinks[] = {0, 200, 400};
// The bracketed counts of the last card column start at 500, so they have 120 units before the
// names begin.
constexpr double NameLinks = 620;
constexpr double VereinLinks = 1350;  // unless a name is wider than its column
constexpr double VereinBreite = 450;  // the least room the clubs keep

}  // namespace

void BaueSaisonKartenSpielerReport(report::Report& bericht, const SaisonKartenSpieler& liste) {
    constexpr int jeSeite = SaisonKartenSpieler::ZeilenJeSeite;
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    const QFont fett = report::schrift(10, true);

    report::Band& kopf = LigaKopf(bericht, 170, [&liste] { return liste.Ueberschrift(); });
    kopf.label(0, 70).textBeimDruck = [&liste](const report::DruckKontext&) { return liste.SpieltagText(); };
    kopf.labelRechts(b - 500, b, 70).textBeimDruck = [&liste](const report::DruckKontext&) {
        return liste.DatumText();
    };
    kopf.strich(150, 3);

    report::Band& spalten = bericht.seitenkopf(170);
    spalten.label(0, 10, QStringLiteral("Spieler Kartenstatistik")).schrift =
        report::schrift(11, true);
    // This order fixes the columns: red, yellow-red, yellow. The arrays gesamt and amTag in the
    // row callback must keep the same order, or counts appear under the wrong card.
    const char* const bilder[] = {"RKARTE", "GRKARTE", "GKARTE"};
    for (int i = 0; i < 3; ++i) {
        spalten.bild(QRectF(KartenLinks[i] + 20, 80, 40, 60), report::BildModus::Proportional).bild =
            LadeBitmap(QString::fromLatin1(bilder[i])).toImage();
    }
    spalten.label(NameLinks, 90, QStringLiteral("Spielername")).schrift = fett;
    // The clubs start clear of the widest name (a long married name).
    QStringList namen;
    // Rows are numbered from 1, as in Name() and HoleZeile().
    for (int z = 1; z <= liste.Zeilenanzahl(); ++z) namen << liste.Name(z);
    // The clubs start 30 units after the widest name, but not left of 1350 and not so far right
    // that less than 450 remains. With b = 1900 and a widest name of 800, 620 + 800 + 30 gives
    // 1450, which is also the upper limit. The clamp needs b to be at least 1800, so that its
    // limits stay in order.
    const double vereinLinks =
        std::clamp(NameLinks + report::breitesterText(namen, bericht.schrift, bericht.einheit()) + 30, VereinLinks,
                   b - VereinBreite);
    spalten.label(vereinLinks, 90, QStringLiteral("Mannschaft  ")).schrift = fett;
    spalten.strich(155, 1);

    report::Band& reihe = bericht.zeilenband(50, liste.Zeilenanzahl());
    report::Label* zahlen[3];
    report::Label* klammern[3];
    for (int i = 0; i < 3; ++i) {
        zahlen[i] = &reihe.labelRechts(KartenLinks[i], KartenLinks[i] + 80, 5);
        klammern[i] = &reihe.label(KartenLinks[i] + 100, 5);
    }
    report::Label& name = reihe.label(QRectF(NameLinks, 5, vereinLinks - NameLinks - 30, 0), QString(),
                                      Qt::AlignLeft | Qt::AlignTop);
    report::Label& verein = reihe.label(QRectF(vereinLinks, 5, b - vereinLinks, 0), QString(),
                                        Qt::AlignLeft | Qt::AlignTop);
    // The label pointers are captured by value because the two arrays end with this function,
    // while the callback runs later.
    reihe.vorDemDruck = [&liste, zahlen, klammern, &name, &verein](report::Band& band, const report::DruckKontext& k) {
        const TSpielerKartenZeile& z = liste.HoleZeile(k.zeile);
        // The matchday's cards are looked up by player number, not by row, since the row number
        // counts in the season list.
        const TSpielerKartenZeile tag = liste.HoleSpieltagZeile(z.SpielerNummer);
        // Breaks before the first row of every further page: with 42 rows a page, before rows 43
        // and 85. Row 1 is excluded, or the report would begin with a break.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        const int gesamt[] = {z.Rot, z.GelbRot, z.Gelb};
        const int amTag[] = {tag.Rot, tag.GelbRot, tag.Gelb};
        for (int i = 0; i < 3; ++i) {
            zahlen[i]->text = ZahlOderLeer(gesamt[i]);
            klammern[i]->text = KlammerOderLeer(amTag[i]);
        }
        name.text = liste.Name(k.zeile);
        verein.text = VereinsName(z.VereinsNummer);
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    SeitenzahlRechts(fuss, 25);
}
