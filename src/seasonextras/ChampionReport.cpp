/*
 * Lays out the champions printout as a page head, one repeated row band and a page foot, and hands
 * each band a callback that fills it just before it is printed. The callbacks share one flag: the
 * head clears it, a row with a double sets it, and the foot reads it to decide on the legend icon.
 * This relies on head, rows and foot being printed in that order on each page. The row callback
 * keeps a reference to `zeilen`, so the caller's vector must outlive the printing.
 */
#include "seasonextras/ChampionReport.h"

#include <memory>

#include "platform/Report.h"
#include "platform/Symbolbilder.h"

void BaueChampionReport(report::Report& bericht, const std::vector<TChampionDruckzeile>& zeilen, int druckart,
                        const QString& ueberschrift, bool frauen) {
    bericht.setzeRaender(QMarginsF(10, 10, 10, 10));
    bericht.schrift = report::schrift(10);
    const bool breit = druckart == Druckart::Alle;
    const double spalteMeister = 300;
    // With three kinds side by side the cup column moves left, from 1100 to 1000, to make room for
    // the supercup column at 1800.
    const double spaltePokal = breit ? 1000 : 1100;
    const double spalteSupercup = 1800;
    const QImage icon = LadeBitmap(QStringLiteral("POKALKLEINWEISS")).toImage();

    QString kopf1 = QStringLiteral("Jahr    Double");
    QString kopfMeister = QStringLiteral("Meister");
    QString kopfPokal = QStringLiteral("Pokalsieger");
    QString kopfSupercup = QStringLiteral("Supercupsieger");
    double xMeister = spalteMeister, xPokal = spaltePokal, xSupercup = spalteSupercup;
    // A single kind is printed in the first name column. Its heading moves into kopfMeister, and
    // its row label gets the x position 300 in place of its own.
    switch (druckart) {
        case Druckart::Meister: kopfPokal.clear(); kopfSupercup.clear(); break;
        case Druckart::Pokalsieger: kopfMeister = kopfPokal; kopfPokal.clear(); kopfSupercup.clear(); xPokal = spalteMeister; break;
        case Druckart::Supercupsieger:
            kopf1 = QStringLiteral("Jahr");
            kopfMeister = kopfSupercup;
            kopfPokal.clear();
            kopfSupercup.clear();
            xSupercup = spalteMeister;
            break;
        case Druckart::MeisterUndPokal: kopfSupercup.clear(); break;
        default: break;
    }

    // Shared ownership keeps the flag alive in the callbacks after this function has returned.
    auto seiteHatDouble = std::make_shared<bool>(false);
    report::Band& kopf = bericht.seitenkopf(230);
    kopf.label(0, 0, ueberschrift).schrift = report::schrift(14, true);
    kopf.strich(90, 3);
    for (const auto& [x, text] : {std::pair{20.0, kopf1}, std::pair{spalteMeister, kopfMeister}, std::pair{spaltePokal, kopfPokal},
                                  std::pair{spalteSupercup, kopfSupercup}}) {
        // Headings cleared in the switch get no label.
        if (!text.isEmpty()) kopf.label(x, 140, text).schrift.setBold(true);
    }
    kopf.strich(220, 1);
    kopf.vorDemDruck = [seiteHatDouble](report::Band&, const report::DruckKontext&) { *seiteHatDouble = false; };

    report::Band& zeile = bericht.zeilenband(50, static_cast<int>(zeilen.size()));
    report::Label& jahr = zeile.label(20, 5);
    report::Bild& bild = zeile.bild(QRectF(190, 5, 40, 40));
    report::Label& meister = zeile.label(xMeister, 5);
    report::Label& pokal = zeile.label(xPokal, 5);
    report::Label& supercup = zeile.label(xSupercup, 5);
    zeile.vorDemDruck = [&zeilen, &jahr, &bild, &meister, &pokal, &supercup, icon, seiteHatDouble, druckart](
                            report::Band&, const report::DruckKontext& k) {
        // Row numbers start at 1, the vector at 0. Row 0 would wrap to a huge index, fail the size
        // check below and print as a blank row.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const TChampionDruckzeile leer;
        const TChampionDruckzeile& z = r < zeilen.size() ? zeilen[r] : leer;
        const bool doppel = z.Double == 1 && druckart != Druckart::Supercupsieger;
        // The same label and image objects serve each row, so all of them are set every time;
        // otherwise a row without a double would show the icon of the row before.
        bild.bild = doppel ? icon : QImage();
        if (doppel) *seiteHatDouble = true;
        jahr.text = z.Jahr;
        // For cup and supercup lists this label shares x = 300 with the label that carries the
        // name, so it must stay empty to avoid overprinting.
        meister.text = druckart == Druckart::Supercupsieger ? QString() : druckart == Druckart::Pokalsieger ? QString() : z.Meister;
        pokal.text = druckart == Druckart::Meister || druckart == Druckart::Supercupsieger ? QString() : z.Pokalsieger;
        supercup.text = druckart == Druckart::Supercupsieger || druckart == Druckart::Alle ? z.Supercupsieger : QString();
    };

    report::Band& fuss = bericht.seitenfuss(90);
    fuss.strich(10, 3);
    report::Bild& legendeBild = fuss.bild(QRectF(20, 35, 40, 40));
    // The men's supercup list replaces the double legend with a note. The note starts at 20
    // instead of 80, as no icon stands before it.
    const bool supercupNotiz = druckart == Druckart::Supercupsieger && !frauen;
    fuss.label(supercupNotiz ? 20 : 80, 35,
                                        supercupNotiz ? QStringLiteral("Zwischen 1997 und 2009 keine Austragung des Supercups.")
                                                      : QStringLiteral("Double (Meister und Pokalsieger)"));
    fuss.seitenzahl(bericht.breite() - 250, 35);
    fuss.vorDemDruck = [&legendeBild, icon, seiteHatDouble, supercupNotiz](report::Band&, const report::DruckKontext&) {
        legendeBild.bild = *seiteHatDouble && !supercupNotiz ? icon : QImage();
    };
}
