/*
 * Shows the goalkeepers' ranking for a matchday set beforehand and opens a list of the chosen
 * goalkeeper's saves. SetzeSpieltag only stores the matchday in statistik_; InitTabelle turns it
 * into the header labels and BerechneStatistik counts up to it. FuelleTabelle and the report then
 * read the finished rows.
 */
#include "seasonstats/SaisonElfmeterheldenForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/OeffnerStand.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "seasonstats/SaisonElfmeterheldenReport.h"
#include "seasonstats/SaisonGehalteneElfmeterForm.h"

TSaisonElfmeterhelden::TSaisonElfmeterhelden(QWidget* eltern)
    : TSpielerListenAnsicht({.objektName = QStringLiteral("SaisonElfmeterhelden"),
                             .titel = SaisonElfmeterhelden::Fenstertitel(),
                             .ausgabeTitel = SaisonElfmeterhelden::Ausgabetitel(),
                             .hilfe = 6190,
                             .kopfName = QStringLiteral("LabelLiga"),
                             .sichtbareZeilen = 21},
                            eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    Grid()->setObjectName(QStringLiteral("StringGrid1"));
    // Both labels have to exist before SpielerBildNeben, which receives them.
    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    datumLabel_ = new QLabel(this);
    datumLabel_->setObjectName(QStringLiteral("LabelDatum"));

    GridInSpalte();
    SpielerBildNeben({spieltagLabel_, datumLabel_});

    info_ = ZeilenKnopf(QStringLiteral("Spieler &Info"), QStringLiteral("SpielerInfoButton"),
                        [this] { SpielerInfoButtonClick(); });
}

void TSaisonElfmeterhelden::SetzeSpieltag(std::uint8_t spieltag) { statistik_.SetzeSpieltag(spieltag); }

QString TSaisonElfmeterhelden::Kopfzeile() const {
    // Read straight from the open season, so it does not depend on SetzeKopf having run.
    return LigaMitSaison(LigaControl.LigaName.q(), SaisonDaten.Saison.q());
}

void TSaisonElfmeterhelden::InitTabelle() {
    // Must come first: the two getters below return stored texts that SetzeKopf fills.
    statistik_.SetzeKopf();
    spieltagLabel_->setText(statistik_.SpieltagText());
    datumLabel_->setText(statistik_.DatumText());
    SetzeSpalten({QStringLiteral("Name"), QStringLiteral("Geh. Elfm."), QStringLiteral("Verein")}, {28, 11, 34});
}

void TSaisonElfmeterhelden::BerechneStatistik(const Fortschritt& fortschritt) {
    // The count takes no progress callback, so a single step, 1 of 1, is reported before it
    // starts. The callback may be empty and is tested first.
    if (fortschritt) fortschritt(1, 1);
    statistik_.Berechne();
}

void TSaisonElfmeterhelden::FuelleTabelle() {
    // Passes true where other lists ask the command register, because the detail window is built
    // right here and needs no registered service.
    ZeigeSpielerZeilen(SaisonElfmeterhelden::KeineZeilenText(), info_, true);
}

std::unique_ptr<report::Report> TSaisonElfmeterhelden::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueSaisonElfmeterheldenReport, statistik_);
}

void TSaisonElfmeterhelden::SpielerInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    if (zeile == 0) return;
    const TTorhueterZeile& z = statistik_.HoleZeile(zeile);
    // Declared before the window and therefore destroyed after it, so it spans the dialog's whole
    // life.
    const OeffnerStand stand;
    TSaisonGehalteneElfmeterUeberblick fenster(this);
    // Both clubs go along with the number and name; a second club of 0 means there is none.
    fenster.SetzeTorhueter({.SpielerNummer = z.SpielerNummer, .Nachname = z.Nachname, .Vorname = z.Vorname,
                            .Verein = z.Verein, .ZweiterVerein = z.ZweiterVerein});
    // Blocks until the dialog is closed, which is why the window can live on the stack.
    fenster.exec();
}
