/*
 * Shows the matchday spectators in a window, with the total and the note on the split season
 * beside the grid. The base class calls the overridden methods; the figures come from statistik_,
 * which also feeds the printout. BerechneStatistik needs the league context pushed but takes no
 * guard here, so it relies on the context setting passed in the constructor.
 */
#include "seasonstats/SaisonZuschauerUeberblickForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "seasonstats/RundenHinweisBox.h"
#include "seasonstats/SaisonZuschauerUeberblickReport.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 6320;

}  // namespace

TSaisonZuschauerUeberblick::TSaisonZuschauerUeberblick(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("SaisonZuschauerUeberblick"),
                            .titel = QStringLiteral("Saison Zuschauer Überblick pro Spieltag"),
                            .ausgabeTitel = QStringLiteral("Saison Zuschauer Überblick ausgeben"),
                            .hilfe = HilfeKontext,
                            .zeitplan = Zeitplan::BeiAktivierung,
                            .kontext = true,
                            .sichtbareZeilen = 19,
                            .grafik = true},
                           eltern) {
    gesamtGruppe_ = new QGroupBox(this);
    gesamtGruppe_->setObjectName(QStringLiteral("GroupBox2"));
    // Only a first text; FuelleTabelle replaces it with the computed total.
    gesamt_ = new QLabel(QStringLiteral("Zuschauergesamt :"), gesamtGruppe_);
    gesamt_->setObjectName(QStringLiteral("LabelGesamt"));
    auto* gesamtLayout = new QVBoxLayout(gesamtGruppe_);
    gesamtLayout->addWidget(gesamt_);

    runden_ = new RundenHinweisBox(this);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(gesamtGruppe_);
    rechts->addWidget(runden_);
    rechts->addStretch(1);
    Koerper()->addLayout(rechts, 1);
}

QString TSaisonZuschauerUeberblick::Kopfzeile() const {
    // Built directly from the open league instead of from statistik_, so it does not depend on a
    // computation having run.
    return LigaMitSaison(SaisonZuschauerUeberblick::KopfLiga(), LigaControl.Saison.q());
}

void TSaisonZuschauerUeberblick::InitTabelle() {
    // Keeps an empty grid out of sight until there are figures.
    Grid()->hide();
    SetzeSpalten({QStringLiteral("Spieltag"), QStringLiteral("       Zuschauer")}, {9, 15});
    Grid()->SetSpaltenAusrichtung(0, Qt::AlignRight | Qt::AlignVCenter);
    Grid()->SetSpaltenAusrichtung(1, Qt::AlignRight | Qt::AlignVCenter);
}

void TSaisonZuschauerUeberblick::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(fortschritt);
}

void TSaisonZuschauerUeberblick::FuelleTabelle() {
    // Set before the test for data, so a note from an earlier computation cannot remain; without
    // rounds the text is empty.
    runden_->Zeige(statistik_.Hinweis());
    gesamt_->setText(statistik_.GesamtText());
    // Decided by the total, not by the number of rows: a season whose matchdays all have 0
    // spectators shows the message instead of a grid of zeros. The total is hidden with it.
    if (!statistik_.Gefunden()) {
        gesamt_->hide();
        ZeigeKeineDaten(SaisonZuschauerUeberblick::KeineStatistikText());
        return;
    }
    gesamt_->show();
    std::vector<QStringList> zellen;
    // Uses the padded texts of the statistic, the same ones the text file trims, so both show the
    // numbers alike.
    for (const TSpieltagZuschauerZeile& z : statistik_.Zeilen())
        zellen.push_back({SaisonZuschauerUeberblick::SpieltagZelle(z), SaisonZuschauerUeberblick::ZuschauerZelle(z.Zuschauer)});
    ZeigeZeilen(zellen);
}

std::unique_ptr<report::Report> TSaisonZuschauerUeberblick::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueSaisonZuschauerUeberblickReport,
                       statistik_);
}

// The chart is offered only if its window service is registered. GrafikButtonClick opens it
// without asking again and relies on this answer.
bool TSaisonZuschauerUeberblick::GrafikVerfuegbar() const { return Befehlsregister().hatSpieltagStatistikGrafik(); }

void TSaisonZuschauerUeberblick::GrafikButtonClick() {
    Befehlsregister().oeffneSpieltagStatistikGrafik(this, {StatistikGrafikArt::Zuschauer});
}
