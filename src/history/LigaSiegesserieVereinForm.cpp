#include "history/LigaSiegesserieVereinForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "core/TextRoutinen.h"
#include "history/LigaSiegesserienReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"

TLigaSiegesserieVerein::TLigaSiegesserieVerein(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("LigaSiegesserieVerein"),
                            .titel = LigaSiegesserieVerein::Fenstertitel(),
                            .ausgabeTitel = LigaSiegesserieVerein::Ausgabetitel(),
                            .hilfe = 6070,
                            .zeitplan = Zeitplan::BeiErstellung,
                            .sichtbareZeilen = 16},
                           eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    auto* gruppe = new QGroupBox(QStringLiteral("Mannschaft"), this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    vereine_ = new QComboBox(gruppe);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(30);
    auto* wappen = new QLabel(gruppe);
    wappen->setObjectName(QStringLiteral("WappenImage"));
    wappen->hide();
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    gruppenLayout->addWidget(vereine_);
    gruppenLayout->addWidget(wappen);
    gruppenLayout->addStretch(1);

    art_ = SerienArtGruppe(this);
    teilung_ = SerienTeilungGruppe(this);
    UeberGrid(gruppe);
    UeberGrid(SerienWahl(art_, teilung_));
    for (RadioGruppe* g : {art_, teilung_}) {
        connect(g, &RadioGruppe::ItemIndexGeaendert, this, [this] {
            if (verein_ != 0) NeuBerechnen();
        });
    }
    WaehleVereinIn(vereine_, wappen, LigaSiegesserieVerein::KeinVereinText());
    SpielInfoAnfuegen();
}

void TLigaSiegesserieVerein::InitTabelle() {
    SetzeSpalten({QStringLiteral("Anz. Spiele"), QStringLiteral("von Saison"), QStringLiteral("von Spt."),
                  QStringLiteral("bis Saison"), QStringLiteral("bis Spt."), QStringLiteral("Spielpaarung"),
                  QStringLiteral("Ergebnis")},
                 {7, 10, 6, 10, 6, 40, 9});
    ZweizeiligeKoepfe(0, 4);
    SperreSpielInfo();
}

void TLigaSiegesserieVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.SetzeVereinsName(vereine_->currentText());
    if (verein_ == 0) return;
    statistik_.Berechne(verein_, art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}

void TLigaSiegesserieVerein::FuelleTabelle() {
    if (verein_ == 0) ZeigeSpiele({}, QString());
    else ZeigeSpiele(statistik_.Zellen(), LigaSiegesserieVerein::KeineSerienText());
}

std::optional<int> TLigaSiegesserieVerein::Seitenanzahl() const {
    return AnzahlSeiten(statistik_.Zeilenanzahl() + 1, 22, 22);
}

std::unique_ptr<report::Report> TLigaSiegesserieVerein::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSiegesserienReport(*bericht, statistik_,
                               {.zeilen = statistik_.Zeilenanzahl(),
                                .modus = art_->ItemIndex(),
                                .teilung = teilung_->ItemIndex(),
                                .ligaName = KopfLabel()->text(),
                                .vereinsName = vereine_->currentText()});
    return bericht;
}

std::optional<TGelistetesSpiel> TLigaSiegesserieVerein::SpielDerZeile(int zeile) const {
    return statistik_.Spiel(zeile);
}
