/*
 * Lays out the list of top scorers as a set of bands on a report it is given. The league heading,
 * column captions and foot are set up once, while a single row band is filled anew for each row
 * through its `vorDemDruck` callback. That callback pulls the row from the source by its number,
 * counted from 1, and writes into labels the band already holds. It also decides where a new page
 * begins.
 */
#include "history/LigaTorschuetzenkoenigeReport.h"

#include <QImage>
#include <QImageReader>

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "seasonstats/StatistikBericht.h"

namespace {

// The flag of a country code: the GIF picture of the flag directory; none for a blank code, a
// code that is no plain file name and a missing or unreadable file.
QImage FlaggenBild(const QString& kuerzel) {
    const QString code = kuerzel.trimmed();
    if (code.isEmpty() || !IstEinfacherDateiname(code) || FlaggenPfad.isEmpty()) return {};
    const QString datei = pfad::datei(FlaggenPfad, code + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return {};
    // QImageReader::read gives a null image for a file it cannot decode, the same empty result as
    // the early returns above.
    QImageReader leser(datei, "gif");
    return leser.read();
}

// The columns in tenths of a millimetre.
constexpr double NatLinks = 200;
constexpr double NameLinks = 330;
constexpr double ToreEnde = 1250;
constexpr double VereinLinks = 1350;

}  // namespace

void BaueLigaTorschuetzenkoenigeReport(report::Report& bericht,
                                       const StatistikQuelle<TTorschuetzenkoenigZeile>& quelle) {
    constexpr int jeSeite = LigaTorschuetzenkoenige::ZeilenJeSeite;
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = LigaKopf(bericht, 180, [&quelle] { return quelle.Kopfzeile(); });
    kopf.label(0, 70, QStringLiteral("Die Torschützenkönige ")).schrift = report::schrift(11);
    kopf.strich(150, 3);

    report::Band& spalten = bericht.seitenkopf(80);
    const QFont fett = report::schrift(10, true);
    spalten.label(0, 10, QStringLiteral("Saison    Nat.   Name")).schrift = fett;
    spalten.label(ToreEnde - 90, 10, QStringLiteral("Tore   Verein")).schrift = fett;
    spalten.strich(70, 1);

    report::Band& reihe = bericht.zeilenband(50, quelle.Zeilenanzahl());
    report::Label& saison = reihe.label(0, 5);
    report::Bild& flagge = reihe.bild(QRectF(NatLinks, 8, 60, 38), report::BildModus::Proportional);
    // The name's box is 1250 - 330 - 150 = 770 wide and ends at 1100, just where the box of the
    // goals begins.
    report::Label& name = reihe.label(QRectF(NameLinks, 5, ToreEnde - NameLinks - 150, 45), QString(),
                                      Qt::AlignLeft | Qt::AlignTop);
    report::Label& tore = reihe.labelRechts(ToreEnde - 150, ToreEnde, 5);
    report::Label& verein = reihe.label(QRectF(VereinLinks, 5, b - VereinLinks, 45), QString(),
                                        Qt::AlignLeft | Qt::AlignTop);
    reihe.vorDemDruck = [&quelle, &saison, &flagge, &name, &tore, &verein](report::Band& band,
                                                                          const report::DruckKontext& k) {
        const TTorschuetzenkoenigZeile& z = quelle.HoleZeile(k.zeile);
        // Row numbers start at 1, so with 43 rows a page the break falls before rows 44 and 87;
        // row 1 is left out because it would otherwise ask for a break too.
        band.neueSeite = k.zeile > 1 && (k.zeile - 1) % jeSeite == 0;
        // Row 1 has no predecessor, so the test for it must come first. The comparison looks at
        // the previous row and not at the page: a season running over a page break is not named
        // again.
        const bool neueSaison = k.zeile == 1 || quelle.HoleZeile(k.zeile - 1).Saison.q() != z.Saison.q();
        saison.text = neueSaison ? z.Saison.q() : QString();
        flagge.bild = FlaggenBild(z.Spieler.Nationalitaet1.q());
        name.text = LigaTorschuetzenkoenige::Name(z);
        tore.text = QString::number(z.Tore);
        verein.text = VereinsName(z.VereinsNummer);
    };

    report::Band& fuss = bericht.seitenfuss(100);
    fuss.strich(20, 3);
    SeitenzahlRechts(fuss, 40);
}
