/*
 * Builds the printed list from bands whose labels are created once and refilled by callbacks
 * during printing. The page header callback works by page number, the row callback by row number
 * from 1, looking up the matching entry of the list. The callbacks hold references to the labels
 * and the list, so nothing is copied but the two card totals and the pictures.
 */
#include "referees/SchiedsrichterPlatzverweiseReport.h"

#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "referees/SchiedsrichterBerichtTeile.h"
#include "referees/SchiedsrichterSymbole.h"

void BaueSchiedsrichterPlatzverweiseReport(report::Report& bericht, const SchiedsrichterPlatzverweise& liste,
                                           const QString& liga, PlatzverweisSortierung sortierung) {
    schiri::BaueListenRahmen(bericht, liga, SchiedsrichterPlatzverweise::SortierText(sortierung));
    const double b = bericht.breite();

    report::Band& karte = bericht.seitenkopf(85 * 2.54);
    karte.labelZentriert(0, b, 20, liste.NameText()).schrift.setBold(true);
    report::Label& gelbRotText = karte.label(b / 2 - 500, 110);
    report::Label& gelbRot = karte.label(b / 2 - 100, 110);
    report::Label& rotText = karte.label(b / 2 + 100, 110);
    report::Label& rot = karte.label(b / 2 + 450, 110);
    const TSchiedsrichter& s = liste.Schiedsrichter();
    // The labels are captured by reference because the callback rewrites them for each page, the
    // totals by value. Page 1 gets a band of 85 * 2.54 = 215.9 tenths of a millimetre; later pages
    // blank the four labels and shrink it to 60 * 2.54 = 152.4, which leaves more room for rows.
    karte.vorDemDruck = [&gelbRotText, &gelbRot, &rotText, &rot, gelbRotZahl = s.GelbRoteKarten,
                         rotZahl = s.RoteKarten](report::Band& band, const report::DruckKontext& k) {
        const bool erste = k.seite == 1;
        band.hoehe = (erste ? 85 : 60) * 2.54;
        gelbRotText.text = erste ? QStringLiteral("Gelb-Rote Karten :") : QString();
        gelbRot.text = erste ? QString::number(gelbRotZahl) : QString();
        rotText.text = erste ? QStringLiteral("Rote Karten :") : QString();
        rot.text = erste ? QString::number(rotZahl) : QString();
    };

    report::Band& titel = schiri::BaueSpaltenKopf(bericht);
    report::Label& spalten = titel.label(20, 20, QStringLiteral("Saison   Karte   Spieler"));
    spalten.schrift.setBold(true);
    titel.label(1500, 20, QStringLiteral("Spielpaarung")).schrift.setBold(true);

    // Converted once before printing; QImage shares its data, so the copies in the callback cost
    // little.
    const QImage rotBild = schiri::KartenSymbol(1).toImage();
    const QImage gelbRotBild = schiri::KartenSymbol(2).toImage();
    report::Band& zeile = bericht.zeilenband(55, liste.Anzahl());
    report::Label& saison = zeile.label(20, 5);
    report::Bild& bild = zeile.bild(QRectF(230, 3, 45, 45), report::BildModus::Proportional);
    report::Label& spieler = zeile.label(QRectF(420, 5, 1060, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& paarung = zeile.label(QRectF(1500, 5, b - 1500, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    zeile.vorDemDruck = [&liste, &saison, &bild, &spieler, &paarung, rotBild, gelbRotBild](
                            report::Band&, const report::DruckKontext& k) {
        // Row numbers outside the list leave the labels untouched instead of looking up an entry.
        if (k.zeile < 1 || k.zeile > liste.Anzahl()) return;
        const TPlatzverweisEintrag& v = liste.Eintrag(k.zeile);
        saison.text = v.Saison.q();
        // A kind other than 1 or 2 gets an empty image, since the shared picture field would
        // otherwise still show the card of the row before.
        bild.bild = v.Kartenart == 1 ? rotBild : (v.Kartenart == 2 ? gelbRotBild : QImage());
        spieler.text = liste.SpielerText(k.zeile);
        paarung.text = liste.PaarungText(k.zeile);
    };
}
