/*
 * Supplies the nations overview window with player counts, either of the open season or of the
 * league. The base window works through the overrides, which pass sorting, cells and titles on to
 * statistik_. modus_ selects the count in Lies and also goes to the detail window and the
 * printout, so that these agree with the table; it must therefore be set before the window reads
 * its data.
 */
#include "players/SaisonAuslaenderStatistikForm.h"

#include <QLabel>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/Report.h"
#include "players/NationalitaetenUeberblickReport.h"
#include "players/SaisonAuslaenderDetailForm.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

TSaisonAuslaenderStatistik::TSaisonAuslaenderStatistik(QWidget* eltern)
    : NationenUeberblickFenster(eltern, {.objektName = QStringLiteral("SaisonAuslaenderStatistik"),
                                         .titel = QString(),
                                         .kopfText = Ansichtskopf::Text::LigaUndSaison,
                                         .anzahlText = QStringLiteral("Anzahl Spieler"),
                                         .anzahlName = QStringLiteral("AnzahlSpielerRadio"),
                                         .hilfeKontext = hilfe::NationalitaetenStatistik,
                                         .hilfeText = QStringLiteral("Hi&lfe"),
                                         .fokusNachFuellen = false}) {
    // statistik_ is constructed only after the base class, so the title cannot be passed to the
    // base constructor, which gets an empty one.
    setWindowTitle(statistik_.Fenstertitel());
}

// Folds each value other than Saison into Liga, which leaves the other methods two cases to tell
// apart.
void TSaisonAuslaenderStatistik::SetzeModus(std::uint8_t modus) {
    modus_ = modus == NationalitaetenStatistik::Saison ? NationalitaetenStatistik::Saison : NationalitaetenStatistik::Liga;
}

void TSaisonAuslaenderStatistik::Lies() {
    if (modus_ != NationalitaetenStatistik::Saison) kopf()->text()->setText(LigaControl.LigaName.q().trimmed());
    try {
        const WarteAnzeige warten(this);
        if (modus_ == NationalitaetenStatistik::Saison) statistik_.ZaehleSaison();
        else statistik_.ZaehleLiga();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Fetched again after the counting, since the title comes from the statistics; this also
    // happens after a read error.
    setWindowTitle(statistik_.Fenstertitel());
}

void TSaisonAuslaenderStatistik::DetailButtonClick() {
    const TNationenZeile z = statistik_.HoleZeile(AusgewaehlteZeile());
    if (z.Art == ' ') return;
    TSaisonAuslaenderDetail detail(this);
    // Nation and mode must be set before exec(), because the detail window collects its players at
    // its first show event.
    detail.SetzeNation(z.Kuerzel);
    detail.SetzeModus(modus_);
    detail.exec();
}

void TSaisonAuslaenderStatistik::DruckenButtonClick() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Spieler Ausländer Statistik ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(n, 29, 29)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
        BaueNationalitaetenUeberblickReport(bericht, modus_, n, [this](int k) { return statistik_.HoleZeile(k); });
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    if (ausgabe.Ausgabeziel != 2) return;
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { return statistik_.FuelleExport(kopf()->text()->text()); });
}
