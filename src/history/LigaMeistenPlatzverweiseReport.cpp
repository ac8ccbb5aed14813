/*
 * Lays out a paged list of players in three stages: page-top bands for titles and column captions,
 * one repeating row band, and a foot that explains the active mark. Nothing is printed here. The
 * function creates labels and pictures once and hangs a callback on the row band, which refills
 * those same elements from the source before each row prints. The row count is read at build time
 * and the rows later, so the source must keep its rows until printing is done.
 */
#include "history/LigaMeistenPlatzverweiseReport.h"

#include <QImage>

#include "core/VereinsLookups.h"
#include "history/AllzeitBericht.h"
#include "history/LigaMeistenPlatzverweise.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The layout in tenths of a millimetre.
constexpr double ZeilenHoehe = 50;
// Right edges of the three number columns. Values are set flush right against them; a card picture
// starts 45 before its edge and is 30 wide, so the red one spans 1075 to 1105.
constexpr double GesamtEnde = 1000;
constexpr double RotEnde = 1120;
constexpr double GelbRotEnde = 1240;
constexpr double VereinLinks = 1320;

// Zero becomes an empty text, so a player without such a card leaves the cell blank; 2 gives "2".
QString KarteOderLeer(int wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace

void BaueLigaMeistenPlatzverweiseReport(report::Report& bericht, const StatistikQuelle<TPlatzverweisZeile>& quelle) {
    constexpr int jeSeite = LigaMeistenPlatzverweise::ZeilenJeSeite;
    bericht.schrift = report::schrift(10);
    const QImage ball = LadeBitmap(QStringLiteral("BALLWEISS1")).toImage();
    const int zeilen = quelle.Zeilenanzahl();

    report::Band& titel = LigaKopf(bericht, 180, [&quelle] { return quelle.Kopfzeile(); });
    titel.label(0, 70, LigaMeistenPlatzverweise::Listentitel()).schrift = report::schrift(11);
    titel.strich(150, 3);

    report::Band& spalten = bericht.seitenkopf(80);
    const QFont fett = report::schrift(10, true);
    spalten.label(0, 10, QStringLiteral("Nr.  Spielername")).schrift = fett;
    spalten.labelRechts(GesamtEnde - 300, GesamtEnde, 10, QStringLiteral("Gesamt")).schrift = fett;
    spalten.bild(QRectF(RotEnde - 45, 5, 30, 45), report::BildModus::Proportional).bild =
        LadeBitmap(QStringLiteral("RKARTE")).toImage();
    spalten.bild(QRectF(GelbRotEnde - 45, 5, 30, 45), report::BildModus::Proportional).bild =
        LadeBitmap(QStringLiteral("GRKARTE")).toImage();
    spalten.label(VereinLinks, 10, QStringLiteral("Letzter Verein")).schrift = fett;
    spalten.strich(70, 1);

    report::Band& reihe = bericht.zeilenband(ZeilenHoehe, zeilen);
    report::Label& nummer = reihe.labelRechts(0, 110, 5);
    report::Label& name = reihe.label(150, 5);
    report::Label& gesamt = reihe.labelRechts(GesamtEnde - 200, GesamtEnde, 5);
    report::Label& rot = reihe.labelRechts(RotEnde - 100, RotEnde, 5);
    report::Label& gelbRot = reihe.labelRechts(GelbRotEnde - 100, GelbRotEnde, 5);
    report::Label& verein = reihe.label(QRectF(VereinLinks, 5, 480, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Bild& ballBild = reihe.bild(QRectF(1830, 5, 40, 40), report::BildModus::Proportional);
    // The picture is captured by value because the local ends with this function, while the
    // callback runs later. The labels are captured by reference and belong to the band.
    reihe.vorDemDruck = [&quelle, &nummer, &name, &gesamt, &rot, &gelbRot, &verein, &ballBild, ball](
                            report::Band& band, const report::DruckKontext& k) {
        const TPlatzverweisZeile& z = quelle.HoleZeile(k.zeile);
        // The break comes before the row that opens a page: with 43 rows a page, these are rows
        // 44, 87 and so on. Row 1 is excluded, as it would otherwise satisfy the remainder test.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        nummer.text = QString::number(k.zeile) + u'.';
        name.text = LigaMeistenPlatzverweise::Name(z);
        gesamt.text = QString::number(z.Gesamt);
        rot.text = KarteOderLeer(z.Rot);
        gelbRot.text = KarteOderLeer(z.GelbRot);
        verein.text = VereinsName(z.LetzterVerein);
        // The empty image has to be set too, or an inactive player would show the ball left by the
        // row before.
        ballBild.bild = z.Aktiv == 1 ? ball : QImage();
    };

    AktivFuss(bericht, ball, jeSeite, zeilen, [&quelle](int r) { return quelle.HoleZeile(r).Aktiv == 1; });
}
