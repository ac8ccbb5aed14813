#include "history/LigaSportgerichtsurteileForm.h"

#include <QLabel>

#include "core/TLigaControl.h"
#include "history/LigaSportgerichtsurteileReport.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"

TLigaSportsgerichtsurteile::TLigaSportsgerichtsurteile(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("LigaSportsgerichtsurteile"),
                         .titel = LigaSportgerichtsurteile::Fenstertitel(),
                         .ausgabeTitel = LigaSportgerichtsurteile::Ausgabetitel(),
                         .hilfe = 6080,
                         .zeitplan = Zeitplan::BeiErstellung,
                         .kontext = true,
                         .sichtbareZeilen = 18,
                         .sortierung = LigaSportgerichtsurteile::Sortierungen()},
                        eltern) {
    Sortierung()->setObjectName(QStringLiteral("RadioGroupSort"));
    Sortierung()->setTitle(QStringLiteral("Sortiert nach...."));
}

QString TLigaSportsgerichtsurteile::Kopfzeile() const { return LigaControl.LigaName.q(); }

void TLigaSportsgerichtsurteile::InitTabelle() {
    SetzeSpalten(LigaSportgerichtsurteile::Spaltentitel(), {9, 20, 8, 40, 11, 8, 6, 6, 7, 6});
    // The captions of the narrow columns take two lines.
    for (int spalte = 4; spalte <= 9; ++spalte) Grid()->SetKopfUmbruch(spalte, true);
    Grid()->SetRowHeights(0, 2 * fontMetrics().height() + 6);
    Grid()->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaSportsgerichtsurteile::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.LadeUrteile(fortschritt);
}

void TLigaSportsgerichtsurteile::FuelleTabelle() {
    statistik_.Sortiere(Sortierung()->ItemIndex());
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) {
        ZeigeKeineDaten(QString());
        return;
    }
    std::vector<QStringList> zellen;
    for (int k = 1; k <= n; ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeZeilen(zellen);
    // Long kinds, pairings and texts of a ruling widen their columns.
    Grid()->SpalteNachInhalt(1, 27);
    Grid()->SpalteNachInhalt(3, 66);
}

std::unique_ptr<report::Report> TLigaSportsgerichtsurteile::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSportgerichtsurteileReport(*bericht, statistik_, statistik_.Zeilenanzahl());
    return bericht;
}
