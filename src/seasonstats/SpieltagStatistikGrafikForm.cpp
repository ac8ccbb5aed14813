/*
 * A modal-style chart window that puts off its work until it is seen: the first show or
 * activation, whichever comes first, runs FormActivate, and gebaut_ keeps the later ones from
 * building again. FormActivate lets grafik_ compute its model, then draws that model into the
 * frame's chart view. Printing gives the same grafik_ to a TStatistikGrafikReport, so paper and
 * window read one set of data.
 */
#include "seasonstats/SpieltagStatistikGrafikForm.h"

#include <QChart>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "platform/AusgabeDialoge.h"
#include "platform/GrafikAnsicht.h"
#include "platform/GrafikModellZeichnen.h"
#include "platform/Grafikrahmen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/StatistikGrafikReport.h"
#include "shell/Ansichtskopf.h"

TSpieltagStatistikGrafik::TSpieltagStatistikGrafik(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpieltagStatistikGrafik"));
    setWindowTitle(QStringLiteral("Spieltag Statistik Grafik"));
    kopf_ = new Ansichtskopf(this, {.textName = QStringLiteral("Label1")});
    rahmen_ = new Grafikrahmen(this, {.grosserTitel = true});
    rahmen_->grafik()->setMinimumSize(schriftmass::zeichen(this, 90), schriftmass::zeilen(this, 22));
    drucken_ = rahmen_->knopf(QStringLiteral("DruckenButton"));
    rahmen_->knoepfe()->hilfe(hilfe::SpieltagStatistikGrafik)->setAutoDefault(false);
    connect(rahmen_, &Grafikrahmen::drucken, this, &TSpieltagStatistikGrafik::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(rahmen_, 1);
}

void TSpieltagStatistikGrafik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (!gebaut_) FormActivate();
}

bool TSpieltagStatistikGrafik::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::WindowActivate) {
        // The first activation after a print run just clears the flag.
        if (druckLaeuft_) {
            druckLaeuft_ = false;
        } else if (!gebaut_ && isVisible()) {
            FormActivate();
        }
    }
    return QDialog::event(ereignis);
}

void TSpieltagStatistikGrafik::FormActivate() {
    // Set before the work starts: closing the error message below activates the window again, and
    // that activation must not start a second build.
    gebaut_ = true;
    kopf_->aktualisiere();
    try {
        grafik_.Baue();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        // Kind 0 replaces the kind that failed, so the title, model and print button set below
        // come from the same second build.
        grafik_.SetzeGrafikArt(0);
        grafik_.Baue();
    }
    setWindowTitle(grafik_.Fenstertitel());
    rahmen_->setzeTitel(grafik_.Modell().Titel.join(u'\n'));
    auto* chart = new QChart;
    ZeichneGrafikModell(*chart, grafik_.Modell());
    rahmen_->grafik()->ZeigeGrafik(chart);
    drucken_->setEnabled(grafik_.DruckenMoeglich());
}

void TSpieltagStatistikGrafik::DruckenButtonClick() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {.minSeite = 1, .maxSeite = 2, .vonSeite = 1, .bisSeite = 2});
    if (!wahl.bestaetigt) return;
    druckLaeuft_ = true;
    TStatistikGrafikReport druck;
    druck.SetzeQuelle(10);
    druck.SetzeGrafikArt(grafik_.GrafikArt());
    // The report keeps just this pointer. Its Baue also ties callbacks to druck, so druck is
    // declared before bericht and outlives it.
    druck.SetzeSpieltagGrafik(&grafik_);
    report::Report bericht(QPageLayout::Landscape);
    druck.Baue(bericht);
    // Without a chosen page range both limits are passed as 0; a range from 2 to 2 is passed as 2
    // and 2.
    bericht.drucke({wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0});
}
