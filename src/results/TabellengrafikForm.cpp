/*
 * Builds the chart window and fills it when first shown. Berechne packs the public fields into a
 * TabellengrafikAufruf, has the course computed into `daten_` and feeds title, legend and chart
 * from it; printing builds its report from the same `daten_`. The fields must therefore be set
 * before the first showing, as later changes have no effect until Berechne is called again.
 */
#include "results/TabellengrafikForm.h"

#include <QChart>
#include <QLabel>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "platform/GrafikAnsicht.h"
#include "platform/Grafikrahmen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Symbolbilder.h"
#include "results/Tabellengrafiken.h"
#include "results/TabellengrafikReports.h"
#include "shell/Ansichtskopf.h"

TTabellengrafik::TTabellengrafik(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("Tabellengrafik"));
    setWindowTitle(QStringLiteral("Tabellengrafik"));
    Knopfleiste::hilfeTaste(this, hilfe::Tabellengrafik);

    kopf_ = new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::Normal,
                                    .textName = QStringLiteral("Label1"),
                                    .flaggenName = QStringLiteral("FlaggenPanel")});
    rahmen_ = new Grafikrahmen(this, {.grosserTitel = true});
    // Blue first, then green: Berechne writes the main league's name into the first text and the
    // round's into the second.
    legendeText1_ = rahmen_->legendeHinzufuegen(LadeBitmap(LegendenBitmap(Grafikfarbe::Blau)), 3).text;
    legendeText2_ = rahmen_->legendeHinzufuegen(LadeBitmap(LegendenBitmap(Grafikfarbe::Gruen)), 3).text;
    const int zeile = fontMetrics().height();
    rahmen_->grafik()->setMinimumSize(zeile * 40, zeile * 22);
    connect(rahmen_, &Grafikrahmen::drucken, this, [this] {
        Grafikrahmen::druckeQuer(this, [this](report::Report& bericht) { BaueTabellenGrafikReport(bericht, daten_); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(rahmen_, 1);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] {
        // A caller that has already called Berechne does not get the course computed twice.
        if (!berechnet_) Berechne();
    });
}

GrafikAnsicht* TTabellengrafik::Grafik() const { return rahmen_->grafik(); }

void TTabellengrafik::Berechne() {
    // Set before the work starts, so a failed computation is not repeated by the first showing.
    berechnet_ = true;
    kopf_->aktualisiere();
    TabellengrafikAufruf aufruf;
    aufruf.VereinsNummer = VereinsNummer;
    aufruf.VereinsName = VereinsNameVorgabe;
    aufruf.TabellenArt = TabellenArt;
    aufruf.RundenLigaName = RundenLigaName;
    aufruf.MitRunde = MitRunde;
    try {
        daten_ = BerechneTabellengrafik(aufruf);
    } catch (const IoFehler& fehler) {
        // The assignment did not happen, so `daten_` keeps its former content; on a first call
        // that means an empty title, no legend and a chart without points.
        meldung::fehler(fehler.meldung());
    }
    rahmen_->setzeTitel(daten_.Titel);
    rahmen_->legende()->setVisible(daten_.MitLegende);
    legendeText1_->setText(daten_.LegendeLiga);
    legendeText2_->setText(daten_.LegendeRunde);
    auto* chart = new QChart;
    FuelleTabellengrafik(*chart, daten_);
    rahmen_->grafik()->ZeigeGrafik(chart);
}
