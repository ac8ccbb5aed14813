#include "results/TabellengrafikForm.h"

#include <QChart>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "platform/AusgabeDialoge.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "platform/GrafikAnsicht.h"
#include "results/Tabellengrafiken.h"
#include "results/TabellengrafikReports.h"
#include "platform/Hilfe.h"

namespace {

// A legend entry: the small picture of the colour and its text.
QLabel* legendenEintrag(QWidget* panel, QHBoxLayout* zeile, Grafikfarbe farbe, int nr) {
    auto* bild = new QLabel(panel);
    bild->setObjectName(QStringLiteral("LegendeImage") + QString::number(nr));
    bild->setPixmap(LadeBitmap(LegendenBitmap(farbe)));
    auto* text = new QLabel(panel);
    text->setObjectName(QStringLiteral("LegendeText") + QString::number(nr));
    zeile->addWidget(bild);
    zeile->addWidget(text);
    zeile->addSpacing(text->fontMetrics().averageCharWidth() * 3);
    return text;
}

}  // namespace

TTabellengrafik::TTabellengrafik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Tabellengrafik"));
    setWindowTitle(QStringLiteral("Tabellengrafik"));
    Knopfleiste::hilfeTaste(this, hilfe::Tabellengrafik);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    auto* flagge = new QLabel(this);
    flagge->setObjectName(QStringLiteral("FlaggenPanel"));
    if (LigaControl.FlaggenBitmap == QStringLiteral("NONE") || LigaControl.FlaggenBitmap.isEmpty()) {
        flagge->hide();
    } else {
        flagge->setPixmap(QPixmap(pfad::finde(LigaControl.FlaggenBitmap)));
    }

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    titel_ = new QLabel(gruppe);
    titel_->setObjectName(QStringLiteral("LabelGrafikTitel"));
    titel_->setAlignment(Qt::AlignCenter);
    QFont titelSchrift = titel_->font();
    titelSchrift.setBold(true);
    titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.3);
    titel_->setFont(titelSchrift);
    QPalette blau = titel_->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    titel_->setPalette(blau);

    legende_ = new QWidget(gruppe);
    legende_->setObjectName(QStringLiteral("LegendePanel"));
    auto* legendenZeile = new QHBoxLayout(legende_);
    legendenZeile->setContentsMargins(0, 0, 0, 0);
    legendenZeile->addStretch(1);
    legendeText1_ = legendenEintrag(legende_, legendenZeile, Grafikfarbe::Blau, 1);
    legendeText2_ = legendenEintrag(legende_, legendenZeile, Grafikfarbe::Gruen, 2);
    legendenZeile->addStretch(1);
    legende_->hide();

    grafik_ = new GrafikAnsicht(gruppe);
    const int zeile = fontMetrics().height();
    grafik_->setMinimumSize(zeile * 40, zeile * 22);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(titel_);
    gruppenLayout->addWidget(legende_);
    gruppenLayout->addWidget(grafik_, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* drucken = knoepfe->knopf(QStringLiteral("Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {drucken, zurueck}) k->setAutoDefault(false);
    connect(drucken, &QPushButton::clicked, this, &TTabellengrafik::DruckenButtonClick);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(label1_, 1);
    kopf->addWidget(flagge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);
}

void TTabellengrafik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!berechnet_) Berechne();
}

void TTabellengrafik::Berechne() {
    berechnet_ = true;
    label1_->setText(LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q());
    TabellengrafikAufruf aufruf;
    aufruf.VereinsNummer = VereinsNummer;
    aufruf.VereinsName = VereinsNameVorgabe;
    aufruf.TabellenArt = TabellenArt;
    aufruf.RundenLigaName = RundenLigaName;
    aufruf.MitRunde = MitRunde;
    try {
        daten_ = BerechneTabellengrafik(aufruf);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    titel_->setText(daten_.Titel);
    legende_->setVisible(daten_.MitLegende);
    legendeText1_->setText(daten_.LegendeLiga);
    legendeText2_->setText(daten_.LegendeRunde);
    auto* chart = new QChart;
    FuelleTabellengrafik(*chart, daten_);
    grafik_->ZeigeGrafik(chart);
}

void TTabellengrafik::DruckenButtonClick() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {});
    if (!wahl.bestaetigt) return;
    report::Report bericht(QPageLayout::Landscape);
    BaueTabellenGrafikReport(bericht, daten_);
    bericht.drucke({wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0});
}
