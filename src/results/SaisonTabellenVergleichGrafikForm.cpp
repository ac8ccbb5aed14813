/*
 * Builds the window's widgets once in the constructor and fills them in Berechne from the fields
 * its caller has set. The first showing triggers Berechne unless it has already run. Berechne
 * picks the crests, computes daten_ for one of the two modes and then draws title, legend and
 * chart from it. Printing reads the same daten_ at the moment of the click, so paper and screen
 * agree. The public fields must therefore be set before the window is shown or Berechne is called.
 */
#include "results/SaisonTabellenVergleichGrafikForm.h"

#include <QChart>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/GrafikAnsicht.h"
#include "platform/Grafikrahmen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Symbolbilder.h"
#include "results/Tabellengrafiken.h"
#include "results/TabellengrafikReports.h"
#include "shell/Ansichtskopf.h"
#include "shell/Vereinswahl.h"

namespace {

// The club of each crest position in the club comparison: club 3, 1, 2, 4 (from 1).
constexpr std::array<int, MaxVergleichsKurven> WappenReihenfolge = {3, 1, 2, 4};

}  // namespace

TSaisonTabellenVergleichGrafik::TSaisonTabellenVergleichGrafik(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SaisonTabellenVergleichGrafik"));
    setWindowTitle(QStringLiteral("Saison Tabellen Vergleich Grafik"));
    Knopfleiste::hilfeTaste(this, hilfe::TabellenVergleichGrafik);

    kopf_ = new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::Normal,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("FlaggenPanel")});
    rahmen_ = new Grafikrahmen(this, {.grosserTitel = true, .legendeUnten = true});
    auto* wappenZeile = new QGridLayout;
    // Crest column i and legend entry i are made in the same pass. KurvenFarbe counts from 1, so
    // index 0 takes colour 1. The crests stay hidden until zeigeWappen gives them a club.
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        const QString nr = QString::number(i + 1);
        wappen_[i] = new QLabel(rahmen_->box());
        wappen_[i]->setObjectName(QStringLiteral("WappenImage") + nr);
        wappen_[i]->setAlignment(Qt::AlignCenter);
        wappen_[i]->hide();
        wappenTexte_[i] = new QLabel(rahmen_->box());
        wappenTexte_[i]->setObjectName(QStringLiteral("WappenText") + nr);
        wappenTexte_[i]->setAlignment(Qt::AlignCenter);
        wappenZeile->addWidget(wappen_[i], 0, i);
        wappenZeile->addWidget(wappenTexte_[i], 1, i);
        const Grafikrahmen::Legendeneintrag eintrag =
            rahmen_->legendeHinzufuegen(LadeBitmap(LegendenBitmap(KurvenFarbe(i + 1))), 3);
        legendenBilder_[i] = eintrag.bild;
        legendenTexte_[i] = eintrag.text;
    }
    rahmen_->zeileUeberGrafik(wappenZeile);
    // The minimum size of the chart follows the font: a line height of 16 gives 640 by 288.
    const int zeile = fontMetrics().height();
    rahmen_->grafik()->setMinimumSize(zeile * 40, zeile * 18);
    connect(rahmen_, &Grafikrahmen::drucken, this, [this] {
        Grafikrahmen::druckeQuer(this, [this](report::Report& bericht) {
            BaueTabellenVergleichsGrafikReport(bericht, daten_);
        });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(rahmen_, 1);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] {
        // A caller may run Berechne before showing the window; the flag keeps the work from being
        // done a second time.
        if (!berechnet_) Berechne();
    });
}

GrafikAnsicht* TSaisonTabellenVergleichGrafik::Grafik() const { return rahmen_->grafik(); }

void TSaisonTabellenVergleichGrafik::zeigeWappen() {
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        // Everything is cleared first, because Berechne may run again with fewer clubs or in the
        // other mode and would otherwise leave old crests and names standing.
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
        // Positions whose club was not chosen stay empty. With Anzahl = 2 the order 3, 1, 2, 4
        // leaves the outer columns blank and puts clubs 1 and 2 in the middle.
        if (verein > Anzahl) continue;
        const std::uint16_t nummer = Vereine[static_cast<std::size_t>(verein - 1)];
        ZeigeVereinsWappen(wappen_[pos], nummer);
        wappenTexte_[pos]->setText(VereinsName(nummer));
    }
}

void TSaisonTabellenVergleichGrafik::Berechne() {
    berechnet_ = true;
    // The season comparison spans seasons: its head names the league alone.
    kopf_->text()->setText(saisonvergleich() ? LigaControl.LigaName.q() : Ansichtskopf::LigaUndSaison());
    zeigeWappen();
    try {
        if (saisonvergleich()) {
            daten_ = BerechneSaisonvergleich(Vereine[0], VereinsText, Saisons, RundenLigaName);
        } else {
            // The limit keeps the end iterator inside the array of MaxVergleichsKurven entries
            // when Anzahl is larger.
            std::vector<std::uint16_t> vereine(Vereine.begin(), Vereine.begin() + std::min<int>(Anzahl, MaxVergleichsKurven));
            daten_ = BerechneMannschaftsvergleich(vereine);
        }
    } catch (const IoFehler& fehler) {
        // When the computation throws, daten_ has not been assigned. The code below then draws
        // what it held before: the previous curves, or the default value on a first run.
        meldung::fehler(fehler.meldung());
    }
    rahmen_->setzeTitel(daten_.Titel);
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        const bool aktiv = i < daten_.Anzahl;
        legendenBilder_[i]->setVisible(aktiv);
        legendenTexte_[i]->setVisible(aktiv);
        // Kurven is indexed only for an active curve; the entries after the last curve are hidden
        // and emptied.
        legendenTexte_[i]->setText(aktiv ? daten_.Kurven[static_cast<std::size_t>(i)].Legende : QString());
    }
    rahmen_->legende()->setVisible(daten_.Anzahl > 0);
    auto* chart = new QChart;
    FuelleVergleichsgrafik(*chart, daten_);
    rahmen_->grafik()->ZeigeGrafik(chart);
}
