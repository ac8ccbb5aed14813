#include "history/LigaSiegesserieVereinForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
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
    auto* gruppe = new QGroupBox(QStringLiteral("Mannschaft"), this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    auto* vereine = new QComboBox(gruppe);
    vereine->setObjectName(QStringLiteral("ComboBox1"));
    vereine->setMinimumContentsLength(30);
    auto* wappen = new QLabel(gruppe);
    wappen->setObjectName(QStringLiteral("WappenImage"));
    wappen->hide();
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    gruppenLayout->addWidget(vereine);
    gruppenLayout->addWidget(wappen);
    gruppenLayout->addStretch(1);

    UeberGrid(gruppe);
    SerienWahlAnfuegen(true);
    WaehleVereinIn(vereine, wappen, RekordVereinsWahl(LigaSiegesserieVerein::KeinVereinText()));
    SpielInfoAnfuegen();
}

void TLigaSiegesserieVerein::InitTabelle() { SetzeSerienSpalten({}, {}); }

void TLigaSiegesserieVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.SetzeVereinsName(VereinsText());
    if (verein_ == 0) return;
    statistik_.Berechne(verein_, art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}
