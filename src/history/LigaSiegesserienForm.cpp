#include "history/LigaSiegesserienForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "history/LigaSiegesserienReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"

TLigaSiegesserien::TLigaSiegesserien(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("LigaSiegesserien"),
                         .titel = LigaSiegesserien::Fenstertitel(),
                         .ausgabeTitel = LigaSiegesserien::Ausgabetitel(),
                         .hilfe = 6060,
                         .zeitplan = Zeitplan::BeiAktivierung,
                         .kontext = true,
                         .kopfName = QStringLiteral("LabelLiga"),
                         .sichtbareZeilen = 19},
                        eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    art_ = SerienArtGruppe(this);
    teilung_ = SerienTeilungGruppe(this);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(art_);
    wahl->addWidget(teilung_);
    Koerper()->removeWidget(Grid());
    auto* spalte = new QVBoxLayout;
    spalte->addLayout(wahl);
    spalte->addWidget(Grid(), 0, Qt::AlignTop);
    spalte->addStretch(1);
    Koerper()->addLayout(spalte, 1);
    for (RadioGruppe* gruppe : {art_, teilung_}) {
        connect(gruppe, &RadioGruppe::ItemIndexGeaendert, this, [this] { NeuBerechnen(); });
    }
    spielInfo_ = ZusatzKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    connect(spielInfo_, &QPushButton::clicked, this, &TLigaSiegesserien::SpielInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
}

QString TLigaSiegesserien::Kopfzeile() const {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

void TLigaSiegesserien::InitTabelle() {
    SetzeSpalten({QStringLiteral("Mannschaft"), QStringLiteral("Anz. Spiele"), QStringLiteral("von Saison"),
                  QStringLiteral("von Spt."), QStringLiteral("bis Saison"), QStringLiteral("bis Spt."),
                  QStringLiteral("Spielpaarung"), QStringLiteral("Ergebnis")},
                 {20, 7, 10, 6, 10, 6, 40, 9});
    // The captions of the narrow columns take two lines.
    for (int spalte = 1; spalte <= 5; ++spalte) Grid()->SetKopfUmbruch(spalte, true);
    Grid()->SetRowHeights(0, 2 * fontMetrics().height() + 6);
    spielInfo_->setEnabled(false);
}

void TLigaSiegesserien::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.Berechne(art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}

void TLigaSiegesserien::FuelleTabelle() {
    if (statistik_.Zeilenanzahl() == 0) {
        spielInfo_->setEnabled(false);
        ZeigeKeineDaten(LigaSiegesserien::KeineSerienText());
        return;
    }
    ZeigeZeilen(statistik_.Zellen());
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
}

std::optional<int> TLigaSiegesserien::Seitenanzahl() const {
    return AnzahlSeiten(statistik_.Zeilenanzahl() + 1, 27, 27);
}

std::unique_ptr<report::Report> TLigaSiegesserien::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSiegesserienReport(*bericht, statistik_,
                               {.zeilen = statistik_.Zeilenanzahl(),
                                .modus = art_->ItemIndex(),
                                .teilung = teilung_->ItemIndex(),
                                .ligaName = KopfLabel()->text(),
                                .vereinsName = {}});
    return bericht;
}

void TLigaSiegesserien::SpielInfoButtonClick() {
    const TSerienSpiel* spiel = statistik_.SpielZuZeile(Grid()->Row());
    if (spiel == nullptr || !Befehlsregister().hatSpielAnsicht()) return;
    OeffneGelistetesSpiel(this, spiel->LigaExt.q(), spiel->Saison.q(), spiel->Spieltag, spiel->Spiel.Spielnummer);
}
