/*
 * Builds the printed card table as a series of bands: page head, optional note, totals box with
 * captions, one band per club, and page foot. Totals, captions and the number of rows are fixed
 * while building, so the source must already be computed. Row texts and the round note are filled
 * in by vorDemDruck callbacks just before their band is printed.
 */
#include "seasonstats/SaisonKartenMannschaftReport.h"

#include <QImage>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The layout in tenths of a millimetre.
constexpr double GelbEnde = 1060;
// Right edges of the number columns. Each column is 150 wide and the edges lie 180 apart, which
// leaves a gap of 30: yellow ends at 1060, yellow-red runs from 1090 to 1240.
constexpr double GelbRotEnde = 1240;
constexpr double RotEnde = 1420;
constexpr double FairPlayEnde = 1600;

}  // namespace

void BaueSaisonKartenMannschaftReport(report::Report& bericht, const StatistikQuelle<TMannschaftKartenZeile>& quelle,
                                      const QString& infoArt) {
    // A shorter text passes unchanged. The kinds compared with `art` below can only match if they
    // are at most 16 characters long.
    const QString art = infoArt.left(16);
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    const QFont fett = report::schrift(10, true);

    report::Band& titel = LigaKopf(bericht, 170, [&quelle] { return quelle.Kopfzeile(); });
    titel.label(0, 70, SaisonKartenMannschaft::ReportSortierTitel(quelle.Sortierung())).schrift =
        report::schrift(11);
    titel.strich(150, 3);

    // The band is created only for this kind of note, so other printouts lose no height to it.
    if (art == SaisonKartenMannschaft::InfoAufAbstiegsrunde()) {
        report::Band& runde = bericht.seitenkopf(110);
        report::Label& hinweis = runde.label(QRectF(0, 10, b, 90), QString(), Qt::AlignLeft | Qt::AlignTop);
        hinweis.umbruch = true;
        // A page head repeats on every page, so the band switches itself off after page 1. The
        // label is captured by reference and gets its text only now.
        runde.vorDemDruck = [&quelle, &hinweis](report::Band& band, const report::DruckKontext& k) {
            band.drucken = k.seite == 1;
            hinweis.text = quelle.Hinweis();
        };
    }

    report::Band& kasten = bericht.seitenkopf(330);
    kasten.rahmen(QRectF(100, 10, 1500, 160), 3);
    const char* const titelTexte[] = {"Gelbe Karten", "Gelb-Rote Karten", "Rote Karten"};
    // Read once, at build time. A missing entry gives an empty label, because value() returns an
    // empty string outside the list.
    const QStringList summen = quelle.Summen();
    for (int i = 0; i < 3; ++i) {
        // The three fields start at 150, 650 and 1150. The last one ends at 1600, which is also
        // the right edge of the frame (100 + 1500).
        const double links = 150 + i * 500;
        kasten.label(QRectF(links, 30, 450, 50), QString::fromUtf8(titelTexte[i]), Qt::AlignCenter).schrift = fett;
        kasten.label(QRectF(links, 100, 450, 50), summen.value(i), Qt::AlignCenter);
    }
    kasten.label(0, 240, QStringLiteral("Pl.  Mannschaft  ")).schrift = fett;
    const char* const bilder[] = {"GKARTE", "GRKARTE", "RKARTE", "FAIRPLAY"};
    const double enden[] = {GelbEnde, GelbRotEnde, RotEnde, FairPlayEnde};
    // Each picture ends 10 short of its column's right edge; the yellow one spans 1000 to 1050.
    for (int i = 0; i < 4; ++i) {
        kasten.bild(QRectF(enden[i] - 60, 220, 50, 70), report::BildModus::Proportional).bild =
            LadeBitmap(QString::fromLatin1(bilder[i])).toImage();
    }
    kasten.strich(310, 1);

    report::Band& reihe = bericht.zeilenband(50, quelle.Zeilenanzahl());
    report::Label& platz = reihe.labelRechts(0, 100, 5);
    report::Label& name = reihe.label(150, 5);
    report::Label& gelb = reihe.labelRechts(GelbEnde - 150, GelbEnde, 5);
    report::Label& gelbRot = reihe.labelRechts(GelbRotEnde - 150, GelbRotEnde, 5);
    report::Label& rot = reihe.labelRechts(RotEnde - 150, RotEnde, 5);
    report::Label& fairPlay = reihe.labelRechts(FairPlayEnde - 150, FairPlayEnde, 5);
    report::Label& straf = reihe.label(FairPlayEnde + 40, 5);
    // The same labels serve every row, so each text has to be set on every call; one left out
    // would repeat the previous club's value.
    reihe.vorDemDruck = [&quelle, &platz, &name, &gelb, &gelbRot, &rot, &fairPlay, &straf](
                            report::Band&, const report::DruckKontext& k) {
        const TMannschaftKartenZeile& z = quelle.HoleZeile(k.zeile);
        // Two blanks stand in for the missing digit: 9 becomes "  9." and 10 becomes "10.".
        platz.text = (k.zeile < 10 ? QStringLiteral("  ") : QString()) + QString::number(k.zeile) + u'.';
        name.text = z.Name;
        gelb.text = QString::number(z.Gelb);
        gelbRot.text = QString::number(z.GelbRot);
        rot.text = QString::number(z.Rot);
        fairPlay.text = QString::number(z.FairPlay);
        // The empty text matters: it clears the bracket of a club printed before.
        straf.text = z.Strafpunkte > 0 ? QStringLiteral("( ") + QString::number(z.Strafpunkte) + QStringLiteral(" )")
                                       : QString();
    };

    const bool strafpunkte = art == SaisonKartenMannschaft::InfoStrafpunkte();
    // The extra line needs a taller foot. With it y moves from 10 to 65 and the closing rule lies
    // at 125 of 170; without it the rule lies at 70 of 110.
    report::Band& fuss = bericht.seitenfuss(strafpunkte ? 170 : 110);
    double y = 10;
    if (strafpunkte) {
        fuss.label(0, y,
                   QStringLiteral("Die Fair Play Wertung enthält die Anzahl Strafpunkte aus einem Sportgerichtsurteil "
                                  "in Klammern."));
        y += 55;
    }
    // The rule of the values on one line across the page, in a smaller font where it needs more room.
    report::passeEin(fuss.label(QRectF(0, y, fuss.breite(), 0),
                                QStringLiteral("Berechnung der Fair Play Werte: Pro Gelbe Karte 1 Punkt, Gelb-Rote Karte "
                                               "3 Punkte und Rote Karte 5 Punkte. "),
                                Qt::AlignLeft | Qt::AlignTop),
                     bericht.einheit());
    fuss.strich(y + 60, 3);
}
