/*
 * Shows a bar chart one page at a time in a dialog and prints a chosen range of its seasons. The
 * constructor only builds the widgets; the chart data are computed from quelle_ when the window is
 * first shown, so mode, league, club and sort order have to be set before that. Paging and the
 * spectator switch change seite_ or the state of grafik_ and then redraw through ZeigeSeite, which
 * also keeps the page buttons in step.
 */
#include "history/LigaHistoryGrafikForm.h"

#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/GrafikAnsicht.h"
#include "platform/GrafikModellZeichnen.h"
#include "platform/Grafikrahmen.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/StatistikGrafikReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken4Form.h"

TLigaHistoryGrafik::TLigaHistoryGrafik(const LigaHistoryGrafikQuelle& quelle, QWidget* eltern)
    : QDialog(eltern), quelle_(quelle) {
    setObjectName(QStringLiteral("LigaHistoryGrafik"));
    setWindowTitle(QStringLiteral("Liga Historie Grafik"));

    liga_ = new QLabel(this);
    liga_->setObjectName(QStringLiteral("LabelLiga"));
    QFont fett = liga_->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    liga_->setFont(fett);
    auto* flagge = new QLabel(this);
    flagge->setObjectName(QStringLiteral("Image1"));
    Ansichtskopf::ZeigeLigaFlagge(flagge);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(liga_, 1);
    kopf->addWidget(flagge);

    const std::vector<Grafikrahmen::Knopf> knoepfe = {
        {QStringLiteral("&V. Seite"), QStringLiteral("VorigeSeiteButton")},
        {QStringLiteral("&N. Seite"), QStringLiteral("NaechsteSeiteButton")},
        {QStringLiteral("&Zu. Schnitt"), QStringLiteral("ZuschauerButton")}};
    rahmen_ = new Grafikrahmen(this, {.grosserTitel = true, .weitereKnoepfe = knoepfe});
    rahmen_->grafik()->setMinimumSize(schriftmass::zeichen(this, 105), schriftmass::zeilen(this, 22));
    vorige_ = rahmen_->knopf(QStringLiteral("VorigeSeiteButton"));
    naechste_ = rahmen_->knopf(QStringLiteral("NaechsteSeiteButton"));
    zuschauer_ = rahmen_->knopf(QStringLiteral("ZuschauerButton"));
    drucken_ = rahmen_->knopf(QStringLiteral("DruckenButton"));
    // Push buttons in a QDialog are auto-default, so Enter could press this one; that is switched
    // off here.
    rahmen_->knoepfe()->hilfe(hilfe::LigaHistoryGrafik)->setAutoDefault(false);
    vorige_->setEnabled(false);
    connect(vorige_, &QPushButton::clicked, this, &TLigaHistoryGrafik::VorigeSeiteButtonClick);
    connect(naechste_, &QPushButton::clicked, this, &TLigaHistoryGrafik::NaechsteSeiteButtonClick);
    connect(zuschauer_, &QPushButton::clicked, this, &TLigaHistoryGrafik::ZuschauerButtonClick);
    connect(rahmen_, &Grafikrahmen::drucken, this, &TLigaHistoryGrafik::DruckenButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(rahmen_, 1);
}

void TLigaHistoryGrafik::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Show events also come when a hidden or minimized window returns; gebaut_ then keeps the
    // built chart and the current page.
    if (!gebaut_) FormActivate();
}

void TLigaHistoryGrafik::FormActivate() {
    // Set before building, so that a show event arriving in the meantime cannot start a second
    // build.
    gebaut_ = true;
    grafik_.Baue(quelle_);
    setWindowTitle(grafik_.Fenstertitel());
    liga_->setText(grafik_.LabelLiga());
    zuschauer_->setVisible(grafik_.HatZuschauerKnopf());
    zuschauer_->setText(grafik_.ZuschauerKnopfText());
    seite_ = 1;
    ZeigeSeite();
}

void TLigaHistoryGrafik::ZeigeSeite() {
    rahmen_->setzeTitel(grafik_.Modell().Titel.join(u'\n'));
    // Each call fills a new chart, so no bars or axes of the page shown before remain.
    auto* chart = new QChart;
    ZeichneGrafikModell(*chart, grafik_.Modell(), seite_);
    rahmen_->grafik()->ZeigeGrafik(chart);
    const int seiten = grafik_.Modell().Seiten();
    // With three pages, page 1 allows only forward, page 2 both ways and page 3 only back; a
    // single page disables both buttons.
    vorige_->setEnabled(seite_ > 1);
    naechste_->setEnabled(seite_ < seiten);
}

void TLigaHistoryGrafik::NaechsteSeiteButtonClick() {
    if (seite_ >= grafik_.Modell().Seiten()) return;
    ++seite_;
    ZeigeSeite();
}

void TLigaHistoryGrafik::VorigeSeiteButtonClick() {
    if (seite_ <= 1) return;
    --seite_;
    ZeigeSeite();
}

void TLigaHistoryGrafik::ZuschauerButtonClick() {
    // seite_ stays as it is, so the switch between totals and averages redraws the same page
    // number.
    grafik_.WechsleZuschauer();
    zuschauer_->setText(grafik_.ZuschauerKnopfText());
    ZeigeSeite();
}

void TLigaHistoryGrafik::DruckenButtonClick() {
    TSelectDrucken4 auswahl(this);
    auswahl.setWindowTitle(grafik_.DruckTitel());
    auswahl.SortModus = grafik_.DruckRichtung();
    auswahl.SaisonsProSeite = LigaHistoryGrafik::SaisonsProSeite;
    auswahl.SetzeSaisons(grafik_.DruckSaisons());
    if (auswahl.exec() != QDialog::Accepted) return;
    TStatistikGrafikReport druck;
    druck.SetzeQuelle(grafik_.Modus());
    druck.SetzeTitel(grafik_.Liga());
    // The dialog returns seasons, while the report wants rows of the chart's list, hence the
    // conversion of both ends.
    druck.SetzeSaisonBereich(grafik_.ZeileVonSaison(auswahl.ErsteSaison), grafik_.ZeileVonSaison(auswahl.LetzteSaison));
    // The report gets a pointer, not a copy; grafik_ is a member and outlives the local report
    // object.
    druck.SetzeLigaGrafik(&grafik_.Daten());
    report::Report bericht(QPageLayout::Landscape);
    druck.Baue(bericht);
    // A copy count of 0 or less still prints one copy.
    bericht.drucke({std::max(auswahl.Kopien, 1), 0, 0});
}
