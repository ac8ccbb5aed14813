/*
 * Connects the rulings logic to the shared statistics window: the constructor hands the base class
 * its settings, and the overrides supply columns, computation, display and printout. Rows travel
 * from the season files into statistik_, are put in order there and only then shown in the grid.
 * The printout reads the same statistik_, so it follows the order last chosen in the window.
 */
#include "history/LigaSportgerichtsurteileForm.h"

#include <QLabel>

#include "history/LigaSportgerichtsurteileReport.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"

TLigaSportsgerichtsurteile::TLigaSportsgerichtsurteile(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("LigaSportsgerichtsurteile"),
                            .titel = LigaSportgerichtsurteile::Fenstertitel(),
                            .ausgabeTitel = LigaSportgerichtsurteile::Ausgabetitel(),
                            .hilfe = 6080,
                            .zeitplan = Zeitplan::BeiErstellung,
                            .kontext = true,
                            .kopf = Kopf::Liga,
                            .sichtbareZeilen = 18,
                            .sortierung = LigaSportgerichtsurteile::Sortierungen()},
                           eltern) {
    Sortierung()->setObjectName(QStringLiteral("RadioGroupSort"));
    Sortierung()->setTitle(QStringLiteral("Sortiert nach...."));
}

void TLigaSportsgerichtsurteile::InitTabelle() {
    // Widths pair with captions by position, so a new column needs a width here, and the fixed
    // column numbers below and in FuelleTabelle shift with it.
    SetzeSpalten(LigaSportgerichtsurteile::Spaltentitel(), {9, 20, 8, 40, 11, 8, 6, 6, 7, 6});
    // The captions of the narrow columns take two lines.
    ZweizeiligeKoepfe(4, 9);
    Grid()->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaSportsgerichtsurteile::BerechneStatistik(const Fortschritt& fortschritt) {
    // The printout takes its heading from statistik_, not from the window, so the name is handed
    // over with each computation.
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.LadeUrteile(fortschritt);
}

void TLigaSportsgerichtsurteile::FuelleTabelle() {
    // The choice's index matches UrteilSortierung: 0 orders by season, 1 by kind of ruling.
    statistik_.Sortiere(Sortierung()->ItemIndex());
    ZeigeZeilenVon(statistik_);
    if (statistik_.Zeilenanzahl() == 0) return;
    // Long kinds, pairings and texts of a ruling widen their columns.
    Grid()->SpalteNachInhalt(1, 27);
    Grid()->SpalteNachInhalt(3, 66);
}

std::unique_ptr<report::Report> TLigaSportsgerichtsurteile::ErstelleReport() {
    // The row count is fixed here, but the cell texts are fetched during printing, so the rows
    // must not change in between.
    return report::neu(QPageLayout::Landscape, report::Einheit::ZehntelMm, BaueLigaSportgerichtsurteileReport,
                       statistik_, statistik_.Zeilenanzahl());
}
