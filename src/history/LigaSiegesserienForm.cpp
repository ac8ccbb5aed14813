#include "history/LigaSiegesserienForm.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/TextRoutinen.h"
#include "history/LigaSiegesserienReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"

TLigaSiegesserien::TLigaSiegesserien(QWidget* eltern)
    : TStatistikAnsichtMit({.objektName = QStringLiteral("LigaSiegesserien"),
                            .titel = LigaSiegesserien::Fenstertitel(),
                            .ausgabeTitel = LigaSiegesserien::Ausgabetitel(),
                            .hilfe = 6060,
                            .zeitplan = Zeitplan::BeiAktivierung,
                            .sichtbareZeilen = 19},
                           eltern) {
    InfoLabel()->setObjectName(QStringLiteral("LabelInfoMsg"));
    art_ = SerienArtGruppe(this);
    teilung_ = SerienTeilungGruppe(this);
    UeberGrid(SerienWahl(art_, teilung_));
    for (RadioGruppe* gruppe : {art_, teilung_}) {
        connect(gruppe, &RadioGruppe::ItemIndexGeaendert, this, [this] { NeuBerechnen(); });
    }
    SpielInfoAnfuegen();
}

void TLigaSiegesserien::InitTabelle() {
    SetzeSpalten({QStringLiteral("Mannschaft"), QStringLiteral("Anz. Spiele"), QStringLiteral("von Saison"),
                  QStringLiteral("von Spt."), QStringLiteral("bis Saison"), QStringLiteral("bis Spt."),
                  QStringLiteral("Spielpaarung"), QStringLiteral("Ergebnis")},
                 {20, 7, 10, 6, 10, 6, 40, 9});
    // The captions of the narrow columns take two lines.
    ZweizeiligeKoepfe(1, 5);
    SperreSpielInfo();
}

void TLigaSiegesserien::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.Berechne(art_->ItemIndex(), teilung_->ItemIndex(), fortschritt);
}

void TLigaSiegesserien::FuelleTabelle() { ZeigeSpiele(statistik_.Zellen(), LigaSiegesserien::KeineSerienText()); }

std::optional<int> TLigaSiegesserien::Seitenanzahl() const {
    return AnzahlSeiten(statistik_.Zeilenanzahl() + 1, 27, 27);
}

std::unique_ptr<report::Report> TLigaSiegesserien::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSiegesserienReport(*bericht, statistik_,
                               {.zeilen = statistik_.Zeilenanzahl(),
                                .modus = art_->ItemIndex(),
                                .teilung = teilung_->ItemIndex(),
                                .ligaName = KopfLabel()->text(),
                                .vereinsName = {}});
    return bericht;
}

std::optional<TGelistetesSpiel> TLigaSiegesserien::SpielDerZeile(int zeile) const { return statistik_.Spiel(zeile); }
