#include "history/LigaHoechstenSiegeVereinForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "history/LigaSiegeNiederlagenReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"

TLigaHoechstenSiegeVerein::TLigaHoechstenSiegeVerein(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("LigaHoechstenSiegeVerein"),
                         .titel = LigaHoechstenSiege::VereinFenstertitel(),
                         .ausgabeTitel = LigaHoechstenSiege::Ausgabetitel(true, SiegeModus::Siege),
                         .hilfe = 6030,
                         .zeitplan = Zeitplan::BeiErstellung,
                         .kontext = true,
                         .kopfName = QStringLiteral("LabelLiga"),
                         .sichtbareZeilen = SichtbareZeilen},
                        eltern) {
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

    art_ = new RadioGruppe(QString(), this);
    art_->setObjectName(QStringLiteral("RadioGroup1"));
    art_->fuegeHinzu(LigaHoechstenSiege::ModusText(SiegeModus::Siege), QStringLiteral("RadioGroup1Item0"));
    art_->fuegeHinzu(LigaHoechstenSiege::ModusText(SiegeModus::Niederlagen), QStringLiteral("RadioGroup1Item1"));
    art_->SetItemIndex(SiegeModus::Siege);

    Koerper()->removeWidget(Grid());
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(gruppe);
    spalte->addWidget(art_);
    spalte->addWidget(Grid(), 0, Qt::AlignTop);
    spalte->addStretch(1);
    Koerper()->addLayout(spalte, 1);
    connect(art_, &RadioGruppe::ItemIndexGeaendert, this, [this] {
        SetzeAusgabeTitel(LigaHoechstenSiege::Ausgabetitel(true, art_->ItemIndex()));
        if (verein_ != 0) NeuBerechnen();
    });
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    spielInfo_ = ZusatzKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    connect(spielInfo_, &QPushButton::clicked, this, &TLigaHoechstenSiegeVerein::SpielInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
}

void TLigaHoechstenSiegeVerein::showEvent(QShowEvent* ereignis) {
    if (vereine_->count() == 0) FuelleVereinsliste(vereine_);
    TStatistikAnsicht::showEvent(ereignis);
}

QString TLigaHoechstenSiegeVerein::Kopfzeile() const {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

void TLigaHoechstenSiegeVerein::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(LigaHoechstenSiege::KeinVereinText());
        return;
    }
    verein_ = GewaehlterVerein(vereine_->currentText());
    ZeigeWappenDerAuswahl(wappen_, verein_);
    NeuBerechnen();
}

void TLigaHoechstenSiegeVerein::InitTabelle() {
    SetzeSpalten(LigaHoechstenSiege::Spaltentitel(), {9, 50, 9});
    spielInfo_->setEnabled(false);
}

void TLigaHoechstenSiegeVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.SetzeVereinsName(vereine_->currentText());
    if (verein_ == 0) return;
    statistik_.BerechneVerein(verein_, art_->ItemIndex(), fortschritt);
    statistik_.SortiereSiege(SichtbareZeilen);
    statistik_.Kuerze(SichtbareZeilen);
}

void TLigaHoechstenSiegeVerein::FuelleTabelle() {
    spielInfo_->setEnabled(false);
    if (verein_ == 0 || statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(QString());
        return;
    }
    std::vector<QStringList> zellen;
    for (int k = 1; k <= statistik_.Zeilenanzahl(); ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeZeilen(zellen);
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
}

std::unique_ptr<report::Report> TLigaHoechstenSiegeVerein::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaSiegeNiederlagenReport(*bericht, statistik_, statistik_.Zeilenanzahl());
    return bericht;
}

void TLigaHoechstenSiegeVerein::SpielInfoButtonClick() {
    const int k = Grid()->Row();
    if (k < 1 || k > statistik_.Zeilenanzahl() || !Befehlsregister().hatSpielAnsicht()) return;
    const THoechsterSieg& z = statistik_.HoleZeile(k);
    OeffneGelistetesSpiel(this, z.LigaExt.q(), z.Saison.q(), z.Spieltag, z.SpielNummer);
}
