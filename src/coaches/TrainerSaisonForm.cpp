/*
 * Sets up the window with all coaches of a season, lets the user switch the order between club and
 * coach name, and prints the rows or writes them to a text file. The order is kept in the list:
 * the switch sorts it and refills the grid, and both outputs follow the order current at that
 * moment. The switch stays locked until a scan has found entries.
 */
#include "coaches/TrainerSaisonForm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerSaisonReport.h"
#include "platform/MyStringGrid.h"
#include "coaches/TrainerSaisonScan.h"
#include "core/TLigaControl.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

TTrainerSaison::TTrainerSaison(QWidget* eltern)
    : TrainerSaisonFenster(eltern, {.fenster = {.objektName = QStringLiteral("TrainerSaison"),
                                                .titel = QStringLiteral("Alle Trainer einer Saison"),
                                                .hilfeKontext = HilfeKontext},
                                    .spalten = TrainerSaison::Titel(),
                                    .spaltenZeichen = {3, 20, 18, 13, 14, 20},
                                    .keineEintraege = QStringLiteral("Es konnte keine Trainer für die Saison "
                                                                     "ermittelt werden. "),
                                    .warten = QStringLiteral("Die Trainer Daten werden ermittelt. Bitte warten ...")}) {
    sortierung_ = new RadioGruppe(QStringLiteral("Sortieren nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroupSort"));
    sortierung_->fuegeHinzu(QStringLiteral("Verein"), QStringLiteral("VereinRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Trainername"), QStringLiteral("TrainernameRadio"));
    // Set before the signal is connected, so the preset does not start a sort; index 0 matches the
    // order in which Ermittle leaves the list.
    sortierung_->SetItemIndex(0);
    sortierung_->setEnabled(false);
    obenSpalte()->addWidget(sortierung_, 0, Qt::AlignLeft);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroupSortClick(); });
}

void TTrainerSaison::Ermittle() {
    daten_.Ermittle();
    daten_.Sortiere(TrainerSaisonSortierung::Verein);
    // After an IoFehler this line is not reached and the group stays disabled, as the constructor
    // left it.
    sortierung_->setEnabled(daten_.Anzahl() > 0);
}

void TTrainerSaison::RadioGroupSortClick() {
    daten_.Sortiere(sortierung_->ItemIndex() == 1 ? TrainerSaisonSortierung::Trainername
                                                  : TrainerSaisonSortierung::Verein);
    // The row buttons find their entry by row number, so without refilling, a selected row would
    // lead to a different coach than the one it shows.
    FuelleTabelle();
}

void TTrainerSaison::DruckenButtonClick() {
    if (daten_.Anzahl() == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Alle Trainer einer Saison ausgeben"));
    // Seiten counts with the same 36 entries a page as the text export.
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(daten_.Seiten()));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape);
        BaueTrainerSaisonReport(
            bericht, Grid()->RowCount() - 1, [this](int k) { return GridZeile(k); }, daten_.LigaName(),
            LigaControl.Saison.q());
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return daten_.SchreibeTextExport(LigaControl.Saison.q()); });
}
