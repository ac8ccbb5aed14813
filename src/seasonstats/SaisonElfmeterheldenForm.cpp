#include "seasonstats/SaisonElfmeterheldenForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/SaisonElfmeterheldenReport.h"
#include "seasonstats/SaisonGehalteneElfmeterForm.h"

TSaisonElfmeterhelden::TSaisonElfmeterhelden(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("SaisonElfmeterhelden"),
                         .titel = SaisonElfmeterhelden::Fenstertitel(),
                         .ausgabeTitel = SaisonElfmeterhelden::Ausgabetitel(),
                         .hilfe = 6190,
                         .kopfName = QStringLiteral("LabelLiga"),
                         .sichtbareZeilen = 21},
                        eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    Grid()->setObjectName(QStringLiteral("StringGrid1"));
    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    datumLabel_ = new QLabel(this);
    datumLabel_->setObjectName(QStringLiteral("LabelDatum"));

    bildPanel_ = new QFrame(this);
    bildPanel_->setObjectName(QStringLiteral("SpielerPanel"));
    bildPanel_->setFrameShape(QFrame::Panel);
    bildPanel_->setFrameShadow(QFrame::Sunken);
    bild_ = new QLabel(bildPanel_);
    bild_->setObjectName(QStringLiteral("SpielerImageFeld"));
    bild_->setScaledContents(true);
    bild_->setFixedSize(schriftmass::zeichen(this, 14), schriftmass::zeilen(this, 8));
    auto* panelLayout = new QVBoxLayout(bildPanel_);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(bild_);
    bildPanel_->hide();

    Koerper()->removeWidget(Grid());
    auto* links = new QVBoxLayout;
    links->addWidget(Grid(), 0, Qt::AlignTop);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(spieltagLabel_);
    rechts->addWidget(datumLabel_);
    rechts->addWidget(bildPanel_);
    rechts->addStretch(1);
    Koerper()->addLayout(links, 1);
    Koerper()->addLayout(rechts);

    info_ = ZusatzKnopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"));
    connect(info_, &QPushButton::clicked, this, &TSaisonElfmeterhelden::SpielerInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (info_->isEnabled()) SpielerInfoButtonClick();
    });
    connect(Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerBild(); });
}

void TSaisonElfmeterhelden::SetzeSpieltag(std::uint8_t spieltag) { statistik_.SetzeSpieltag(spieltag); }

QString TSaisonElfmeterhelden::Kopfzeile() const {
    return LigaControl.LigaName.q() + QStringLiteral(" Saison ") + SaisonDaten.Saison.q();
}

void TSaisonElfmeterhelden::InitTabelle() {
    statistik_.SetzeKopf();
    spieltagLabel_->setText(statistik_.SpieltagText());
    datumLabel_->setText(statistik_.DatumText());
    SetzeSpalten({QStringLiteral("Name"), QStringLiteral("Geh. Elfm."), QStringLiteral("Verein")}, {28, 11, 34});
}

void TSaisonElfmeterhelden::BerechneStatistik(const Fortschritt& fortschritt) {
    if (fortschritt) fortschritt(1, 1);
    statistik_.Berechne();
}

void TSaisonElfmeterhelden::FuelleTabelle() {
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(SaisonElfmeterhelden::KeineZeilenText());
        bildPanel_->hide();
        info_->setEnabled(false);
        return;
    }
    std::vector<QStringList> zellen;
    for (int k = 1; k <= statistik_.Zeilenanzahl(); ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeZeilen(zellen);
    info_->setEnabled(true);
    ZeigeSpielerBild();
}

std::unique_ptr<report::Report> TSaisonElfmeterhelden::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonElfmeterheldenReport(*bericht, statistik_);
    return bericht;
}

int TSaisonElfmeterhelden::GewaehlteZeile() const {
    const int zeile = Grid()->Row();
    return Grid()->isVisibleTo(this) && zeile >= 1 && zeile <= statistik_.Zeilenanzahl() ? zeile : 0;
}

void TSaisonElfmeterhelden::ZeigeSpielerBild() {
    bildPanel_->hide();
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || LigaControl.SpielerBilderPfad.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(LigaControl.SpielerBilderPfad,
                                              statistik_.HoleZeile(zeile).Bild.trimmed().left(20));
    if (datei.isEmpty()) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild);
    bildPanel_->show();
}

void TSaisonElfmeterhelden::SpielerInfoButtonClick() {
    const int zeile = GewaehlteZeile();
    if (zeile == 0) return;
    const TTorhueterZeile& z = statistik_.HoleZeile(zeile);
    TSaisonGehalteneElfmeterUeberblick fenster(this);
    fenster.SetzeTorhueter({.SpielerNummer = z.SpielerNummer, .Nachname = z.Nachname, .Vorname = z.Vorname,
                            .Verein = z.Verein, .ZweiterVerein = z.ZweiterVerein});
    fenster.exec();
}
