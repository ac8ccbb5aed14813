/*
 * Builds the common body of a chart window, a group box with title, legend row and chart above a
 * button bar, and takes a landscape report from the printer choice to its preview. The constructor
 * creates the widgets and layouts that the other methods later insert into or search. The names in
 * `art` become object names.
 */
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
#include "platform/Schriftmass.h"

Grafikrahmen::Grafikrahmen(QDialog* fenster, const Art& art) : QWidget(fenster) {
    box_ = new QGroupBox(this);
    box_->setObjectName(art.boxName);
    titel_ = new QLabel(box_);
    titel_->setObjectName(art.titelName);
    titel_->setAlignment(Qt::AlignCenter);
    QFont titelSchrift = titel_->font();
    titelSchrift.setBold(true);
    if (art.grosserTitel) {
        // A 9 point font becomes 11.7 points.
        titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.3);
        QPalette blau = titel_->palette();
        blau.setColor(QPalette::WindowText, Qt::blue);
        titel_->setPalette(blau);
    }
    titel_->setFont(titelSchrift);

    legende_ = new QWidget(box_);
    legende_->setObjectName(art.legendenName);
    legendenBildName_ = art.legendenBildName;
    legendenTextName_ = art.legendenTextName;
    legendenZeile_ = new QHBoxLayout(legende_);
    legendenZeile_->setContentsMargins(0, 0, 0, 0);
    legendenZeile_->addStretch(1);
    legendenZeile_->addStretch(1);
    // The row starts hidden, and legendeHinzufuegen fills it without showing it.
    legende_->hide();

    grafik_ = new GrafikAnsicht(box_);
    boxLayout_ = new QVBoxLayout(box_);
    boxLayout_->addWidget(titel_);
    if (!art.legendeUnten) boxLayout_->addWidget(legende_);
    boxLayout_->addWidget(grafik_, 1);
    if (art.legendeUnten) boxLayout_->addWidget(legende_);

    knoepfe_ = new Knopfleiste(fenster, Knopfleiste::Enter::NurOk);
    for (const Knopf& k : art.weitereKnoepfe) knoepfe_->knopf(k.text, k.name);
    QPushButton* drucken = knoepfe_->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe_->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    connect(drucken, &QPushButton::clicked, this, &Grafikrahmen::drucken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_, 1);
    // Adding the bar to this layout also makes it a child of the frame, although it was created
    // with the dialog as parent.
    layout->addWidget(knoepfe_);
}

// Entries are numbered from 1, and the number is appended to both name prefixes. The labels belong
// to legende_; the caller gets them back with the text still empty.
Grafikrahmen::Legendeneintrag Grafikrahmen::legendeHinzufuegen(const QPixmap& bild, double abstandDanach) {
    const QString nr = QString::number(++legendenEintraege_);
    Legendeneintrag eintrag{new QLabel(legende_), new QLabel(legende_)};
    eintrag.bild->setObjectName(legendenBildName_ + nr);
    eintrag.bild->setPixmap(bild);
    eintrag.text->setObjectName(legendenTextName_ + nr);
    // Before the closing stretch, which keeps the row centred.
    int stelle = legendenZeile_->count() - 1;
    // In a fresh row the two stretches make count() 2, so the picture goes to index 1, the text to
    // 2 and the closing stretch moves to 3.
    legendenZeile_->insertWidget(stelle++, eintrag.bild);
    legendenZeile_->insertWidget(stelle++, eintrag.text);
    if (abstandDanach > 0) legendenZeile_->insertSpacing(stelle, schriftmass::zeichen(eintrag.text, abstandDanach));
    return eintrag;
}

// Each row lands directly above the chart, so several rows stand in the order of the calls.
void Grafikrahmen::zeileUeberGrafik(QLayout* zeile) { boxLayout_->insertLayout(boxLayout_->indexOf(grafik_), zeile); }

void Grafikrahmen::setzeTitel(const QString& titel) { titel_->setText(titel); }

// Null when the bar has no button of that object name.
QPushButton* Grafikrahmen::knopf(const QString& name) const { return knoepfe_->findChild<QPushButton*>(name); }

void Grafikrahmen::druckeQuer(QWidget* eltern, const std::function<void(report::Report&)>& baue) {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(eltern, {});
    // After a cancelled printer choice `baue` is not called, so no report is built in vain.
    if (!wahl.bestaetigt) return;
    report::Report bericht(QPageLayout::Landscape);
    baue(bericht);
    // Without a chosen page range both page bounds are passed as 0.
    bericht.vorschau(eltern,
                     {wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0});
}
