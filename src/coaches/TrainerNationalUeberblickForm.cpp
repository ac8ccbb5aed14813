/*
 * Connects the coach nationality count to the shared overview window. The constructor hands the
 * base class its captions and object names, and the overrides supply the reading, the jump to the
 * coach database and the output. They work on the one ueberblick_ member, so detail and output use
 * the rows as last read and sorted.
 */
#include "coaches/TrainerNationalUeberblickForm.h"

#include <QLabel>

#include "core/IoFehler.h"
#include "platform/Meldungen.h"
#include "platform/Report.h"
#include "players/NationalitaetenUeberblickReport.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

namespace {

// The printout's source: the coach nationality overview.
constexpr std::uint8_t TrainerQuelle = 3;

}  // namespace

TTrainerNationalUeberblick::TTrainerNationalUeberblick(QWidget* eltern)
    : NationenUeberblickFenster(eltern, {.objektName = QStringLiteral("TrainerNationalUeberblick"),
                                         .titel = TrainerNationalUeberblick::Fenstertitel(),
                                         .anzahlText = QStringLiteral("Anzahl Trainer"),
                                         .anzahlName = QStringLiteral("AnzahlTrainerRadio"),
                                         .hilfeKontext = HilfeKontext,
                                         .hilfeText = QString(),
                                         .fokusNachFuellen = true}) {}

void TTrainerNationalUeberblick::Lies() {
    // An error is reported here and goes no further. If the coach query throws, the earlier rows
    // remain, because Zaehle clears them after the query.
    try {
        ueberblick_.Lies();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

bool TTrainerNationalUeberblick::DetailMoeglich() const { return Befehlsregister().hatTrainerDatenbank(); }

void TTrainerNationalUeberblick::DetailButtonClick() {
    const TNationenZeile z = ueberblick_.HoleZeile(AusgewaehlteZeile());
    // Counted rows carry 'A' or 'X', so a blank kind means that no counted row is selected.
    if (z.Art == ' ') return;
    // The flag is needed for coaches without nationality, since their row has no code to filter
    // by.
    Befehlsregister().oeffneTrainerDatenbank(this, {z.Kuerzel, z.Art == 'X'});
}

void TTrainerNationalUeberblick::DruckenButtonClick() {
    const int n = ueberblick_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Trainer Nationalitäten Überblick ausgeben"));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        // The report gets its rows by number through the callback, in the order ueberblick_ holds.
        BaueNationalitaetenUeberblickReport(bericht, TrainerQuelle, n, [this](int k) { return ueberblick_.HoleZeile(k); });
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return ueberblick_.FuelleExport(kopf()->text()->text()); });
}
