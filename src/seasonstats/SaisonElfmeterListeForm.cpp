#include "seasonstats/SaisonElfmeterListeForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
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
    bildPanel_ = new SpielerBildPanel(this);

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

    info_ = ZeilenKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"),
                        [this] { SpielInfoButtonClick(); });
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
    ZeigeZeilenVon(statistik_);
    gruppe_->setTitle(statistik_.AnzahlText());
    info_->setEnabled(Befehlsregister().hatSpielAnsicht());
    ZeigeSpielerBild();
}

std::unique_ptr<report::Report> TSaisonElfmeterListe::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueSaisonVerschosseneElfmeterReport(*bericht, statistik_);
    return bericht;
}

void TSaisonElfmeterListe::ZeigeSpielerBild() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) {
        bildPanel_->hide();
        return;
    }
    bildPanel_->ZeigeSpieler(statistik_.SpielerSatz(zeile));
}

void TSaisonElfmeterListe::SpielInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0 || !Befehlsregister().hatSpielAnsicht()) return;
    const TElfmeterListenZeile& z = statistik_.HoleZeile(zeile);
    try {
        OeffneSpiel(this, {.LigaExt = z.LigaExt, .Saison = z.Saison, .Spieltag = z.EigenerSpieltag(),
                           .SpielNummer = z.SpielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
