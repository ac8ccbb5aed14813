/*
 * Shows the spectators chart in a dialog, with a button for the other balance and one for
 * printing. The member `grafik_` does the choosing and counting; the window only transfers its
 * state to the caption, the title and the chart. Each switch therefore changes `grafik_` first and
 * redraws second.
 */
#include "seasonstats/SaisonStatistikGrafikForm.h"

#include <QChart>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TSaisonDaten.h"
#include "platform/AusgabeDialoge.h"
#include "platform/GrafikAnsicht.h"
#include "platform/GrafikModellZeichnen.h"
#include "platform/Grafikrahmen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"

TSaisonStatistikGrafik::TSaisonStatistikGrafik(const SaisonZuschauerMannschaft& liste, const QString& verein,
                                               QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonStatistikGrafik"));
    setWindowTitle(QStringLiteral("Vereins Zuschauer Grafik"));
    kopf_ = new Ansichtskopf(this, {.textName = QStringLiteral("Label1")});
    rahmen_ = new Grafikrahmen(this, {.grosserTitel = true,
                                      .weitereKnoepfe = {{QStringLiteral("&Auswärtsb."), QStringLiteral("BilanzButton")}}});
    rahmen_->grafik()->setMinimumSize(schriftmass::zeichen(this, 90), schriftmass::zeilen(this, 22));
    rahmen_->grafik()->setObjectName(QStringLiteral("Chart1"));
    // The button is found by the object name given to the frame above, so both texts must stay the
    // same.
    bilanz_ = rahmen_->knopf(QStringLiteral("BilanzButton"));
    // Buttons in a QDialog are auto-default, so without this the Enter key could trigger the help.
    rahmen_->knoepfe()->hilfe(hilfe::SaisonStatistikGrafik)->setAutoDefault(false);
    connect(bilanz_, &QPushButton::clicked, this, &TSaisonStatistikGrafik::BilanzButtonClick);
    connect(rahmen_, &Grafikrahmen::drucken, this, &TSaisonStatistikGrafik::DruckenButtonClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf_);
    layout->addWidget(rahmen_, 1);

    kopf_->aktualisiere();
    // This must precede the next two lines: the visibility and the caption of the button depend on
    // the list and the balance chosen here.
    grafik_.Setze(liste, SaisonDaten.AnzahlSpieltage, verein);
    bilanz_->setVisible(grafik_.BilanzKnopfSichtbar());
    ZeigeBilanz();
}

void TSaisonStatistikGrafik::ZeigeBilanz() {
    bilanz_->setText(grafik_.BilanzKnopfText());
    rahmen_->setzeTitel(grafik_.Modell().Titel.join(u'\n'));
    // A new chart is built from the model for every display, so no bars of the previous balance
    // remain.
    auto* chart = new QChart;
    ZeichneGrafikModell(*chart, grafik_.Modell());
    rahmen_->grafik()->ZeigeGrafik(chart);
}

void TSaisonStatistikGrafik::BilanzButtonClick() {
    grafik_.WechsleBilanz();
    ZeigeBilanz();
}

void TSaisonStatistikGrafik::DruckenButtonClick() {
    const ausgabe::DruckWahl wahl =
        ausgabe::waehleDrucker(this, {.minSeite = 1, .maxSeite = 2, .vonSeite = 1, .bisSeite = 2});
    if (!wahl.bestaetigt) return;
    TStatistikGrafikReport druck;
    druck.SetzeQuelle(11);
    druck.SetzeGrafikArt(12);
    // The report gets a pointer to the data of the balance now shown; `grafik_` belongs to the
    // window and outlasts this call.
    druck.SetzeVereinsGrafik(&grafik_.Daten());
    report::Report bericht(QPageLayout::Landscape);
    druck.Baue(bericht);
    // Without a chosen page range, 0 is passed for both the first and the last page.
    bericht.drucke({wahl.kopien, wahl.seitenbereich ? wahl.vonSeite : 0, wahl.seitenbereich ? wahl.bisSeite : 0});
}
