/*
 * Presents one season's penalties in a framed grid, either the converted or the missed ones. The
 * two concrete windows differ only in the kind, object name and help number they hand to the
 * shared constructor. All further work goes through statistik_: InitTabelle asks it for the
 * captions, BerechneStatistik fills it, FuelleTabelle shows its rows and count, and the report and
 * the match button read the same rows. The rows therefore have to be computed before any of these
 * readers is of use.
 */
#include "seasonstats/SaisonElfmeterListeForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "seasonstats/SaisonVerschosseneElfmeterReport.h"
#include "seasonstats/VereinsAnsicht.h"
#include "shell/BefehlsRegister.h"

// The texts come from short-lived lists of the same kind, because statistik_ does not exist until
// the base class is built. The waiting text has its carriage returns turned into newlines.
TSaisonElfmeterListe::TSaisonElfmeterListe(SaisonElfmeterListe::Art art, const QString& objektName, int hilfe,
                                           QWidget* eltern)
    : TSpielerListenAnsicht({.objektName = objektName,
                             .titel = SaisonElfmeterListe(art).Fenstertitel(),
                             .ausgabeTitel = SaisonElfmeterListe(art).Ausgabetitel(),
                             .hilfe = hilfe,
                             .zeitplan = Zeitplan::Verzoegert,
                             .kontext = true,
                             .sichtbareZeilen = 22,
                             .warteText = SaisonElfmeterListe(art).WarteText().replace(u'\r', u'\n')},
                            eltern, SaisonElfmeterListe(art)) {
    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    auto* gruppenLayout = new QVBoxLayout(gruppe_);
    // The grid leaves the body layout before it enters the frame's, as a widget belongs to one
    // layout at a time. The stretch below it takes up the spare height.
    Koerper()->removeWidget(Grid());
    gruppenLayout->addWidget(Grid(), 0, Qt::AlignTop);
    gruppenLayout->addStretch(1);
    Koerper()->addWidget(gruppe_, 1);
    SpielerBildNeben();

    info_ = ZeilenKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"),
                        [this] { SpielInfoButtonClick(); });
    zurueck_ = findChild<QPushButton*>(QStringLiteral("ZurueckButton"));
    // Stays off until BerechneStatistik ends. The button is looked up by object name and may be
    // null, so each use tests it.
    if (zurueck_) zurueck_->setEnabled(false);
}

TSaisonVerwandelteElfmeter::TSaisonVerwandelteElfmeter(QWidget* eltern)
    : TSaisonElfmeterListe(SaisonElfmeterListe::Art::Verwandelt, QStringLiteral("SaisonVerwandelteElfmeter"), 6240,
                           eltern) {}

TSaisonVerschosseneElfmeter::TSaisonVerschosseneElfmeter(QWidget* eltern)
    : TSaisonElfmeterListe(SaisonElfmeterListe::Art::Verschossen, QStringLiteral("SaisonVerschosseneElfmeter"), 6230,
                           eltern) {}

void TSaisonElfmeterListe::showEvent(QShowEvent* ereignis) {
    // Cleared before the base handles the event, so that a count from an earlier showing does not
    // stand over a list still to be computed.
    gruppe_->setTitle(QString());
    TSpielerListenAnsicht::showEvent(ereignis);
}

void TSaisonElfmeterListe::InitTabelle() {
    if (statistik_.Modus() == SaisonElfmeterListe::Art::Verwandelt) {
        // The converted list has a fifth column, for which the second and third each give up one
        // unit of width.
        SetzeSpalten(statistik_.Spaltentitel(), {5, 36, 35, 7.5, 10});
    } else {
        SetzeSpalten(statistik_.Spaltentitel(), {5, 37, 36, 7.5});
    }
}

void TSaisonElfmeterListe::BerechneStatistik(const Fortschritt& fortschritt) {
    // "&Zurück" waits for the computation, also for one that ends in an error.
    struct Freigabe {
        QPushButton* knopf;
        // Runs on a normal return as well as while an exception passes through, after Berechne has
        // finished either way.
        ~Freigabe() {
            if (knopf) knopf->setEnabled(true);
        }
    } freigabe{zurueck_};
    statistik_.Berechne(fortschritt);
}

void TSaisonElfmeterListe::FuelleTabelle() {
    ZeigeSpielerZeilen(statistik_.KeineZeilenText(), info_, Befehlsregister().hatSpielAnsicht());
    gruppe_->setTitle(statistik_.Zeilenanzahl() == 0 ? QString() : statistik_.AnzahlText());
}

std::unique_ptr<report::Report> TSaisonElfmeterListe::ErstelleReport() {
    return report::neu(QPageLayout::Landscape, report::Einheit::ZehntelMm, BaueSaisonVerschosseneElfmeterReport,
                       statistik_);
}

void TSaisonElfmeterListe::SpielInfoButtonClick() {
    const int zeile = GewaehlteZeile(statistik_.Zeilenanzahl());
    // Row 0 means that nothing is chosen. The service is tested again here, before the row is
    // read.
    if (zeile == 0 || !Befehlsregister().hatSpielAnsicht()) return;
    const TElfmeterListenZeile& z = statistik_.HoleZeile(zeile);
    // League and season come from the row, since the list spans several leagues and the match
    // number alone would not tell which one is meant.
    OeffneGelistetesSpiel(this, z.LigaExt, z.Saison, z.EigenerSpieltag(), z.SpielNummer);
}
