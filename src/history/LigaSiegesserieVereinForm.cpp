/*
 * Ties the streak computation for one club to the shared streak window: the constructor adds the
 * controls, and each computation passes their current state to statistik_.
 */
#include "history/LigaSiegesserieVereinForm.h"

#include <QGroupBox>
#include <QLabel>

TLigaSiegesserieVerein::TLigaSiegesserieVerein(QWidget* eltern)
    : TSerienAnsicht({.objektName = QStringLiteral("LigaSiegesserieVerein"),
                      .titel = LigaSiegesserieVerein::Fenstertitel(),
                      .ausgabeTitel = LigaSiegesserieVerein::Ausgabetitel(),
                      .hilfe = 6070,
                      .zeitplan = Zeitplan::BeiErstellung,
                      .sichtbareZeilen = 16},
                     eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    auto* gruppe = VereinsGruppe(RekordVereinsWahl(LigaSiegesserieVerein::KeinVereinText()));

    UeberGrid(gruppe);
    SerienWahlAnfuegen(true);
    SpielInfoAnfuegen();
}

void TLigaSiegesserieVerein::InitTabelle() { SetzeSerienSpalten({}, {}); }

void TLigaSiegesserieVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    // Both texts are handed over before the check, so they are current even while no club is
    // chosen (verein_ is 0).
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.SetzeVereinsName(VereinsText());
    if (verein_ == 0) return;
    // The item indexes serve directly as mode and division, so the order of the items must match
    // the SerienModus values.
    statistik_.Berechne(verein_, art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}
