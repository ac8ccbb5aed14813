#include "seasonstats/SaisonZuschauerMannschaftForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/SaisonStatistikGrafikForm.h"
#include "seasonstats/VereinZuschauerStatistikReport.h"
#include "shell/BefehlsRegister.h"

TSaisonZuschauerMannschaft::TSaisonZuschauerMannschaft(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("SaisonZuschauerMannschaft"),
                         .titel = SaisonZuschauerMannschaft::Fenstertitel(),
                         .ausgabeTitel = SaisonZuschauerMannschaft::Ausgabetitel(),
                         .hilfe = 6340,
                         .zeitplan = Zeitplan::BeiErstellung,
                         .kontext = true,
                         .sichtbareZeilen = 14,
                         .grafik = true},
                        eltern) {
    Grid()->setObjectName(QStringLiteral("StringGrid1"));
    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    auto* mannschaft = new QLabel(QStringLiteral("Mannschaft"), gruppe);
    mannschaft->setObjectName(QStringLiteral("Label2"));
    vereine_ = new QComboBox(gruppe);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(30);
    mannschaft->setBuddy(vereine_);
    wappen_ = new QLabel(gruppe);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    gruppenLayout->addWidget(mannschaft);
    gruppenLayout->addWidget(vereine_);
    gruppenLayout->addWidget(wappen_);
    gruppenLayout->addStretch(1);

    auto* summen = new QGroupBox(this);
    summen->setObjectName(QStringLiteral("GroupBox2"));
    auto* summenLayout = new QGridLayout(summen);
    const char* const texte[] = {"Zuschauerschnitt Heimspiele :", "Zuschauerschnitt Auswärtsspiele :",
                                 "Zuschauer Gesamt Heimspiele :", "Zuschauer Gesamt Auswärtsspiele :"};
    const char* const namen[] = {"LabelZuschauerHeim", "LabelZuschauerAuswaerts", "LabelGesamtHeim",
                                 "LabelGesamtAuswaerts"};
    QLabel* werte[4];
    for (int i = 0; i < 4; ++i) {
        auto* text = new QLabel(QString::fromUtf8(texte[i]), summen);
        text->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        werte[i] = new QLabel(QStringLiteral("0"), summen);
        werte[i]->setObjectName(QString::fromLatin1(namen[i]));
        werte[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        werte[i]->setMinimumWidth(schriftmass::zeichen(this, 10));
        summenLayout->addWidget(text, i, 0);
        summenLayout->addWidget(werte[i], i, 1);
    }
    heimSchnitt_ = werte[0];
    auswaertsSchnitt_ = werte[1];
    heimGesamt_ = werte[2];
    auswaertsGesamt_ = werte[3];

    runde_ = new QLabel(this);
    runde_->setObjectName(QStringLiteral("LabelInfoMsg2"));
    runde_->setWordWrap(true);
    runde_->hide();

    Koerper()->removeWidget(Grid());
    auto* links = new QVBoxLayout;
    links->addWidget(gruppe);
    links->addWidget(summen);
    links->addWidget(Grid(), 0, Qt::AlignTop);
    links->addWidget(runde_);
    links->addStretch(1);
    Koerper()->addLayout(links, 1);

    spielInfo_ = ZeilenKnopf(QStringLiteral("&Spiel Info"), QStringLiteral("SpielInfoButton"),
                             [this] { SpielInfoButtonClick(); });
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
}

void TSaisonZuschauerMannschaft::showEvent(QShowEvent* ereignis) {
    if (vereine_->count() == 0) FuelleVereine();
    TStatistikAnsicht::showEvent(ereignis);
    if (vorgabeFehlt_) {
        vorgabeFehlt_ = false;
        QMetaObject::invokeMethod(this, &TSaisonZuschauerMannschaft::ComboBox1Click, Qt::QueuedConnection);
    }
}

void TSaisonZuschauerMannschaft::FuelleVereine() {
    QStringList namen = SaisonZuschauerMannschaft::Vereinsnamen();
    namen.sort(Qt::CaseInsensitive);
    vereine_->addItems(namen);
    vereine_->setCurrentIndex(-1);
    if (vorgabe_ == 0) return;
    const int index = vereine_->findText(VereinsName(vorgabe_));
    if (index < 0) {
        vorgabeFehlt_ = true;
        return;
    }
    vereine_->setCurrentIndex(index);
    vereine_->setEnabled(false);
    verein_ = vorgabe_;
    ZeigeWappen();
}

void TSaisonZuschauerMannschaft::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(SaisonZuschauerMannschaft::KeinVereinText());
        return;
    }
    verein_ = VereinsNummerVonName(vereine_->currentText());
    ZeigeWappen();
    NeuBerechnen();
}

void TSaisonZuschauerMannschaft::ZeigeWappen() {
    const QString wappen = WappenDatei(LigaControl.Saison.sv(), verein_, LigaControl.LigaName.sv());
    const QPixmap bild = wappen.isEmpty() ? QPixmap() : QPixmap(WappenPfad + wappen);
    wappen_->setPixmap(bild.isNull() ? QPixmap()
                                     : bild.scaledToHeight(schriftmass::zeilen(this, 2.5), Qt::SmoothTransformation));
    wappen_->setVisible(!bild.isNull());
}

void TSaisonZuschauerMannschaft::InitTabelle() {
    SetzeSpalten({QStringLiteral("Spt."), QStringLiteral("Spielpaarung"), QStringLiteral("   Heim "),
                  QStringLiteral("Auswärts")},
                 {5, 50, 10, 11});
    for (const int spalte : {0, 2, 3}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
    spielInfo_->setEnabled(false);
}

void TSaisonZuschauerMannschaft::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeKopf(TStatistikAnsicht::Kopfzeile(), vereine_->currentText());
    statistik_.Berechne(verein_, fortschritt);
}

void TSaisonZuschauerMannschaft::FuelleTabelle() {
    heimSchnitt_->setText(statistik_.HeimSchnitt());
    auswaertsSchnitt_->setText(statistik_.AuswaertsSchnitt());
    heimGesamt_->setText(statistik_.HeimGesamt());
    auswaertsGesamt_->setText(statistik_.AuswaertsGesamt());
    runde_->setText(statistik_.Hinweis());
    runde_->setVisible(statistik_.RundeAmEnde());
    spielInfo_->setEnabled(false);
    if (verein_ == 0) {
        ZeigeKeineDaten(QString());
        return;
    }
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeKeineDaten(SaisonZuschauerMannschaft::KeineZeilenText());
        return;
    }
    ZeigeZeilenVon(statistik_);
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
}

std::unique_ptr<report::Report> TSaisonZuschauerMannschaft::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::Pixel96);
    BaueVereinZuschauerStatistikReport(*bericht, statistik_);
    return bericht;
}

void TSaisonZuschauerMannschaft::GrafikButtonClick() {
    TSaisonStatistikGrafik grafik(statistik_, vereine_->currentText(), this);
    grafik.exec();
}

void TSaisonZuschauerMannschaft::SpielInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) return;
    const TVereinSpielZeile& z = statistik_.HoleZeile(zeile);
    if (z.SpielNummer == 0) return;
    // The match is shown in its own league: a round's match at the round's own matchday.
    try {
        OeffneSpiel(this, {.LigaExt = z.LigaExt,
                           .Saison = LigaControl.Saison.q(),
                           .Spieltag = static_cast<std::uint16_t>(z.Runde ? z.Spieltag - 22 : z.Spieltag),
                           .SpielNummer = z.SpielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
