#include "results/SaisonTabellenVergleichGrafikForm.h"

#include <QChart>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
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

// The club of each crest position in the club comparison: club 3, 1, 2, 4 (from 1).
constexpr std::array<int, MaxVergleichsKurven> WappenReihenfolge = {3, 1, 2, 4};

}  // namespace

void ZeigeVereinsWappen(QLabel* bild, std::uint16_t verein) {
    bild->hide();
    if (verein == 0) return;
    const QString name = WappenDatei(LigaControl.Saison.sv(), verein, LigaControl.LigaName.sv());
    if (name.isEmpty()) return;
    const QString datei = pfad::datei(WappenPfad, name);
    const QPixmap wappen(datei);
    if (!pfad::istDatei(datei) || wappen.isNull()) return;
    bild->setPixmap(wappen);
    bild->show();
}

TSaisonTabellenVergleichGrafik::TSaisonTabellenVergleichGrafik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonTabellenVergleichGrafik"));
    setWindowTitle(QStringLiteral("Saison Tabellen Vergleich Grafik"));
    Knopfleiste::hilfeTaste(this, hilfe::TabellenVergleichGrafik);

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

    auto* wappenZeile = new QGridLayout;
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        const QString nr = QString::number(i + 1);
        wappen_[i] = new QLabel(gruppe);
        wappen_[i]->setObjectName(QStringLiteral("WappenImage") + nr);
        wappen_[i]->setAlignment(Qt::AlignCenter);
        wappen_[i]->hide();
        wappenTexte_[i] = new QLabel(gruppe);
        wappenTexte_[i]->setObjectName(QStringLiteral("WappenText") + nr);
        wappenTexte_[i]->setAlignment(Qt::AlignCenter);
        wappenZeile->addWidget(wappen_[i], 0, i);
        wappenZeile->addWidget(wappenTexte_[i], 1, i);
    }

    legende_ = new QWidget(gruppe);
    legende_->setObjectName(QStringLiteral("LegendePanel"));
    auto* legendenZeile = new QHBoxLayout(legende_);
    legendenZeile->setContentsMargins(0, 0, 0, 0);
    legendenZeile->addStretch(1);
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        const QString nr = QString::number(i + 1);
        legendenBilder_[i] = new QLabel(legende_);
        legendenBilder_[i]->setObjectName(QStringLiteral("LegendeImage") + nr);
        legendenBilder_[i]->setPixmap(LadeBitmap(LegendenBitmap(KurvenFarbe(i + 1))));
        legendenTexte_[i] = new QLabel(legende_);
        legendenTexte_[i]->setObjectName(QStringLiteral("LegendeText") + nr);
        legendenZeile->addWidget(legendenBilder_[i]);
        legendenZeile->addWidget(legendenTexte_[i]);
        legendenZeile->addSpacing(legendenTexte_[i]->fontMetrics().averageCharWidth() * 3);
    }
    legendenZeile->addStretch(1);
    legende_->hide();

    grafik_ = new GrafikAnsicht(gruppe);
    const int zeile = fontMetrics().height();
    grafik_->setMinimumSize(zeile * 40, zeile * 18);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(titel_);
    gruppenLayout->addLayout(wappenZeile);
    gruppenLayout->addWidget(grafik_, 1);
    gruppenLayout->addWidget(legende_);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* drucken = knoepfe->knopf(QStringLiteral("Drucken"), QStringLiteral("DruckenButton"));
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {drucken, zurueck}) k->setAutoDefault(false);
    connect(drucken, &QPushButton::clicked, this, &TSaisonTabellenVergleichGrafik::DruckenButtonClick);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(label1_, 1);
    kopf->addWidget(flagge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);
}

void TSaisonTabellenVergleichGrafik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!berechnet_) Berechne();
}

void TSaisonTabellenVergleichGrafik::zeigeWappen() {
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        wappen_[i]->hide();
        wappenTexte_[i]->clear();
    }
    if (saisonvergleich()) {
        // The club's crest at the left and at the right edge.
        ZeigeVereinsWappen(wappen_[0], Vereine[0]);
        ZeigeVereinsWappen(wappen_[3], Vereine[0]);
        return;
    }
    for (int pos = 0; pos < MaxVergleichsKurven; ++pos) {
        const int verein = WappenReihenfolge[static_cast<std::size_t>(pos)];
        if (verein > Anzahl) continue;
        const std::uint16_t nummer = Vereine[static_cast<std::size_t>(verein - 1)];
        ZeigeVereinsWappen(wappen_[pos], nummer);
        wappenTexte_[pos]->setText(VereinsName(nummer));
    }
}

void TSaisonTabellenVergleichGrafik::Berechne() {
    berechnet_ = true;
    label1_->setText(saisonvergleich() ? LigaControl.LigaName.q()
                                       : LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q());
    zeigeWappen();
    try {
        if (saisonvergleich()) {
            daten_ = BerechneSaisonvergleich(Vereine[0], VereinsText, Saisons, RundenLigaName);
        } else {
            std::vector<std::uint16_t> vereine(Vereine.begin(), Vereine.begin() + std::min<int>(Anzahl, MaxVergleichsKurven));
            daten_ = BerechneMannschaftsvergleich(vereine);
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    titel_->setText(daten_.Titel);
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        const bool aktiv = i < daten_.Anzahl;
        legendenBilder_[i]->setVisible(aktiv);
        legendenTexte_[i]->setVisible(aktiv);
        legendenTexte_[i]->setText(aktiv ? daten_.Kurven[static_cast<std::size_t>(i)].Legende : QString());
    }
    legende_->setVisible(daten_.Anzahl > 0);
    auto* chart = new QChart;
    FuelleVergleichsgrafik(*chart, daten_);
    grafik_->ZeigeGrafik(chart);
}

void TSaisonTabellenVergleichGrafik::DruckenButtonClick() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {});
    if (!wahl.bestaetigt) return;
    report::Report bericht(QPageLayout::Landscape);
    BaueTabellenVergleichsGrafikReport(bericht, daten_);
    bericht.drucke({wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0});
}
