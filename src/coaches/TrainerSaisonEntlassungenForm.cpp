/*
 * Sets up the window for coaches' terms that ended early and sends its rows to a printer or a text
 * file. The base window calls the scan after the first showing and then fills the grid. Printing
 * reads the grid rows back, while the text file is written from the list itself; both have the
 * order by matchday that the scan step leaves behind.
 */
#include "coaches/TrainerSaisonEntlassungenForm.h"

#include "coaches/TrainerSaisonReport.h"
#include "coaches/TrainerSaisonScan.h"
#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

// The five widths belong to the five headings of Titel, and the empty waiting text keeps that note
// hidden.
TTrainerSaisonEntlassungen::TTrainerSaisonEntlassungen(QWidget* eltern)
    : TrainerSaisonFenster(eltern, {.fenster = {.objektName = QStringLiteral("TrainerSaisonEntlassungen"),
                                                .titel = QStringLiteral("Trainer Entlassungen und Rücktritte"),
                                                .hilfeKontext = HilfeKontext},
                                    .spalten = TrainerSaisonEntlassungen::Titel(),
                                    .spaltenZeichen = {3, 20, 18, 13, 20},
                                    .keineEintraege = QStringLiteral("Es konnte keine Trainer Entlassungen oder "
                                                                     "Rücktritte ermittelt werden. "),
                                    .warten = QString(),
                                    .keineName = QStringLiteral("LabelInfoMsg"),
                                    .rundeName = QStringLiteral("LabelInfoMsg2")}) {}

void TTrainerSaisonEntlassungen::Ermittle() {
    daten_.Ermittle();
    // Not reached when the scan throws; FormActivate catches the IoFehler.
    daten_.SortiereNachSpieltag();
}

void TTrainerSaisonEntlassungen::DruckenButtonClick() {
    if (daten_.Anzahl() == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Saison Entlassungen ausgeben"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait);
        // Row 0 holds the headings, so one row less than RowCount is passed on.
        BaueTrainerSaisonEntlassungenReport(
            bericht, Grid()->RowCount() - 1, [this](int k) { return GridZeile(k); }, daten_.LigaName(),
            LigaControl.Saison.q());
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return daten_.SchreibeTextExport(LigaControl.Saison.q()); });
}
