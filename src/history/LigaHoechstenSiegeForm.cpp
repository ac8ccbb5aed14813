/*
 * Connects the league-wide list of highest wins to the shared record window. The constructor hands
 * its settings to the base class, and the overrides supply columns, calculation, grid rows and
 * printout. Grid and printout both read statistik_, so BerechneStatistik has to fill it before
 * either is of use.
 */
#include "history/LigaHoechstenSiegeForm.h"

#include "history/LigaSiegeNiederlagenReport.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"

TLigaHoechstenSiege::TLigaHoechstenSiege(QWidget* eltern)
    : TRekordAnsichtMit({.objektName = QStringLiteral("LigaHoechstenSiege"),
                         .titel = LigaHoechstenSiege::Fenstertitel(),
                         .ausgabeTitel = LigaHoechstenSiege::Ausgabetitel(false, SiegeModus::Siege),
                         .hilfe = 6020,
                         .zeitplan = Zeitplan::Verzoegert,
                         .sichtbareZeilen = SichtbareZeilen,
                         .warteText = LigaHoechstenSiege::WarteText(),
                         .timerIntervall = 100},
                        eltern) {
    SpielInfoAnfuegen();
}

void TLigaHoechstenSiege::InitTabelle() {
    SetzeSpalten(LigaHoechstenSiege::Spaltentitel(), {9, 50, 9});
    SperreSpielInfo();
}

void TLigaHoechstenSiege::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.BerechneLiga(fortschritt);
    // Sorting already drops the rows beyond the cut; Kuerze must still follow with the same limit,
    // because it gives the clubs their numbers for each row's season.
    statistik_.SortiereSiege(SichtbareZeilen);
    statistik_.Kuerze(SichtbareZeilen);
}

void TLigaHoechstenSiege::FuelleTabelle() {
    // Without any decisive match the waiting text gives way to a plain answer.
    ZeigeSpiele(ZellenVon(statistik_), LigaHoechstenSiege::KeineSiegeText());
}

std::unique_ptr<report::Report> TLigaHoechstenSiege::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueLigaSiegeNiederlagenReport, statistik_,
                       statistik_.Zeilenanzahl());
}
