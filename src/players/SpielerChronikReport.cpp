/*
 * Lays out the printout as a title band, a band of column heads and one row band repeated for each
 * row of the chronicle's view. The row band is built once, and its callback refills the same
 * labels from the chronicle just before a line is printed. The number of rows is fixed while
 * building but their contents are read while printing, so the view must not be sorted or filtered
 * in between.
 */
#include "players/SpielerChronikReport.h"

#include <QImage>

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "platform/Report.h"
#include "players/PersonenReportTeile.h"
#include "players/SpielerChronik.h"

namespace {

constexpr double ZeilenHoehe = 20;  // 43 rows a page, as the output dialog counts them
// Right edges of the counts, left edges of the periods.
constexpr double LigaSpiele = 345;
// The count columns must not overlap: games are set right-aligned in 305 to 345, goals in 355 to
// 385, and the period starts at 400.
constexpr double LigaTore = 385;
constexpr double LigaZeitraum = 400;
constexpr double GesamtSpiele = 560;
constexpr double GesamtTore = 600;
constexpr double GesamtZeitraum = 615;

// Gives an empty image for a blank code, for one that is no plain file name and for a missing
// file, so the row prints without a flag. The name check comes before the path is built because
// the code is taken from player data.
QImage flaggeVon(const QString& kuerzel) {
    const QString code = kuerzel.trimmed();
    if (code.isEmpty() || !IstEinfacherDateiname(code)) return {};
    const QString datei = pfad::datei(FlaggenPfad, code + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return {};
    return QImage(datei, "GIF");
}

}  // namespace

void BaueSpielerChronikReport(report::Report& bericht, const SpielerChronik& chronik, const QString& vereinsText,
                              const QString& ligaName) {
    bericht.schrift = report::schrift(8);
    const double b = bericht.breite();

    report::Band& titel = bericht.seitenkopf(70);
    titel.label(0, 0, QStringLiteral("Spieler Chronik des ") + vereinsText).schrift =
        report::schrift(14, true);
    titel.label(0, 26, ligaName).schrift = report::schrift(10, true);
    titel.label(0, 44, chronik.AktuellerFilter() == SpielerChronik::AlleLigen
                           ? QStringLiteral("Spieler aus allen Ligen.")
                           : QStringLiteral("Spieler aus der ") + ligaName + QStringLiteral("."));
    titel.labelRechts(b - 300, b, 44, chronik.SortierText());
    titel.strich(62, 2);

    report::Band& koepfe = bericht.seitenkopf(40);
    // The two frames meet at x = 500: 345 - 60 + 215 on the left, 560 - 60 on the right. Whoever
    // moves LigaSpiele or GesamtSpiele must adjust 215 here and 155 in the caption below.
    koepfe.rahmen(QRectF(LigaSpiele - 60, 0, 215, 36));
    koepfe.rahmen(QRectF(GesamtSpiele - 60, 0, b - GesamtSpiele + 60, 36));
    koepfe.labelZentriert(LigaSpiele - 60, LigaSpiele + 155, 2, ligaName.left(35)).schrift.setBold(true);
    koepfe.labelZentriert(GesamtSpiele - 60, b, 2, QStringLiteral("Gesamt für Verein in allen Ligen")).schrift.setBold(true);
    const auto fett = [&koepfe](double x, const QString& text) { koepfe.label(x, 20, text).schrift.setBold(true); };
    fett(0, QStringLiteral("Nr.  Spielername"));
    fett(255, QStringLiteral("Nat."));
    fett(LigaSpiele - 55, QStringLiteral("Spiele    Tore"));
    fett(LigaZeitraum + 10, QStringLiteral("Zwischen"));
    fett(GesamtSpiele - 55, QStringLiteral("Spiele    Tore"));
    fett(GesamtZeitraum + 10, QStringLiteral("Zwischen"));

    report::Band& zeile = bericht.zeilenband(ZeilenHoehe, chronik.AnzahlZeilen());
    report::Label& nummer = zeile.labelRechts(0, 22, 3);
    report::Label& name = zeile.label(28, 3);
    report::Bild& flagge = zeile.bild(QRectF(255, 3, 21, 14), report::BildModus::Gestreckt);
    report::Label& ligaSpiele = zeile.labelRechts(LigaSpiele - 40, LigaSpiele, 3);
    report::Label& ligaTore = zeile.labelRechts(LigaTore - 30, LigaTore, 3);
    report::Label& ligaZeitraum = zeile.label(LigaZeitraum, 3);
    report::Label& gesamtSpiele = zeile.labelRechts(GesamtSpiele - 40, GesamtSpiele, 3);
    report::Label& gesamtTore = zeile.labelRechts(GesamtTore - 30, GesamtTore, 3);
    report::Label& gesamtZeitraum = zeile.label(GesamtZeitraum, 3);
    // The labels are captured by reference, so they must stay where they are in the band until
    // printing ends. Every field is set anew for each row, otherwise it would keep the text of the
    // row before.
    zeile.vorDemDruck = [&chronik, &nummer, &name, &flagge, &ligaSpiele, &ligaTore, &ligaZeitraum, &gesamtSpiele,
                         &gesamtTore, &gesamtZeitraum](report::Band&, const report::DruckKontext& k) {
        const TSpielerChronikZeile z = chronik.HoleZeile(k.zeile);
        nummer.text = QString::number(k.zeile) + QStringLiteral(".");
        name.text = SpielerChronik::AnzeigeName(z, QStringLiteral("Anzeigen")).left(70);
        flagge.bild = flaggeVon(z.Nationalitaet);
        // The first year decides, not the counts: a squad member without a game prints 0, a player
        // never in the open family prints blanks.
        const bool liga = !z.LigaErstesJahr.trimmed().isEmpty();
        ligaSpiele.text = liga ? QString::number(z.LigaSpiele) : QString();
        ligaTore.text = liga ? QString::number(z.LigaTore) : QString();
        ligaZeitraum.text = liga ? z.LigaErstesJahr + QStringLiteral(" - ") + z.LigaLetztesJahr : QString();
        gesamtSpiele.text = QString::number(z.GesamtSpiele);
        gesamtTore.text = QString::number(z.GesamtTore);
        gesamtZeitraum.text = z.ErstesJahr + QStringLiteral(" - ") + z.LetztesJahr;
    };

    SeitenfussMitSeitenzahl(bericht);
}
