/*
 * Lays out a printable list of the players held in a NationalitaetenDetail. The builder creates
 * the bands once and fixes the positions of their parts; number, name, club and flag of a line are
 * filled in only while printing, by the callback on the line band.
 */
#include "players/SpielerNationalitaetenReport.h"

#include <QFileInfo>
#include <QImage>

#include "core/BildLookups.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "platform/Report.h"
#include "players/NationalitaetenStatistik.h"
#include "players/NationalitaetenUeberblickReport.h"

QString SpielerNationalitaetenTitel(const NationalitaetenDetail& detail) {
    if (detail.Land().trimmed().isEmpty()) return QStringLiteral("Überblick der Spieler ohne zugewiesener Nationalität.");
    return QStringLiteral("Überblick der Spieler aus ") + detail.Land();
}

void BaueSpielerNationalitaetenReport(report::Report& bericht, const NationalitaetenDetail& detail) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(62);
    const QString liga = NationenUeberblickLigaZeile(detail.Modus() == NationalitaetenStatistik::Saison ? 1 : 2);
    kopf.label(0, 0, liga).schrift = report::schrift(14, true);
    kopf.label(0, 28, SpielerNationalitaetenTitel(detail)).schrift = report::schrift(12, true);
    kopf.strich(54, 2);

    report::Band& titel = bericht.band(34);
    titel.rahmen(QRectF(0, 4, b, 24));
    titel.label(8, 8, QStringLiteral("Nr. Spieler ")).schrift.setBold(true);
    titel.label(360, 8, QStringLiteral("Nation   Verein")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(22, detail.Zeilenanzahl());
    zeile.kopfzeile = &titel;
    report::Label& nummer = zeile.labelRechts(0, 34, 3);
    report::Label& name = zeile.label(40, 3);
    report::Bild& flagge = zeile.bild(QRectF(366, 2, 23, 15), report::BildModus::Gestreckt);
    report::Label& verein = zeile.label(420, 3);
    // One set of labels serves all the lines, so each call has to set all four parts. `detail` and
    // the labels are captured by reference and must still exist when the report is printed.
    zeile.vorDemDruck = [&detail, &nummer, &name, &flagge, &verein](report::Band&, const report::DruckKontext& k) {
        nummer.text = QString::number(k.zeile) + QStringLiteral(".");
        name.text = detail.AnzeigeName(k.zeile);
        verein.text = detail.Verein(k.zeile);
        const QString code = detail.HoleZeile(k.zeile).Nationalitaet1.q().trimmed();
        const QString datei = FlaggenPfad + code + QStringLiteral(".gif");
        // The code becomes part of a path, hence the test for a plain file name. Without code or
        // picture an empty image is set; otherwise the flag of the line before would stay.
        const bool da = !code.isEmpty() && IstEinfacherDateiname(code) && QFileInfo(datei).isFile();
        flagge.bild = da ? QImage(datei) : QImage();
    };

    report::Band& fuss = bericht.seitenfuss(30);
    fuss.strich(4, 1);
    fuss.seitenzahl(b - 80, 10);
}
