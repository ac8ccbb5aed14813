/*
 * Lays out a printable list of nations with flag, name, count and share, under a title chosen by
 * the source number. The bands are built once; while printing, the row band asks the caller's
 * function for each row's data and refills the same few elements. Those elements must therefore
 * stay in place in the report until printing ends.
 */
#include "players/NationalitaetenUeberblickReport.h"

#include <QFileInfo>
#include <QImage>
#include <memory>

#include "core/BildLookups.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "platform/Report.h"

namespace {

QImage NationenFlagge(const TNationenZeile& z) {
    const QString code = z.Kuerzel.trimmed();
    // A row without a nation code, or a code that isn't a plain file name and so must not enter
    // the path, gives a null image, which the row callback shows as no flag.
    if (z.Art != 'A' || code.isEmpty() || !IstEinfacherDateiname(code)) return {};
    const QString datei = FlaggenPfad + code + QStringLiteral(".gif");
    if (!QFileInfo(datei).isFile()) return {};
    return QImage(datei);
}

}  // namespace

QString NationenUeberblickTitel(std::uint8_t quelle) {
    switch (quelle) {
        case 1: return QStringLiteral("Saison Ausländer Statistik");
        case 2: return QStringLiteral("Liga Ausländer Statistik");
        default: return QStringLiteral("Überblick der Trainer Nationalitäten");
    }
}

QString NationenUeberblickLigaZeile(std::uint8_t quelle) {
    const QString liga = LigaControl.LigaName.q().trimmed();
    return quelle == 1 ? LigaMitSaison(liga, LigaControl.Saison.q().trimmed()) : liga;
}

void BaueNationalitaetenUeberblickReport(report::Report& bericht, std::uint8_t quelle, int zeilen,
                                         NationenZeilenGeber holeZeile) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();

    report::Band& kopf = bericht.seitenkopf(62);
    kopf.label(0, 0, NationenUeberblickLigaZeile(quelle)).schrift = report::schrift(14, true);
    kopf.label(0, 28, NationenUeberblickTitel(quelle)).schrift = report::schrift(12, true);
    kopf.strich(54, 2);

    report::Band& titel = bericht.band(34);
    titel.rahmen(QRectF(80, 4, b - 160, 24));
    titel.label(150, 8, QStringLiteral("Nation")).schrift.setBold(true);
    titel.label(420, 8, QStringLiteral("Anzahl")).schrift.setBold(true);
    titel.label(520, 8, QStringLiteral("Prozent")).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(28, zeilen);
    zeile.kopfzeile = &titel;
    // The frame leaves a margin of 2 on each side of the picture: 39 by 25 against 35 by 21.
    report::Rahmen& rahmen = zeile.rahmen(QRectF(96, 2, 39, 27 - 2));
    report::Bild& flagge = zeile.bild(QRectF(98, 4, 35, 21), report::BildModus::Gestreckt);
    report::Label& land = zeile.label(150, 6);
    report::Label& anzahl = zeile.labelRechts(400, 466, 6);
    report::Label& anteil = zeile.labelRechts(480, 580, 6);
    // The callback outlives this function, so it owns holeZeile, while the references point at
    // elements held by the report.
    zeile.vorDemDruck = [holeZeile = std::move(holeZeile), &rahmen, &flagge, &land, &anzahl, &anteil](
                            report::Band&, const report::DruckKontext& k) {
        const TNationenZeile z = holeZeile(k.zeile);
        land.text = z.Name;
        anzahl.text = QString::number(z.Anzahl);
        anteil.text = NationenAnteilText(z.Anteil) + QStringLiteral("%");
        flagge.bild = NationenFlagge(z);
        // Set for every row, since the frame would otherwise keep the state of the row before.
        rahmen.sichtbar = !flagge.bild.isNull();
    };

    report::Band& fuss = bericht.seitenfuss(30);
    fuss.strich(4, 1);
    fuss.seitenzahl(b - 80, 10);
}
