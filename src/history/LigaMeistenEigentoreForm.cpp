/*
 * Connects the all-time list of own goals to the shared window for such lists. The constructor
 * passes titles, timing and waiting text to the base class and adds a button for the selected
 * player's own goals. BerechneStatistik fills statistik_, which the button and the printout then
 * read.
 */
#include "history/LigaMeistenEigentoreForm.h"

#include <QLabel>
#include <QPushButton>

#include "history/LigaRecordSpielerToreReport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "shell/BefehlsRegister.h"

TLigaMeistenEigentore::TLigaMeistenEigentore(QWidget* eltern)
    : TAllzeitAnsichtMit({.objektName = QStringLiteral("LigaMeistenEigentore"),
                          .titel = LigaMeistenEigentore::Fenstertitel(),
                          .ausgabeTitel = LigaMeistenEigentore::Ausgabetitel(),
                          .hilfe = 6370,
                          .zeitplan = Zeitplan::Verzoegert,
                          .kopf = Kopf::Familie,
                          .sichtbareZeilen = 19,
                          .warteText = LigaMeistenEigentore::WarteText(),
                          .timerIntervall = 100},
                         eltern, QStringLiteral("S. &Historie"), true) {
    // The lambda turns the grid row into call data only when it is invoked, so it uses the rows
    // statistik_ holds at that moment.
    SpielerZeilenKnopf(
        QStringLiteral("&Eigentore"), QStringLiteral("EigentoreButton"), &BefehlsRegister::SpielerEigentore,
        [this](int zeile) { return LigaMeistenEigentore::EigentoreAufruf(statistik_.HoleZeile(zeile)); });
    ZurueckErstMitListe();
}

void TLigaMeistenEigentore::InitTabelle() {
    SetzeSpalten({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Eigentore"),
                  QStringLiteral("Letzter Verein"), QStringLiteral(" ")},
                 {6, 34, 10, 28, 2});
    // Rank and own goals are numbers, so columns 0 and 2 are right-aligned to bring their units
    // under each other.
    Grid()->SetSpaltenAusrichtung(0, Qt::AlignRight | Qt::AlignVCenter);
    Grid()->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaMeistenEigentore::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(SaisonFortschritt(LigaMeistenEigentore::WarteText(), fortschritt));
}

void TLigaMeistenEigentore::FuelleTabelle() {
    // The text separates its two lines with a carriage return; Qt breaks lines at a newline, hence
    // the replacement.
    ZeigeListeOderLeer(QString(LigaMeistenEigentore::LeerText()).replace(u'\r', u'\n'), 4);
}

std::unique_ptr<report::Report> TLigaMeistenEigentore::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm,
                       [this](report::Report& bericht) { BaueLigaRecordSpielerToreReport(bericht, statistik_); });
}
