/*
 * Builds the window and drives the list from reading the files to printing. The constructor queues
 * Berechne for the first showing; Berechne fills amtszeiten_ step by step and then calls
 * RadioGroup1Click, which picks the shown terms and has FuelleTabelle rebuild the grid. A later
 * change of the choice enters at RadioGroup1Click, so it works on the terms already held. Grid,
 * flags and both outputs all take their rows from the terms chosen last.
 */
#include "coaches/TrainerLaengsteAmtszeitForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerLaengsteAmtszeitAusgabe.h"
#include "coaches/TrainerLaengsteAmtszeitReport.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int FlaggenSpalte = 2;
constexpr int ZeilenSichtbar = 20;  // the heading row included

}  // namespace

TTrainerLaengsteAmtszeit::TTrainerLaengsteAmtszeit(QWidget* eltern)
    : TrainerLigenFenster(eltern, {.objektName = QStringLiteral("TrainerLaengsteAmtszeit"),
                                    .titel = QStringLiteral("Die längsten Trainer Amtszeiten "),
                                    .hilfeKontext = HilfeKontext,
                                    .bildName = QStringLiteral("TrainerBildImage")}) {
    wahl_ = new RadioGruppe(QString(), this);
    wahl_->setObjectName(QStringLiteral("RadioGroup1"));
    wahl_->fuegeHinzu(QStringLiteral("Trainer aus allen Ligen anzeigen."), QStringLiteral("AlleLigenRadio"));
    wahl_->fuegeHinzu(QString(), QStringLiteral("EigeneLigaRadio"));
    wahl_->SetItemIndex(0);
    // Locked until FuelleTabelle finds terms to choose from.
    wahl_->setEnabled(false);
    oben()->insertWidget(0, wahl_, 1);
    VorDemGrid({wahl_});

    Grid()->SetColCount(7);
    Grid()->SetRowCount(2);
    Grid()->FuelleZeile(0, AmtszeitTitel());
    Grid()->RichteEin({{4.5, 22, 5.5, 22, 13, 17, 16}, ZeilenSichtbar});
    // Row 0 holds the headings, so grid row k is shown term k. The grid has a row 1 before any
    // term is known; HoleZeile then gives an empty term, so painting early needs no check here.
    Grid()->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte == FlaggenSpalte && zeile >= 1) ZeichneTrainerFlagge(p, r, amtszeiten_.HoleZeile(zeile).Nationalitaet);
    };
    warten_ = Hinweis(QStringLiteral("LabelWarten"), QStringLiteral("Die Trainer Amtszeiten werden ermittelt Bitte warten ..."));
    warten_->show();
    keine_ = Hinweis(QStringLiteral("LabelKeine"), QStringLiteral("Keine Trainer Amtszeiten vorhanden."));

    connect(wahl_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });

    // The second choice is created without a text because it names the open league, which is read
    // only when the window is first shown.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] {
        kopf()->aktualisiere();
        wahl_->knopf(1)->setText(QStringLiteral("Nur die Trainer mit Vereinen aus der ") + LigaControl.LigaName.q() +
                                 QStringLiteral(" anzeigen."));
    });
    // The window with its waiting note is painted before the files are read.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { Berechne(); });
}

void TTrainerLaengsteAmtszeit::Berechne() {
    try {
        // Lives only inside the try block, so it is destroyed before the handler below shows its
        // message.
        WarteAnzeige warten(this);
        amtszeiten_.SammleStationen([&warten](int k, int n) { warten.fortschritt(k, n); });
        if (amtszeiten_.Anzahl() != 0) {
            // The order matters: joining looks only at neighbours in name order, and it also
            // measures the terms, which the sort by duration needs.
            amtszeiten_.SortiereNachName();
            amtszeiten_.FasseZusammen();
            amtszeiten_.SortiereNachDauer();
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (isVisible()) QApplication::setActiveWindow(this);
    // Must be set before the call below, which otherwise returns at once. It is also set after a
    // read error, so the window leaves its waiting state either way.
    ermittelt_ = true;
    RadioGroup1Click();
}

void TTrainerLaengsteAmtszeit::RadioGroup1Click() {
    if (!ermittelt_) return;
    amtszeiten_.WaehleAnzeige(wahl_->ItemIndex() == 1 ? 1 : 0);
    FuelleTabelle();
}

void TTrainerLaengsteAmtszeit::FuelleTabelle() {
    const std::vector<QStringList> zellen = amtszeiten_.Zellen();
    const bool ohneAmtszeit = amtszeiten_.Anzahl() == 0;
    warten_->setVisible(ohneAmtszeit);
    wahl_->setEnabled(!ohneAmtszeit);
    // Terms may exist while the open league has none of them; only then does the note keine_
    // appear in place of the rows.
    if (zellen.empty()) {
        ZeigeKeineZeilen();
        keine_->setVisible(!ohneAmtszeit);
        return;
    }
    keine_->hide();
    FuelleTrainerZeilen(Grid(), zellen, FlaggenSpalte,
                        [this](int r) { return Laender->NameVonKuerzel(amtszeiten_.HoleZeile(r).Nationalitaet); });
    ZeigeTrainerGrid(Grid(), [](int c) { return c != FlaggenSpalte; });
    ZeigeZeilen();
    WachseMitZeilen();
}

// Puts out what the grid shows, in the current choice. With no shown term the dialog does not
// open, and cancelling it writes nothing.
void TTrainerLaengsteAmtszeit::DruckenButtonClick() {
    const int anzahl = static_cast<int>(amtszeiten_.Gezeigte().size());
    if (anzahl == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Längste Trainer Amtszeit ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(anzahl, 28, 28)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    const QString liga = LigaControl.LigaName.q();
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape);
        // The report keeps a reference to the shown terms, so it is printed here, before anything
        // can choose them anew.
        BaueTrainerLaengsteAmtszeitReport(bericht, amtszeiten_.Gezeigte(), amtszeiten_.Modus(), liga);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return TrainerLaengsteAmtszeitExport(amtszeiten_.Gezeigte(), amtszeiten_.Modus(), liga);
    });
}
