/*
 * Connects the list of one club's highest wins or defeats to the shared record window. The club
 * choice sets verein_ and the radio group the mode; BerechneStatistik reads both and fills
 * statistik_, from which the grid and the printout are made. While verein_ is 0 no club is chosen
 * and nothing is calculated.
 */
#include "history/LigaHoechstenSiegeVereinForm.h"

#include <QGroupBox>

#include "history/LigaSiegeNiederlagenReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"

TLigaHoechstenSiegeVerein::TLigaHoechstenSiegeVerein(QWidget* eltern)
    : TRekordAnsichtMit({.objektName = QStringLiteral("LigaHoechstenSiegeVerein"),
                         .titel = LigaHoechstenSiege::VereinFenstertitel(),
                         .ausgabeTitel = LigaHoechstenSiege::Ausgabetitel(true, SiegeModus::Siege),
                         .hilfe = 6030,
                         .zeitplan = Zeitplan::BeiErstellung,
                         .sichtbareZeilen = SichtbareZeilen},
                        eltern) {
    auto* gruppe = VereinsGruppe(RekordVereinsWahl(LigaHoechstenSiege::KeinVereinText()));

    art_ = new RadioGruppe(QString(), this);
    art_->setObjectName(QStringLiteral("RadioGroup1"));
    art_->fuegeHinzu(LigaHoechstenSiege::ModusText(SiegeModus::Siege), QStringLiteral("RadioGroup1Item0"));
    art_->fuegeHinzu(LigaHoechstenSiege::ModusText(SiegeModus::Niederlagen), QStringLiteral("RadioGroup1Item1"));
    // The items were added in the order of the SiegeModus values, so ItemIndex() serves directly
    // as the mode. Selecting before the connect below keeps this first choice from triggering the
    // handler.
    art_->SetItemIndex(SiegeModus::Siege);

    UeberGrid(gruppe);
    UeberGrid(art_);
    connect(art_, &RadioGruppe::ItemIndexGeaendert, this, [this] {
        SetzeAusgabeTitel(LigaHoechstenSiege::Ausgabetitel(true, art_->ItemIndex()));
        // The output title changes with each choice, but without a club there is nothing to
        // recalculate.
        if (verein_ != 0) NeuBerechnen();
    });
    SpielInfoAnfuegen();
}

void TLigaHoechstenSiegeVerein::InitTabelle() {
    SetzeSpalten(LigaHoechstenSiege::Spaltentitel(), {9, 50, 9});
    SperreSpielInfo();
}

void TLigaHoechstenSiegeVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.SetzeVereinsName(VereinsText());
    // Leaves the rows in statistik_ untouched, which is why FuelleTabelle tests verein_ too and
    // shows an empty list.
    if (verein_ == 0) return;
    statistik_.BerechneVerein(verein_, art_->ItemIndex(), fortschritt);
    statistik_.SortiereSiege(SichtbareZeilen);
    statistik_.Kuerze(SichtbareZeilen);
}

void TLigaHoechstenSiegeVerein::FuelleTabelle() {
    ZeigeSpiele(verein_ == 0 ? std::vector<QStringList>{} : ZellenVon(statistik_), QString());
}

std::unique_ptr<report::Report> TLigaHoechstenSiegeVerein::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueLigaSiegeNiederlagenReport, statistik_,
                       statistik_.Zeilenanzahl());
}
