#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinReport.h"
#include "shell/BefehlsRegister.h"

TSaisonElfmeterschuetzenVerein::TSaisonElfmeterschuetzenVerein(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("SaisonElfmeterschuetzenVerein"),
                         .titel = SaisonElfmeterschuetzenVerein::Fenstertitel(),
                         .ausgabeTitel = SaisonElfmeterschuetzenVerein::Ausgabetitel(),
                         .hilfe = 6220,
                         .kontext = true,
                         .sichtbareZeilen = 14},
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

    bildPanel_ = new SpielerBildPanel(this);

    Koerper()->removeWidget(Grid());
    auto* links = new QVBoxLayout;
    links->addWidget(gruppe);
    links->addWidget(Grid(), 0, Qt::AlignTop);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bildPanel_);
    rechts->addStretch(1);
    Koerper()->addLayout(links, 1);
    Koerper()->addLayout(rechts);

    info_ = ZeilenKnopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"),
                        [this] { SpielerInfoButtonClick(); });
    connect(Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerBild(); });
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
}

void TSaisonElfmeterschuetzenVerein::showEvent(QShowEvent* ereignis) {
    if (vereine_->count() == 0) FuelleVereine();
    TStatistikAnsicht::showEvent(ereignis);
}

void TSaisonElfmeterschuetzenVerein::FuelleVereine() {
    QStringList namen = SaisonElfmeterschuetzenVerein::Vereinsnamen();
    namen.sort(Qt::CaseInsensitive);
    vereine_->addItems(namen);
    vereine_->setCurrentIndex(-1);
    if (vorgabe_ == 0) return;
    const int index = vereine_->findText(VereinsName(vorgabe_).left(30));
    if (index < 0) return;
    vereine_->setCurrentIndex(index);
    vereine_->setEnabled(false);
    verein_ = vorgabe_;
    ZeigeWappen();
}

void TSaisonElfmeterschuetzenVerein::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(SaisonElfmeterschuetzenVerein::KeinVereinText());
        return;
    }
    verein_ = VereinsNummerVonName(NameVorKlammer(vereine_->currentText()));
    ZeigeWappen();
    NeuBerechnen();
}

void TSaisonElfmeterschuetzenVerein::ZeigeWappen() {
    const QString wappen = WappenDatei(LigaControl.Saison.sv(), verein_, LigaControl.LigaName.sv());
    const QPixmap bild = wappen.isEmpty() ? QPixmap() : QPixmap(WappenPfad + wappen);
    wappen_->setPixmap(bild.isNull() ? QPixmap()
                                     : bild.scaledToHeight(schriftmass::zeilen(this, 2.5), Qt::SmoothTransformation));
    wappen_->setVisible(!bild.isNull());
}

void TSaisonElfmeterschuetzenVerein::InitTabelle() {
    SetzeSpalten({QStringLiteral("Name"), QStringLiteral("Gesamt Elfmeter"), QStringLiteral("Verwandelte Elfmeter"),
                  QStringLiteral("Verschossene Elfmeter")},
                 {27, 19, 23, 24});
}

void TSaisonElfmeterschuetzenVerein::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeKopf(TStatistikAnsicht::Kopfzeile());
    statistik_.Berechne(verein_, fortschritt);
}

void TSaisonElfmeterschuetzenVerein::FuelleTabelle() {
    bildPanel_->hide();
    info_->setEnabled(false);
    if (verein_ == 0) {
        ZeigeKeineDaten(QString());
        return;
    }
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(SaisonElfmeterschuetzenVerein::KeineZeilenText());
        return;
    }
    ZeigeZeilenVon(statistik_);
    info_->setEnabled(Befehlsregister().hatSpielerSaisonInfo());
    ZeigeSpielerBild();
}

std::unique_ptr<report::Report> TSaisonElfmeterschuetzenVerein::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonElfmeterschuetzenVereinReport(*bericht, statistik_);
    return bericht;
}

void TSaisonElfmeterschuetzenVerein::ZeigeSpielerBild() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) {
        bildPanel_->hide();
        return;
    }
    bildPanel_->ZeigeSpieler(statistik_.SpielerSatz(zeile));
}

void TSaisonElfmeterschuetzenVerein::SpielerInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0 || !Befehlsregister().hatSpielerSaisonInfo()) return;
    OeffneSpielerSaisonInfo(this, statistik_.SpielerSatz(zeile), verein_);
}
