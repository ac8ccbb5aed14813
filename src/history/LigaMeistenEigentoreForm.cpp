#include "history/LigaMeistenEigentoreForm.h"

#include <QLabel>
#include <QPushButton>

#include "history/LigaRecordSpielerToreReport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"

TLigaMeistenEigentore::TLigaMeistenEigentore(QWidget* eltern)
    : TAllzeitAnsicht({.objektName = QStringLiteral("LigaMeistenEigentore"),
                       .titel = LigaMeistenEigentore::Fenstertitel(),
                       .ausgabeTitel = LigaMeistenEigentore::Ausgabetitel(),
                       .hilfe = 6370,
                       .zeitplan = Zeitplan::Verzoegert,
                       .sichtbareZeilen = 19,
                       .warteText = LigaMeistenEigentore::WarteText(),
                       .timerIntervall = 100},
                      eltern, QStringLiteral("S. &Historie"), true) {
    eigentore_ = SpielerKnopf(QStringLiteral("&Eigentore"), QStringLiteral("EigentoreButton"),
                              [] { return Befehlsregister().hatSpielerEigentore(); });
    connect(eigentore_, &QPushButton::clicked, this, &TLigaMeistenEigentore::EigentoreButtonClick);
    zurueck_ = findChild<QPushButton*>(QStringLiteral("ZurueckButton"));
    zurueck_->setEnabled(false);
}

void TLigaMeistenEigentore::InitTabelle() {
    SetzeSpalten({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Eigentore"),
                  QStringLiteral("Letzter Verein"), QStringLiteral(" ")},
                 {6, 34, 10, 28, 2});
    Grid()->SetSpaltenAusrichtung(0, Qt::AlignRight | Qt::AlignVCenter);
    Grid()->SetSpaltenAusrichtung(2, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaMeistenEigentore::BerechneStatistik(const Fortschritt& fortschritt) {
    const QString warten = LigaMeistenEigentore::WarteText();
    statistik_.BerechneStatistik([this, &fortschritt, &warten](int saison, int saisons) {
        if (fortschritt) fortschritt(saison, saisons);
        InfoLabel()->setText(warten + QStringLiteral("\nSaison %1 von %2").arg(saison).arg(saisons));
        InfoLabel()->repaint();
    });
}

void TLigaMeistenEigentore::FuelleTabelle() {
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeLeer(QString(LigaMeistenEigentore::LeerText()).replace(u'\r', u'\n'));
        return;
    }
    ZeigeListeVon(statistik_, 4);
    zurueck_->setEnabled(true);
}

std::unique_ptr<report::Report> TLigaMeistenEigentore::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaRecordSpielerToreReport(*bericht, statistik_);
    return bericht;
}

std::optional<TListenSpieler> TLigaMeistenEigentore::Spieler(int k) const {
    if (k < 1 || k > statistik_.Zeilenanzahl()) return std::nullopt;
    return statistik_.HoleZeile(k).Spieler;
}

void TLigaMeistenEigentore::ZeilenDoppelklick() {
    if (eigentore_->isEnabled()) EigentoreButtonClick();
}

void TLigaMeistenEigentore::EigentoreButtonClick() {
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || !Befehlsregister().hatSpielerEigentore()) return;
    Befehlsregister().oeffneSpielerEigentore(this, LigaMeistenEigentore::EigentoreAufruf(statistik_.HoleZeile(zeile)));
}
