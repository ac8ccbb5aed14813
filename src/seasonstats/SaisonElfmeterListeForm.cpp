#include "seasonstats/SaisonElfmeterListeForm.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/SaisonVerschosseneElfmeterReport.h"
#include "shell/BefehlsRegister.h"

TSaisonElfmeterListe::TSaisonElfmeterListe(SaisonElfmeterListe::Art art, const QString& objektName, int hilfe,
                                           QWidget* eltern)
    : TStatistikAnsicht({.objektName = objektName,
                         .titel = SaisonElfmeterListe(art).Fenstertitel(),
                         .ausgabeTitel = SaisonElfmeterListe(art).Ausgabetitel(),
                         .hilfe = hilfe,
                         .zeitplan = Zeitplan::Verzoegert,
                         .kontext = true,
                         .sichtbareZeilen = 22,
                         .warteText = SaisonElfmeterListe(art).WarteText()},
                        eltern),
      statistik_(art) {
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

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    Koerper()->removeWidget(Grid());
    gruppenLayout->addWidget(Grid(), 0, Qt::AlignTop);
    gruppenLayout->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bildPanel_);
    rechts->addStretch(1);
    Koerper()->addWidget(gruppe_, 1);
    Koerper()->addLayout(rechts);

    info_ = ZusatzKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    connect(info_, &QPushButton::clicked, this, &TSaisonElfmeterListe::SpielInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (info_->isEnabled()) SpielInfoButtonClick();
    });
    connect(Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerBild(); });
    zurueck_ = findChild<QPushButton*>(QStringLiteral("ZurueckButton"));
    if (zurueck_) zurueck_->setEnabled(false);
}

TSaisonVerwandelteElfmeter::TSaisonVerwandelteElfmeter(QWidget* eltern)
    : TSaisonElfmeterListe(SaisonElfmeterListe::Art::Verwandelt, QStringLiteral("SaisonVerwandelteElfmeter"), 6240,
                           eltern) {}

TSaisonVerschosseneElfmeter::TSaisonVerschosseneElfmeter(QWidget* eltern)
    : TSaisonElfmeterListe(SaisonElfmeterListe::Art::Verschossen, QStringLiteral("SaisonVerschosseneElfmeter"), 6230,
                           eltern) {}

void TSaisonElfmeterListe::showEvent(QShowEvent* ereignis) {
    gruppe_->setTitle(QString());
    TStatistikAnsicht::showEvent(ereignis);
}

void TSaisonElfmeterListe::InitTabelle() {
    if (statistik_.Modus() == SaisonElfmeterListe::Art::Verwandelt) {
        SetzeSpalten(statistik_.Spaltentitel(), {5, 36, 35, 7.5, 10});
    } else {
        SetzeSpalten(statistik_.Spaltentitel(), {5, 37, 36, 7.5});
    }
}

void TSaisonElfmeterListe::BerechneStatistik(const Fortschritt& fortschritt) {
    // "&Zurück" waits for the computation, also for one that ends in an error.
    struct Freigabe {
        QPushButton* knopf;
        ~Freigabe() {
            if (knopf) knopf->setEnabled(true);
        }
    } freigabe{zurueck_};
    statistik_.Berechne(fortschritt);
}

void TSaisonElfmeterListe::FuelleTabelle() {
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(statistik_.KeineZeilenText());
        gruppe_->setTitle(QString());
        bildPanel_->hide();
        info_->setEnabled(false);
        return;
    }
    std::vector<QStringList> zellen;
    for (int k = 1; k <= statistik_.Zeilenanzahl(); ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeZeilen(zellen);
    gruppe_->setTitle(statistik_.AnzahlText());
    info_->setEnabled(Befehlsregister().hatSpielAnsicht());
    ZeigeSpielerBild();
}

std::unique_ptr<report::Report> TSaisonElfmeterListe::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueSaisonVerschosseneElfmeterReport(*bericht, statistik_);
    return bericht;
}

int TSaisonElfmeterListe::GewaehlteZeile() const {
    const int zeile = Grid()->Row();
    return Grid()->isVisibleTo(this) && zeile >= 1 && zeile <= statistik_.Zeilenanzahl() ? zeile : 0;
}

void TSaisonElfmeterListe::ZeigeSpielerBild() {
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

void TSaisonElfmeterListe::SpielInfoButtonClick() {
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || !Befehlsregister().hatSpielAnsicht()) return;
    const TElfmeterListenZeile& z = statistik_.HoleZeile(zeile);
    try {
        OeffneSpiel(this, {.LigaExt = z.LigaExt, .Saison = z.Saison, .Spieltag = z.EigenerSpieltag(),
                           .SpielNummer = z.SpielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
