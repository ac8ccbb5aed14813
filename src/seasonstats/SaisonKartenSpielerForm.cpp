#include "seasonstats/SaisonKartenSpielerForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/LigaBackupSaison.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "seasonstats/SaisonKartenSpielerReport.h"
#include "shell/BefehlsRegister.h"

TSaisonKartenSpieler::TSaisonKartenSpieler(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("SaisonKartenSpieler"),
                         .titel = SaisonKartenSpieler::Fenstertitel(),
                         .ausgabeTitel = SaisonKartenSpieler::Ausgabetitel(),
                         .hilfe = 6260,
                         .zeitplan = Zeitplan::Verzoegert,
                         .sichtbareZeilen = 19,
                         .warteText = SaisonKartenSpieler::WarteText(),
                         .timerIntervall = 100},
                        eltern) {
    const char* const bilder[] = {"RKARTE", "GRKARTE", "GKARTE"};
    for (std::size_t i = 0; i < kopfBilder_.size(); ++i) kopfBilder_[i] = LadeBitmap(QString::fromLatin1(bilder[i]));

    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    datumLabel_ = new QLabel(this);
    datumLabel_->setObjectName(QStringLiteral("LabelDatum"));
    runden_ = new QLabel(this);
    runden_->setObjectName(QStringLiteral("LabelRunden"));
    runden_->setWordWrap(true);
    runden_->hide();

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
    links->addWidget(runden_);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(spieltagLabel_);
    rechts->addWidget(datumLabel_);
    rechts->addWidget(bildPanel_);
    rechts->addStretch(1);
    Koerper()->addLayout(links, 1);
    Koerper()->addLayout(rechts);

    info_ = ZusatzKnopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"));
    connect(info_, &QPushButton::clicked, this, &TSaisonKartenSpieler::SpielerInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (info_->isEnabled()) SpielerInfoButtonClick();
    });
    connect(Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerBild(); });
    Grid()->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        static const QPoint versatz[] = {{20, 2}, {19, 1}, {20, 2}};
        if (zeile != 0 || spalte < 0 || spalte > 2) return;
        const QPixmap& bild = kopfBilder_[static_cast<std::size_t>(spalte)];
        if (!bild.isNull()) maler.drawPixmap(zelle.topLeft() + versatz[spalte], bild);
    };
}

void TSaisonKartenSpieler::SetzeSpieltag(std::uint8_t spieltag) { statistik_.SetzeSpieltag(spieltag); }

QString TSaisonKartenSpieler::Kopfzeile() const { return statistik_.Ueberschrift(); }

void TSaisonKartenSpieler::showEvent(QShowEvent* ereignis) {
    statistik_.SetzeKopf();
    spieltagLabel_->setText(statistik_.SpieltagText());
    datumLabel_->setText(statistik_.DatumText());
    TStatistikAnsicht::showEvent(ereignis);
}

void TSaisonKartenSpieler::InitTabelle() {
    SetzeSpalten({QString(), QString(), QString(), QStringLiteral("Spielername"), QStringLiteral("Mannschaft")},
                 {12, 12, 12, 28, 22});
}

void TSaisonKartenSpieler::BerechneStatistik(const Fortschritt& fortschritt) {
    if (fortschritt) fortschritt(1, 1);
    statistik_.BerechneKarten();
}

void TSaisonKartenSpieler::FuelleTabelle() {
    runden_->setText(statistik_.RundenHinweis());
    runden_->setVisible(!statistik_.RundenHinweis().isEmpty());
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(SaisonKartenSpieler::KeineKartenText());
        bildPanel_->hide();
        info_->setEnabled(false);
        return;
    }
    std::vector<QStringList> zellen;
    for (int k = 1; k <= statistik_.Zeilenanzahl(); ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeZeilen(zellen);
    info_->setEnabled(Befehlsregister().hatSpielerSaisonInfo());
    ZeigeSpielerBild();
}

std::unique_ptr<report::Report> TSaisonKartenSpieler::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonKartenSpielerReport(*bericht, statistik_);
    return bericht;
}

int TSaisonKartenSpieler::GewaehlteZeile() const {
    const int zeile = Grid()->Row();
    return Grid()->isVisibleTo(this) && zeile >= 1 && zeile <= statistik_.Zeilenanzahl() ? zeile : 0;
}

void TSaisonKartenSpieler::ZeigeSpielerBild() {
    bildPanel_->hide();
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || LigaControl.SpielerBilderPfad.isEmpty()) return;
    TSpieler satz = statistik_.SpielerSatz(zeile);
    if (satz.SpielerNummer == 0) return;
    SpielerBilderSetzen(std::span<TSpieler>(&satz, 1));
    const QString datei = BildDateiJpgOderBmp(LigaControl.SpielerBilderPfad, satz.Bild.q().trimmed().left(20));
    if (datei.isEmpty()) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild);
    bildPanel_->show();
}

void TSaisonKartenSpieler::SpielerInfoButtonClick() {
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || !Befehlsregister().hatSpielerSaisonInfo()) return;
    std::vector<TSpieler> kopie(MaxSaisonSpieler + 1);
    SichereSaisonSpieler(kopie, MaxSaisonSpieler);
    ClearSpielerPuffer();
    SpielerPuffer = statistik_.SpielerSatz(zeile);
    const SpielerAufruf aufruf{SpielerPuffer, statistik_.HoleZeile(zeile).VereinsNummer};
    struct Zurueck {
        const std::vector<TSpieler>& kopie;
        ~Zurueck() { StelleSaisonSpielerWiederHer(kopie, MaxSaisonSpieler); }
    } zurueck{kopie};
    Befehlsregister().oeffneSpielerSaisonInfo(this, aufruf);
}
