/*
 * Shows the penalty list in a window that serves both modes, with the shared behaviour coming from
 * the base class and the rows from statistik_. SetzeModus has to run before the computing, because
 * the rates are worked out for the mode then set. After that FuelleTabelle sorts by the chosen
 * radio button and fills the grid, and ErstelleReport prints the same rows in the same order.
 */
#include "history/LigaMeistenElfmeterForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "history/LigaMeistenElfmeterReport.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "shell/BefehlsRegister.h"

namespace {

// The sort items in the order of LigaMeistenElfmeter::Ordnung, with their object names.
const char* const Knopfnamen[] = {"RadioButtonElfmGesamt", "RadioButtonElfmeter", "RadioButtonQuote",
                                  "RadioButtonName"};

}  // namespace

// The title, help number and second sort caption given here are those of converted penalties,
// matching the default mode of the list; SetzeModus replaces all three.
TLigaMeistenElfmeter::TLigaMeistenElfmeter(QWidget* eltern)
    : TAllzeitAnsichtMit({.objektName = QStringLiteral("LigaMeistenElfmeter"),
                          .titel = QStringLiteral("Die meisten verwandelten Elfmeter"),
                          .ausgabeTitel = LigaMeistenElfmeter::Ausgabetitel(),
                          .hilfe = 6420,
                          .zeitplan = Zeitplan::Verzoegert,
                          .kopf = Kopf::Familie,
                          .sichtbareZeilen = 22,
                          .sortierung = {QStringLiteral("Elfmeter Gesamt"), QStringLiteral("Verwandelte Elfmeter"),
                                         QStringLiteral("Elfmeter Quote"), QStringLiteral("Name ")},
                          .warteText = LigaMeistenElfmeter::WarteText(),
                          .timerIntervall = 1000},
                         eltern, QStringLiteral("S. &Historie"), true) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    Grid()->setObjectName(QStringLiteral("StringGrid1"));
    Sortierung()->setTitle(QStringLiteral("Sortiert nach ..."));
    // Knopfnamen holds one name per sort item above, so a new item needs a new name there, or this
    // loop reads past the array.
    for (int i = 0; i < Sortierung()->anzahl(); ++i)
        Sortierung()->knopf(i)->setObjectName(QString::fromLatin1(Knopfnamen[i]));
    {
        // Signals are held back so that this preselection does not count as a choice by the user
        // while the window is still being built and has no rows.
        const QSignalBlocker still(Sortierung());
        Sortierung()->SetItemIndex(static_cast<int>(LigaMeistenElfmeter::Ordnung::Elfmeter));
    }
    // The row is looked up when the button is used, so its number refers to the order shown at
    // that time.
    SpielerZeilenKnopf(
        QStringLiteral("&Elfmeter"), QStringLiteral("ElfmeterButton"), &BefehlsRegister::SpielerElfmeter,
        [this](int zeile) { return LigaMeistenElfmeter::ElfmeterAufruf(statistik_.HoleZeile(zeile)); });
    ZurueckErstMitListe();
}

void TLigaMeistenElfmeter::SetzeModus(std::uint8_t modus) {
    // Any value other than 2 means converted penalties.
    statistik_.SetzeModus(modus == 2 ? LigaMeistenElfmeter::Modus::Verschossen : LigaMeistenElfmeter::Modus::Verwandelt);
    setWindowTitle(statistik_.Fenstertitel());
    SetzeHilfe(statistik_.Hilfe());
    Sortierung()->knopf(static_cast<int>(LigaMeistenElfmeter::Ordnung::Elfmeter))->setText(statistik_.Elfmetertext());
}

void TLigaMeistenElfmeter::InitTabelle() {
    // The caption of column 3 stays blank here because it depends on the mode; FuelleTabelle
    // writes it.
    SetzeSpalten({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Gesamt"), QStringLiteral(" "),
                  QStringLiteral(" Quote"), QStringLiteral("Letzter Verein"), QStringLiteral(" ")},
                 {6, 28, 8, 13, 8, 28, 3});
    for (const int spalte : {0, 2, 3, 4}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaMeistenElfmeter::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(SaisonFortschritt(LigaMeistenElfmeter::WarteText(), fortschritt));
}

void TLigaMeistenElfmeter::FuelleTabelle() {
    if (statistik_.Zeilenanzahl() > 0) {
        // The computed rows are in no useful order until this call. The cast relies on the radio
        // buttons standing in the sequence of the Ordnung values, 0 to 3.
        statistik_.Sortiere(static_cast<LigaMeistenElfmeter::Ordnung>(Sortierung()->ItemIndex()));
        Grid()->SetCells(3, 0,
                         statistik_.Modi() == LigaMeistenElfmeter::Modus::Verwandelt ? QStringLiteral(" Verwandelt")
                                                                                     : QStringLiteral("Verschossen"));
    }
    // Called for an empty list as well, since it is what puts up the text saying that there are no
    // penalty takers.
    ZeigeListeOderLeer(LigaMeistenElfmeter::LeerText(), 6);
}

std::unique_ptr<report::Report> TLigaMeistenElfmeter::ErstelleReport() {
    // The report reads statistik_ itself rather than a sorted copy, so it shows the order last
    // chosen in the window.
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueLigaMeistenElfmeterReport, statistik_);
}
