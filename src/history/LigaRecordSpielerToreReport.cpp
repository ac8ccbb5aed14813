/*
 * Prints a ranking from either of two row types through one layout. Each public function wraps its
 * source in two callbacks, one for the header line and one that turns row k into a TBerichtZeile;
 * baue builds the bands from these and knows nothing of the source's type. The row band is set up
 * once, and its labels are refilled before each printed row.
 */
#include "history/LigaRecordSpielerToreReport.h"

#include <QImage>
#include <functional>

#include "core/VereinsLookups.h"
#include "history/AllzeitBericht.h"
#include "history/LigaMeistenEigentore.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// What a printed line shows of a row.
struct TBerichtZeile {
    QString Name;
    int Wert = 0;
    // The club's number; it becomes a name only when the row is printed.
    std::uint16_t LetzterVerein = 0;
    // Decides both the ball in the row and, through AktivFuss, the legend at the foot.
    bool Aktiv = false;
};

// The layout in tenths of a millimetre.
constexpr double ZeilenHoehe = 50;
// The right edge shared by the value and its caption: the caption's field runs from 850 to 1150,
// the value's from 950 to 1150, so the digits end under the caption's last letter.
constexpr double WertEnde = 1150;
constexpr double VereinLinks = 1250;

// The callbacks are taken by value because the bands go on using them after this function has
// returned.
void baue(report::Report& bericht, std::uint8_t modus, std::function<QString()> kopfzeile, int zeilen,
          std::function<TBerichtZeile(int)> zeile) {
    constexpr int jeSeite = LigaRecordSpielerTore::ZeilenJeSeite;
    bericht.schrift = report::schrift(10);
    const QImage ball = LadeBitmap(QStringLiteral("BALLWEISS1")).toImage();

    report::Band& titel = LigaKopf(bericht, 180, kopfzeile);
    titel.label(0, 70, LigaRecordSpielerTore::Listentitel(modus)).schrift = report::schrift(11);
    titel.strich(150, 3);

    // The column captions under every page header; the value's caption by the list.
    report::Band& spalten = bericht.seitenkopf(80);
    const QFont fett = report::schrift(10, true);
    spalten.label(0, 10, QStringLiteral("Nr.  Spielername")).schrift = fett;
    // A mode that is neither own goals nor goals is captioned as games.
    const QString wert = modus == RekordModus::Eigentore ? QStringLiteral("Eigentore")
                         : modus == RekordModus::Tore    ? QStringLiteral(" Tore")
                                                         : QStringLiteral("Spiele");
    spalten.labelRechts(WertEnde - 300, WertEnde, 10, wert).schrift = fett;
    spalten.label(VereinLinks, 10, QStringLiteral("Letzter Verein")).schrift = fett;
    spalten.strich(70, 1);

    report::Band& reihe = bericht.zeilenband(ZeilenHoehe, zeilen);
    // These references are captured by the callback below and written to during printing, so they
    // must name the band's own elements, not local copies.
    report::Label& nummer = reihe.labelRechts(0, 110, 5);
    report::Label& name = reihe.label(150, 5);
    report::Label& wertLabel = reihe.labelRechts(WertEnde - 200, WertEnde, 5);
    // The field ends at 1750, which leaves 50 units before the ball at 1800.
    report::Label& verein = reihe.label(QRectF(VereinLinks, 5, 500, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Bild& ballBild = reihe.bild(QRectF(1800, 5, 40, 40), report::BildModus::Proportional);
    reihe.vorDemDruck = [zeile, &nummer, &name, &wertLabel, &verein, &ballBild, ball](report::Band& band,
                                                                                     const report::DruckKontext& k) {
        const TBerichtZeile z = zeile(k.zeile);
        // Rows count from 1. With 43 rows a page, row 44 gives 43 % 43 == 0 and opens page two,
        // row 87 page three. Row 1 would also give 0 and is excluded, or a page break would
        // precede the list.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        nummer.text = QString::number(k.zeile) + u'.';
        name.text = z.Name;
        wertLabel.text = QString::number(z.Wert);
        verein.text = VereinsName(z.LetzterVerein);
        // The empty image has to be assigned too: the element is reused, and the ball of an
        // earlier row would otherwise stay.
        ballBild.bild = z.Aktiv ? ball : QImage();
    };

    // The foot: the legend on the pages that list an active player.
    AktivFuss(bericht, ball, jeSeite, zeilen, [zeile](int r) { return zeile(r).Aktiv; });
}

}  // namespace

void BaueLigaRecordSpielerToreReport(report::Report& bericht, const StatistikQuelle<TRekordSpielerZeile>& quelle,
                                     std::uint8_t modus) {
    baue(
        bericht, modus, [&quelle] { return quelle.Kopfzeile(); }, quelle.Zeilenanzahl(),
        [&quelle, modus](int k) {
            const TRekordSpielerZeile& z = quelle.HoleZeile(k);
            // The value follows the argument `modus`, while the order of the rows comes from the
            // source, so the caller must pass the mode the source was ranked by.
            return TBerichtZeile{LigaRecordSpielerTore::Name(z),
                                 modus == RekordModus::Tore ? z.KarriereTore() : z.KarriereSpiele(),
                                 z.LetzterVerein(), z.Aktiv == 1};
        });
}

void BaueLigaRecordSpielerToreReport(report::Report& bericht, const StatistikQuelle<TEigentorZeile>& quelle) {
    // No mode parameter is needed, since this row type only feeds the own goals list.
    baue(
        bericht, RekordModus::Eigentore, [&quelle] { return quelle.Kopfzeile(); }, quelle.Zeilenanzahl(),
        [&quelle](int k) {
            const TEigentorZeile& z = quelle.HoleZeile(k);
            return TBerichtZeile{LigaMeistenEigentore::Name(z), z.Eigentore, z.LetzterVerein, z.Aktiv == 1};
        });
}
