/*
 * Builds the bands of the printout once, from the page head down to the foot. The mode's title,
 * the club and the six totals are read from the source while building, but the rows only when they
 * are printed. The source must therefore be computed and in the wanted mode before the call and
 * stay unchanged until the layout is done, or head and rows would no longer match. The six-part
 * arrays all follow the order of the minute bands, index 0 being minutes 1 to 15.
 */
#include "seasonstats/MinutenTaktReport.h"

#include <array>

#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/SaisonToreMinutenTakt.h"

namespace {

// Captions and rows share this grid: band i starts at 300 + 70 * i, so the sixth reaches from 650
// to 720.
constexpr double BandLinks = 300;
constexpr double BandBreite = 70;

}  // namespace

void BaueMinutenTaktReport(report::Report& bericht, const SaisonToreMinutenTakt& quelle) {
    bericht.schrift = report::schrift(9);
    const double b = bericht.breite();
    const bool gegentore = quelle.Modus() == SaisonToreMinutenTakt::Gegentore;

    report::Band& kopf = bericht.seitenkopf(60);
    report::Label& liga = kopf.label(0, 0);
    liga.schrift = report::schrift(14);
    liga.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.Kopfzeile(); };
    kopf.label(0, 30, gegentore ? QStringLiteral("Gegentore im Minuten Takt")
                                : QStringLiteral("Geschossene Tore im Minuten Takt"))
        .schrift = report::schrift(11);
    kopf.strich(54, 2);

    report::Band& verein = bericht.seitenkopf(30);
    verein.labelZentriert(0, b, 4, quelle.VereinText()).schrift = report::schrift(12, true);

    // The totals box stands on the first page only; later pages keep the club's name.
    report::Band& summen = bericht.seitenkopf(70);
    summen.vorDemDruck = [](report::Band& band, const report::DruckKontext& k) { band.drucken = k.seite == 1; };
    const char* const kasten[] = {"1. - 15. min",  "16. - 30. min", "31. - 45. min",
                                  "46. - 60. min", "61. - 75. min", "76. - 90. min"};
    // The totals box has a grid of its own, the page width less 20 on each side in six parts: at a
    // width of 700 a cell is 110 wide and the third starts at 240.
    const double kastenBreite = (b - 40) / 6;
    summen.rahmen(QRectF(20, 4, b - 40, 56), 1);
    const std::array<int, 6> werte = quelle.Summen();
    for (int i = 0; i < 6; ++i) {
        const double links = 20 + i * kastenBreite;
        summen.labelZentriert(links, links + kastenBreite, 10, QString::fromLatin1(kasten[i]));
        summen.labelZentriert(links, links + kastenBreite, 34, QString::number(werte[static_cast<std::size_t>(i)]));
    }

    report::Band& spalten = bericht.seitenkopf(40);
    spalten.label(0, 12, QStringLiteral("Spt.  Gegner"));
    const char* const titel[] = {"1. - 15.", "16. - 30.", "31. - 45.", "46. - 60.", "61. - 75.", "76. - 90."};
    for (int i = 0; i < 6; ++i) {
        const double links = BandLinks + i * BandBreite;
        spalten.labelZentriert(links, links + BandBreite, 2, QString::fromLatin1(titel[i]));
        spalten.labelZentriert(links, links + BandBreite, 18, QStringLiteral("Minute"));
    }
    spalten.strich(38, 1);

    // The pictures are loaded once here and captured by value; copies of a QImage share their
    // data, so the rows cost no further loading.
    const QImage weiss1 = LadeBitmap(QStringLiteral("BALLWEISS1")).toImage();
    const QImage weiss2 = LadeBitmap(QStringLiteral("BALLWEISS2")).toImage();
    const QImage weissX = LadeBitmap(QStringLiteral("BALLWEISSX")).toImage();
    report::Band& reihe = bericht.zeilenband(20, quelle.Zeilenanzahl());
    report::Label& spieltag = reihe.labelRechts(0, 28, 2);
    report::Label& gegner = reihe.label(40, 2);
    std::array<report::Bild*, 6> bilder{};
    std::array<report::Label*, 6> zahlen{};
    for (std::size_t i = 0; i < 6; ++i) {
        const double links = BandLinks + static_cast<double>(i) * BandBreite;
        // The picture ends at links + 28 and the number starts 4 further right.
        bilder[i] = &reihe.bild(QRectF(links + 10, 1, 18, 18), report::BildModus::Proportional);
        zahlen[i] = &reihe.label(links + 32, 2);
    }
    reihe.vorDemDruck = [&quelle, &spieltag, &gegner, bilder, zahlen, weiss1, weiss2, weissX](
                            report::Band&, const report::DruckKontext& k) {
        const TMinutenTaktZeile& z = quelle.HoleZeile(k.zeile);
        spieltag.text = QString::number(z.Spieltag) + u'.';
        gegner.text = quelle.GegnerText(k.zeile, QStringLiteral(" "));
        // Inside the callback b is the row's six goal counts and hides the page width b of the
        // function.
        const std::array<std::uint8_t, 6>& b = quelle.Baender(k.zeile);
        for (std::size_t i = 0; i < 6; ++i) {
            switch (SaisonToreMinutenTakt::BandBild(b[i])) {
                // The row band's pictures are reused, so an empty band needs an empty image to
                // remove the ball of an earlier row.
                case SaisonToreMinutenTakt::Ball::Keiner: bilder[i]->bild = QImage(); break;
                case SaisonToreMinutenTakt::Ball::Ball: bilder[i]->bild = weiss1; break;
                case SaisonToreMinutenTakt::Ball::Ball2: bilder[i]->bild = weiss2; break;
                case SaisonToreMinutenTakt::Ball::BallX: bilder[i]->bild = weissX; break;
            }
            // The number is printed from 3 goals on: 4 gives "4", while 2 clears the text.
            zahlen[i]->text = b[i] >= 3 ? QString::number(b[i]) : QString();
        }
    };

    report::Band& fuss = bericht.seitenfuss(40);
    fuss.strich(6, 2);
    fuss.seitenzahl(b - 70, 14);
}
