#include "history/LigaHoechstenSiegeForm.h"

#include <QLabel>
#include <QPushButton>

#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "history/LigaSiegeNiederlagenReport.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"

TLigaHoechstenSiege::TLigaHoechstenSiege(QWidget* eltern)
    : TStatistikAnsicht({.objektName = QStringLiteral("LigaHoechstenSiege"),
                         .titel = LigaHoechstenSiege::Fenstertitel(),
                         .ausgabeTitel = LigaHoechstenSiege::Ausgabetitel(false, SiegeModus::Siege),
                         .hilfe = 6020,
                         .zeitplan = Zeitplan::Verzoegert,
                         .kontext = true,
                         .kopfName = QStringLiteral("LabelLiga"),
                         .sichtbareZeilen = SichtbareZeilen,
                         .warteText = LigaHoechstenSiege::WarteText(),
                         .timerIntervall = 100},
                        eltern) {
    spielInfo_ = ZusatzKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"));
    connect(spielInfo_, &QPushButton::clicked, this, &TLigaHoechstenSiege::SpielInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (spielInfo_->isEnabled()) SpielInfoButtonClick();
    });
}

QString TLigaHoechstenSiege::Kopfzeile() const {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

void TLigaHoechstenSiege::InitTabelle() {
    SetzeSpalten(LigaHoechstenSiege::Spaltentitel(), {9, 50, 9});
    spielInfo_->setEnabled(false);
}

void TLigaHoechstenSiege::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.SetzeLigaName(Kopfzeile());
    statistik_.BerechneLiga(fortschritt);
    statistik_.SortiereSiege(SichtbareZeilen);
    statistik_.Kuerze(SichtbareZeilen);
}

void TLigaHoechstenSiege::FuelleTabelle() {
    const int n = statistik_.Zeilenanzahl();
    if (n == 0) {
        // Without any decisive match the waiting text gives way to a plain answer.
        spielInfo_->setEnabled(false);
        ZeigeKeineDaten(LigaHoechstenSiege::KeineSiegeText());
        return;
    }
    std::vector<QStringList> zellen;
    for (int k = 1; k <= n; ++k) zellen.push_back(statistik_.Zellen(k));
    ZeigeZeilen(zellen);
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
}

std::unique_ptr<report::Report> TLigaHoechstenSiege::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaSiegeNiederlagenReport(*bericht, statistik_, statistik_.Zeilenanzahl());
    return bericht;
}

void TLigaHoechstenSiege::SpielInfoButtonClick() {
    const int k = Grid()->Row();
    if (k < 1 || k > statistik_.Zeilenanzahl() || !Befehlsregister().hatSpielAnsicht()) return;
    const THoechsterSieg& z = statistik_.HoleZeile(k);
    OeffneGelistetesSpiel(this, z.LigaExt.q(), z.Saison.q(), z.Spieltag, z.SpielNummer);
}
