#include "history/LigaSiegesserieVereinForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "history/LigaSiegesserienReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"

TLigaSiegesserieVerein::TLigaSiegesserieVerein(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("LigaSiegesserieVerein"),
                         .titel = LigaSiegesserieVerein::Fenstertitel(),
                         .ausgabeTitel = LigaSiegesserieVerein::Ausgabetitel(),
                         .hilfe = 6070,
                         .zeitplan = Zeitplan::BeiErstellung,
                         .kontext = true,
                         .kopfName = QStringLiteral("LabelLiga"),
                         .sichtbareZeilen = 16},
                        eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    auto* gruppe = new QGroupBox(QStringLiteral("Mannschaft"), this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    vereine_ = new QComboBox(gruppe);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(30);
    wappen_ = new QLabel(gruppe);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    gruppenLayout->addWidget(vereine_);
    gruppenLayout->addWidget(wappen_);
    gruppenLayout->addStretch(1);

    art_ = SerienArtGruppe(this);
    teilung_ = SerienTeilungGruppe(this);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(art_);
    wahl->addWidget(teilung_);
    Koerper()->removeWidget(Grid());
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(gruppe);
    spalte->addLayout(wahl);
    spalte->addWidget(Grid(), 0, Qt::AlignTop);
    spalte->addStretch(1);
    Koerper()->addLayout(spalte, 1);
    for (RadioGruppe* g : {art_, teilung_}) {
        connect(g, &RadioGruppe::ItemIndexGeaendert, this, [this] {
            if (verein_ != 0) NeuBerechnen();
        });
    }
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    spielInfo_ = ZusatzKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    connect(spielInfo_, &QPushButton::clicked, this, &TLigaSiegesserieVerein::SpielInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
}

void TLigaSiegesserieVerein::showEvent(QShowEvent* ereignis) {
    if (vereine_->count() == 0) FuelleVereinsliste(vereine_);
    TStatistikAnsicht::showEvent(ereignis);
}

QString TLigaSiegesserieVerein::Kopfzeile() const {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

void TLigaSiegesserieVerein::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(LigaSiegesserieVerein::KeinVereinText());
        return;
    }
    verein_ = GewaehlterVerein(vereine_->currentText());
    ZeigeWappenDerAuswahl(wappen_, verein_);
    NeuBerechnen();
}

void TLigaSiegesserieVerein::InitTabelle() {
    SetzeSpalten({QStringLiteral("Anz. Spiele"), QStringLiteral("von Saison"), QStringLiteral("von Spt."),
                  QStringLiteral("bis Saison"), QStringLiteral("bis Spt."), QStringLiteral("Spielpaarung"),
                  QStringLiteral("Ergebnis")},
                 {7, 10, 6, 10, 6, 40, 9});
    for (int spalte = 0; spalte <= 4; ++spalte) Grid()->SetKopfUmbruch(spalte, true);
    Grid()->SetRowHeights(0, 2 * fontMetrics().height() + 6);
    spielInfo_->setEnabled(false);
}

void TLigaSiegesserieVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.SetzeVereinsName(vereine_->currentText());
    if (verein_ == 0) return;
    statistik_.Berechne(verein_, art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}

void TLigaSiegesserieVerein::FuelleTabelle() {
    spielInfo_->setEnabled(false);
    if (verein_ == 0) {
        ZeigeKeineDaten(QString());
        return;
    }
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(LigaSiegesserieVerein::KeineSerienText());
        return;
    }
    ZeigeZeilen(statistik_.Zellen());
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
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

void TLigaSiegesserieVerein::SpielInfoButtonClick() {
    const TSerienSpiel* spiel = statistik_.SpielZuZeile(Grid()->Row());
    if (spiel == nullptr || !Befehlsregister().hatSpielAnsicht()) return;
    OeffneGelistetesSpiel(this, spiel->LigaExt.q(), spiel->Saison.q(), spiel->Spieltag, spiel->Spiel.Spielnummer);
}
