/*
 * Sets up the league-wide streak window on the shared TSerienAnsicht base and passes its choices
 * to statistik_, which computes the streaks.
 */
#include "history/LigaSiegesserienForm.h"

TLigaSiegesserien::TLigaSiegesserien(QWidget* eltern)
    : TSerienAnsicht({.objektName = QStringLiteral("LigaSiegesserien"),
                      .titel = LigaSiegesserien::Fenstertitel(),
                      .ausgabeTitel = LigaSiegesserien::Ausgabetitel(),
                      .hilfe = 6060,
                      .zeitplan = Zeitplan::BeiAktivierung,
                      .sichtbareZeilen = 19},
                     eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    SerienWahlAnfuegen(false);
    SpielInfoAnfuegen();
}

// The club is the one column handed over here.
void TLigaSiegesserien::InitTabelle() { SetzeSerienSpalten({QStringLiteral("Mannschaft")}, {20}); }

void TLigaSiegesserien::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    // The button indices go on unchanged, so their order must match SerienModus: 0 wins, 1
    // defeats.
    statistik_.Berechne(art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}
