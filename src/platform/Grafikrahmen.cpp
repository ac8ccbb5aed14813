#include "platform/Grafikrahmen.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/AusgabeDialoge.h"
#include "platform/GrafikAnsicht.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"

Grafikrahmen::Grafikrahmen(QDialog* fenster, const Art& art) : QWidget(fenster) {
    box_ = new QGroupBox(this);
    box_->setObjectName(art.boxName);
    titel_ = new QLabel(box_);
    titel_->setObjectName(art.titelName);
    titel_->setAlignment(Qt::AlignCenter);
    QFont titelSchrift = titel_->font();
    titelSchrift.setBold(true);
    if (art.grosserTitel) {
        titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.3);
        QPalette blau = titel_->palette();
        blau.setColor(QPalette::WindowText, Qt::blue);
        titel_->setPalette(blau);
    }
    titel_->setFont(titelSchrift);

    legende_ = new QWidget(box_);
    legende_->setObjectName(art.legendenName);
    legendenZeile_ = new QHBoxLayout(legende_);
    legendenZeile_->setContentsMargins(0, 0, 0, 0);
    legendenZeile_->addStretch(1);
    legendenZeile_->addStretch(1);
    legende_->hide();

    grafik_ = new GrafikAnsicht(box_);
    auto* boxLayout = new QVBoxLayout(box_);
    boxLayout->addWidget(titel_);
    boxLayout->addWidget(legende_);
    boxLayout->addWidget(grafik_, 1);

    knoepfe_ = new Knopfleiste(fenster);
    for (const Knopf& k : art.weitereKnoepfe) knoepfe_->knopf(k.text, k.name);
    QPushButton* drucken = knoepfe_->knopf(QStringLiteral("Drucken"), QStringLiteral("DruckenButton"));
    knoepfe_->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QAbstractButton* k : knoepfe_->buttons()) static_cast<QPushButton*>(k)->setAutoDefault(false);
    connect(drucken, &QPushButton::clicked, this, &Grafikrahmen::drucken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_, 1);
    layout->addWidget(knoepfe_);
}

void Grafikrahmen::legendeHinzufuegen(QWidget* eintrag, int abstandDanach) {
    eintrag->setParent(legende_);
    const int vorDemStretch = legendenZeile_->count() - 1;
    legendenZeile_->insertWidget(vorDemStretch, eintrag);
    if (abstandDanach > 0) legendenZeile_->insertSpacing(vorDemStretch + 1, abstandDanach);
}

void Grafikrahmen::setzeTitel(const QString& titel) { titel_->setText(titel); }

QPushButton* Grafikrahmen::knopf(const QString& name) const { return knoepfe_->findChild<QPushButton*>(name); }

void Grafikrahmen::druckeQuer(QWidget* eltern, const std::function<void(report::Report&)>& baue) {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(eltern, {});
    if (!wahl.bestaetigt) return;
    report::Report bericht(QPageLayout::Landscape);
    baue(bericht);
    bericht.drucke({wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0});
}
