/*
 * Lays out the printed penalty list as bands: a title, the column captions, one repeated line for
 * the players and a foot with the legend of the ball. The line's labels are created once, and a
 * callback refills them from the list just before each row is printed. The list must therefore
 * already be sorted and must not change until the printing is done.
 */
#include "history/LigaMeistenElfmeterReport.h"

#include <QImage>

#include "core/VereinsLookups.h"
#include "history/AllzeitBericht.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The layout in tenths of a millimetre.
constexpr double ZeilenHoehe = 50;
// The name starts at 150 and so ends at 730, which leaves 70, or 7 mm, for the digits that end at
// GesamtEnde. The total's own box begins at 600 and overlaps the name, which works only because
// its few digits are right-aligned.
constexpr double NameBreite = 580;  // up to the numbers of the total, room for a long married name
constexpr double GesamtEnde = 800;
constexpr double AnzahlEnde = 1080;
constexpr double QuoteEnde = 1270;
// The club's box is 480 wide and ends at 1810, short of the ball at 1850.
constexpr double VereinLinks = 1330;

}  // namespace

void BaueLigaMeistenElfmeterReport(report::Report& bericht, const LigaMeistenElfmeter& liste) {
    // The same page size drives the page breaks and the legend at the foot. 42 rows of 50 take
    // 2100, that is 210 mm of the 297 mm of an A4 page, so a taller row or more rows would squeeze
    // the head and foot.
    constexpr int jeSeite = LigaMeistenElfmeter::ZeilenJeSeite;
    // Read once while building, so the mode has to be final before this function is called.
    const bool verwandelt = liste.Modi() == LigaMeistenElfmeter::Modus::Verwandelt;
    bericht.schrift = report::schrift(10);
    const QImage ball = LadeBitmap(QStringLiteral("BALLWEISS1")).toImage();
    const int zeilen = liste.Zeilenanzahl();

    report::Band& titel = LigaKopf(bericht, 230, [&liste] { return liste.Kopfzeile(); });
    titel.label(0, 70, liste.Listentitel()).schrift = report::schrift(11);
    titel.label(0, 130, liste.Sortiertext());
    titel.strich(200, 3);

    report::Band& spalten = bericht.seitenkopf(80);
    const QFont fett = report::schrift(10, true);
    spalten.label(0, 10, QStringLiteral("Nr.  Spielername")).schrift = fett;
    spalten.labelRechts(GesamtEnde - 300, GesamtEnde, 10, QStringLiteral("Gesamt")).schrift = fett;
    // Each head right-aligned over its column of numbers, so that none runs into the next.
    spalten.labelRechts(GesamtEnde, AnzahlEnde, 10,
                        verwandelt ? QStringLiteral("verwandelte") : QStringLiteral("verschossene"))
        .schrift = fett;
    spalten.labelRechts(AnzahlEnde, QuoteEnde, 10, QStringLiteral("Quote")).schrift = fett;
    spalten.label(VereinLinks, 10, QStringLiteral("Letzter Verein")).schrift = fett;
    spalten.strich(70, 1);

    report::Band& reihe = bericht.zeilenband(ZeilenHoehe, zeilen);
    report::Label& nummer = reihe.labelRechts(0, 110, 5);
    report::Label& name = reihe.label(QRectF(150, 5, NameBreite, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Label& gesamt = reihe.labelRechts(GesamtEnde - 200, GesamtEnde, 5);
    report::Label& anzahl = reihe.labelRechts(AnzahlEnde - 150, AnzahlEnde, 5);
    report::Label& quote = reihe.labelRechts(QuoteEnde - 150, QuoteEnde, 5);
    report::Label& verein = reihe.label(QRectF(VereinLinks, 5, 480, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Bild& ballBild = reihe.bild(QRectF(1850, 5, 40, 40), report::BildModus::Proportional);
    // The label variables refer to objects kept by the band, so they can still be used after this
    // function has returned; the ball is a local image and has to be captured by value.
    reihe.vorDemDruck = [&liste, &nummer, &name, &gesamt, &anzahl, &quote, &verein, &ballBild, ball](
                            report::Band& band, const report::DruckKontext& k) {
        const TElfmeterSpielerZeile& z = liste.HoleZeile(k.zeile);
        // Set anew for every row, as all rows share this band. Row 1 never breaks; with 42 rows a
        // page the breaks come before rows 43, 85 and so on.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        nummer.text = QString::number(k.zeile) + u'.';
        name.text = LigaMeistenElfmeter::Name(z);
        gesamt.text = QString::number(z.Gesamt);
        anzahl.text = QString::number(liste.Anzahl(z));
        quote.text = LigaMeistenElfmeter::QuoteText(z.Quote);
        verein.text = VereinsName(z.LetzterVerein);
        // The empty image is needed too: without it the ball of an earlier active player would
        // stay in the line of the next one.
        ballBild.bild = z.Aktiv == 1 ? ball : QImage();
    };

    // The test by row number lets the foot find out whether a page lists an active player, using
    // the same split into pages as the rows.
    AktivFuss(bericht, ball, jeSeite, zeilen, [&liste](int r) { return liste.HoleZeile(r).Aktiv == 1; });
}
