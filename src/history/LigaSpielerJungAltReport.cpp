/*
 * Lays out the printed list as bands: a page header, the column captions, one row band that is
 * refilled for every player, and a foot explaining the ball. The row band's labels are created
 * once, and its callback vorDemDruck sets their contents from the source row about to be printed.
 * The source must already be computed when the bands are built, because the row count is taken
 * then.
 */
#include "history/LigaSpielerJungAltReport.h"

#include <QImage>

#include "core/VereinsLookups.h"
#include "history/AllzeitBericht.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The columns in tenths of a millimetre.
constexpr double GebDatumLinks = 750;
constexpr double VereinLinks = 1000;
constexpr double AlterLinks = 1550;
constexpr double SpielLinks = 1850;
// The ball is 40 wide and so ends at 2720, 272 mm from the left; moving columns to the right has
// to respect the 297 mm of A4 landscape.
constexpr double BallLinks = 2680;
// Holds the two text lines, which start at 5 and 50 and are 45 high, thus ending at 95.
constexpr double ZeilenHoehe = 100;

}  // namespace

void BaueLigaSpielerJungAltReport(report::Report& bericht, const StatistikQuelle<TJungAltZeile>& quelle,
                                  std::uint8_t modus) {
    constexpr int jeSeite = LigaSpielerJungAlt::ZeilenJeSeite;
    bericht.schrift = report::schrift(9);
    const QImage ball = LadeBitmap(QStringLiteral("BALLWEISS1")).toImage();

    report::Band& kopf = LigaKopf(bericht, 110, [&quelle] { return quelle.Kopfzeile(); });
    kopf.strich(90, 3);

    report::Band& spalten = bericht.band(80);
    const QFont fett = report::schrift(9, true);
    spalten.label(0, 15, QStringLiteral("Name")).schrift = fett;
    // One label carries two captions, and the blanks in it place "Verein" over its column; a
    // change of font or of VereinLinks needs the blanks adjusted. The same goes for the next
    // label.
    spalten.label(GebDatumLinks, 15, QStringLiteral("Geb.Datum      Verein")).schrift = fett;
    spalten.label(AlterLinks, 15,
                  QStringLiteral("Alter              ") + LigaSpielerJungAlt::Spielspalte(modus))
        .schrift = fett;
    spalten.strich(70, 1);

    report::Band& reihe = bericht.zeilenband(ZeilenHoehe, quelle.Zeilenanzahl());
    reihe.kopfzeile = &spalten;
    report::Label& name = reihe.label(QRectF(0, 5, GebDatumLinks - 20, 45), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& geboren = reihe.label(GebDatumLinks, 5);
    report::Label& verein = reihe.label(QRectF(VereinLinks, 5, AlterLinks - VereinLinks - 20, 45), QString(),
                                        Qt::AlignLeft | Qt::AlignTop);
    report::Label& jahre = reihe.label(AlterLinks, 5);
    report::Label& monate = reihe.label(AlterLinks, 50);
    report::Label& spiel = reihe.label(QRectF(SpielLinks, 5, BallLinks - SpielLinks - 20, 45), QString(),
                                       Qt::AlignLeft | Qt::AlignTop);
    report::Label& paarung = reihe.label(QRectF(SpielLinks, 50, BallLinks - SpielLinks - 20, 45), QString(),
                                         Qt::AlignLeft | Qt::AlignTop);
    report::Bild& ballBild = reihe.bild(QRectF(BallLinks, 10, 40, 40), report::BildModus::Proportional);
    // The source and the labels are captured by reference and must live as long as the report; the
    // ball is a local variable and is therefore captured by value.
    reihe.vorDemDruck = [&quelle, &name, &geboren, &verein, &jahre, &monate, &spiel, &paarung, &ballBild, ball](
                            report::Band& band, const report::DruckKontext& k) {
        const TJungAltZeile& z = quelle.HoleZeile(k.zeile);
        // Breaks before row 16, then 31 and so on: (16 - 1) % 15 is 0. Assigned for every row, so
        // the break does not stick to the following ones.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        name.text = LigaSpielerJungAlt::Name(z);
        const QString datum = z.Spieler.Geburtsdatum.q();
        // The birth date is stored as eight digits, day first: "05031987" becomes "05.03.1987".
        geboren.text = datum.mid(0, 2) + u'.' + datum.mid(2, 2) + u'.' + datum.mid(4, 4);
        verein.text = VereinsName(z.VereinsNummer);
        jahre.text = LigaSpielerJungAlt::JahreText(z);
        monate.text = LigaSpielerJungAlt::MonateText(z);
        spiel.text = LigaSpielerJungAlt::SpielText(z);
        paarung.text = LigaSpielerJungAlt::PaarungText(z);
        // The empty image removes the ball left by the previous row.
        ballBild.bild = z.Aktiv == 1 ? ball : QImage();
    };

    AktivFuss(bericht, ball, jeSeite, quelle.Zeilenanzahl(),
              [&quelle](int r) { return quelle.HoleZeile(r).Aktiv == 1; });
}
