/*
 * Connects the ranking source statistik_ to the window base, whose hooks overridden here compute
 * the list, lay out and fill the grid and build the printout. Column caption and printout both
 * take the mode from statistik_, so SetzeModus has to run before the base calls these hooks.
 */
#include "history/LigaRecordSpielerToreForm.h"

#include "history/LigaRecordSpielerToreReport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"

namespace {

// A mode other than RekordModus::Tore gets the page of the games list.
int HilfeKontext(std::uint8_t modus) { return modus == RekordModus::Tore ? 6400 : 6390; }

}  // namespace

TLigaRecordSpielerTore::TLigaRecordSpielerTore(QWidget* eltern)
    : TAllzeitAnsichtMit({.objektName = QStringLiteral("LigaRecordSpielerTore"),
                          .titel = LigaRecordSpielerTore::Fenstertitel(RekordModus::Spiele),
                          .ausgabeTitel = LigaRecordSpielerTore::Ausgabetitel(RekordModus::Spiele),
                          .hilfe = HilfeKontext(RekordModus::Spiele),
                          .zeitplan = Zeitplan::BeiAktivierung,
                          .kopf = Kopf::Liga,
                          .sichtbareZeilen = 19,
                          .nachDruckFest = true},
                         eltern, QStringLiteral("&S. Historie"), true) {}

// Leaves the window caption alone: without a call of SetzeTitel it stays the one the constructor
// gave for RekordModus::Spiele.
void TLigaRecordSpielerTore::SetzeModus(std::uint8_t modus) {
    statistik_.SetzeModus(modus);
    SetzeAusgabeTitel(LigaRecordSpielerTore::Ausgabetitel(modus));
    SetzeHilfe(HilfeKontext(modus));
}

void TLigaRecordSpielerTore::InitTabelle() {
    // Captions and widths pair up by position, five of each. The third caption depends on the mode
    // at this moment.
    SetzeSpalten({QStringLiteral(" "), QStringLiteral("Name"), LigaRecordSpielerTore::Wertspalte(statistik_.Modus()),
                  QStringLiteral("Letzter Verein"), QStringLiteral(" ")},
                 {6, 34, 7, 28, 2});
    Grid()->SetSpaltenAusrichtung(0, Qt::AlignRight | Qt::AlignVCenter);
    Grid()->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaRecordSpielerTore::BerechneStatistik(const Fortschritt&) { statistik_.BerechneStatistik(); }

void TLigaRecordSpielerTore::FuelleTabelle() { ZeigeListeOderLeer(QString(), 4); }

std::unique_ptr<report::Report> TLigaRecordSpielerTore::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, [this](report::Report& bericht) {
        // The report's row callbacks keep a reference to statistik_, so this window must live
        // until the report is done.
        BaueLigaRecordSpielerToreReport(bericht, statistik_, statistik_.Modus());
    });
}
