#include "clubs/LigaSaisongrafikForm.h"

#include <QChart>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/LigaKopf.h"
#include "core/Cp1252.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "platform/GrafikAnsicht.h"
#include "shell/SelectDrucken4Form.h"
#include "platform/Hilfe.h"

namespace {
constexpr int LegendenSlots = 7;
}

TLigaSaisongrafik::TLigaSaisongrafik(const std::vector<TVereinsSaisonZeile>& zeilen, QWidget* eltern)
    : QDialog(eltern), zeilen_(zeilen) {
    setObjectName(QStringLiteral("LigaSaisongrafik"));
    setWindowTitle(QStringLiteral("Liga Saisongrafik"));
    Knopfleiste::hilfeTaste(this, hilfe::LigaSaisongrafik);

    const auto [liga, flagge] = BaueLigaKopf(this, QStringLiteral("LigaLabel"), QStringLiteral("FlaggenImage"));

    box_ = new QGroupBox(this);
    box_->setObjectName(QStringLiteral("ChartBox"));
    titel_ = new QLabel(box_);
    titel_->setObjectName(QStringLiteral("TitelLabel"));
    titel_->setAlignment(Qt::AlignCenter);
    QFont titelSchrift = titel_->font();
    titelSchrift.setBold(true);
    titel_->setFont(titelSchrift);
    auto* legende = new QWidget(box_);
    legende->setObjectName(QStringLiteral("LegendenPanel"));
    auto* legendenLayout = new QHBoxLayout(legende);
    legendenLayout->setContentsMargins(0, 0, 0, 0);
    legendenLayout->addStretch(1);
    for (int k = 1; k <= LegendenSlots; ++k) {
        auto* bild = new QLabel(legende);
        bild->setObjectName(QStringLiteral("LegendenBild%1").arg(k));
        auto* text = new QLabel(legende);
        text->setObjectName(QStringLiteral("LegendenText%1").arg(k));
        QFont klein = text->font();
        klein.setPointSizeF(std::max(7.0, klein.pointSizeF() * 0.8));
        text->setFont(klein);
        bild->hide();
        text->hide();
        legendenLayout->addWidget(bild);
        legendenLayout->addWidget(text);
        legendenSlots_.emplace_back(bild, text);
    }
    legendenLayout->addStretch(1);
    chart_ = new GrafikAnsicht(box_);
    chart_->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 22);
    auto* boxLayout = new QVBoxLayout(box_);
    boxLayout->addWidget(titel_);
    boxLayout->addWidget(legende);
    boxLayout->addWidget(chart_, 1);

    auto* knoepfe = new Knopfleiste(this);
    vorige_ = knoepfe->knopf(QStringLiteral("&V. Seite"), QStringLiteral("VorigeSeiteButton"));
    naechste_ = knoepfe->knopf(QStringLiteral("&N. Seite"), QStringLiteral("NaechsteSeiteButton"));
    QPushButton* drucken = knoepfe->knopf(QStringLiteral("Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {vorige_, naechste_, drucken, zurueck}) k->setAutoDefault(false);
    vorige_->setEnabled(false);
    connect(vorige_, &QPushButton::clicked, this, &TLigaSaisongrafik::VorigeSeiteButtonClick);
    connect(naechste_, &QPushButton::clicked, this, &TLigaSaisongrafik::NaechsteSeiteButtonClick);
    connect(drucken, &QPushButton::clicked, this, &TLigaSaisongrafik::DruckenButtonClick);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(liga);
    kopf->addStretch(1);
    kopf->addWidget(flagge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(box_, 1);
    layout->addWidget(knoepfe);

    const QString stamm = cp1252::zuQString(LigaNameVonExt(LigaControl.StammExt.sv()));
    ansicht_.EigeneLiga = EigeneLigaTitel(LigaControl.LigaName.q(), stamm, LigaControl.LigaExt == LigaControl.StammExt);
}

int TLigaSaisongrafik::Seiten() const {
    const int n = static_cast<int>(grafik_.Saisons.size());
    return std::max(1, (n + SaisonsJeSeite - 1) / SaisonsJeSeite);
}

void TLigaSaisongrafik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TLigaSaisongrafik::FormActivate() {
    grafik_ = BerechneEbenen(zeilen_, LigaControl.Saison.size() == 4, LigaControl.LigaName.q(), vereinsName_);
    ansicht_.Achsen = SetzeAchsenTexte(grafik_);
    ansicht_.Titel = LigaGrafikTitel(vereinsName_);
    titel_->setText(ansicht_.Titel);
    legende_.clear();
    ZeichneGrafik(grafik_, 0, static_cast<int>(grafik_.Saisons.size()) - 1, ansicht_.EigeneLiga, legende_);
    ZeigeLegende();
    seite_ = 0;
    ZeichneSeite();
}

void TLigaSaisongrafik::ZeichneSeite() {
    const int von = seite_ * SaisonsJeSeite;
    std::vector<TLegendenEintrag> unbenutzt;
    auto* chart = new QChart;
    FuelleLigaGrafik(*chart, grafik_, ZeichneGrafik(grafik_, von, von + SaisonsJeSeite - 1, ansicht_.EigeneLiga, unbenutzt),
                     ansicht_);
    chart_->ZeigeGrafik(chart);
    vorige_->setEnabled(seite_ > 0);
    naechste_->setEnabled(seite_ + 1 < Seiten());
}

void TLigaSaisongrafik::ZeigeLegende() {
    for (std::size_t k = 0; k < legendenSlots_.size(); ++k) {
        auto [bild, text] = legendenSlots_[k];
        const bool da = k < legende_.size();
        bild->setVisible(da);
        text->setVisible(da);
        if (!da) continue;
        bild->setPixmap(LadeBitmap(legende_[k].Bitmap));
        text->setText(legende_[k].Text);
    }
}

void TLigaSaisongrafik::NaechsteSeiteButtonClick() {
    if (seite_ + 1 >= Seiten()) return;
    ++seite_;
    ZeichneSeite();
}

void TLigaSaisongrafik::VorigeSeiteButtonClick() {
    if (seite_ == 0) return;
    --seite_;
    ZeichneSeite();
}

void TLigaSaisongrafik::DruckenButtonClick() {
    TSelectDrucken4 auswahl(this);
    auswahl.setWindowTitle(QStringLiteral("Liga Saisongrafik drucken"));
    auswahl.SortModus = 2;
    auswahl.SaisonsProSeite = SaisonsJeSeite;
    QStringList saisons;
    for (const TGrafikSaison& s : grafik_.Saisons) saisons << s.Saison;
    auswahl.SetzeSaisons(saisons);
    if (auswahl.exec() != QDialog::Accepted) return;
    const int von = static_cast<int>(saisons.indexOf(auswahl.ErsteSaison));
    const int bis = static_cast<int>(saisons.indexOf(auswahl.LetzteSaison));
    if (von < 0 || bis < von) return;
    report::Report bericht(QPageLayout::Landscape);
    BaueLigaGrafikReport(bericht, grafik_, von, bis, ansicht_, LigaControl.LigaName.q(), legende_);
    bericht.drucke({std::max(auswahl.Kopien, 1), 0, 0});
}
