/*
 * Connects the statistics object to its window: the base class supplies the grid, the sort choice
 * and the output, and calls the overrides to set up, compute, fill and print. The sort choice is
 * the state that drives the order, and it is passed to the statistics object after computing and
 * again before filling. Grid row numbers therefore match the object's row numbers, which the
 * button handler relies on.
 */
#include "history/LigaMeistenSaisonToreForm.h"

#include <QPushButton>
#include <QSignalBlocker>

#include "core/IoFehler.h"
#include "history/LigaHistorie.h"
#include "history/LigaMeistenSaisonToreReport.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportNeu.h"
#include "shell/BefehlsRegister.h"

// The sort choices come from Sortierungen(), so the selected index can be passed to Sortiere
// unchanged.
TLigaMeistenSaisonTore::TLigaMeistenSaisonTore(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("LigaMeistenSaisonTore"),
                            .titel = LigaMeistenSaisonTore::Fenstertitel(),
                            .ausgabeTitel = LigaMeistenSaisonTore::Ausgabetitel(),
                            .hilfe = 6120,
                            .zeitplan = Zeitplan::BeiAktivierung,
                            .kontext = true,
                            .kopfName = QStringLiteral("LabelLiga"),
                            .kopf = Kopf::Familie,
                            .sichtbareZeilen = 22,
                            .sortierung = LigaMeistenSaisonTore::Sortierungen()},
                           eltern) {
    saisonInfo_ = ZeilenKnopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"),
                              [this] { SaisonInfoButtonClick(); });
}

void TLigaMeistenSaisonTore::InitTabelle() {
    Grid()->hide();
    SetzeSpalten({QStringLiteral("Saison"), QStringLiteral("Tab. Platz"), QStringLiteral("Mannschaft"),
                  QStringLiteral(" Tore")},
                 {9, 10, 36, 7});
    // Columns count from 0 here: 1 is the place and 3 the goals, the two numeric ones.
    Grid()->SetSpaltenAusrichtung(1, Qt::AlignRight | Qt::AlignVCenter);
    Grid()->SetSpaltenAusrichtung(3, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaMeistenSaisonTore::BerechneStatistik(const Fortschritt& fortschritt) {
    const int item = Sortierung()->ItemIndex();
    statistik_.BerechneStatistik(fortschritt);
    // A computation on return from a child window keeps the order chosen.
    statistik_.Sortiere(item < 0 ? 0 : item);
}

void TLigaMeistenSaisonTore::FuelleTabelle() {
    // Sorting here lets a changed choice take effect without a new computation; no selection (-1)
    // counts as 0.
    statistik_.Sortiere(std::max(Sortierung()->ItemIndex(), 0));
    const int n = statistik_.Zeilenanzahl();
    // The button needs a row to act on and a registered fixtures window to open.
    saisonInfo_->setEnabled(n > 0 && Befehlsregister().hatMannschaftSpielplan());
    MeldeFehlerEinmal(statistik_.Fehler());
    if (n == 0) ZeigeKeineDaten(LigaMeistenSaisonTore::LeerText());
    else ZeigeZeilenVon(statistik_);
}

std::unique_ptr<report::Report> TLigaMeistenSaisonTore::ErstelleReport() {
    return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueLigaMeistenSaisonToreReport, statistik_,
                       statistik_.Zeilenanzahl());
}

void TLigaMeistenSaisonTore::SaisonInfoButtonClick() {
    const int k = Grid()->Row();
    // The selected row must lie within 1 to the number of rows, as it is used directly as a row
    // number.
    if (k < 1 || k > statistik_.Zeilenanzahl() || !Befehlsregister().hatMannschaftSpielplan()) return;
    try {
        std::uint16_t verein = 0;
        if (!statistik_.LadeZeilenSaison(k, verein)) {
            meldung::fehler(SaisonNichtGefundenText());
            return;
        }
        // Opened after loading succeeds, because the window works on the season in memory. A read
        // error on the way ends in the message below.
        Befehlsregister().oeffneMannschaftSpielplan(this, {verein});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
